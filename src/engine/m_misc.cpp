// Configuration defaults and file, the OPTIONS lump, whole-file reading and
// writing, screenshots and small text drawing.
//
// The defaults table holds one row per setting; it ends with a row whose
// name is null. Lookups go through a hash of NUMDEFAULTS buckets whose heads
// live in the rows themselves: defaults[b].first starts bucket b, and the
// rows of a bucket are chained through next, later rows first.
//
// Comments of the file read at start-up are kept with the number of settings
// read before them; the writer puts each back before the row of that
// position, so a user's notes stay next to the settings they stood beside.
#include <ctype.h>
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include <m_misc.h>
#include <am_map.h>
#include <d_main.h>
#include <vornstat.h>
#include <g_game.h>
#include <hu_stuff.h>
#include <i_sound.h>
#include <i_system.h>
#include <i_video.h>
#include <m_argv.h>
#include <m_menu.h>
#include <r_data.h>
#include <r_main.h>
#include <s_sound.h>
#include <sounds.h>
#include <st_stuff.h>
#include <v_video.h>
#include <w_wad.h>
#include <z_zone.h>

// Bindings: key codes of the game (vornkeys.h), mouse buttons 0..2 (-1 none)
// and joystick buttons.
int key_right, key_left, key_up, key_down;
int key_menu_right, key_menu_left, key_menu_up, key_menu_down;
int key_menu_backspace, key_menu_escape, key_menu_enter;
int key_strafeleft, key_straferight, key_fire, key_use, key_strafe, key_speed;
int key_savegame, key_loadgame, key_soundvolume, key_hud, key_quicksave;
int key_endgame, key_messages, key_quickload, key_quit, key_gamma, key_spy;
int key_pause, key_autorun, key_chat, key_backspace, key_enter;
int key_map, key_map_right, key_map_left, key_map_up, key_map_down;
int key_map_zoomin, key_map_zoomout, key_map_gobig, key_map_follow;
int key_map_mark, key_map_clear, key_map_grid;
int key_reverse, key_zoomin, key_zoomout;
int key_weapontoggle, key_weapon1, key_weapon2, key_weapon3, key_weapon4;
int key_weapon5, key_weapon6, key_weapon7, key_weapon8, key_weapon9;
int key_screenshot, key_setup;
int mouseb_fire, mouseb_strafe, mouseb_forward;
int joyb_fire, joyb_strafe, joyb_speed, joyb_use;

int config_help = 1;
int config_help_header;
int screenshot_pcx = 1;

char *defaultfile;
int   defaults_loaded;

#define N(v)    {.i = &(v)}
#define S(v)    {.s = &(v)}
#define NOCUR   {.i = nullptr}
#define DI(n)   {.i = (n)}
#define DS(str) {.s = (str)}

