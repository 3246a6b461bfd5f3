// ReTALV's setup screens: seven screens over its own settings, walked by
// the shared setup-screen engine (m_setup). There is no general and no
// compatibility screen; the key pages have no setup key (nothing tests
// it), the automap's second page carries the title, coordinate and secret
// rows, the status page the permanent stats switch, and the enemies page
// its one setting.
#include <m_setup.h>
#include <m_setuprows.h>
#include <hu_stuff.h>
#include <m_misc.h>
#include <m_defaults.h>

// Pages, named so that page-change rows can point at each other.
extern setup_menu_t keys_settings1[], keys_settings2[], keys_settings3[], keys_settings4[];
// The weapon screen has one page and so no page-change row; its name comes up again in
// weap_settings, the page list near the end of the file. The array bound stays open because the
// initializer further down sets it, so a row can be added without a count to update.
extern setup_menu_t weap_settings1[];
// The rows of this page name their settings as strings through S, where the key pages hand over
// the variable itself through K. A setting that gets a new name in the defaults table needs the
// same new name in its row.
extern setup_menu_t stat_settings1[];
// The NEXT row of auto_settings1 names auto_settings2, which is defined after it, so the second
// name has to be known by then; without this declaration the first table would not compile. The
// PREV row of the second page points back the same way.
extern setup_menu_t auto_settings1[], auto_settings2[];
// This page neither names another page nor is named by one, so its place among the definitions is
// free as long as it comes before enem_settings, which takes its address.
extern setup_menu_t enem_settings1[];
// The pages have external linkage, while the lists that gather them at the end of the file are
// static. A page name must therefore be unique across the whole program, but the name of a list
// only within this file.
extern setup_menu_t mess_settings1[];
// The element type here and at the definition must stay the same: const added to one of them alone
// is a conflicting declaration, and const on both would stop the table from converting to the
// setup_menu_t pointer that chat_settings holds.
extern setup_menu_t chat_settings1[];

// ---------------------------------------------------------------------------
// Key bindings (screen 1)

// Columns: label, kind, group, x, y, variable, mouse button, joystick button.
setup_menu_t keys_settings1[] = {
  {"MOVEMENT",     HEAD,   m_null, 160, 31,  NOVAR},
  {"FORWARD",      KEY,    m_scrn, 160, 39,  K(key_up),            &mouseb_forward, nullptr},
  {"BACKWARD",     KEY,    m_scrn, 160, 47,  K(key_down)},
  {"TURN LEFT",    KEY,    m_scrn, 160, 55,  K(key_left)},
  {"TURN RIGHT",   KEY,    m_scrn, 160, 63,  K(key_right)},
  {"RUN",          KEY,    m_scrn, 160, 71,  K(key_speed),         nullptr,         &joyb_speed},
  {"STRAFE LEFT",  KEY,    m_scrn, 160, 79,  K(key_strafeleft)},
  {"STRAFE RIGHT", KEY,    m_scrn, 160, 87,  K(key_straferight)},
  {"STRAFE",       KEY,    m_scrn, 160, 95,  K(key_strafe),        &mouseb_strafe,  &joyb_strafe},
  {"AUTORUN",      KEY,    m_scrn, 160, 103, K(key_autorun)},
  {"180 TURN",     KEY,    m_scrn, 160, 111, K(key_reverse)},
  // there is no mouse setting of its own for use: the row shows forward's
  {"USE",          KEY,    m_scrn, 160, 119, K(key_use),           &mouseb_forward, &joyb_use},
  {"MENUS",        HEAD,   m_null, 160, 127, NOVAR},
  {"NEXT ITEM",    KEY,    m_menu, 160, 135, K(key_menu_down)},
  {"PREV ITEM",    KEY,    m_menu, 160, 143, K(key_menu_up)},
  {"LEFT",         KEY,    m_menu, 160, 151, K(key_menu_left)},
  {"RIGHT",        KEY,    m_menu, 160, 159, K(key_menu_right)},
  {"BACKSPACE",    KEY,    m_menu, 160, 167, K(key_menu_backspace)},
  {"SELECT ITEM",  KEY,    m_menu, 160, 175, K(key_menu_enter)},
  {"EXIT",         KEY,    m_menu, 160, 183, K(key_menu_escape)},
  RESETBUTTON,
  {"NEXT ->",      NEXT,   m_null, 310, 191, P(keys_settings2)},
  END
};

