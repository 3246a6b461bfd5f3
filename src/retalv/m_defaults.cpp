// ReTALV's defaults table: one row per setting of retalv.cfg, in the order
// the file is written. The TALV line keeps the shared settings but for the
// per-rule switches, the helper and friend settings, the preloaded files
// and the timed message lists; no row sits on a general or compatibility
// screen, which this program has not. It opens with its own compatibility
// setting and the old sound drivers' rows ahead of the video ones.

#include <m_defaults.h>
#include <am_map.h>
#include <d_main.h>
#include <g_game.h>
#include <hu_stuff.h>
#include <i_sound.h>
#include <i_system.h>
#include <i_video.h>
#include <m_menu.h>
#include <r_data.h>
#include <r_main.h>
#include <s_sound.h>
#include <st_stuff.h>
#include <v_video.h>

// The table below holds the address of this variable, so it has to be declared ahead of defaults
// and live as long as the program. With no initialiser it starts at 0, the same number as DI(0) in
// its row, so code that reads it before any configuration is loaded sees the row's default; change
// one and the other has to follow. The name used for the setting is the string in the row, so
// renaming the variable alone leaves the configuration's key as it is.
int orig_vorn_compatibility;
// Starts at 1 to agree with DI(1) in its row, so the value is the same before the defaults are
// applied as after. The row takes 0 or 1 and may be set by a WAD. Its tie to hud_nosecrets exists
// here only as help text: the two rows are independent and both can hold 1 at once, so the code
// that draws the stats has to look at both variables.
int talv_hud_stats_always_on = 1;

// Builds the braces for an integer setting's variable or working copy. It stores the address, not
// the value, so the row stays tied to the live variable. The parentheses let array elements
// through: N(weapon_preferences[0][8]) becomes {.i = &(weapon_preferences[0][8])}, the ninth
// choice. The argument must be something with an address, and one whose pointer type does not fit
// is refused by the compiler. These short macro names come after the includes, so that no header
// read here has its own N(...) or S(...) rewritten, and they are undefined again after the table.
#define N(v)    {.i = &(v)}
// The string counterpart of N, used by the ten chatmacro rows. A string setting is itself a
// pointer, so this is the address of that pointer, and a new text can be put in place by storing
// another pointer through it. A row built with S also needs DS for its default and 1 in the string
// column; the chat rows give {0, 0} as limits, since a text has no numeric range. The compiler
// does not check that the string column agrees with the macro used, so the pieces must be changed
// together.
#define S(v)    {.s = &(v)}
// Null in the working-copy column marks a setting with a single variable. Three rows give a second
// one instead: weapon_recoil, player_bobbing and monsters_remember, where a default_ variable
// holds the configured value and the plain one is the copy in use. With two variables the value in
// play can differ from the configured one; with NOCUR there is nothing to keep apart. The chat
// rows use it too, so even for a string setting the null is given through .i. Code that follows
// this column has to test for null first.
#define NOCUR   {.i = nullptr}
// Holds the default itself, where N in the variable column holds an address under the same member
// name. Key defaults are the codes I_TranslateKey returns: key_use has 32, which is SDL's symbol
// for the space bar; key_rows has no row for it, so it passes through unchanged and matches. Their
// limit of 255 leaves out the keypad, whose codes start at 269. Defaults can also depend on each
// other: the nine weapon_choice rows hold 6, 9, 4, 3, 2, 8, 5, 7, 1, each weapon number once, so
// changing one alone would list a weapon twice and drop another.
#define DI(n)   {.i = (n)}
// Here .s takes the text itself, while S in the variable column takes the address of a string
// variable. The row points at a string literal, which lasts for the whole run but must be neither
// written to nor freed, so code that hands a default to a variable whose text is later released
// has to give it a copy. A comma inside the quotes does not split the macro's argument, so
// DS("Next time, scumbag...") is still one string.
#define DS(str) {.s = (str)}