// Columns: name, variable, working copy, default, limits, string, screen,
// WAD may set it, help text.
default_t defaults[NUMDEFAULTS + 1] = {
  {"config_help",             N(config_help),                 NOCUR,                     DI(1),   {0, 1},     0, ss_none,    0, "1 to show help strings about each variable in config file"},
  {"default_skill",           N(defaultskill),                NOCUR,                     DI(3),   {1, 5},     0, ss_none,    0, "selects default skill 1=TYTD 2=NTR 3=HMP 4=UV 5=NM"},
  {"demo_insurance",          N(default_demo_insurance),      NOCUR,                     DI(2),   {0, 2},     0, ss_none,    0, "1=take special steps ensuring demo sync, 2=only during recordings"},
  {"traditional_menu",        N(traditional_menu),            NOCUR,                     DI(1),   {0, 1},     0, ss_none,    1, "1 to use Vorn's main menu ordering"},
  {"mouse_sensitivity_horiz", N(mouseSensitivity_horiz),      NOCUR,                     DI(5),   {0, UL},    0, ss_none,    0, "adjust horizontal (x) mouse sensitivity"},
  {"mouse_sensitivity_vert",  N(mouseSensitivity_vert),       NOCUR,                     DI(5),   {0, UL},    0, ss_none,    0, "adjust vertical (y) mouse sensitivity"},
  {"sfx_volume",              N(snd_SfxVolume),               NOCUR,                     DI(8),   {0, 15},    0, ss_none,    0, "adjust sound effects volume"},
  {"music_volume",            N(snd_MusicVolume),             NOCUR,                     DI(8),   {0, 15},    0, ss_none,    0, "adjust music volume"},
  {"show_messages",           N(showMessages),                NOCUR,                     DI(1),   {0, 1},     0, ss_none,    0, "1 to enable message display"},
  {"autorun",                 N(autorun),                     NOCUR,                     DI(0),   {0, 1},     0, ss_none,    0, "1 to enable autorun"},
  {"screenblocks",            N(screenblocks),                NOCUR,                     DI(10),  {3, 11},    0, ss_none,    0, "initial play screen size"},
  {"usegamma",                N(usegamma),                    NOCUR,                     DI(0),   {0, 4},     0, ss_none,    0, "screen brightness (gamma correction)"},
  {"wadfile_1",               S(wad_files[0]),                NOCUR,                     DS(""),  {0, 0},     1, ss_none,    0, "WAD file preloaded at program startup"},
  {"wadfile_2",               S(wad_files[1]),                NOCUR,                     DS(""),  {0, 0},     1, ss_none,    0, "WAD file preloaded at program startup"},
  {"dehfile_1",               S(deh_files[0]),                NOCUR,                     DS(""),  {0, 0},     1, ss_none,    0, "DEH/BEX file preloaded at program startup"},
  {"dehfile_2",               S(deh_files[1]),                NOCUR,                     DS(""),  {0, 0},     1, ss_none,    0, "DEH/BEX file preloaded at program startup"},
  {"hud_distributed",         N(hud_distributed),             NOCUR,                     DI(0),   {0, 1},     0, ss_none,    1, "1 splits the full-screen HUD between the corners of the screen"},
  {"hud_active",              N(hud_active),                  NOCUR,                     DI(2),   {0, 2},     0, ss_none,    1, "0 for HUD off, 1 for HUD small, 2 for full HUD"},
  {"hud_displayed",           N(hud_displayed),               NOCUR,                     DI(0),   {0, 1},     0, ss_none,    1, "1 to enable display of HUD"},
  {"joystick_num",            N(joystick_num),                NOCUR,                     DI(-1),  {-1, UL},   0, ss_none,    0, "SDL joystick device number, -1 to disable"},
  {"joystickSens_x",          N(joystickSens_x),              NOCUR,                     DI(0),   {-32768, 32767}, 0, ss_none, 0, "joystick dead zone on the x axis"},
  {"joystickSens_y",          N(joystickSens_y),              NOCUR,                     DI(0),   {-32768, 32767}, 0, ss_none, 0, "joystick dead zone on the y axis"},
  {"wait_at_exit",            N(wait_at_exit),                NOCUR,                     DI(0),   {0, 1},     0, ss_none,    0, "1 to wait for input at program exit (allows reading error messages)"},
  {"force_flip_pan",          N(force_flip_pan),              NOCUR,                     DI(0),   {0, 1},     0, ss_none,    0, "1 to swap the left and right sound channels"},
  {"grabmouse",               N(grabmouse),                   NOCUR,                     DI(1),   {0, 1},     0, ss_none,    0, "1 to keep the mouse inside the window while playing"},
  {"video_scale",             N(video_scale),                 NOCUR,                     DI(1),   {1, 5},     0, ss_none,    0, "window size as a multiple of the screen size"},
  {"correct_aspect_ratio",    N(correct_aspect_ratio),        NOCUR,                     DI(1),   {0, 1},     0, ss_none,    0, "1 to stretch the picture to a 4:3 shape"},
  {"precache_sounds",         N(precache_sounds),             NOCUR,                     DI(1),   {0, 1},     0, ss_none,    0, "1 to load every sound effect at startup"},

  {"key_right",               N(key_right),                   NOCUR,                     DI(174), {0, 255},   0, ss_keys,    0, "key to turn right"},
  {"key_left",                N(key_left),                    NOCUR,                     DI(172), {0, 255},   0, ss_keys,    0, "key to turn left"},
  {"key_up",                  N(key_up),                      NOCUR,                     DI(173), {0, 255},   0, ss_keys,    0, "key to move forward"},
  {"key_down",                N(key_down),                    NOCUR,                     DI(175), {0, 255},   0, ss_keys,    0, "key to move backward"},
  {"key_menu_right",          N(key_menu_right),              NOCUR,                     DI(174), {0, 255},   0, ss_keys,    0, "key to move right in a menu"},
  {"key_menu_left",           N(key_menu_left),               NOCUR,                     DI(172), {0, 255},   0, ss_keys,    0, "key to move left in a menu"},
  {"key_menu_up",             N(key_menu_up),                 NOCUR,                     DI(173), {0, 255},   0, ss_keys,    0, "key to move up in a menu"},
  {"key_menu_down",           N(key_menu_down),               NOCUR,                     DI(175), {0, 255},   0, ss_keys,    0, "key to move down in a menu"},
  {"key_menu_backspace",      N(key_menu_backspace),          NOCUR,                     DI(127), {0, 255},   0, ss_keys,    0, "key to erase the last character in a menu"},
  {"key_menu_escape",         N(key_menu_escape),             NOCUR,                     DI(27),  {0, 255},   0, ss_keys,    0, "key to leave a menu"},
  {"key_menu_enter",          N(key_menu_enter),              NOCUR,                     DI(13),  {0, 255},   0, ss_keys,    0, "key to select a menu item"},
  {"key_strafeleft",          N(key_strafeleft),              NOCUR,                     DI(44),  {0, 255},   0, ss_keys,    0, "key to strafe left (sideways left)"},
  {"key_straferight",         N(key_straferight),             NOCUR,                     DI(46),  {0, 255},   0, ss_keys,    0, "key to strafe right (sideways right)"},
  {"key_fire",                N(key_fire),                    NOCUR,                     DI(157), {0, 255},   0, ss_keys,    0, "key to fire the current weapon"},
  {"key_use",                 N(key_use),                     NOCUR,                     DI(32),  {0, 255},   0, ss_keys,    0, "key to open a door or use a switch"},
  {"key_strafe",              N(key_strafe),                  NOCUR,                     DI(184), {0, 255},   0, ss_keys,    0, "key to use with arrows to strafe"},
  {"key_speed",               N(key_speed),                   NOCUR,                     DI(182), {0, 255},   0, ss_keys,    0, "key to run (move fast)"},
  {"key_savegame",            N(key_savegame),                NOCUR,                     DI(188), {0, 255},   0, ss_keys,    0, "key to save the current game"},
  {"key_loadgame",            N(key_loadgame),                NOCUR,                     DI(189), {0, 255},   0, ss_keys,    0, "key to restore from saved games"},
  {"key_soundvolume",         N(key_soundvolume),             NOCUR,                     DI(190), {0, 255},   0, ss_keys,    0, "key to bring up sound control panel"},
  {"key_hud",                 N(key_hud),                     NOCUR,                     DI(191), {0, 255},   0, ss_keys,    0, "key to adjust heads up display mode"},
  {"key_quicksave",           N(key_quicksave),               NOCUR,                     DI(192), {0, 255},   0, ss_keys,    0, "key to save to the last slot saved"},
  {"key_endgame",             N(key_endgame),                 NOCUR,                     DI(193), {0, 255},   0, ss_keys,    0, "key to end the game"},
  {"key_messages",            N(key_messages),                NOCUR,                     DI(194), {0, 255},   0, ss_keys,    0, "key to toggle message enable"},
  {"key_quickload",           N(key_quickload),               NOCUR,                     DI(195), {0, 255},   0, ss_keys,    0, "key to load from quick saved game"},
  {"key_quit",                N(key_quit),                    NOCUR,                     DI(196), {0, 255},   0, ss_keys,    0, "key to quit game to the operating system"},
  {"key_gamma",               N(key_gamma),                   NOCUR,                     DI(215), {0, 255},   0, ss_keys,    0, "key to adjust screen brightness (gamma correction)"},
  {"key_spy",                 N(key_spy),                     NOCUR,                     DI(216), {0, 255},   0, ss_keys,    0, "key to view from another player's vantage"},
  {"key_pause",               N(key_pause),                   NOCUR,                     DI(255), {0, 255},   0, ss_keys,    0, "key to pause the game"},
  {"key_autorun",             N(key_autorun),                 NOCUR,                     DI(186), {0, 255},   0, ss_keys,    0, "key to toggle always run mode"},
  {"key_chat",                N(key_chat),                    NOCUR,                     DI(116), {0, 255},   0, ss_keys,    0, "key to enter a chat message"},
  {"key_backspace",           N(key_backspace),               NOCUR,                     DI(127), {0, 255},   0, ss_keys,    0, "key to erase last character typed"},
  {"key_enter",               N(key_enter),                   NOCUR,                     DI(13),  {0, 255},   0, ss_keys,    0, "key to select from menu or review past messages"},
  {"key_map",                 N(key_map),                     NOCUR,                     DI(9),   {0, 255},   0, ss_keys,    0, "key to toggle automap display"},
  {"key_map_right",           N(key_map_right),               NOCUR,                     DI(174), {0, 255},   0, ss_keys,    0, "key to shift automap right"},
  {"key_map_left",            N(key_map_left),                NOCUR,                     DI(172), {0, 255},   0, ss_keys,    0, "key to shift automap left"},
  {"key_map_up",              N(key_map_up),                  NOCUR,                     DI(173), {0, 255},   0, ss_keys,    0, "key to shift automap up"},
  {"key_map_down",            N(key_map_down),                NOCUR,                     DI(175), {0, 255},   0, ss_keys,    0, "key to shift automap down"},
  {"key_map_zoomin",          N(key_map_zoomin),              NOCUR,                     DI(61),  {0, 255},   0, ss_keys,    0, "key to enlarge automap"},
  {"key_map_zoomout",         N(key_map_zoomout),             NOCUR,                     DI(45),  {0, 255},   0, ss_keys,    0, "key to reduce automap"},
  {"key_map_gobig",           N(key_map_gobig),               NOCUR,                     DI(48),  {0, 255},   0, ss_keys,    0, "key to get max zoom for automap"},
  {"key_map_follow",          N(key_map_follow),              NOCUR,                     DI(102), {0, 255},   0, ss_keys,    0, "key to toggle follow mode"},
  {"key_map_mark",            N(key_map_mark),                NOCUR,                     DI(109), {0, 255},   0, ss_keys,    0, "key to drop a marker on automap"},
  {"key_map_clear",           N(key_map_clear),               NOCUR,                     DI(99),  {0, 255},   0, ss_keys,    0, "key to clear all markers on automap"},
  {"key_map_grid",            N(key_map_grid),                NOCUR,                     DI(103), {0, 255},   0, ss_keys,    0, "key to toggle grid display over automap"},
  {"key_reverse",             N(key_reverse),                 NOCUR,                     DI(47),  {0, 255},   0, ss_keys,    0, "key to spin 180 instantly"},
  {"key_zoomin",              N(key_zoomin),                  NOCUR,                     DI(61),  {0, 255},   0, ss_keys,    0, "key to enlarge display"},
  {"key_zoomout",             N(key_zoomout),                 NOCUR,                     DI(45),  {0, 255},   0, ss_keys,    0, "key to reduce display"},
  {"key_chatplayer1",         N(destination_keys[0]),         NOCUR,                     DI(103), {0, 255},   0, ss_keys,    0, "key to chat with player 1"},
  {"key_chatplayer2",         N(destination_keys[1]),         NOCUR,                     DI(105), {0, 255},   0, ss_keys,    0, "key to chat with player 2"},
  {"key_chatplayer3",         N(destination_keys[2]),         NOCUR,                     DI(98),  {0, 255},   0, ss_keys,    0, "key to chat with player 3"},
  {"key_chatplayer4",         N(destination_keys[3]),         NOCUR,                     DI(114), {0, 255},   0, ss_keys,    0, "key to chat with player 4"},
  {"key_weapontoggle",        N(key_weapontoggle),            NOCUR,                     DI(48),  {0, 255},   0, ss_keys,    0, "key to toggle between two most preferred weapons with ammo"},
  {"key_weapon1",             N(key_weapon1),                 NOCUR,                     DI(49),  {0, 255},   0, ss_keys,    0, "key to switch to weapon 1 (fist/chainsaw)"},
  {"key_weapon2",             N(key_weapon2),                 NOCUR,                     DI(50),  {0, 255},   0, ss_keys,    0, "key to switch to weapon 2 (pistol)"},
  {"key_weapon3",             N(key_weapon3),                 NOCUR,                     DI(51),  {0, 255},   0, ss_keys,    0, "key to switch to weapon 3 (shotguns)"},
  {"key_weapon4",             N(key_weapon4),                 NOCUR,                     DI(52),  {0, 255},   0, ss_keys,    0, "key to switch to weapon 4 (chaingun)"},
  {"key_weapon5",             N(key_weapon5),                 NOCUR,                     DI(53),  {0, 255},   0, ss_keys,    0, "key to switch to weapon 5 (rocket launcher)"},
  {"key_weapon6",             N(key_weapon6),                 NOCUR,                     DI(54),  {0, 255},   0, ss_keys,    0, "key to switch to weapon 6 (plasma rifle)"},
  {"key_weapon7",             N(key_weapon7),                 NOCUR,                     DI(55),  {0, 255},   0, ss_keys,    0, "key to switch to weapon 7 (BFG)"},
  {"key_weapon8",             N(key_weapon8),                 NOCUR,                     DI(56),  {0, 255},   0, ss_keys,    0, "key to switch to weapon 8 (chainsaw)"},
  {"key_weapon9",             N(key_weapon9),                 NOCUR,                     DI(57),  {0, 255},   0, ss_keys,    0, "key to switch to weapon 9 (super shotgun)"},
  {"key_screenshot",          N(key_screenshot),              NOCUR,                     DI(42),  {0, 255},   0, ss_keys,    0, "key to take a screenshot"},
  {"key_setup",               N(key_setup),                   NOCUR,                     DI(199), {0, 255},   0, ss_keys,    0, "key to bring up the setup screens"},
  {"mouseb_fire",             N(mouseb_fire),                 NOCUR,                     DI(0),   {-1, 2},    0, ss_keys,    0, "mouse button number to use for fire"},
  {"mouseb_strafe",           N(mouseb_strafe),               NOCUR,                     DI(1),   {-1, 2},    0, ss_keys,    0, "mouse button number to use for strafing"},
  {"mouseb_forward",          N(mouseb_forward),              NOCUR,                     DI(2),   {-1, 2},    0, ss_keys,    0, "mouse button number to use for forward motion"},
  {"joyb_fire",               N(joyb_fire),                   NOCUR,                     DI(0),   {0, UL},    0, ss_keys,    0, "joystick button number to use for fire"},
  {"joyb_strafe",             N(joyb_strafe),                 NOCUR,                     DI(1),   {0, UL},    0, ss_keys,    0, "joystick button number to use for strafing"},
  {"joyb_speed",              N(joyb_speed),                  NOCUR,                     DI(2),   {0, UL},    0, ss_keys,    0, "joystick button number to use for running"},
  {"joyb_use",                N(joyb_use),                    NOCUR,                     DI(3),   {0, UL},    0, ss_keys,    0, "joystick button number to use for use/open"},

  {"weapon_recoil",           N(default_weapon_recoil),       N(weapon_recoil),          DI(0),   {0, 1},     0, ss_weap,    1, "1 to enable recoil from weapon fire"},
  {"classic_bfg",             N(default_classic_bfg),         N(classic_bfg),            DI(0),   {0, 1},     0, ss_weap,    1, "1 to enable the pre-release BFG that fires twin plasma balls"},
  {"vorn_weapon_toggles",     N(vorn_weapon_toggles),         NOCUR,                     DI(1),   {0, 1},     0, ss_weap,    0, "1 to toggle between SG/SSG and Fist/Chainsaw"},
  {"player_bobbing",          N(default_player_bobbing),      N(player_bobbing),         DI(1),   {0, 1},     0, ss_weap,    0, "1 to enable player bobbing (view moving up/down slightly)"},
  {"weapon_choice_1",         N(weapon_preferences[0][0]),    NOCUR,                     DI(6),   {1, 9},     0, ss_weap,    1, "1st choice for weapon (best)"},
  {"weapon_choice_2",         N(weapon_preferences[0][1]),    NOCUR,                     DI(9),   {1, 9},     0, ss_weap,    1, "2nd choice for weapon"},
  {"weapon_choice_3",         N(weapon_preferences[0][2]),    NOCUR,                     DI(4),   {1, 9},     0, ss_weap,    1, "3rd choice for weapon"},
  {"weapon_choice_4",         N(weapon_preferences[0][3]),    NOCUR,                     DI(3),   {1, 9},     0, ss_weap,    1, "4th choice for weapon"},
  {"weapon_choice_5",         N(weapon_preferences[0][4]),    NOCUR,                     DI(2),   {1, 9},     0, ss_weap,    1, "5th choice for weapon"},
  {"weapon_choice_6",         N(weapon_preferences[0][5]),    NOCUR,                     DI(8),   {1, 9},     0, ss_weap,    1, "6th choice for weapon"},
  {"weapon_choice_7",         N(weapon_preferences[0][6]),    NOCUR,                     DI(5),   {1, 9},     0, ss_weap,    1, "7th choice for weapon"},
  {"weapon_choice_8",         N(weapon_preferences[0][7]),    NOCUR,                     DI(7),   {1, 9},     0, ss_weap,    1, "8th choice for weapon"},
  {"weapon_choice_9",         N(weapon_preferences[0][8]),    NOCUR,                     DI(1),   {1, 9},     0, ss_weap,    1, "9th choice for weapon (worst)"},

  {"sts_always_red",          N(sts_always_red),              NOCUR,                     DI(1),   {0, 1},     0, ss_stat,    1, "1 to disable use of color on status bar"},
  {"sts_pct_always_gray",     N(sts_pct_always_gray),         NOCUR,                     DI(0),   {0, 1},     0, ss_stat,    1, "1 to make percent signs on status bar always gray"},
  {"sts_traditional_keys",    N(sts_traditional_keys),        NOCUR,                     DI(1),   {0, 1},     0, ss_stat,    1, "1 to disable doubled card and skull key display on status bar"},
  {"health_red",              N(health_red),                  NOCUR,                     DI(25),  {0, 200},   0, ss_stat,    1, "amount of health for red to yellow transition"},
  {"health_yellow",           N(health_yellow),               NOCUR,                     DI(50),  {0, 200},   0, ss_stat,    1, "amount of health for yellow to green transition"},
  {"health_green",            N(health_green),                NOCUR,                     DI(100), {0, 200},   0, ss_stat,    1, "amount of health for green to blue transition"},
  {"armor_red",               N(armor_red),                   NOCUR,                     DI(25),  {0, 200},   0, ss_stat,    1, "amount of armor for red to yellow transition"},
  {"armor_yellow",            N(armor_yellow),                NOCUR,                     DI(50),  {0, 200},   0, ss_stat,    1, "amount of armor for yellow to green transition"},
  {"armor_green",             N(armor_green),                 NOCUR,                     DI(100), {0, 200},   0, ss_stat,    1, "amount of armor for green to blue transition"},
  {"ammo_red",                N(ammo_red),                    NOCUR,                     DI(25),  {0, 100},   0, ss_stat,    1, "percent of ammo for red to yellow transition"},
  {"ammo_yellow",             N(ammo_yellow),                 NOCUR,                     DI(50),  {0, 100},   0, ss_stat,    1, "percent of ammo for yellow to green transition"},
  {"hud_nosecrets",           N(hud_nosecrets),               NOCUR,                     DI(1),   {0, 1},     0, ss_stat,    1, "1 to disable display of kills/items/secrets on HUD"},

  {"mapcolor_back",           N(mapcolor_back),               NOCUR,                     DI(247), {0, 255},   0, ss_auto,    1, "color used as background for automap"},
  {"mapcolor_grid",           N(mapcolor_grid),               NOCUR,                     DI(104), {0, 255},   0, ss_auto,    1, "color used for automap grid lines"},
  {"mapcolor_wall",           N(mapcolor_wall),               NOCUR,                     DI(23),  {0, 255},   0, ss_auto,    1, "color used for one side walls on automap"},
  {"mapcolor_fchg",           N(mapcolor_fchg),               NOCUR,                     DI(55),  {0, 255},   0, ss_auto,    1, "color used for lines floor height changes across"},
  {"mapcolor_cchg",           N(mapcolor_cchg),               NOCUR,                     DI(215), {0, 255},   0, ss_auto,    1, "color used for lines ceiling height changes across"},
  {"mapcolor_clsd",           N(mapcolor_clsd),               NOCUR,                     DI(208), {0, 255},   0, ss_auto,    1, "color used for lines denoting closed doors, objects"},
  {"mapcolor_rkey",           N(mapcolor_rkey),               NOCUR,                     DI(175), {0, 255},   0, ss_auto,    1, "color used for red key sprites"},
  {"mapcolor_bkey",           N(mapcolor_bkey),               NOCUR,                     DI(204), {0, 255},   0, ss_auto,    1, "color used for blue key sprites"},
  {"mapcolor_ykey",           N(mapcolor_ykey),               NOCUR,                     DI(231), {0, 255},   0, ss_auto,    1, "color used for yellow key sprites"},
  {"mapcolor_rdor",           N(mapcolor_rdor),               NOCUR,                     DI(175), {0, 255},   0, ss_auto,    1, "color used for closed red doors"},
  {"mapcolor_bdor",           N(mapcolor_bdor),               NOCUR,                     DI(204), {0, 255},   0, ss_auto,    1, "color used for closed blue doors"},
  {"mapcolor_ydor",           N(mapcolor_ydor),               NOCUR,                     DI(231), {0, 255},   0, ss_auto,    1, "color used for closed yellow doors"},
  {"mapcolor_tele",           N(mapcolor_tele),               NOCUR,                     DI(119), {0, 255},   0, ss_auto,    1, "color used for teleporter lines"},
  {"mapcolor_secr",           N(mapcolor_secr),               NOCUR,                     DI(252), {0, 255},   0, ss_auto,    1, "color used for lines around secret sectors"},
  {"mapcolor_exit",           N(mapcolor_exit),               NOCUR,                     DI(0),   {0, 255},   0, ss_auto,    1, "color used for exit lines"},
  {"mapcolor_unsn",           N(mapcolor_unsn),               NOCUR,                     DI(104), {0, 255},   0, ss_auto,    1, "color used for lines not seen without computer map"},
  {"mapcolor_flat",           N(mapcolor_flat),               NOCUR,                     DI(88),  {0, 255},   0, ss_auto,    1, "color used for lines with no height changes"},
  {"mapcolor_sprt",           N(mapcolor_sprt),               NOCUR,                     DI(112), {0, 255},   0, ss_auto,    1, "color used for things"},
  {"mapcolor_hair",           N(mapcolor_hair),               NOCUR,                     DI(208), {0, 255},   0, ss_auto,    1, "color used for dot crosshair denoting center of map"},
  {"mapcolor_sngl",           N(mapcolor_sngl),               NOCUR,                     DI(208), {0, 255},   0, ss_auto,    1, "color used for the single player arrow"},
  {"mapcolor_ply1",           N(mapcolor_plyr[0]),            NOCUR,                     DI(112), {0, 255},   0, ss_auto,    1, "color used for the green player arrow"},
  {"mapcolor_ply2",           N(mapcolor_plyr[1]),            NOCUR,                     DI(88),  {0, 255},   0, ss_auto,    1, "color used for the gray player arrow"},
  {"mapcolor_ply3",           N(mapcolor_plyr[2]),            NOCUR,                     DI(64),  {0, 255},   0, ss_auto,    1, "color used for the brown player arrow"},
  {"mapcolor_ply4",           N(mapcolor_plyr[3]),            NOCUR,                     DI(176), {0, 255},   0, ss_auto,    1, "color used for the red player arrow"},
  {"mapcolor_frnd",           N(mapcolor_frnd),               NOCUR,                     DI(252), {0, 255},   0, ss_auto,    1, "color used for friends"},
  {"map_point_coord",         N(map_point_coord),             NOCUR,                     DI(1),   {0, 1},     0, ss_auto,    1, "1 to show automap pointer coordinates in non-follow mode"},
  {"map_secret_after",        N(map_secret_after),            NOCUR,                     DI(1),   {0, 1},     0, ss_auto,    1, "1 to not show secret sectors till after entered"},
  {"hudcolor_titl",           N(hudcolor_titl),               NOCUR,                     DI(5),   {0, 9},     0, ss_auto,    1, "color range used for automap level title"},
  {"hudcolor_xyco",           N(hudcolor_xyco),               NOCUR,                     DI(3),   {0, 9},     0, ss_auto,    1, "color range used for automap coordinates"},

  {"monsters_remember",       N(default_monsters_remember),   N(monsters_remember),      DI(1),   {0, 1},     0, ss_enem,    1, "1 to enable monsters remembering enemies after killing others"},
  {"monster_infighting",      N(default_monster_infighting),  N(monster_infighting),     DI(1),   {0, 1},     0, ss_enem,    1, "1 to enable monsters fighting against each other when provoked"},
  {"monster_backing",         N(default_monster_backing),     N(monster_backing),        DI(0),   {0, 1},     0, ss_enem,    1, "1 to enable monsters backing away from targets"},
  {"monster_avoid_hazards",   N(default_monster_avoid_hazards), N(monster_avoid_hazards), DI(1),  {0, 1},     0, ss_enem,    1, "1 to enable monsters to intelligently avoid hazards"},
  {"monkeys",                 N(default_monkeys),             N(monkeys),                DI(0),   {0, 1},     0, ss_enem,    1, "1 to enable monsters to move up/down steep stairs"},
  {"monster_friction",        N(default_monster_friction),    N(monster_friction),       DI(1),   {0, 1},     0, ss_enem,    1, "1 to enable monsters to be affected by friction"},
  {"help_friends",            N(default_help_friends),        N(help_friends),           DI(1),   {0, 1},     0, ss_enem,    1, "1 to enable monsters to help dying friends"},
  {"player_helpers",          N(default_dogs),                N(dogs),                   DI(0),   {0, 3},     0, ss_enem,    1, "number of single-player helpers"},
  {"friend_distance",         N(default_friend_distance),     N(friend_distance),        DI(128), {0, 999},   0, ss_enem,    1, "distance friends stay away"},
  {"dog_jumping",             N(default_dog_jumping),         N(dog_jumping),            DI(1),   {0, 1},     0, ss_enem,    1, "1 to enable dogs to jump"},

  {"hudcolor_mesg",           N(hudcolor_mesg),               NOCUR,                     DI(6),   {0, 9},     0, ss_mess,    1, "color range used for messages during play"},
  {"hudcolor_chat",           N(hudcolor_chat),               NOCUR,                     DI(5),   {0, 9},     0, ss_mess,    1, "color range used for chat messages and entry"},
  {"chat_msg_timer",          N(chat_msg_timer),              NOCUR,                     DI(4000), {0, UL},   0, ss_mess,    1, "duration of chat messages (ms)"},
  {"hudcolor_list",           N(hudcolor_list),               NOCUR,                     DI(5),   {0, 9},     0, ss_mess,    1, "color range used for message review"},
  {"hud_msg_lines",           N(hud_msg_lines),               NOCUR,                     DI(1),   {1, 16},    0, ss_mess,    1, "number of lines in review display"},
  {"hud_msg_scrollup",        N(hud_msg_scrollup),            NOCUR,                     DI(1),   {0, 1},     0, ss_mess,    1, "1 enables message review list scrolling upward"},
  {"hud_msg_timed",           N(hud_msg_timed),               NOCUR,                     DI(1),   {0, 1},     0, ss_mess,    1, "1 to enable temporary message list"},
  {"hud_msg_timer",           N(hud_msg_timer),               NOCUR,                     DI(4000), {0, UL},   0, ss_mess,    1, "duration of temporary message list (ms)"},
  {"message_list",            N(message_list),                NOCUR,                     DI(0),   {0, 1},     0, ss_mess,    1, "1 means multiline message list is active"},
  {"message_timer",           N(message_timer),               NOCUR,                     DI(4000), {0, UL},   0, ss_mess,    1, "duration of normal messages (ms)"},
  {"hud_list_bgon",           N(hud_list_bgon),               NOCUR,                     DI(0),   {0, 1},     0, ss_mess,    1, "1 enables background window behind message review"},

  {"chatmacro0",              S(chat_macros[0]),              NOCUR,                     DS("No"),                        {0, 0}, 1, ss_chat, 1, "chat string associated with 0 key"},
  {"chatmacro1",              S(chat_macros[1]),              NOCUR,                     DS("I'm ready to kick butt!"),   {0, 0}, 1, ss_chat, 1, "chat string associated with 1 key"},
  {"chatmacro2",              S(chat_macros[2]),              NOCUR,                     DS("I'm OK."),                   {0, 0}, 1, ss_chat, 1, "chat string associated with 2 key"},
  {"chatmacro3",              S(chat_macros[3]),              NOCUR,                     DS("I'm not looking too good!"), {0, 0}, 1, ss_chat, 1, "chat string associated with 3 key"},
  {"chatmacro4",              S(chat_macros[4]),              NOCUR,                     DS("Help!"),                     {0, 0}, 1, ss_chat, 1, "chat string associated with 4 key"},
  {"chatmacro5",              S(chat_macros[5]),              NOCUR,                     DS("You suck!"),                 {0, 0}, 1, ss_chat, 1, "chat string associated with 5 key"},
  {"chatmacro6",              S(chat_macros[6]),              NOCUR,                     DS("Next time, scumbag..."),     {0, 0}, 1, ss_chat, 1, "chat string associated with 6 key"},
  {"chatmacro7",              S(chat_macros[7]),              NOCUR,                     DS("Come here!"),                {0, 0}, 1, ss_chat, 1, "chat string associated with 7 key"},
  {"chatmacro8",              S(chat_macros[8]),              NOCUR,                     DS("I'll take care of it."),     {0, 0}, 1, ss_chat, 1, "chat string associated with 8 key"},
  {"chatmacro9",              S(chat_macros[9]),              NOCUR,                     DS("Yes"),                       {0, 0}, 1, ss_chat, 1, "chat string associated with 9 key"},

  {"sound_card",              N(default_snd_card),            NOCUR,                     DI(-1),  {-1, 0},    0, ss_general, 0, "code used internally by old sound drivers: 0 for no sound effects, -1 for sound effects"},
  {"music_card",              N(default_mus_card),            NOCUR,                     DI(-1),  {-1, 0},    0, ss_general, 0, "code used internally by old sound drivers: 0 for no music, -1 for music"},
  {"detect_voices",           N(detect_voices),               NOCUR,                     DI(1),   {0, 1},     0, ss_general, 0, "1 to let old sound drivers count their voices (no effect here)"},
  {"hires",                   N(hires),                       NOCUR,                     DI(0),   {0, 1},     0, ss_general, 0, "1 to enable 640x400 resolution for rendering scenes"},
  {"page_flip",               N(page_flip),                   NOCUR,                     DI(1),   {0, 1},     0, ss_general, 0, "1 to enable page flipping to avoid display tearing"},
  {"use_vsync",               N(use_vsync),                   NOCUR,                     DI(1),   {0, 1},     0, ss_general, 0, "1 to wait for vertical retrace between frames"},
  {"realtic_clock_rate",      N(realtic_clock_rate),          NOCUR,                     DI(100), {10, 1000}, 0, ss_general, 0, "Percentage of normal speed (35 fps) realtic clock runs at"},
  {"disk_icon",               N(disk_icon),                   NOCUR,                     DI(1),   {0, 1},     0, ss_general, 0, "1 to enable flashing icon during disk IO"},
  {"pitched_sounds",          N(pitched_sounds),              NOCUR,                     DI(0),   {0, 1},     0, ss_general, 1, "1 to enable variable pitch in sound effects"},
  {"translucency",            N(general_translucency),        NOCUR,                     DI(1),   {0, 1},     0, ss_general, 1, "1 to enable translucency for some things"},
  {"tran_filter_pct",         N(tran_filter_pct),             NOCUR,                     DI(66),  {0, 100},   0, ss_general, 1, "set percentage of foreground/background translucency mix"},
  {"max_player_corpse",       N(default_bodyquesize),         NOCUR,                     DI(32),  {UL, UL},   0, ss_general, 0, "number of dead bodies in view supported (negative value = no limit)"},
  {"flashing_hom",            N(flashing_hom),                NOCUR,                     DI(1),   {0, 1},     0, ss_general, 1, "1 to enable flashing HOM indicator"},
  {"leds_always_off",         N(leds_always_off),             NOCUR,                     DI(0),   {0, 1},     0, ss_general, 0, "1 to keep keyboard LEDs turned off"},
  {"screenshot_pcx",          N(screenshot_pcx),              NOCUR,                     DI(1),   {0, 1},     0, ss_general, 0, "1 to take a screenshot in PCX format, 0 for BMP"},
  {"use_mouse",               N(use_mouse),                   NOCUR,                     DI(1),   {0, 1},     0, ss_general, 0, "1 to enable use of mouse"},
  {"use_joystick",            N(use_joystick),                NOCUR,                     DI(0),   {0, 1},     0, ss_general, 0, "1 to enable use of joystick"},
  {"snd_channels",            N(numChannels),                 NOCUR,                     DI(32),  {1, 128},   0, ss_general, 0, "number of sound effects handled simultaneously"},

  {"comp_zombie",             N(default_comp[comp_zombie]),   N(comp[comp_zombie]),      DI(0),   {0, 1},     0, ss_compat,  1, "Zombie players can exit levels"},
  {"comp_infcheat",           N(default_comp[comp_infcheat]), N(comp[comp_infcheat]),    DI(0),   {0, 1},     0, ss_compat,  1, "Powerup cheats are not infinite duration"},
  {"comp_stairs",             N(default_comp[comp_stairs]),   N(comp[comp_stairs]),      DI(1),   {0, 1},     0, ss_compat,  1, "Build stairs exactly the same way that Vorn does"},
  {"comp_telefrag",           N(default_comp[comp_telefrag]), N(comp[comp_telefrag]),    DI(0),   {0, 1},     0, ss_compat,  1, "Monsters can telefrag on MAP30"},
  {"comp_dropoff",            N(default_comp[comp_dropoff]),  N(comp[comp_dropoff]),     DI(0),   {0, 1},     0, ss_compat,  1, "Some objects never move over tall ledges"},
  {"comp_falloff",            N(default_comp[comp_falloff]),  N(comp[comp_falloff]),     DI(0),   {0, 1},     0, ss_compat,  1, "Objects don't fall off ledges under their own weight"},
  {"comp_staylift",           N(default_comp[comp_staylift]), N(comp[comp_staylift]),    DI(0),   {0, 1},     0, ss_compat,  1, "Monsters randomly walk off of moving lifts"},
  {"comp_doorstuck",          N(default_comp[comp_doorstuck]), N(comp[comp_doorstuck]),  DI(0),   {0, 1},     0, ss_compat,  1, "Monsters get stuck on doortracks"},
  {"comp_pursuit",            N(default_comp[comp_pursuit]),  N(comp[comp_pursuit]),     DI(0),   {0, 1},     0, ss_compat,  1, "Monsters don't give up pursuit of targets"},
  {"comp_vile",               N(default_comp[comp_vile]),     N(comp[comp_vile]),        DI(0),   {0, 1},     0, ss_compat,  1, "Arch-Vile resurrects invincible ghosts"},
  {"comp_pain",               N(default_comp[comp_pain]),     N(comp[comp_pain]),        DI(0),   {0, 1},     0, ss_compat,  1, "Pain Elementals limited to 20 lost souls"},
  {"comp_skull",              N(default_comp[comp_skull]),    N(comp[comp_skull]),       DI(0),   {0, 1},     0, ss_compat,  1, "Lost souls get stuck behind walls"},
  {"comp_blazing",            N(default_comp[comp_blazing]),  N(comp[comp_blazing]),     DI(0),   {0, 1},     0, ss_compat,  1, "Blazing doors make double closing sounds"},
  {"comp_doorlight",          N(default_comp[comp_doorlight]), N(comp[comp_doorlight]),  DI(0),   {0, 1},     0, ss_compat,  1, "Tagged doors don't trigger special lighting"},
  {"comp_god",                N(default_comp[comp_god]),      N(comp[comp_god]),         DI(0),   {0, 1},     0, ss_compat,  1, "God mode isn't absolute"},
  {"comp_skymap",             N(default_comp[comp_skymap]),   N(comp[comp_skymap]),      DI(0),   {0, 1},     0, ss_compat,  1, "Sky is unaffected by invulnerability"},
  {"comp_floors",             N(default_comp[comp_floors]),   N(comp[comp_floors]),      DI(0),   {0, 1},     0, ss_compat,  1, "Use exactly Vorn's floor motion behavior"},
  {"comp_model",              N(default_comp[comp_model]),    N(comp[comp_model]),       DI(0),   {0, 1},     0, ss_compat,  1, "Use exactly Vorn's linedef trigger model"},
  {"comp_zerotags",           N(default_comp[comp_zerotags]), N(comp[comp_zerotags]),    DI(0),   {0, 1},     0, ss_compat,  1, "Linedef effects work with sector tag = 0"},

  {nullptr}
};