// Rows step down by 8 from the heading at y 31. The two FIXED rows sit at 0, 0 and take no place
// in the column, so the slot at 39 stays empty and PAUSE starts at 47. The page has no reset
// button; of the four key pages only the first carries one. Its PREV and NEXT rows must name the
// same neighbours as the order in keys_settings, so a page put in between means changing the rows
// on both sides as well as that list.
setup_menu_t keys_settings2[] = {
  {"SCREEN",       HEAD,   m_null, 160, 31,  NOVAR},
  // Escape and F1 are not configuration settings; these rows keep every
  // play key of the group off them.
  {"HELP",         FIXED,  m_scrn, 0,   0,   K(key_help)},
  {"MENU",         FIXED,  m_scrn, 0,   0,   K(key_escape)},
  {"PAUSE",        KEY,    m_scrn, 160, 47,  K(key_pause)},
  {"AUTOMAP",      KEY,    m_scrn, 160, 55,  K(key_map)},
  {"VOLUME",       KEY,    m_scrn, 160, 63,  K(key_soundvolume)},
  {"HUD",          KEY,    m_scrn, 160, 71,  K(key_hud)},
  {"MESSAGES",     KEY,    m_scrn, 160, 79,  K(key_messages)},
  {"GAMMA FIX",    KEY,    m_scrn, 160, 87,  K(key_gamma)},
  {"SPY",          KEY,    m_scrn, 160, 95,  K(key_spy)},
  {"LARGER VIEW",  KEY,    m_scrn, 160, 103, K(key_zoomin)},
  {"SMALLER VIEW", KEY,    m_scrn, 160, 111, K(key_zoomout)},
  {"SCREENSHOT",   KEY,    m_scrn, 160, 119, K(key_screenshot)},
  {"GAME",         HEAD,   m_null, 160, 127, NOVAR},
  {"SAVE",         KEY,    m_scrn, 160, 135, K(key_savegame)},
  {"LOAD",         KEY,    m_scrn, 160, 143, K(key_loadgame)},
  {"QUICKSAVE",    KEY,    m_scrn, 160, 151, K(key_quicksave)},
  {"QUICKLOAD",    KEY,    m_scrn, 160, 159, K(key_quickload)},
  {"END GAME",     KEY,    m_scrn, 160, 167, K(key_endgame)},
  {"QUIT",         KEY,    m_scrn, 160, 175, K(key_quit)},
  {"<- PREV",      PREV,   m_null, 57,  191, P(keys_settings1)},
  {"NEXT ->",      NEXT,   m_null, 310, 191, P(keys_settings3)},
  END
};

// FIST to SSG follow the numbers of key_weapon1 to key_weapon9, one row of 8 each below the
// heading at 31: ROCKET is weapon 5, so its y is 31 + 5 * 8 = 71. A label moved without its
// variable would bind the key to a different weapon than the one shown. FIRE alone on this page
// also names a mouse and a joystick button. All the key rows are in m_scrn, the group of the
// movement keys and of the fixed HELP and MENU rows, so those two keys are refused here too.
setup_menu_t keys_settings3[] = {
  {"WEAPONS",      HEAD,   m_null, 160, 31,  NOVAR},
  {"FIST",         KEY,    m_scrn, 160, 39,  K(key_weapon1)},
  {"PISTOL",       KEY,    m_scrn, 160, 47,  K(key_weapon2)},
  {"SHOTGUN",      KEY,    m_scrn, 160, 55,  K(key_weapon3)},
  {"CHAINGUN",     KEY,    m_scrn, 160, 63,  K(key_weapon4)},
  {"ROCKET",       KEY,    m_scrn, 160, 71,  K(key_weapon5)},
  {"PLASMA",       KEY,    m_scrn, 160, 79,  K(key_weapon6)},
  {"BFG 9000",     KEY,    m_scrn, 160, 87,  K(key_weapon7)},
  {"CHAINSAW",     KEY,    m_scrn, 160, 95,  K(key_weapon8)},
  {"SSG",          KEY,    m_scrn, 160, 103, K(key_weapon9)},
  {"BEST",         KEY,    m_scrn, 160, 111, K(key_weapontoggle)},
  {"FIRE",         KEY,    m_scrn, 160, 119, K(key_fire),          &mouseb_fire,    &joyb_fire},
  {"<- PREV",      PREV,   m_null, 57,  191, P(keys_settings2)},
  {"NEXT ->",      NEXT,   m_null, 310, 191, P(keys_settings4)},
  END
};

