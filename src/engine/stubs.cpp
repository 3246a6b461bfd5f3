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
const char *s_AMSTR_FOLLOWON     = "Follow Mode ON";
const char *s_AMSTR_FOLLOWOFF    = "Follow Mode OFF";
const char *s_AMSTR_GRIDON       = "Grid ON";
const char *s_AMSTR_GRIDOFF      = "Grid OFF";
const char *s_AMSTR_MARKEDSPOT   = "Marked Spot";
const char *s_AMSTR_MARKSCLEARED = "All Marks Cleared";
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

// d_deh (texts a patch may replace, until the [STRINGS] block is written)
const char *s_HUSTR_MSGU = "[Message unsent]";
const char *s_HUSTR_TALKTOSELF1 = "You mumble to yourself";
const char *s_HUSTR_TALKTOSELF2 = "Who's there?";
const char *s_HUSTR_TALKTOSELF3 = "You scare yourself";
const char *s_HUSTR_TALKTOSELF4 = "You start to rave";
const char *s_HUSTR_TALKTOSELF5 = "You've lost it...";
const char *s_HUSTR_MESSAGESENT = "[Message Sent]";
const char *s_HUSTR_PLRGREEN = "Green: ";
const char *s_HUSTR_PLRINDIGO = "Indigo: ";
const char *s_HUSTR_PLRBROWN = "Brown: ";
const char *s_HUSTR_PLRRED = "Red: ";
const char *s_HUSTR_E1M1 = "E1M1: Outpost 1-1";
const char *s_HUSTR_E1M2 = "E1M2: Outpost 1-2";
const char *s_HUSTR_E1M3 = "E1M3: Outpost 1-3";
const char *s_HUSTR_E1M4 = "E1M4: Outpost 1-4";
const char *s_HUSTR_E1M5 = "E1M5: Outpost 1-5";
const char *s_HUSTR_E1M6 = "E1M6: Outpost 1-6";
const char *s_HUSTR_E1M7 = "E1M7: Outpost 1-7";
const char *s_HUSTR_E1M8 = "E1M8: Outpost 1-8";
const char *s_HUSTR_E1M9 = "E1M9: Outpost 1-9";
const char *s_HUSTR_E2M1 = "E2M1: Outpost 2-1";
const char *s_HUSTR_E2M2 = "E2M2: Outpost 2-2";
const char *s_HUSTR_E2M3 = "E2M3: Outpost 2-3";
const char *s_HUSTR_E2M4 = "E2M4: Outpost 2-4";
const char *s_HUSTR_E2M5 = "E2M5: Outpost 2-5";
const char *s_HUSTR_E2M6 = "E2M6: Outpost 2-6";
const char *s_HUSTR_E2M7 = "E2M7: Outpost 2-7";
const char *s_HUSTR_E2M8 = "E2M8: Outpost 2-8";
const char *s_HUSTR_E2M9 = "E2M9: Outpost 2-9";
const char *s_HUSTR_E3M1 = "E3M1: Outpost 3-1";
const char *s_HUSTR_E3M2 = "E3M2: Outpost 3-2";
const char *s_HUSTR_E3M3 = "E3M3: Outpost 3-3";
const char *s_HUSTR_E3M4 = "E3M4: Outpost 3-4";
const char *s_HUSTR_E3M5 = "E3M5: Outpost 3-5";
const char *s_HUSTR_E3M6 = "E3M6: Outpost 3-6";
const char *s_HUSTR_E3M7 = "E3M7: Outpost 3-7";
const char *s_HUSTR_E3M8 = "E3M8: Outpost 3-8";
const char *s_HUSTR_E3M9 = "E3M9: Outpost 3-9";
const char *s_HUSTR_E4M1 = "E4M1: Outpost 4-1";
const char *s_HUSTR_E4M2 = "E4M2: Outpost 4-2";
const char *s_HUSTR_E4M3 = "E4M3: Outpost 4-3";
const char *s_HUSTR_E4M4 = "E4M4: Outpost 4-4";
const char *s_HUSTR_E4M5 = "E4M5: Outpost 4-5";
const char *s_HUSTR_E4M6 = "E4M6: Outpost 4-6";
const char *s_HUSTR_E4M7 = "E4M7: Outpost 4-7";
const char *s_HUSTR_E4M8 = "E4M8: Outpost 4-8";
const char *s_HUSTR_E4M9 = "E4M9: Outpost 4-9";
const char *s_HUSTR_1 = "level 1: Vorn Station 1";
const char *s_HUSTR_2 = "level 2: Vorn Station 2";
const char *s_HUSTR_3 = "level 3: Vorn Station 3";
const char *s_HUSTR_4 = "level 4: Vorn Station 4";
const char *s_HUSTR_5 = "level 5: Vorn Station 5";
const char *s_HUSTR_6 = "level 6: Vorn Station 6";
const char *s_HUSTR_7 = "level 7: Vorn Station 7";
const char *s_HUSTR_8 = "level 8: Vorn Station 8";
const char *s_HUSTR_9 = "level 9: Vorn Station 9";
const char *s_HUSTR_10 = "level 10: Vorn Station 10";
const char *s_HUSTR_11 = "level 11: Vorn Station 11";
const char *s_HUSTR_12 = "level 12: Vorn Station 12";
const char *s_HUSTR_13 = "level 13: Vorn Station 13";
const char *s_HUSTR_14 = "level 14: Vorn Station 14";
const char *s_HUSTR_15 = "level 15: Vorn Station 15";
const char *s_HUSTR_16 = "level 16: Vorn Station 16";
const char *s_HUSTR_17 = "level 17: Vorn Station 17";
const char *s_HUSTR_18 = "level 18: Vorn Station 18";
const char *s_HUSTR_19 = "level 19: Vorn Station 19";
const char *s_HUSTR_20 = "level 20: Vorn Station 20";
const char *s_HUSTR_21 = "level 21: Vorn Station 21";
const char *s_HUSTR_22 = "level 22: Vorn Station 22";
const char *s_HUSTR_23 = "level 23: Vorn Station 23";
const char *s_HUSTR_24 = "level 24: Vorn Station 24";
const char *s_HUSTR_25 = "level 25: Vorn Station 25";
const char *s_HUSTR_26 = "level 26: Vorn Station 26";
const char *s_HUSTR_27 = "level 27: Vorn Station 27";
const char *s_HUSTR_28 = "level 28: Vorn Station 28";
const char *s_HUSTR_29 = "level 29: Vorn Station 29";
const char *s_HUSTR_30 = "level 30: Vorn Station 30";
const char *s_HUSTR_31 = "level 31: Vorn Station 31";
const char *s_HUSTR_32 = "level 32: Vorn Station 32";
const char *s_PHUSTR_1 = "level 1: Quss Reach 1";
const char *s_PHUSTR_2 = "level 2: Quss Reach 2";
const char *s_PHUSTR_3 = "level 3: Quss Reach 3";
const char *s_PHUSTR_4 = "level 4: Quss Reach 4";
const char *s_PHUSTR_5 = "level 5: Quss Reach 5";
const char *s_PHUSTR_6 = "level 6: Quss Reach 6";
const char *s_PHUSTR_7 = "level 7: Quss Reach 7";
const char *s_PHUSTR_8 = "level 8: Quss Reach 8";
const char *s_PHUSTR_9 = "level 9: Quss Reach 9";
const char *s_PHUSTR_10 = "level 10: Quss Reach 10";
const char *s_PHUSTR_11 = "level 11: Quss Reach 11";
const char *s_PHUSTR_12 = "level 12: Quss Reach 12";
const char *s_PHUSTR_13 = "level 13: Quss Reach 13";
const char *s_PHUSTR_14 = "level 14: Quss Reach 14";
const char *s_PHUSTR_15 = "level 15: Quss Reach 15";
const char *s_PHUSTR_16 = "level 16: Quss Reach 16";
const char *s_PHUSTR_17 = "level 17: Quss Reach 17";
const char *s_PHUSTR_18 = "level 18: Quss Reach 18";
const char *s_PHUSTR_19 = "level 19: Quss Reach 19";
const char *s_PHUSTR_20 = "level 20: Quss Reach 20";
const char *s_PHUSTR_21 = "level 21: Quss Reach 21";
const char *s_PHUSTR_22 = "level 22: Quss Reach 22";
const char *s_PHUSTR_23 = "level 23: Quss Reach 23";
const char *s_PHUSTR_24 = "level 24: Quss Reach 24";
const char *s_PHUSTR_25 = "level 25: Quss Reach 25";
const char *s_PHUSTR_26 = "level 26: Quss Reach 26";
const char *s_PHUSTR_27 = "level 27: Quss Reach 27";
const char *s_PHUSTR_28 = "level 28: Quss Reach 28";
const char *s_PHUSTR_29 = "level 29: Quss Reach 29";
const char *s_PHUSTR_30 = "level 30: Quss Reach 30";
const char *s_PHUSTR_31 = "level 31: Quss Reach 31";
const char *s_PHUSTR_32 = "level 32: Quss Reach 32";
const char *s_THUSTR_1 = "level 1: Zul Depths 1";
const char *s_THUSTR_2 = "level 2: Zul Depths 2";
const char *s_THUSTR_3 = "level 3: Zul Depths 3";
const char *s_THUSTR_4 = "level 4: Zul Depths 4";
const char *s_THUSTR_5 = "level 5: Zul Depths 5";
const char *s_THUSTR_6 = "level 6: Zul Depths 6";
const char *s_THUSTR_7 = "level 7: Zul Depths 7";
const char *s_THUSTR_8 = "level 8: Zul Depths 8";
const char *s_THUSTR_9 = "level 9: Zul Depths 9";
const char *s_THUSTR_10 = "level 10: Zul Depths 10";
const char *s_THUSTR_11 = "level 11: Zul Depths 11";
const char *s_THUSTR_12 = "level 12: Zul Depths 12";
const char *s_THUSTR_13 = "level 13: Zul Depths 13";
const char *s_THUSTR_14 = "level 14: Zul Depths 14";
const char *s_THUSTR_15 = "level 15: Zul Depths 15";
const char *s_THUSTR_16 = "level 16: Zul Depths 16";
const char *s_THUSTR_17 = "level 17: Zul Depths 17";
const char *s_THUSTR_18 = "level 18: Zul Depths 18";
const char *s_THUSTR_19 = "level 19: Zul Depths 19";
const char *s_THUSTR_20 = "level 20: Zul Depths 20";
const char *s_THUSTR_21 = "level 21: Zul Depths 21";
const char *s_THUSTR_22 = "level 22: Zul Depths 22";
const char *s_THUSTR_23 = "level 23: Zul Depths 23";
const char *s_THUSTR_24 = "level 24: Zul Depths 24";
const char *s_THUSTR_25 = "level 25: Zul Depths 25";
const char *s_THUSTR_26 = "level 26: Zul Depths 26";
const char *s_THUSTR_27 = "level 27: Zul Depths 27";
const char *s_THUSTR_28 = "level 28: Zul Depths 28";
const char *s_THUSTR_29 = "level 29: Zul Depths 29";
const char *s_THUSTR_30 = "level 30: Zul Depths 30";
const char *s_THUSTR_31 = "level 31: Zul Depths 31";
const char *s_THUSTR_32 = "level 32: Zul Depths 32";

// g_game (savegames)
void G_SaveGameName(char *name, size_t size, int slot) { snprintf(name, size, "%s%d.dsg", savegamename, slot); }
void G_LoadGame(const char *name, int slot, boolean command) {}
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