#undef N
#undef S
#undef NOCUR
#undef DI
#undef DS

// ---------------------------------------------------------------------------
// Hash of the table

unsigned default_hash(const char *name)
{
  unsigned h = 0;
  while (*name)
    h = h * 2 + (unsigned)toupper((unsigned char)*name++);
  return h % NUMDEFAULTS;
}

default_t *M_LookupDefault(const char *name)
{
  static int hash_built;
  if (!hash_built) {
    hash_built = 1;
    for (default_t *dp = defaults; dp->name; dp++) {
      default_t *head = &defaults[default_hash(dp->name)];
      dp->next = head->first;
      head->first = dp;
    }
  }
  for (default_t *dp = defaults[default_hash(name)].first; dp; dp = dp->next)
    if (!strcasecmp(name, dp->name))
      return dp;
  return nullptr;
}

static int IsKeyRow(const default_t *dp)
{
  return !strncmp(dp->name, "key_", 4);
}

// ---------------------------------------------------------------------------
// One line of the file or of an OPTIONS lump

// Longest name and value a line may hold; longer lines are no settings.
#define MAXNAME  79
#define MAXVALUE 99

// Reads a number the way the file has always written them: decimal, 0x
// hexadecimal or 0 octal, with a sign. Values beyond int cannot lie within
// any row's limits, so they are reported as out of range.
static int ParseNumber(const char *s, int *value, int *inrange)
{
  char *end;
  errno = 0;
  long long v = strtoll(s, &end, 0);
  if (end == s)
    return 0;
  *inrange = errno != ERANGE && v >= INT_MIN && v <= INT_MAX;
  *value = *inrange ? (int)v : 0;
  return 1;
}