// Two groups share this page. The automap rows are in m_map, while the chat rows are in m_scrn
// with the play keys of the earlier pages, so a chat row moved up among the map rows must keep its
// own group. Player labels count from 1 and the array from 0: PLAYER 3 is destination_keys[2].
// BACKSPACE and ENTER here set key_backspace and key_enter, which are separate from the
// key_menu_backspace and key_menu_enter of the first page. There is no NEXT row because this is
// the last page.
setup_menu_t keys_settings4[] = {
  {"AUTOMAP",      HEAD,   m_null, 160, 31,  NOVAR},
  {"FOLLOW",       KEY,    m_map,  160, 39,  K(key_map_follow)},
  {"ZOOM IN",      KEY,    m_map,  160, 47,  K(key_map_zoomin)},
  {"ZOOM OUT",     KEY,    m_map,  160, 55,  K(key_map_zoomout)},
  {"SHIFT UP",     KEY,    m_map,  160, 63,  K(key_map_up)},
  {"SHIFT DOWN",   KEY,    m_map,  160, 71,  K(key_map_down)},
  {"SHIFT LEFT",   KEY,    m_map,  160, 79,  K(key_map_left)},
  {"SHIFT RIGHT",  KEY,    m_map,  160, 87,  K(key_map_right)},
  {"MARK PLACE",   KEY,    m_map,  160, 95,  K(key_map_mark)},
  {"CLEAR MARKS",  KEY,    m_map,  160, 103, K(key_map_clear)},
  {"FULL/ZOOM",    KEY,    m_map,  160, 111, K(key_map_gobig)},
  {"GRID",         KEY,    m_map,  160, 119, K(key_map_grid)},
  {"CHATTING",     HEAD,   m_null, 160, 127, NOVAR},
  {"BEGIN CHAT",   KEY,    m_scrn, 160, 135, K(key_chat)},
  {"PLAYER 1",     KEY,    m_scrn, 160, 143, K(destination_keys[0])},
  {"PLAYER 2",     KEY,    m_scrn, 160, 151, K(destination_keys[1])},
  {"PLAYER 3",     KEY,    m_scrn, 160, 159, K(destination_keys[2])},
  {"PLAYER 4",     KEY,    m_scrn, 160, 167, K(destination_keys[3])},
  {"BACKSPACE",    KEY,    m_scrn, 160, 175, K(key_backspace)},
  {"ENTER",        KEY,    m_scrn, 160, 183, K(key_enter)},
  {"<- PREV",      PREV,   m_null, 57,  191, P(keys_settings3)},
  END
};

// ---------------------------------------------------------------------------
// Weapons (screen 2)

// Columns: label, kind, group, x, y, setting.
setup_menu_t weap_settings1[] = {
  {"ENABLE RECOIL",     TOGGLE, m_null, 203, 33,  S("weapon_recoil")},
  {"ENABLE BOBBING",    TOGGLE, m_null, 203, 41,  S("player_bobbing")},
  {"1ST CHOICE WEAPON", WEAPON, m_null, 203, 65,  S("weapon_choice_1")},
  {"2nd CHOICE WEAPON", WEAPON, m_null, 203, 73,  S("weapon_choice_2")},
  {"3rd CHOICE WEAPON", WEAPON, m_null, 203, 81,  S("weapon_choice_3")},
  {"4th CHOICE WEAPON", WEAPON, m_null, 203, 89,  S("weapon_choice_4")},
  {"5th CHOICE WEAPON", WEAPON, m_null, 203, 97,  S("weapon_choice_5")},
  {"6th CHOICE WEAPON", WEAPON, m_null, 203, 105, S("weapon_choice_6")},
  {"7th CHOICE WEAPON", WEAPON, m_null, 203, 113, S("weapon_choice_7")},
  {"8th CHOICE WEAPON", WEAPON, m_null, 203, 121, S("weapon_choice_8")},
  {"9th CHOICE WEAPON", WEAPON, m_null, 203, 129, S("weapon_choice_9")},
  RESETBUTTON,
  END
};

// ---------------------------------------------------------------------------
// Status bar and HUD (screen 3)

