// Routines and variables of units that are not written yet, so that the
// program links while the engine grows. Each entry moves to its own unit
// when that unit is written; entries are grouped by the unit they belong to.
#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <am_map.h>
#include <d_deh.h>
#include <d_net.h>
#include <vornstat.h>
#include <vorntype.h>
#include <f_finale.h>
#include <g_game.h>
#include <hu_stuff.h>
#include <i_system.h>
#include <m_argv.h>
#include <m_cheat.h>
#include <m_menu.h>
#include <m_misc.h>
#include <p_spec.h>
#include <r_defs.h>
#include <r_state.h>
#include <st_stuff.h>
#include <wi_stuff.h>
#include <z_zone.h>


// f_finale
void F_Drawer(void) {}
// Until the finale exists, the text between two parts of the
// commercial game moves straight on; the end of the game stays there.
void F_StartFinale(void)
{
  gameaction = ga_nothing;
  gamestate = GS_FINALE;
  viewactive = false;
  automapactive = false;
}
void F_Ticker(void)
{
  if (gamemode == commercial && gamemap != 30)
    gameaction = ga_worlddone;
}
boolean F_Responder(event_t *ev) { return false; }

// g_game (savegames)
void G_SaveGameName(char *name, size_t size, int slot) { snprintf(name, size, "%s%d.dsg", savegamename, slot); }
void G_LoadGame(const char *name, int slot, boolean command) {}
void G_SaveGame(int slot, const char *description) {}
void G_DoLoadGame(void) { gameaction = ga_nothing; }
void G_DoSaveGame(void) { gameaction = ga_nothing; }

// m_cheat
boolean M_FindCheats(int key) { return false; }

// m_cheat: the codes, patch names and conditions of the cheat table, so
// that patches can change them before the cheat routines exist.
cheat_s cheat[] = {
  {"kravi",      "Change music",     always},
  {"wobtrandel", "Chainsaw",         not_net | not_demo},
  {"mefto",      "God mode",         not_net | not_demo},
  {"wum",        nullptr,            not_net | not_demo | not_deh},
  {"lunmo",      "Ammo & Keys",      not_net | not_demo},
  {"tevu",       "Ammo",             not_net | not_demo},
  {"mulkivesta", "No Clipping 1",    not_net | not_demo},
  {"graxol",     "No Clipping 2",    not_net | not_demo},
  {"qamreluxv",  "Invincibility",    not_net | not_demo},
  {"qamreluxs",  "Berserk",          not_net | not_demo},
  {"qamreluxi",  "Invisibility",     not_net | not_demo},
  {"qamreluxr",  "Radiation Suit",   not_net | not_demo},
  {"qamreluxa",  "Auto-map",         not_net | not_demo},
  {"qamreluxl",  "Lite-Amp Goggles", not_net | not_demo},
  {"qamrelux",   "BEHOLD menu",      not_net | not_demo},
  {"snuvap",     "Level Warp",       not_net | not_demo | not_menu},
  {"zentafu",    "Player Position",  not_net | not_demo},
  {"hurd",       nullptr,            not_net | not_demo},
  {"sorbix",     nullptr,            not_net | not_demo},
  {"pogu",       "Map cheat",        not_dm},
  {"hoj",        nullptr,            always},
  {"jav",        nullptr,            not_net | not_demo},
  {"javr",       nullptr,            not_net | not_demo},
  {"javy",       nullptr,            not_net | not_demo},
  {"javb",       nullptr,            not_net | not_demo},
  {"javrc",      nullptr,            not_net | not_demo},
  {"javyc",      nullptr,            not_net | not_demo},
  {"javbc",      nullptr,            not_net | not_demo},
  {"javrs",      nullptr,            not_net | not_demo},
  {"javys",      nullptr,            not_net | not_demo},
  {"javbs",      nullptr,            not_net | not_demo},
  {"halk",       nullptr,            not_net | not_demo},
  {"halk",       nullptr,            not_net | not_demo},
  {"zelk",       nullptr,            not_net | not_demo},
  {"zelk",       nullptr,            not_net | not_demo},
  {"mebb",       nullptr,            always},
  {"druno",      nullptr,            not_net | not_demo},
  {"glorn",      nullptr,            always},
  {"tocrel",     nullptr,            always},
  {"brel",       nullptr,            not_net | not_demo},
  {"pyg",        nullptr,            not_net | not_demo},
  {"skev",       nullptr,            not_net | not_demo},
  {"fomb",       nullptr,            not_net | not_demo},
  {"ulv",        nullptr,            not_net | not_demo | needs_beta},
  {"ozz",        nullptr,            not_dm | not_demo | needs_beta},
  {"vyq",        nullptr,            not_net | not_demo | needs_beta},
  {"ruq",        nullptr,            not_net | not_demo | needs_beta},
  {"ux",         nullptr,            not_net | not_demo | needs_beta},  // two letters; the cheat unit settles them
  {"vilk",       nullptr,            always},
  {nullptr,      nullptr,            always},
};

// m_menu: the savegame slots and the question of the savegame unit
void M_ReadSaveStrings(void)
{
  for (int i = 0; i < 8; i++) {
    snprintf(savegamestrings[i], sizeof savegamestrings[i], "%s", s_EMPTYSTRING);
    LoadMenu[i].status = 0;
  }
}
void M_ForcedLoadGame(const char *msg) {}
void M_VerifyForcedLoadGame(int ch) {}