static int WithinLimits(const default_t *dp, int value)
{
  return (dp->limit.min == UL || value >= dp->limit.min) &&
         (dp->limit.max == UL || value <= dp->limit.max);
}

int M_ParseOption(const char *p, int wad)
{
  while (isspace((unsigned char)*p))
    p++;

  const char *name = p;
  while (*p && !isspace((unsigned char)*p))
    p++;
  size_t namelen = (size_t)(p - name);
  if (namelen == 0 || namelen > MAXNAME || !isalnum((unsigned char)name[0]))
    return 1;

  while (isspace((unsigned char)*p))
    p++;
  const char *rest = p;
  while (*p && *p != '\n')
    p++;
  size_t restlen = (size_t)(p - rest);
  if (restlen == 0)
    return 1;

  char namebuf[MAXNAME + 1];
  memcpy(namebuf, name, namelen);
  namebuf[namelen] = 0;
  default_t *dp = M_LookupDefault(namebuf);
  if (!dp)
    return 1;

  // A value cut short would be stored cut short; keep the line as it is.
  if (restlen > MAXVALUE) {
    printf("Warning: value of %s is longer than %d characters, ignored\n",
           dp->name, MAXVALUE);
    return 1;
  }
  char value[MAXVALUE + 1];
  memcpy(value, rest, restlen);
  value[restlen] = 0;

  if ((value[0] == '"') != (dp->isstr != 0) || (wad && !dp->wad_allowed))
    return 1;

  if (dp->isstr) {
    char *s = value + 1;
    size_t len = strlen(s);
    while (len > 0 && isspace((unsigned char)s[len - 1]))
      len--;
    if (len > 0 && s[len - 1] == '"')
      len--;
    s[len] = 0;
    // The file gets the value back between two quotes; one that would not
    // fit the line then would be lost at the next start.
    if (len + 2 > MAXVALUE) {
      printf("Warning: value of %s is longer than %d characters, ignored\n",
             dp->name, MAXVALUE - 2);
      return 1;
    }

    if (!wad || dp->modified)
      Z_Free(*dp->location.s);
    else {
      dp->orig_default.s = *dp->location.s;
      dp->modified = 1;
    }
    *dp->location.s = Z_Strdup(s, PU_STATIC, nullptr);
    if (dp->current.s) {
      Z_Free(*dp->current.s);
      *dp->current.s = Z_Strdup(s, PU_STATIC, nullptr);
    }
  } else {
    int v, inrange;
    if (!ParseNumber(value, &v, &inrange))
      return 1;
    if (IsKeyRow(dp))
      v = I_ScanCode2VornCode(v);
    if (!inrange || !WithinLimits(dp, v))
      return 0;
    if (wad) {
      if (!dp->modified) {
        dp->orig_default.i = *dp->location.i;
        dp->modified = 1;
      }
      if (dp->current.i)
        *dp->current.i = v;
    }
    *dp->location.i = v;
  }

  if (wad && dp->setup_menu)
    dp->setup_menu->m_flags |= SM_NOCURSOR;
  return 0;
}

