// The key list of the help page and the credit list: rows drawn by the
// setup-screen engine (m_setup) on the menus' help and credit pages.
#include <m_setup.h>
#include <m_setuprows.h>
#include <hu_stuff.h>
#include <m_misc.h>
#include <m_programrows.h>

// ---------------------------------------------------------------------------
// The key list of the help page: labels end 4 pixels left of x, the key's
// name starts at x.

// Columns: label, kind, group, x, y, key, mouse button, joystick button.
setup_menu_t helpstrings[] = {
  {"SCREEN",       HEAD,    m_null, 283, 2,   NOVAR},
  {"HELP",         HELPKEY, m_null, 283, 10,  K(key_help)},
  {"MENU",         HELPKEY, m_null, 283, 18,  K(key_escape)},
  {"SETUP",        HELPKEY, m_null, 283, 26,  K(key_setup)},
  {"PAUSE",        HELPKEY, m_null, 283, 34,  K(key_pause)},
  {"AUTOMAP",      HELPKEY, m_null, 283, 42,  K(key_map)},
  {"SOUND VOLUME", HELPKEY, m_null, 283, 50,  K(key_soundvolume)},
  {"HUD",          HELPKEY, m_null, 283, 58,  K(key_hud)},
  {"MESSAGES",     HELPKEY, m_null, 283, 66,  K(key_messages)},
  {"GAMMA FIX",    HELPKEY, m_null, 283, 74,  K(key_gamma)},
  {"SPY",          HELPKEY, m_null, 283, 82,  K(key_spy)},
  {"LARGER VIEW",  HELPKEY, m_null, 283, 90,  K(key_zoomin)},
  {"SMALLER VIEW", HELPKEY, m_null, 283, 98,  K(key_zoomout)},
  {"SCREENSHOT",   HELPKEY, m_null, 283, 106, K(key_screenshot)},
  {"AUTOMAP",      HEAD,    m_null, 283, 118, NOVAR},
  {"FOLLOW MODE",  HELPKEY, m_null, 283, 126, K(key_map_follow)},
  {"ZOOM IN",      HELPKEY, m_null, 283, 134, K(key_map_zoomin)},
  {"ZOOM OUT",     HELPKEY, m_null, 283, 142, K(key_map_zoomout)},
  {"MARK PLACE",   HELPKEY, m_null, 283, 150, K(key_map_mark)},
  {"CLEAR MARKS",  HELPKEY, m_null, 283, 158, K(key_map_clear)},
  {"FULL/ZOOM",    HELPKEY, m_null, 283, 166, K(key_map_gobig)},
  {"GRID",         HELPKEY, m_null, 283, 174, K(key_map_grid)},

  {"WEAPONS",      HEAD,    m_null, 87,  2,   NOVAR},
  {"FIST",         HELPKEY, m_null, 87,  10,  K(key_weapon1)},
  {"PISTOL",       HELPKEY, m_null, 87,  18,  K(key_weapon2)},
  {"SHOTGUN",      HELPKEY, m_null, 87,  26,  K(key_weapon3)},
  {"CHAINGUN",     HELPKEY, m_null, 87,  34,  K(key_weapon4)},
  {"ROCKET",       HELPKEY, m_null, 87,  42,  K(key_weapon5)},
  {"PLASMA",       HELPKEY, m_null, 87,  50,  K(key_weapon6)},
  {"BFG 9000",     HELPKEY, m_null, 87,  58,  K(key_weapon7)},
  {"CHAINSAW",     HELPKEY, m_null, 87,  66,  K(key_weapon8)},
  {"SSG",          HELPKEY, m_null, 87,  74,  K(key_weapon9)},
  {"BEST",         HELPKEY, m_null, 87,  82,  K(key_weapontoggle)},
  {"FIRE",         HELPKEY, m_null, 87,  90,  K(key_fire),        &mouseb_fire,    &joyb_fire},
  {"MOVEMENT",     HEAD,    m_null, 87,  102, NOVAR},
  {"FORWARD",      HELPKEY, m_null, 87,  110, K(key_up),          &mouseb_forward, nullptr},
  {"BACKWARD",     HELPKEY, m_null, 87,  118, K(key_down)},
  {"TURN LEFT",    HELPKEY, m_null, 87,  126, K(key_left)},
  {"TURN RIGHT",   HELPKEY, m_null, 87,  134, K(key_right)},
  {"RUN",          HELPKEY, m_null, 87,  142, K(key_speed),       nullptr,         &joyb_speed},
  {"STRAFE LEFT",  HELPKEY, m_null, 87,  150, K(key_strafeleft)},
  {"STRAFE RIGHT", HELPKEY, m_null, 87,  158, K(key_straferight)},
  {"STRAFE",       HELPKEY, m_null, 87,  166, K(key_strafe),      &mouseb_strafe,  &joyb_strafe},
  {"AUTORUN",      HELPKEY, m_null, 87,  174, K(key_autorun)},
  {"180 TURN",     HELPKEY, m_null, 87,  182, K(key_reverse)},
  {"USE",          HELPKEY, m_null, 87,  190, K(key_use),         &mouseb_forward, &joyb_use},

  {"GAME",         HEAD,    m_null, 172, 2,   NOVAR},
  {"SAVE",         HELPKEY, m_null, 172, 10,  K(key_savegame)},
  {"LOAD",         HELPKEY, m_null, 172, 18,  K(key_loadgame)},
  {"QUICKSAVE",    HELPKEY, m_null, 172, 26,  K(key_quicksave)},
  {"END GAME",     HELPKEY, m_null, 172, 34,  K(key_endgame)},
  {"QUICKLOAD",    HELPKEY, m_null, 172, 42,  K(key_quickload)},
  {"QUIT",         HELPKEY, m_null, 172, 50,  K(key_quit)},
  END
};

// ---------------------------------------------------------------------------
// The credit list: a role ends 4 pixels left of x = 152 on the line of its
// first name; names start at x = 160.

// Columns: text, kind, group, x, y.
setup_menu_t cred_settings[] = {
  {"PROGRAMMING",          CREDIT, m_null, 152, 33},
  {"ORLA VANTREE",         NAME,   m_null, 160, 33},
  {"ART",                  CREDIT, m_null, 152, 44},
  {"MIKO HALDEN",          NAME,   m_null, 160, 44},
  {"PLAY TESTING",         CREDIT, m_null, 152, 55},
  {"TEAM QUARRY",          NAME,   m_null, 160, 55},
  {"ISAK BRENNER",         NAME,   m_null, 160, 64},
  {"DANA ROUX",            NAME,   m_null, 160, 73},
  {"CANINE CONSULTING",    CREDIT, m_null, 152, 84},
  {"STONEBROOK KENNELS",   NAME,   m_null, 160, 84},
  {CREDIT_SDL2_ROLE,       CREDIT, m_null, 152, 95},
  {"THE WINQEL64 TEAM",    NAME,   m_null, 160, 95},
  {CREDIT_64BIT_ROLE,      CREDIT, m_null, 152, 106},
  {"PETRA LUND",           NAME,   m_null, 160, 106},
  {"ADDITIONAL CREDIT TO", CREDIT, m_null, 152, 117},
  {"THE QEL DEVELOPERS",   NAME,   m_null, 160, 117},
  {CREDIT_ADDITIONAL_MORE, NAME,   m_null, 152, 126},
  {"SPECIAL THANKS TO",    CREDIT, m_null, 152, 137},
  {"NORTHLIGHT SOFTWARE",  NAME,   m_null, 160, 137},
  {"FERROUS GAMES",        NAME,   m_null, 160, 146},
  END
};
