// Routines and variables of units that are not written yet, so that the
// program links while the engine grows. Each entry moves to its own unit
// when that unit is written; entries are grouped by the unit they belong to.
#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include "am_map.h"
#include "d_deh.h"
#include "d_net.h"
#include "doomstat.h"
#include "doomtype.h"
#include "f_finale.h"
#include "g_game.h"
#include "hu_stuff.h"
#include "i_system.h"
#include "m_argv.h"
#include "m_cheat.h"
#include "m_menu.h"
#include "m_misc.h"
#include "p_spec.h"
#include "r_defs.h"
#include "r_state.h"
#include "st_stuff.h"
#include "wi_stuff.h"
#include "z_zone.h"

// am_map
void AM_Stop(void) {}
int mapcolor_back = 247, mapcolor_grid = 104, mapcolor_wall = 23, mapcolor_fchg = 55;
int mapcolor_cchg = 215, mapcolor_clsd = 208, mapcolor_rkey = 175, mapcolor_bkey = 204;
int mapcolor_ykey = 231, mapcolor_rdor = 175, mapcolor_bdor = 204, mapcolor_ydor = 231;
int mapcolor_tele = 119, mapcolor_secr = 252, mapcolor_exit = 0, mapcolor_unsn = 104;
int mapcolor_flat = 88, mapcolor_sprt = 112, mapcolor_hair = 208, mapcolor_sngl = 208;
int mapcolor_plyr[MAXPLAYERS] = {112, 88, 64, 176};
int mapcolor_frnd = 252;
int map_point_coord = 1, map_secret_after = 1;
void AM_Start(void) {}
void AM_Drawer(void) {}
void AM_Ticker(void) {}
boolean AM_Responder(event_t *ev) { return false; }
void AM_clearMarks(void) {}

// d_deh: a patch gave its own par times.
int deh_pars;
// d_deh: the built-in pickup messages, until the patch text table exists.
const char *s_GOTARMOR     = "Picked up the armor.";
const char *s_GOTMEGA      = "Picked up the MegaArmor!";
const char *s_GOTHTHBONUS  = "Picked up a health bonus.";
const char *s_GOTARMBONUS  = "Picked up an armor bonus.";
const char *s_GOTSTIM      = "Picked up a stimpack.";
const char *s_GOTMEDINEED  = "Picked up a medikit that you REALLY need!";
const char *s_GOTMEDIKIT   = "Picked up a medikit.";
const char *s_GOTSUPER     = "Supercharge!";
const char *s_GOTBLUECARD  = "Picked up a blue keycard.";
const char *s_GOTYELWCARD  = "Picked up a yellow keycard.";
const char *s_GOTREDCARD   = "Picked up a red keycard.";
const char *s_GOTBLUESKUL  = "Picked up a blue skull key.";
const char *s_GOTYELWSKUL  = "Picked up a yellow skull key.";
const char *s_GOTREDSKULL  = "Picked up a red skull key.";
const char *s_GOTINVUL     = "Invulnerability!";
const char *s_GOTBERSERK   = "Berserk!";
const char *s_GOTINVIS     = "Partial Invisibility";
const char *s_GOTSUIT      = "Radiation Shielding Suit";
const char *s_GOTMAP       = "Computer Area Map";
const char *s_GOTVISOR     = "Light Amplification Visor";
const char *s_GOTMSPHERE   = "MegaSphere!";
const char *s_GOTCLIP      = "Picked up a clip.";
const char *s_GOTCLIPBOX   = "Picked up a box of bullets.";
const char *s_GOTROCKET    = "Picked up a rocket.";
const char *s_GOTROCKBOX   = "Picked up a box of rockets.";
const char *s_GOTCELL      = "Picked up an energy cell.";
const char *s_GOTCELLBOX   = "Picked up an energy cell pack.";
const char *s_GOTSHELLS    = "Picked up 4 shotgun shells.";
const char *s_GOTSHELLBOX  = "Picked up a box of shotgun shells.";
const char *s_GOTBACKPACK  = "Picked up a backpack full of ammo!";
const char *s_GOTBFG9000   = "You got the BFG9000!  Oh, yes.";
const char *s_GOTCHAINGUN  = "You got the chaingun!";
const char *s_GOTCHAINSAW  = "A chainsaw!  Find some meat!";
const char *s_GOTLAUNCHER  = "You got the rocket launcher!";
const char *s_GOTPLASMA    = "You got the plasma gun!";
const char *s_GOTSHOTGUN   = "You got the shotgun!";
const char *s_GOTSHOTGUN2  = "You got the super shotgun!";
const char *s_PD_BLUEO     = "You need a blue key to activate this object";
const char *s_PD_REDO      = "You need a red key to activate this object";
const char *s_PD_YELLOWO   = "You need a yellow key to activate this object";
const char *s_PD_BLUEK     = "You need a blue key to open this door";
const char *s_PD_REDK      = "You need a red key to open this door";
const char *s_PD_YELLOWK   = "You need a yellow key to open this door";
const char *s_PD_BLUEC     = "You need a blue card to open this door";
const char *s_PD_REDC      = "You need a red card to open this door";
const char *s_PD_YELLOWC   = "You need a yellow card to open this door";
const char *s_PD_BLUES     = "You need a blue skull to open this door";
const char *s_PD_REDS      = "You need a red skull to open this door";
const char *s_PD_YELLOWS   = "You need a yellow skull to open this door";
const char *s_PD_ANY       = "Any key will open this door";
const char *s_PD_ALL3      = "You need all three keys to open this door";
const char *s_PD_ALL6      = "You need all six keys to open this door";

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
void G_DoLoadGame(void) { gameaction = ga_nothing; }
void G_DoSaveGame(void) { gameaction = ga_nothing; }

// hu_stuff
void HU_Start(void) {}
void HU_Init(void) {}
void HU_Erase(void) {}
void HU_Drawer(void) {}
int hud_distributed, hud_active = 2, hud_displayed, hud_nosecrets = 1;
int hudcolor_titl = 5, hudcolor_xyco = 3, hudcolor_mesg = 6, hudcolor_chat = 5, hudcolor_list = 5;
int chat_msg_timer = 4000, hud_msg_timer = 4000, message_timer = 4000;
int hud_msg_lines = 1, hud_msg_scrollup = 1, hud_msg_timed = 1, message_list, hud_list_bgon;
char *chat_macros[10];
int destination_keys[MAXPLAYERS] = {'g', 'i', 'b', 'r'};
patch_t *hu_font[HU_FONTSIZE];
void HU_Ticker(void) {}
boolean HU_Responder(event_t *ev) { return false; }
char HU_dequeueChatChar(void) { return 0; }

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

// m_menu
int traditional_menu = 1, mouseSensitivity_horiz = 5, mouseSensitivity_vert = 5;
int showMessages = 1, screenblocks = 10;
void M_ResetMenu(void) {}
void M_ResetTranslucency(void) {}
void M_Init(void) {}
boolean M_Responder(event_t *ev) { return false; }
void M_Ticker(void) {}
void M_Drawer(void) {}
void M_DrawCreditScreen(void) {}
void M_DrawBackground(const char *patchname, byte *back_dest) {}
// Until the menus exist nothing opens: a menu that cannot close would stop
// the game for good.
void M_StartControlPanel(void) {}