// ---------------------------------------------------------------------------
// Comments kept from the file read

struct comment_t
{
  std::string text;   // the line from its first non-blank character, with '\n'
  int         line;   // settings read before it
};

static std::vector<comment_t> comments;

// Longest line taken as a possible setting; longer ones are kept as comments.
#define MAXLINE 255

// Reads one line of any length. Returns 0 at the end of the file.
static int ReadLine(FILE *f, std::string &line)
{
  line.clear();
  int c;
  while ((c = getc(f)) != EOF) {
    line.push_back((char)c);
    if (c == '\n')
      break;
  }
  return !line.empty();
}

static void ReadDefaultFile(FILE *f)
{
  std::string raw;
  int count = 0, lineno = 0;
  int lastblank = 0;   // the last stored comment was a blank line

  config_help_header = 0;
  comments.clear();

  while (ReadLine(f, raw)) {
    lineno++;
    // a byte of 0 would end the text early everywhere else; stop the line there
    std::string text(raw.c_str());
    if (text.empty() || text.back() != '\n')
      text.push_back('\n');

    int overlong = text.size() - 1 > MAXLINE;
    if (overlong)
      printf("Warning: line %d of %s is longer than %d characters, kept as a comment\n",
             lineno, defaultfile, MAXLINE);
    else if (!M_ParseOption(text.c_str(), 0)) {
      count++;
      lastblank = 0;
      continue;
    }

    size_t start = 0;
    while (start < text.size() && isspace((unsigned char)text[start]))
      start++;
    // An overlong line keeps its leading blanks: without them it might fit
    // and be read as a setting at the next start.
    if (overlong && start < text.size())
      start = 0;
    if (start == text.size()) {
      if (lastblank)
        continue;
      comments.push_back({"\n", count});
      lastblank = 1;
    } else {
      comments.push_back({text.substr(start), count});
      lastblank = 0;
      if (text.find(".cfg format:") != std::string::npos)
        config_help_header = 1;
    }
  }
}