setup_menu_t stat_settings1[] = {
  {"STATUS BAR",         HEAD,   m_null, 203, 39,  NOVAR},
  {"USE RED NUMBERS",    TOGGLE, m_null, 203, 47,  S("sts_always_red")},
  {"GRAY %",             TOGGLE, m_null, 203, 55,  S("sts_pct_always_gray")},
  {"SINGLE KEY DISPLAY", TOGGLE, m_null, 203, 63,  S("sts_traditional_keys")},
  {"HEADS-UP DISPLAY",   HEAD,   m_null, 203, 79,  NOVAR},
  {"HIDE SECRETS",       TOGGLE, m_null, 203, 87,  S("hud_nosecrets")},
  {"HEALTH LOW/OK",      NUMBER, m_null, 203, 95,  S("health_red")},
  {"HEALTH OK/GOOD",     NUMBER, m_null, 203, 103, S("health_yellow")},
  {"HEALTH GOOD/EXTRA",  NUMBER, m_null, 203, 111, S("health_green")},
  {"ARMOR LOW/OK",       NUMBER, m_null, 203, 119, S("armor_red")},
  {"ARMOR OK/GOOD",      NUMBER, m_null, 203, 127, S("armor_yellow")},
  {"ARMOR GOOD/EXTRA",   NUMBER, m_null, 203, 135, S("armor_green")},
  {"AMMO LOW/OK",        NUMBER, m_null, 203, 143, S("ammo_red")},
  {"AMMO OK/GOOD",       NUMBER, m_null, 203, 151, S("ammo_yellow")},
  {"ALWAYS SHOW STATS",  TOGGLE, m_null, 203, 159, S("talv_hud_stats_always_on")},
  RESETBUTTON,
  END
};

// ---------------------------------------------------------------------------
// Automap (screen 4): the reset button of the first page resets both.

setup_menu_t auto_settings1[] = {
  {"background",                          PCOLOUR, m_null, 250, 31,  S("mapcolor_back")},
  {"grid lines",                          PCOLOUR, m_null, 250, 39,  S("mapcolor_grid")},
  {"normal 1s wall",                      PCOLOUR, m_null, 250, 47,  S("mapcolor_wall")},
  {"line at floor height change",         PCOLOUR, m_null, 250, 55,  S("mapcolor_fchg")},
  {"line at ceiling height change",       PCOLOUR, m_null, 250, 63,  S("mapcolor_cchg")},
  {"line at sector with floor = ceiling", PCOLOUR, m_null, 250, 71,  S("mapcolor_clsd")},
  {"red key",                             PCOLOUR, m_null, 250, 79,  S("mapcolor_rkey")},
  {"blue key",                            PCOLOUR, m_null, 250, 87,  S("mapcolor_bkey")},
  {"yellow key",                          PCOLOUR, m_null, 250, 95,  S("mapcolor_ykey")},
  {"red door",                            PCOLOUR, m_null, 250, 103, S("mapcolor_rdor")},
  {"blue door",                           PCOLOUR, m_null, 250, 111, S("mapcolor_bdor")},
  {"yellow door",                         PCOLOUR, m_null, 250, 119, S("mapcolor_ydor")},
  RESETBUTTON,
  {"NEXT ->",                             NEXT,    m_null, 310, 191, P(auto_settings2)},
  END
};

// There is no RESETBUTTON row here, since the one on the first page serves both. The map colours
// use PCOLOUR rows, but the title and coordinate colours use TCOLOUR, the kind the message screen
// also uses for its text colours, and their settings begin with hudcolor_ instead of mapcolor_.
// The step from 119 to 135 leaves one empty row of 8 between the two sorts.
setup_menu_t auto_settings2[] = {
  {"teleporter line",                  PCOLOUR, m_null, 250, 31,  S("mapcolor_tele")},
  {"secret sector boundary",           PCOLOUR, m_null, 250, 39,  S("mapcolor_secr")},
  {"exit line",                        PCOLOUR, m_null, 250, 47,  S("mapcolor_exit")},
  {"computer map unseen line",         PCOLOUR, m_null, 250, 55,  S("mapcolor_unsn")},
  {"line w/no floor/ceiling changes",  PCOLOUR, m_null, 250, 63,  S("mapcolor_flat")},
  {"general sprite",                   PCOLOUR, m_null, 250, 71,  S("mapcolor_sprt")},
  {"crosshair",                        PCOLOUR, m_null, 250, 79,  S("mapcolor_hair")},
  {"single player arrow",              PCOLOUR, m_null, 250, 87,  S("mapcolor_sngl")},
  {"player 1 arrow",                   PCOLOUR, m_null, 250, 95,  S("mapcolor_ply1")},
  {"player 2 arrow",                   PCOLOUR, m_null, 250, 103, S("mapcolor_ply2")},
  {"player 3 arrow",                   PCOLOUR, m_null, 250, 111, S("mapcolor_ply3")},
  {"player 4 arrow",                   PCOLOUR, m_null, 250, 119, S("mapcolor_ply4")},
  {"AUTOMAP LEVEL TITLE COLOR",        TCOLOUR, m_null, 250, 135, S("hudcolor_titl")},
  {"AUTOMAP COORDINATES COLOR",        TCOLOUR, m_null, 250, 143, S("hudcolor_xyco")},
  {"Show Secrets only after entering", TOGGLE,  m_null, 250, 151, S("map_secret_after")},
  {"<- PREV",                          PREV,    m_null, 57,  191, P(auto_settings1)},
  END
};