// Columns: name, variable, working copy, default, limits, string, screen,
// WAD may set it, help text.
default_t defaults[] = {
  {"config_help",              N(config_help),                NOCUR,                   DI(1),   {0, 1},          0, ss_none, 0, "1 to show help strings about each variable in config file"},
  {"orig_vorn_compatibility",  N(orig_vorn_compatibility),    NOCUR,                   DI(0),   {1, 5},          0, ss_none, 0, "1 to make the game as close to original VORN as practical"},
  {"default_skill",            N(defaultskill),               NOCUR,                   DI(3),   {1, 5},          0, ss_none, 0, "selects default skill 1=TYTD 2=NTR 3=HMP 4=UV 5=NM"},
  {"sound_card",               N(default_snd_card),           NOCUR,                   DI(-1),  {-1, 0},         0, ss_none, 0, "code used internally by old sound drivers: 0 for no sound effects, -1 for sound effects"},
  {"page_flip",                N(page_flip),                  NOCUR,                   DI(1),   {0, 1},          0, ss_none, 0, "1 to enable page flipping to avoid display tearing"},
  {"use_vsync",                N(use_vsync),                  NOCUR,                   DI(1),   {0, 1},          0, ss_none, 0, "1 to wait for vertical retrace between frames"},
  {"music_card",               N(default_mus_card),           NOCUR,                   DI(-1),  {-1, 0},         0, ss_none, 0, "code used internally by old sound drivers: 0 for no music, -1 for music"},
  {"detect_voices",            N(detect_voices),              NOCUR,                   DI(1),   {0, 1},          0, ss_none, 0, "1 to let old sound drivers count their voices (no effect here)"},
  {"realtic_clock_rate",       N(realtic_clock_rate),         NOCUR,                   DI(100), {10, 1000},      0, ss_none, 0, "Percentage of normal speed (35 fps) realtic clock runs at"},
  {"disk_icon",                N(disk_icon),                  NOCUR,                   DI(1),   {0, 1},          0, ss_none, 0, "1 to enable flashing icon during disk IO"},
  {"pitched_sounds",           N(pitched_sounds),             NOCUR,                   DI(0),   {0, 1},          0, ss_none, 1, "1 to enable variable pitch in sound effects"},
  {"translucency",             N(general_translucency),       NOCUR,                   DI(1),   {0, 1},          0, ss_none, 1, "1 to enable translucency for some things"},
  {"tran_filter_pct",          N(tran_filter_pct),            NOCUR,                   DI(66),  {0, 100},        0, ss_none, 1, "set percentage of foreground/background translucency mix"},
  {"max_player_corpse",        N(default_bodyquesize),        NOCUR,                   DI(32),  {UL, UL},        0, ss_none, 0, "number of dead bodies in view supported (negative value = no limit)"},
  {"demo_insurance",           N(default_demo_insurance),     NOCUR,                   DI(2),   {0, 2},          0, ss_none, 0, "1=take special steps ensuring demo sync, 2=only during recordings"},
  {"weapon_recoil",            N(default_weapon_recoil),      N(weapon_recoil),        DI(1),   {0, 1},          0, ss_weap, 1, "1 to enable recoil from weapon fire"},
  {"player_bobbing",           N(default_player_bobbing),     N(player_bobbing),       DI(1),   {0, 1},          0, ss_weap, 0, "1 to enable player bobbing (view moving up/down slightly)"},
  {"monsters_remember",        N(default_monsters_remember),  N(monsters_remember),    DI(1),   {0, 1},          0, ss_enem, 1, "1 to enable monsters remembering enemies after killing others"},
  {"sts_always_red",           N(sts_always_red),             NOCUR,                   DI(0),   {0, 1},          0, ss_stat, 1, "1 to disable use of color on status bar"},
  {"sts_pct_always_gray",      N(sts_pct_always_gray),        NOCUR,                   DI(1),   {0, 1},          0, ss_stat, 1, "1 to make percent signs on status bar always gray"},
  {"sts_traditional_keys",     N(sts_traditional_keys),       NOCUR,                   DI(0),   {0, 1},          0, ss_stat, 1, "1 to disable doubled card and skull key display on status bar"},
  {"traditional_menu",         N(traditional_menu),           NOCUR,                   DI(0),   {0, 1},          0, ss_none, 1, "1 to use Vorn's main menu ordering"},
  {"leds_always_off",          N(leds_always_off),            NOCUR,                   DI(0),   {0, 1},          0, ss_none, 0, "1 to keep keyboard LEDs turned off"},
  {"mouse_sensitivity_horiz",  N(mouseSensitivity_horiz),     NOCUR,                   DI(5),   {0, UL},         0, ss_none, 0, "adjust horizontal (x) mouse sensitivity"},
  {"mouse_sensitivity_vert",   N(mouseSensitivity_vert),      NOCUR,                   DI(5),   {0, UL},         0, ss_none, 0, "adjust vertical (y) mouse sensitivity"},
  {"sfx_volume",               N(snd_SfxVolume),              NOCUR,                   DI(8),   {0, 15},         0, ss_none, 0, "adjust sound effects volume"},
  {"music_volume",             N(snd_MusicVolume),            NOCUR,                   DI(8),   {0, 15},         0, ss_none, 0, "adjust music volume"},
  {"show_messages",            N(showMessages),               NOCUR,                   DI(1),   {0, 1},          0, ss_none, 0, "1 to enable message display"},
  {"autorun",                  N(autorun),                    NOCUR,                   DI(0),   {0, 1},          0, ss_none, 0, "1 to enable autorun"},
  {"screenblocks",             N(screenblocks),               NOCUR,                   DI(10),  {3, 11},         0, ss_none, 0, "initial play screen size"},
  {"usegamma",                 N(usegamma),                   NOCUR,                   DI(2),   {0, 4},          0, ss_none, 0, "screen brightness (gamma correction)"},
  {"key_right",                N(key_right),                  NOCUR,                   DI(174), {0, 255},        0, ss_keys, 0, "key to turn right"},
  {"key_left",                 N(key_left),                   NOCUR,                   DI(172), {0, 255},        0, ss_keys, 0, "key to turn left"},
  {"key_up",                   N(key_up),                     NOCUR,                   DI(173), {0, 255},        0, ss_keys, 0, "key to move forward"},
  {"key_down",                 N(key_down),                   NOCUR,                   DI(175), {0, 255},        0, ss_keys, 0, "key to move backward"},
  {"key_menu_right",           N(key_menu_right),             NOCUR,                   DI(174), {0, 255},        0, ss_keys, 0, "key to move right in a menu"},
  {"key_menu_left",            N(key_menu_left),              NOCUR,                   DI(172), {0, 255},        0, ss_keys, 0, "key to move left in a menu"},
  {"key_menu_up",              N(key_menu_up),                NOCUR,                   DI(173), {0, 255},        0, ss_keys, 0, "key to move up in a menu"},
  {"key_menu_down",            N(key_menu_down),              NOCUR,                   DI(175), {0, 255},        0, ss_keys, 0, "key to move down in a menu"},
  {"key_menu_backspace",       N(key_menu_backspace),         NOCUR,                   DI(127), {0, 255},        0, ss_keys, 0, "key to erase the last character in a menu"},
  {"key_menu_escape",          N(key_menu_escape),            NOCUR,                   DI(27),  {0, 255},        0, ss_keys, 0, "key to leave a menu"},
  {"key_menu_enter",           N(key_menu_enter),             NOCUR,                   DI(13),  {0, 255},        0, ss_keys, 0, "key to select a menu item"},
  {"key_strafeleft",           N(key_strafeleft),             NOCUR,                   DI(44),  {0, 255},        0, ss_keys, 0, "key to strafe left (sideways left)"},
  {"key_straferight",          N(key_straferight),            NOCUR,                   DI(46),  {0, 255},        0, ss_keys, 0, "key to strafe right (sideways right)"},
  {"key_fire",                 N(key_fire),                   NOCUR,                   DI(157), {0, 255},        0, ss_keys, 0, "key to fire the current weapon"},
  {"key_use",                  N(key_use),                    NOCUR,                   DI(32),  {0, 255},        0, ss_keys, 0, "key to open a door or use a switch"},
  {"key_strafe",               N(key_strafe),                 NOCUR,                   DI(184), {0, 255},        0, ss_keys, 0, "key to use with arrows to strafe"},
  {"key_speed",                N(key_speed),                  NOCUR,                   DI(182), {0, 255},        0, ss_keys, 0, "key to run (move fast)"},
  {"key_savegame",             N(key_savegame),               NOCUR,                   DI(188), {0, 255},        0, ss_keys, 0, "key to save the current game"},
  {"key_loadgame",             N(key_loadgame),               NOCUR,                   DI(189), {0, 255},        0, ss_keys, 0, "key to restore from saved games"},
  {"key_soundvolume",          N(key_soundvolume),            NOCUR,                   DI(190), {0, 255},        0, ss_keys, 0, "key to bring up sound control panel"},
  {"key_hud",                  N(key_hud),                    NOCUR,                   DI(191), {0, 255},        0, ss_keys, 0, "key to adjust heads up display mode"},
  {"key_quicksave",            N(key_quicksave),              NOCUR,                   DI(192), {0, 255},        0, ss_keys, 0, "key to save to the last slot saved"},
  {"key_endgame",              N(key_endgame),                NOCUR,                   DI(193), {0, 255},        0, ss_keys, 0, "key to end the game"},
  {"key_messages",             N(key_messages),               NOCUR,                   DI(194), {0, 255},        0, ss_keys, 0, "key to toggle message enable"},
  {"key_quickload",            N(key_quickload),              NOCUR,                   DI(195), {0, 255},        0, ss_keys, 0, "key to load from quick saved game"},
  {"key_quit",                 N(key_quit),                   NOCUR,                   DI(196), {0, 255},        0, ss_keys, 0, "key to quit game to the operating system"},
  {"key_gamma",                N(key_gamma),                  NOCUR,                   DI(215), {0, 255},        0, ss_keys, 0, "key to adjust screen brightness (gamma correction)"},
  {"key_spy",                  N(key_spy),                    NOCUR,                   DI(216), {0, 255},        0, ss_keys, 0, "key to view from another player's vantage"},
  {"key_pause",                N(key_pause),                  NOCUR,                   DI(255), {0, 255},        0, ss_keys, 0, "key to pause the game"},
  {"key_autorun",              N(key_autorun),                NOCUR,                   DI(186), {0, 255},        0, ss_keys, 0, "key to toggle always run mode"},
  {"key_chat",                 N(key_chat),                   NOCUR,                   DI(116), {0, 255},        0, ss_keys, 0, "key to enter a chat message"},
  {"key_backspace",            N(key_backspace),              NOCUR,                   DI(127), {0, 255},        0, ss_keys, 0, "key to erase last character typed"},
  {"key_enter",                N(key_enter),                  NOCUR,                   DI(13),  {0, 255},        0, ss_keys, 0, "key to select from menu or review past messages"},
  {"key_map",                  N(key_map),                    NOCUR,                   DI(9),   {0, 255},        0, ss_keys, 0, "key to toggle automap display"},
  {"key_map_right",            N(key_map_right),              NOCUR,                   DI(174), {0, 255},        0, ss_keys, 0, "key to shift automap right"},
  {"key_map_left",             N(key_map_left),               NOCUR,                   DI(172), {0, 255},        0, ss_keys, 0, "key to shift automap left"},
  {"key_map_up",               N(key_map_up),                 NOCUR,                   DI(173), {0, 255},        0, ss_keys, 0, "key to shift automap up"},
  {"key_map_down",             N(key_map_down),               NOCUR,                   DI(175), {0, 255},        0, ss_keys, 0, "key to shift automap down"},
  {"key_map_zoomin",           N(key_map_zoomin),             NOCUR,                   DI(61),  {0, 255},        0, ss_keys, 0, "key to enlarge automap"},
  {"key_map_zoomout",          N(key_map_zoomout),            NOCUR,                   DI(45),  {0, 255},        0, ss_keys, 0, "key to reduce automap"},
  {"key_map_gobig",            N(key_map_gobig),              NOCUR,                   DI(48),  {0, 255},        0, ss_keys, 0, "key to get max zoom for automap"},
  {"key_map_follow",           N(key_map_follow),             NOCUR,                   DI(102), {0, 255},        0, ss_keys, 0, "key to toggle follow mode"},
  {"key_map_mark",             N(key_map_mark),               NOCUR,                   DI(109), {0, 255},        0, ss_keys, 0, "key to drop a marker on automap"},
  {"key_map_clear",            N(key_map_clear),              NOCUR,                   DI(99),  {0, 255},        0, ss_keys, 0, "key to clear all markers on automap"},
  {"key_map_grid",             N(key_map_grid),               NOCUR,                   DI(103), {0, 255},        0, ss_keys, 0, "key to toggle grid display over automap"},
  {"key_reverse",              N(key_reverse),                NOCUR,                   DI(47),  {0, 255},        0, ss_keys, 0, "key to spin 180 instantly"},
  {"key_zoomin",               N(key_zoomin),                 NOCUR,                   DI(61),  {0, 255},        0, ss_keys, 0, "key to enlarge display"},
  {"key_zoomout",              N(key_zoomout),                NOCUR,                   DI(45),  {0, 255},        0, ss_keys, 0, "key to reduce display"},
  {"key_chatplayer1",          N(destination_keys[0]),        NOCUR,                   DI(103), {0, 255},        0, ss_keys, 0, "key to chat with player 1"},
  {"key_chatplayer2",          N(destination_keys[1]),        NOCUR,                   DI(105), {0, 255},        0, ss_keys, 0, "key to chat with player 2"},
  {"key_chatplayer3",          N(destination_keys[2]),        NOCUR,                   DI(98),  {0, 255},        0, ss_keys, 0, "key to chat with player 3"},
  {"key_chatplayer4",          N(destination_keys[3]),        NOCUR,                   DI(114), {0, 255},        0, ss_keys, 0, "key to chat with player 4"},
  {"key_weapontoggle",         N(key_weapontoggle),           NOCUR,                   DI(48),  {0, 255},        0, ss_keys, 0, "key to toggle between two most preferred weapons with ammo"},
  {"key_weapon1",              N(key_weapon1),                NOCUR,                   DI(49),  {0, 255},        0, ss_keys, 0, "key to switch to weapon 1 (fist/chainsaw)"},
  {"key_weapon2",              N(key_weapon2),                NOCUR,                   DI(50),  {0, 255},        0, ss_keys, 0, "key to switch to weapon 2 (pistol)"},
  {"key_weapon3",              N(key_weapon3),                NOCUR,                   DI(51),  {0, 255},        0, ss_keys, 0, "key to switch to weapon 3 (shotguns)"},
  {"key_weapon4",              N(key_weapon4),                NOCUR,                   DI(52),  {0, 255},        0, ss_keys, 0, "key to switch to weapon 4 (chaingun)"},
  {"key_weapon5",              N(key_weapon5),                NOCUR,                   DI(53),  {0, 255},        0, ss_keys, 0, "key to switch to weapon 5 (rocket launcher)"},
  {"key_weapon6",              N(key_weapon6),                NOCUR,                   DI(54),  {0, 255},        0, ss_keys, 0, "key to switch to weapon 6 (plasma rifle)"},
  {"key_weapon7",              N(key_weapon7),                NOCUR,                   DI(55),  {0, 255},        0, ss_keys, 0, "key to switch to weapon 7 (BFG)"},
  {"key_weapon8",              N(key_weapon8),                NOCUR,                   DI(56),  {0, 255},        0, ss_keys, 0, "key to switch to weapon 8 (chainsaw)"},
  {"key_weapon9",              N(key_weapon9),                NOCUR,                   DI(57),  {0, 255},        0, ss_keys, 0, "key to switch to weapon 9 (super shotgun)"},
  {"key_screenshot",           N(key_screenshot),             NOCUR,                   DI(42),  {0, 255},        0, ss_keys, 0, "key to take a screenshot"},
  {"key_setup",                N(key_setup),                  NOCUR,                   DI(199), {0, 255},        0, ss_keys, 0, "key to bring up the setup screens"},
  {"screenshot_pcx",           N(screenshot_pcx),             NOCUR,                   DI(1),   {0, 1},          0, ss_none, 0, "1 to take a screenshot in PCX format, 0 for BMP"},
  {"use_mouse",                N(use_mouse),                  NOCUR,                   DI(1),   {0, 1},          0, ss_none, 0, "1 to enable use of mouse"},
  {"mouseb_fire",              N(mouseb_fire),                NOCUR,                   DI(0),   {-1, 2},         0, ss_keys, 0, "mouse button number to use for fire"},
  {"mouseb_strafe",            N(mouseb_strafe),              NOCUR,                   DI(1),   {-1, 2},         0, ss_keys, 0, "mouse button number to use for strafing"},
  {"mouseb_forward",           N(mouseb_forward),             NOCUR,                   DI(2),   {-1, 2},         0, ss_keys, 0, "mouse button number to use for forward motion"},
  {"use_joystick",             N(use_joystick),               NOCUR,                   DI(0),   {0, 1},          0, ss_none, 0, "1 to enable use of joystick"},
  {"joyb_fire",                N(joyb_fire),                  NOCUR,                   DI(0),   {0, UL},         0, ss_keys, 0, "joystick button number to use for fire"},
  {"joyb_strafe",              N(joyb_strafe),                NOCUR,                   DI(1),   {0, UL},         0, ss_keys, 0, "joystick button number to use for strafing"},
  {"joyb_speed",               N(joyb_speed),                 NOCUR,                   DI(2),   {0, UL},         0, ss_keys, 0, "joystick button number to use for running"},
  {"joyb_use",                 N(joyb_use),                   NOCUR,                   DI(3),   {0, UL},         0, ss_keys, 0, "joystick button number to use for use/open"},
  {"snd_channels",             N(numChannels),                NOCUR,                   DI(32),  {1, 128},        0, ss_none, 0, "number of sound effects handled simultaneously"},
  {"chatmacro0",               S(chat_macros[0]),             NOCUR,                   DS("No"), {0, 0}, 1, ss_chat, 1, "chat string associated with 0 key"},
  {"chatmacro1",               S(chat_macros[1]),             NOCUR,                   DS("I'm ready to kick butt!"), {0, 0}, 1, ss_chat, 1, "chat string associated with 1 key"},
  {"chatmacro2",               S(chat_macros[2]),             NOCUR,                   DS("I'm OK."), {0, 0}, 1, ss_chat, 1, "chat string associated with 2 key"},
  {"chatmacro3",               S(chat_macros[3]),             NOCUR,                   DS("I'm not looking too good!"), {0, 0}, 1, ss_chat, 1, "chat string associated with 3 key"},
  {"chatmacro4",               S(chat_macros[4]),             NOCUR,                   DS("Help!"), {0, 0}, 1, ss_chat, 1, "chat string associated with 4 key"},
  {"chatmacro5",               S(chat_macros[5]),             NOCUR,                   DS("You suck!"), {0, 0}, 1, ss_chat, 1, "chat string associated with 5 key"},
  {"chatmacro6",               S(chat_macros[6]),             NOCUR,                   DS("Next time, scumbag..."), {0, 0}, 1, ss_chat, 1, "chat string associated with 6 key"},
  {"chatmacro7",               S(chat_macros[7]),             NOCUR,                   DS("Come here!"), {0, 0}, 1, ss_chat, 1, "chat string associated with 7 key"},
  {"chatmacro8",               S(chat_macros[8]),             NOCUR,                   DS("I'll take care of it."), {0, 0}, 1, ss_chat, 1, "chat string associated with 8 key"},
  {"chatmacro9",               S(chat_macros[9]),             NOCUR,                   DS("Yes"), {0, 0}, 1, ss_chat, 1, "chat string associated with 9 key"},
  {"mapcolor_back",            N(mapcolor_back),              NOCUR,                   DI(247), {0, 255},        0, ss_auto, 1, "color used as background for automap"},
  {"mapcolor_grid",            N(mapcolor_grid),              NOCUR,                   DI(104), {0, 255},        0, ss_auto, 1, "color used for automap grid lines"},
  {"mapcolor_wall",            N(mapcolor_wall),              NOCUR,                   DI(23),  {0, 255},        0, ss_auto, 1, "color used for one side walls on automap"},
  {"mapcolor_fchg",            N(mapcolor_fchg),              NOCUR,                   DI(55),  {0, 255},        0, ss_auto, 1, "color used for lines floor height changes across"},
  {"mapcolor_cchg",            N(mapcolor_cchg),              NOCUR,                   DI(215), {0, 255},        0, ss_auto, 1, "color used for lines ceiling height changes across"},
  {"mapcolor_clsd",            N(mapcolor_clsd),              NOCUR,                   DI(208), {0, 255},        0, ss_auto, 1, "color used for lines denoting closed doors, objects"},
  {"mapcolor_rkey",            N(mapcolor_rkey),              NOCUR,                   DI(175), {0, 255},        0, ss_auto, 1, "color used for red key sprites"},
  {"mapcolor_bkey",            N(mapcolor_bkey),              NOCUR,                   DI(204), {0, 255},        0, ss_auto, 1, "color used for blue key sprites"},
  {"mapcolor_ykey",            N(mapcolor_ykey),              NOCUR,                   DI(231), {0, 255},        0, ss_auto, 1, "color used for yellow key sprites"},
  {"mapcolor_rdor",            N(mapcolor_rdor),              NOCUR,                   DI(175), {0, 255},        0, ss_auto, 1, "color used for closed red doors"},
  {"mapcolor_bdor",            N(mapcolor_bdor),              NOCUR,                   DI(204), {0, 255},        0, ss_auto, 1, "color used for closed blue doors"},
  {"mapcolor_ydor",            N(mapcolor_ydor),              NOCUR,                   DI(231), {0, 255},        0, ss_auto, 1, "color used for closed yellow doors"},
  {"mapcolor_tele",            N(mapcolor_tele),              NOCUR,                   DI(119), {0, 255},        0, ss_auto, 1, "color used for teleporter lines"},
  {"mapcolor_secr",            N(mapcolor_secr),              NOCUR,                   DI(252), {0, 255},        0, ss_auto, 1, "color used for lines around secret sectors"},
  {"mapcolor_exit",            N(mapcolor_exit),              NOCUR,                   DI(0),   {0, 255},        0, ss_auto, 1, "color used for exit lines"},
  {"mapcolor_unsn",            N(mapcolor_unsn),              NOCUR,                   DI(104), {0, 255},        0, ss_auto, 1, "color used for lines not seen without computer map"},
  {"mapcolor_flat",            N(mapcolor_flat),              NOCUR,                   DI(88),  {0, 255},        0, ss_auto, 1, "color used for lines with no height changes"},
  {"mapcolor_sprt",            N(mapcolor_sprt),              NOCUR,                   DI(112), {0, 255},        0, ss_auto, 1, "color used for things"},
  {"mapcolor_hair",            N(mapcolor_hair),              NOCUR,                   DI(208), {0, 255},        0, ss_auto, 1, "color used for dot crosshair denoting center of map"},
  {"mapcolor_sngl",            N(mapcolor_sngl),              NOCUR,                   DI(208), {0, 255},        0, ss_auto, 1, "color used for the single player arrow"},
  {"mapcolor_ply1",            N(mapcolor_plyr[0]),           NOCUR,                   DI(112), {0, 255},        0, ss_auto, 1, "color used for the green player arrow"},
  {"mapcolor_ply2",            N(mapcolor_plyr[1]),           NOCUR,                   DI(88),  {0, 255},        0, ss_auto, 1, "color used for the gray player arrow"},
  {"mapcolor_ply3",            N(mapcolor_plyr[2]),           NOCUR,                   DI(64),  {0, 255},        0, ss_auto, 1, "color used for the brown player arrow"},
  {"mapcolor_ply4",            N(mapcolor_plyr[3]),           NOCUR,                   DI(176), {0, 255},        0, ss_auto, 1, "color used for the red player arrow"},
  {"map_secret_after",         N(map_secret_after),           NOCUR,                   DI(0),   {0, 1},          0, ss_auto, 1, "1 to not show secret sectors till after entered"},
  {"hudcolor_titl",            N(hudcolor_titl),              NOCUR,                   DI(5),   {0, 9},          0, ss_auto, 1, "color range used for automap level title"},
  {"hudcolor_xyco",            N(hudcolor_xyco),              NOCUR,                   DI(3),   {0, 9},          0, ss_auto, 1, "color range used for automap coordinates"},
  {"hudcolor_mesg",            N(hudcolor_mesg),              NOCUR,                   DI(6),   {0, 9},          0, ss_mess, 1, "color range used for messages during play"},
  {"hudcolor_chat",            N(hudcolor_chat),              NOCUR,                   DI(5),   {0, 9},          0, ss_mess, 1, "color range used for chat messages and entry"},
  {"hudcolor_list",            N(hudcolor_list),              NOCUR,                   DI(5),   {0, 9},          0, ss_mess, 1, "color range used for message review"},
  {"hud_msg_lines",            N(hud_msg_lines),              NOCUR,                   DI(1),   {1, 16},         0, ss_mess, 1, "number of lines in review display"},
  {"hud_list_bgon",            N(hud_list_bgon),              NOCUR,                   DI(0),   {0, 1},          0, ss_mess, 1, "1 enables background window behind message review"},
  {"hud_distributed",          N(hud_distributed),            NOCUR,                   DI(0),   {0, 1},          0, ss_none, 1, "1 splits the full-screen HUD between the corners of the screen"},
  {"health_red",               N(health_red),                 NOCUR,                   DI(25),  {0, 200},        0, ss_stat, 1, "amount of health for red to yellow transition"},
  {"health_yellow",            N(health_yellow),              NOCUR,                   DI(50),  {0, 200},        0, ss_stat, 1, "amount of health for yellow to green transition"},
  {"health_green",             N(health_green),               NOCUR,                   DI(100), {0, 200},        0, ss_stat, 1, "amount of health for green to blue transition"},
  {"armor_red",                N(armor_red),                  NOCUR,                   DI(25),  {0, 200},        0, ss_stat, 1, "amount of armor for red to yellow transition"},
  {"armor_yellow",             N(armor_yellow),               NOCUR,                   DI(50),  {0, 200},        0, ss_stat, 1, "amount of armor for yellow to green transition"},
  {"armor_green",              N(armor_green),                NOCUR,                   DI(100), {0, 200},        0, ss_stat, 1, "amount of armor for green to blue transition"},
  {"ammo_red",                 N(ammo_red),                   NOCUR,                   DI(25),  {0, 100},        0, ss_stat, 1, "percent of ammo for red to yellow transition"},
  {"ammo_yellow",              N(ammo_yellow),                NOCUR,                   DI(50),  {0, 100},        0, ss_stat, 1, "percent of ammo for yellow to green transition"},
  {"hud_active",               N(hud_active),                 NOCUR,                   DI(2),   {0, 2},          0, ss_none, 1, "0 for HUD off, 1 for HUD small, 2 for full HUD"},
  {"hud_displayed",            N(hud_displayed),              NOCUR,                   DI(0),   {0, 1},          0, ss_none, 1, "1 to enable display of HUD"},
  {"hud_nosecrets",            N(hud_nosecrets),              NOCUR,                   DI(0),   {0, 1},          0, ss_stat, 1, "1 to disable display of kills/items/secrets on HUD"},
  {"talv_hud_stats_always_on", N(talv_hud_stats_always_on),   NOCUR,                   DI(1),   {0, 1},          0, ss_stat, 1, "0 to disable permanent hud stats on screen - cannot be enabled with hud_nosecrets set to 1"},
  {"weapon_choice_1",          N(weapon_preferences[0][0]),   NOCUR,                   DI(6),   {1, 9},          0, ss_weap, 1, "1st choice for weapon (best)"},
  {"weapon_choice_2",          N(weapon_preferences[0][1]),   NOCUR,                   DI(9),   {1, 9},          0, ss_weap, 1, "2nd choice for weapon"},
  {"weapon_choice_3",          N(weapon_preferences[0][2]),   NOCUR,                   DI(4),   {1, 9},          0, ss_weap, 1, "3rd choice for weapon"},
  {"weapon_choice_4",          N(weapon_preferences[0][3]),   NOCUR,                   DI(3),   {1, 9},          0, ss_weap, 1, "4th choice for weapon"},
  {"weapon_choice_5",          N(weapon_preferences[0][4]),   NOCUR,                   DI(2),   {1, 9},          0, ss_weap, 1, "5th choice for weapon"},
  {"weapon_choice_6",          N(weapon_preferences[0][5]),   NOCUR,                   DI(8),   {1, 9},          0, ss_weap, 1, "6th choice for weapon"},
  {"weapon_choice_7",          N(weapon_preferences[0][6]),   NOCUR,                   DI(5),   {1, 9},          0, ss_weap, 1, "7th choice for weapon"},
  {"weapon_choice_8",          N(weapon_preferences[0][7]),   NOCUR,                   DI(7),   {1, 9},          0, ss_weap, 1, "8th choice for weapon"},
  {"weapon_choice_9",          N(weapon_preferences[0][8]),   NOCUR,                   DI(1),   {1, 9},          0, ss_weap, 1, "9th choice for weapon (worst)"},
  {"joystick_num",             N(joystick_num),               NOCUR,                   DI(-1),  {-1, UL},        0, ss_none, 0, "SDL joystick device number, -1 to disable"},
  {"joystickSens_x",           N(joystickSens_x),             NOCUR,                   DI(0),   {-32768, 32767}, 0, ss_none, 0, "joystick dead zone on the x axis"},
  {"joystickSens_y",           N(joystickSens_y),             NOCUR,                   DI(0),   {-32768, 32767}, 0, ss_none, 0, "joystick dead zone on the y axis"},
  {"wait_at_exit",             N(wait_at_exit),               NOCUR,                   DI(0),   {0, 1},          0, ss_none, 0, "1 to wait for input at program exit (allows reading error messages)"},
  {"force_flip_pan",           N(force_flip_pan),             NOCUR,                   DI(0),   {0, 1},          0, ss_none, 0, "1 to swap the left and right sound channels"},
  {"grabmouse",                N(grabmouse),                  NOCUR,                   DI(1),   {0, 1},          0, ss_none, 0, "1 to keep the mouse inside the window while playing"},
  {"video_scale",              N(video_scale),                NOCUR,                   DI(1),   {1, 5},          0, ss_none, 0, "video scaling factor"},
  {"correct_aspect_ratio",     N(correct_aspect_ratio),       NOCUR,                   DI(1),   {0, 1},          0, ss_none, 0, "1 to stretch the picture to a 4:3 shape"},
  {"precache_sounds",          N(precache_sounds),            NOCUR,                   DI(1),   {0, 1},          0, ss_none, 0, "1 to precache all sound effects"},

  {nullptr}
};

// The array's size comes from its initialiser, so the division counts the rows actually written,
// the null-named end row included; hence the + 1. Adding a setting without raising NUMDEFAULTS
// makes the quotient NUMDEFAULTS + 2 and stops the build, and a dropped row stops it in the same
// way. Only the count is checked: a name used twice, two rows swapped, or an end row that is no
// longer last would still compile. The end row matters to any loop that runs until it meets a null
// name, so new settings go above it.
static_assert(sizeof defaults / sizeof *defaults == NUMDEFAULTS + 1, "one row per setting and the end row");

#undef N
#undef S
#undef NOCUR
#undef DI
#undef DS