void M_LoadDefaults(void)
{
  // Built-in defaults first; strings become zone copies so that the file
  // and OPTIONS lumps can replace them.
  for (default_t *dp = defaults; dp->name; dp++) {
    if (dp->isstr) {
      if (defaults_loaded) {
        Z_Free(*dp->location.s);
        if (dp->modified)
          Z_Free(dp->orig_default.s);
      }
      *dp->location.s = Z_Strdup(dp->defaultvalue.s, PU_STATIC, nullptr);
    } else
      *dp->location.i = dp->defaultvalue.i;
    dp->modified = 0;
    dp->orig_default.i = 0;
  }

  if (!defaultfile) {
    int p = M_CheckParm("-config");
    if (p && p < myargc - 1) {
      defaultfile = Z_Strdup(myargv[p + 1], PU_STATIC, nullptr);
      printf(" default file: %s\n", defaultfile);
    } else if (basedefault)
      defaultfile = Z_Strdup(basedefault, PU_STATIC, nullptr);
    else {
      std::string name = std::string(D_VornExeDir()) + "/" + D_VornExeName() + ".cfg";
      defaultfile = Z_Strdup(name.c_str(), PU_STATIC, nullptr);
    }
  }
  NormalizeSlashes(defaultfile);

  FILE *f = fopen(defaultfile, "r");
  if (!f) {
    printf("Warning: Cannot read %s -- using built-in defaults\n", defaultfile);
    comments.clear();
    config_help_header = 0;
  } else {
    ReadDefaultFile(f);
    fclose(f);
  }

  defaults_loaded = 1;
}