// ---------------------------------------------------------------------------
// Enemies (screen 5)

setup_menu_t enem_settings1[] = {
  {"REMEMBER PREVIOUS TARGET", TOGGLE, m_null, 250, 39, S("monsters_remember")},
  RESETBUTTON,
  END
};

// ---------------------------------------------------------------------------
// Messages (screen 6)

setup_menu_t mess_settings1[] = {
  {"Message Color During Play",      TCOLOUR, m_null, 230, 39,  S("hudcolor_mesg")},
  {"Chat Message Color",             TCOLOUR, m_null, 230, 55,  S("hudcolor_chat")},
  {"Message Review Color",           TCOLOUR, m_null, 230, 71,  S("hudcolor_list")},
  {"Number of Review Message Lines", NUMBER,  m_null, 230, 95,  S("hud_msg_lines")},
  {"Message Background",             TOGGLE,  m_null, 230, 111, S("hud_list_bgon")},
  RESETBUTTON,
  END
};

// ---------------------------------------------------------------------------
// Chat strings (screen 7)

setup_menu_t chat_settings1[] = {
  {"1", CHAT, m_null, 20, 47,  S("chatmacro1")},
  {"2", CHAT, m_null, 20, 55,  S("chatmacro2")},
  {"3", CHAT, m_null, 20, 63,  S("chatmacro3")},
  {"4", CHAT, m_null, 20, 71,  S("chatmacro4")},
  {"5", CHAT, m_null, 20, 79,  S("chatmacro5")},
  {"6", CHAT, m_null, 20, 87,  S("chatmacro6")},
  {"7", CHAT, m_null, 20, 95,  S("chatmacro7")},
  {"8", CHAT, m_null, 20, 103, S("chatmacro8")},
  {"9", CHAT, m_null, 20, 111, S("chatmacro9")},
  {"0", CHAT, m_null, 20, 119, S("chatmacro0")},
  RESETBUTTON,
  END
};

// ---------------------------------------------------------------------------
// The screens, by their number in the defaults table

static setup_menu_t *keys_settings[] = {keys_settings1, keys_settings2, keys_settings3, keys_settings4, nullptr};
// A screen with a single page still needs a list, because setup_screens holds pointers to lists
// and not to pages. A second weapon page would go in before the null.
static setup_menu_t *weap_settings[] = {weap_settings1, nullptr};
// The null is the only mark of where the pages stop, as no count is kept beside the list; dropping
// it would let a walk run past the array.
static setup_menu_t *stat_settings[] = {stat_settings1, nullptr};
// The order here has to match the NEXT and PREV rows of the two pages. A page linked by its rows
// but left out of this list could still be paged to, yet a walk over the list would miss it.
static setup_menu_t *auto_settings[] = {auto_settings1, auto_settings2, nullptr};
// Even with one setting on its page, this screen takes a full entry, which keeps the messages and
// chat screens at their numbers 6 and 7.
static setup_menu_t *enem_settings[] = {enem_settings1, nullptr};
// The list holds addresses and not copies, so a change made to a row through it is a change to
// mess_settings1 itself.
static setup_menu_t *mess_settings[] = {mess_settings1, nullptr};
// The rows of this page run from 1 to 9 and then 0, as on a keyboard, so chatmacro0 is the tenth
// row, at y 47 + 9 * 8 = 119, and not the first.
static setup_menu_t *chat_settings[] = {chat_settings1, nullptr};

// Screen numbers start at 1 and the array at 0, so screen n is entry n - 1: the automap, screen 4,
// is setup_screens[3], and its second page is setup_screens[3][1]. Moving an entry would put the
// settings numbered for one screen in the defaults table against the pages of another. The order
// is also that of the lines in SetupMenu. Three end marks are nested here: END closes the rows of
// a page, a null the pages of a screen, and the null below the screens.
setup_menu_t **setup_screens[] = {
  keys_settings,   // 1 keys
  weap_settings,   // 2 weapons
  stat_settings,   // 3 status bar and HUD
  auto_settings,   // 4 automap
  enem_settings,   // 5 enemies
  mess_settings,   // 6 messages
  chat_settings,   // 7 chat strings
  nullptr
};