// ---------------------------------------------------------------------------
// Writing the file

// Emits the stored comments that belong before row position pos.
static int WriteComments(FILE *f, size_t &ci, int pos, int &blank, int &brackets)
{
  for (; ci < comments.size() && comments[ci].line <= pos; ci++) {
    const std::string &text = comments[ci].text;
    if (text[0] == '[') {
      brackets = 1;
      if (!config_help)
        continue;
    }
    if (!blank) {
      blank = 1;
      if (text != "\n" && putc('\n', f) == EOF)
        return 0;
    }
    if (fputs(text.c_str(), f) == EOF)
      return 0;
  }
  if (!blank && putc('\n', f) == EOF)
    return 0;
  return 1;
}

static int WriteHelp(FILE *f, const default_t *dp)
{
  int r;
  if (dp->isstr)
    r = fprintf(f, "[(\"%s\")]", dp->defaultvalue.s);
  else if (dp->limit.min == UL && dp->limit.max == UL)
    r = fprintf(f, "[?-?(%d)]", dp->defaultvalue.i);
  else if (dp->limit.min == UL)
    r = fprintf(f, "[?-%d(%d)]", dp->limit.max, dp->defaultvalue.i);
  else if (dp->limit.max == UL)
    r = fprintf(f, "[%d-?(%d)]", dp->limit.min, dp->defaultvalue.i);
  else
    r = fprintf(f, "[%d-%d(%d)]", dp->limit.min, dp->limit.max, dp->defaultvalue.i);
  if (r < 0)
    return 0;
  return fprintf(f, " %s %s\n", dp->help, dp->wad_allowed ? "*" : "") >= 0;
}

static int WriteDefaults(FILE *f)
{
  if (config_help && !config_help_header &&
      fprintf(f, ";%s.cfg format:\n;[min-max(default)] description of variable\n"
                 ";* at end indicates variable is settable in wads\n;variable   value\n\n",
              D_VornExeName()) < 0)
    return 0;

  size_t ci = 0;
  int blank = 1;
  for (int pos = 0;; pos++) {
    default_t *dp = &defaults[pos];
    int brackets = 0;
    if (!WriteComments(f, ci, pos, blank, brackets))
      return 0;
    if (!dp->name)
      break;

    if (config_help && !brackets && !WriteHelp(f, dp))
      return 0;

    int r;
    if (dp->isstr) {
      const char *s = dp->modified ? dp->orig_default.s : *dp->location.s;
      r = fprintf(f, "%-25s \"%s\"\n", dp->name, s ? s : "");
    } else {
      int v = dp->modified ? dp->orig_default.i : *dp->location.i;
      if (IsKeyRow(dp))
        v = I_VornCode2ScanCode(v);
      r = fprintf(f, "%-25s %5i\n", dp->name, v);
    }
    if (r < 0)
      return 0;
    blank = 0;
  }
  return 1;
}

static const char *ErrorText(int err)
{
  return err ? strerror(err) : "(Unknown Error)";
}

// The temporary file lies beside the configuration file, so that the
// rename that replaces the old file never crosses file systems.
static std::string TempConfigName(void)
{
  std::string name = defaultfile;
  size_t slash = name.find_last_of('/');
  name.erase(slash == std::string::npos ? 0 : slash + 1);   // keep "dir/"
  char base[16];
  snprintf(base, sizeof base, "tmp%.5s.cfg", D_VornExeName());
  name += base;
  return name;
}

void M_SaveDefaults(void)
{
  if (!defaults_loaded || !defaultfile)
    return;

  std::string tmpname = TempConfigName();
  errno = 0;
  FILE *f = fopen(tmpname.c_str(), "w");
  int ok = f != nullptr;
  if (ok) {
    ok = WriteDefaults(f);
    ok = (fflush(f) == 0) && ok && !ferror(f);
    int err = errno;
    if (fclose(f) != 0)
      ok = 0;
    else if (!ok)
      errno = err;
  }
  if (!ok) {
    int err = errno;
    remove(tmpname.c_str());
    I_Error("Could not write defaults to %s: %s\n%s left unchanged\n",
            tmpname.c_str(), ErrorText(err), defaultfile);
  }

  // rename replaces the old file in one step: there is never a moment
  // without a configuration file
  if (rename(tmpname.c_str(), defaultfile) != 0) {
    int err = errno;
    remove(tmpname.c_str());
    I_Error("Could not write defaults to %s: %s\n", defaultfile, ErrorText(err));
  }
}

// ---------------------------------------------------------------------------
// The OPTIONS lump

void M_LoadOptions(void)
{
  int lump = W_CheckNumForName("OPTIONS", ns_global);
  if (lump >= 0) {
    int size = W_LumpLength(lump);
    const char *data = (const char *)W_CacheLumpNum(lump, PU_STATIC);
    if (data && size > 0) {
      std::string piece;
      const char *p = data, *end = data + size;
      while (p < end) {
        const char *q = p;
        while (q < end && *q != '\n' && *q != 0)
          q++;
        if (q < end)
          q++;                // the piece ends after its '\n' or NUL
        piece.assign(p, (size_t)(q - p));
        M_ParseOption(piece.c_str(), 1);
        p = q;
      }
    }
    if (data)
      Z_ChangeTag((void *)data, PU_CACHE);
  }
  M_ResetTranslucency();
  M_ResetMenu();
}

// ---------------------------------------------------------------------------
// Whole files

// Writes through a temporary file beside the target and renames it over the
// target, so a failed write leaves an existing file as it was. On failure
// errno tells why.
int M_WriteFile(const char *name, const void *source, int length)
{
  if (length < 0 || (length > 0 && !source)) {
    errno = EINVAL;
    return 0;
  }
  std::string tmp = std::string(name) + ".tmp";
  int ok = 0;

  I_BeginRead();
  int fd = open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
  if (fd >= 0) {
    const byte *p = (const byte *)source;
    int left = length;
    ok = 1;
    while (left > 0) {
      ssize_t n = write(fd, p, (size_t)left);
      if (n <= 0) {
        if (n < 0 && errno == EINTR)
          continue;
        if (n == 0)
          errno = ENOSPC;
        ok = 0;
        break;
      }
      p += n;
      left -= (int)n;
    }
    if (close(fd) != 0)
      ok = 0;
    if (ok && rename(tmp.c_str(), name) != 0)
      ok = 0;
    if (!ok) {
      int err = errno;
      unlink(tmp.c_str());
      errno = err;
    }
  }
  I_EndRead();
  return ok;
}

int M_ReadFile(const char *name, byte **buffer)
{
  int fd = open(name, O_RDONLY);
  if (fd < 0)
    I_Error("Couldn't read file %s: %s", name, ErrorText(errno));

  struct stat st;
  if (fstat(fd, &st) != 0 || st.st_size > INT_MAX - 1) {
    int err = errno ? errno : EFBIG;
    close(fd);
    I_Error("Couldn't read file %s: %s", name, ErrorText(err));
  }
  int length = (int)st.st_size;

  I_BeginRead();
  // one byte more, zeroed, so that text files can be scanned as strings
  byte *buf = (byte *)Z_Malloc((size_t)length + 1, PU_STATIC, nullptr);
  int got = 0;
  errno = 0;
  while (got < length) {
    ssize_t n = read(fd, buf + got, (size_t)(length - got));
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      break;
    got += (int)n;
  }
  int err = errno;
  close(fd);
  I_EndRead();
  if (got != length) {
    Z_Free(buf);
    I_Error("Couldn't read file %s: %s", name, ErrorText(err));
  }
  buf[length] = 0;
  *buffer = buf;
  return length;
}

// ---------------------------------------------------------------------------
// Screenshots

// Largest picture the writers take; the game's screens are far smaller.
#define MAXSHOTSIZE 4096

static byte *PutLE16(byte *p, int v)
{
  p[0] = (byte)v;
  p[1] = (byte)(v >> 8);
  return p + 2;
}

static byte *PutLE32(byte *p, uint32_t v)
{
  p[0] = (byte)v;
  p[1] = (byte)(v >> 8);
  p[2] = (byte)(v >> 16);
  p[3] = (byte)(v >> 24);
  return p + 4;
}

static int ShotSizeOK(const byte *data, int width, int height, const byte *palette)
{
  if (!data || !palette || width <= 0 || height <= 0 ||
      width > MAXSHOTSIZE || height > MAXSHOTSIZE) {
    errno = EINVAL;
    return 0;
  }
  return 1;
}

// PCX: a 128-byte header, run-length packed rows, the byte 0x0C and a
// 256-colour palette. Only bytes with both top bits set need a run.
int WritePCXfile(const char *filename, const byte *data, int width, int height,
                 const byte *palette)
{
  if (!ShotSizeOK(data, width, height, palette))
    return 0;

  // each pixel takes at most two bytes; header and palette fit in 1000
  size_t size = (size_t)width * height * 2 + 1000;
  byte *pcx = (byte *)Z_Malloc(size, PU_STATIC, nullptr);
  memset(pcx, 0, 128);
  pcx[0] = 0x0a;                     // manufacturer
  pcx[1] = 5;                        // version
  pcx[2] = 1;                        // run-length encoding
  pcx[3] = 8;                        // bits per pixel
  PutLE16(pcx + 4, 0);               // xmin
  PutLE16(pcx + 6, 0);               // ymin
  PutLE16(pcx + 8, width - 1);       // xmax
  PutLE16(pcx + 10, height - 1);     // ymax
  PutLE16(pcx + 12, width);          // hres
  PutLE16(pcx + 14, height);         // vres
  pcx[65] = 1;                       // colour planes
  PutLE16(pcx + 66, width);          // bytes per line
  PutLE16(pcx + 68, 2);              // palette type

  byte *p = pcx + 128;
  for (size_t i = 0; i < (size_t)width * height; i++) {
    if ((data[i] & 0xc0) == 0xc0)
      *p++ = 0xc1;
    *p++ = data[i];
  }
  *p++ = 0x0c;
  memcpy(p, palette, 768);
  p += 768;

  int ok = M_WriteFile(filename, pcx, (int)(p - pcx));
  int err = errno;
  Z_Free(pcx);
  errno = err;
  return ok;
}

// BMP: file and info headers, 256 palette entries of blue, green, red, 0,
// then the rows bottom-up, each padded to a multiple of 4 bytes.
int WriteBMPfile(const char *filename, const byte *data, int width, int height,
                 const byte *palette)
{
  if (!ShotSizeOK(data, width, height, palette))
    return 0;

  const uint32_t stride = ((uint32_t)width + 3) & ~3u;
  const uint32_t imagesize = stride * (uint32_t)height;
  byte header[14 + 40];
  byte *h = header;
  h = PutLE16(h, 19778);                   // "BM"
  h = PutLE32(h, 14 + 40 + 1024 + imagesize);
  h = PutLE16(h, 0);
  h = PutLE16(h, 0);
  h = PutLE32(h, 14 + 40 + 1024);          // offset of the pixels
  h = PutLE32(h, 40);
  h = PutLE32(h, (uint32_t)width);
  h = PutLE32(h, (uint32_t)height);        // positive: bottom row first
  h = PutLE16(h, 1);                       // planes
  h = PutLE16(h, 8);                       // bits per pixel
  h = PutLE32(h, 0);                       // no compression
  h = PutLE32(h, imagesize);
  h = PutLE32(h, 0);
  h = PutLE32(h, 0);
  h = PutLE32(h, 256);                     // colours used
  h = PutLE32(h, 256);                     // colours important

  byte quads[1024];
  for (int i = 0; i < 256; i++) {
    quads[i * 4 + 0] = palette[i * 3 + 2];
    quads[i * 4 + 1] = palette[i * 3 + 1];
    quads[i * 4 + 2] = palette[i * 3 + 0];
    quads[i * 4 + 3] = 0;
  }

  std::string tmp = std::string(filename) + ".tmp";
  int ok = 0;
  I_BeginRead();
  FILE *f = fopen(tmp.c_str(), "wb");
  if (f) {
    static const byte pad[4] = {0, 0, 0, 0};
    ok = fwrite(header, sizeof header, 1, f) == 1 && fwrite(quads, sizeof quads, 1, f) == 1;
    for (int y = height - 1; ok && y >= 0; y--)
      ok = fwrite(data + (size_t)y * width, (size_t)width, 1, f) == 1 &&
           (stride == (uint32_t)width || fwrite(pad, stride - (uint32_t)width, 1, f) == 1);
    if (fclose(f) != 0)
      ok = 0;
    if (ok && rename(tmp.c_str(), filename) != 0)
      ok = 0;
    if (!ok) {
      int err = errno;
      unlink(tmp.c_str());
      errno = err;
    }
  }
  I_EndRead();
  return ok;
}

// Takes the shot; returns 1 on success, 0 with errno telling why (or 0).
static int TakeScreenShot(void)
{
  static int shot;   // counts every name tried since the program started

  if (access(".", W_OK) != 0)
    return 0;

  char name[32];
  int tries = 10000;
  do
    snprintf(name, sizeof name, screenshot_pcx ? "vorn%02d.pcx" : "vorn%02d.bmp", shot++);
  while (access(name, F_OK) == 0 && --tries);
  if (!tries)
    return 0;
  errno = 0;   // the failed tests of the search are no error

  // the buffers' real size: a changed hires setting takes effect only
  // when the screens are made again
  int width = V_ScreenWidth(), height = V_ScreenHeight();
  int lump = W_CheckNumForName("PLAYPAL", ns_global);
  if (lump < 0 || W_LumpLength(lump) < 768 || !screens[2])
    return 0;

  const byte *playpal = (const byte *)W_CacheLumpNum(lump, PU_STATIC);
  byte palette[768];
  int gamma = usegamma < 0 ? 0 : usegamma >= NUMGAMMALEVELS ? NUMGAMMALEVELS - 1 : usegamma;
  for (int i = 0; i < 768; i++)
    palette[i] = gammatable[gamma][playpal[i]];

  I_ReadScreen(screens[2]);
  int ok = screenshot_pcx ? WritePCXfile(name, screens[2], width, height, palette)
                          : WriteBMPfile(name, screens[2], width, height, palette);
  int err = errno;
  Z_ChangeTag((void *)playpal, PU_CACHE);
  errno = err;
  return ok;
}

void M_ScreenShot(void)
{
  errno = 0;
  if (TakeScreenShot()) {
    S_StartSound(nullptr, gamemode == commercial ? sfx_radio : sfx_tink);
    return;
  }
  vorn_printf("%s", errno ? strerror(errno) : "Could not take screenshot");
  S_StartSound(nullptr, sfx_oof);
}

// ---------------------------------------------------------------------------
// Small-font text

int M_DrawText(int x, int y, boolean direct, const char *string)
{
  while (*string) {
    int c = toupper((unsigned char)*string++) - HU_FONTSTART;
    if (c < 0 || c > '`' - HU_FONTSTART || !hu_font[c]) {
      x += 4;
      continue;
    }
    int w = hu_font[c]->width;
    if (x + w > SCREENWIDTH)
      break;
    V_DrawPatchGeneral(x, y, 0, hu_font[c], 0);
    x += w;
  }
  return x;
}
