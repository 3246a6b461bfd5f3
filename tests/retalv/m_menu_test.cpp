// ReTALV's menus: the tree and its records, the help key by edition and the
// way back from its pages, no setup key, the options menu's decorations 16
// pixels higher than the shared engine's, the key names of the setup
// screens, the quit sound and its wait, the reset of a whole setup screen,
// the background at 320x200, and the savegame slots' names and
// descriptions.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include <d_deh.h>
#include <g_game.h>
#include <hu_stuff.h>
#include <i_sound.h>
#include <i_system.h>
#include "level_load.h"
#include <m_defaults.h>
#include <m_menu.h>
#include <m_menutree.h>
#include <m_misc.h>
#include <m_setup.h>
#include <r_data.h>
#include <v_video.h>
#include "vornfix.h"
#include <vornkeys.h>
#include <vornstat.h>
#include <w_wad.h>
#include <z_zone.h>

namespace {

int menu_now;
int MenuTime(void)
{
  return menu_now;
}

const byte BG = 0xEE;
// Colours of the read-this pictures, told apart by the screen's corner;
// the key list's background flat is colour 32 in the fixture (as are the
// shareware credit screen's), so that page is checked whole.
const byte HELP2_COLOUR = 202, CREDIT_COLOUR = 201, KEYLIST_COLOUR = 32;

struct RetalvMenuTest : testing::Test {
  std::string dir;
  std::vector<byte> screen0;

  void SetUp() override
  {
    char tmpl[] = "/tmp/retalv_menu_testXXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
    levelload::reset_engine();
  }

  void TearDown() override
  {
    HU_Stop();
    basesavegame = nullptr;
    std::string cmd = "rm -rf '" + dir + "'";
    ASSERT_EQ(system(cmd.c_str()), 0);
  }

  // An edition's IWAD (no sprites or sounds) with its read-this pictures in
  // colours of their own and the extra lumps, the defaults, the fonts and
  // the menus started.
  void Open(vornfix::IwadMode mode = vornfix::MODE_RETAIL, const vornfix::Wad &extra = vornfix::Wad())
  {
    vornfix::IwadOptions opt;
    opt.mode = mode;
    opt.sprites = false;
    opt.sounds = false;
    opt.demos = false;
    vornfix::Wad wad = vornfix::minimal_iwad(opt);
    wad.add("HELP2", vornfix::make_picture(vornfix::solid_picture(320, 200, HELP2_COLOUR)));
    wad.add("CREDIT", vornfix::make_picture(vornfix::solid_picture(320, 200, CREDIT_COLOUR)));
    wad.append(extra);
    static const GameMode_t modes[] = {shareware, registered, retail, commercial, commercial, commercial, commercial};
    gamemode = modes[mode];
    levelload::open_file(wad);
    general_translucency = 0;
    R_InitData();

    defaultfile = Z_Strdup((dir + "/retalv.cfg").c_str(), PU_STATIC, nullptr);
    testing::internal::CaptureStdout();
    M_LoadDefaults();
    testing::internal::GetCapturedStdout();
    general_translucency = 0;

    V_Init();
    screen0.assign(SCREENWIDTH * SCREENHEIGHT + 1, BG);
    screens[0] = screen0.data();
    V_InitColorTranslation();
    HU_Init();
    HU_Start();

    menu_now = 100;
    I_GetTime = MenuTime;
    consoleplayer = 0;
    playeringame[0] = true;
    gameaction = ga_nothing;
    gamestate = GS_DEMOSCREEN;
    M_Init();
  }

  static boolean Key(int key)
  {
    event_t ev = {ev_keydown, key, 0, 0};
    return M_Responder(&ev);
  }
  static void Keys(const std::vector<int> &keys)
  {
    for (int k : keys)
      Key(k);
  }

  void ClearScreen() { memset(screen0.data(), BG, SCREENWIDTH * SCREENHEIGHT); }
  std::vector<byte> Screen() const { return std::vector<byte>(screen0.begin(), screen0.end() - 1); }

  // The page or menu shown: "closed", the first line's picture of a menu
  // with pictures, else the full-screen page told by the screen's corner.
  std::string Shown()
  {
    if (!menuactive)
      return "closed";
    if (currentMenu->menuitems[0].name[0])
      return currentMenu->menuitems[0].name;
    ClearScreen();
    M_Drawer();
    if (!inhelpscreens)
      return "menu without pictures";
    switch (screen0[0]) {
    case HELP2_COLOUR:   return "HELP2";
    case CREDIT_COLOUR:  return "CREDIT";
    case BG:             return "nothing";
    case KEYLIST_COLOUR: break;
    default:             return "?";
    }
    // the key list and nothing else: its flat, its rows and the cursor
    const std::vector<byte> got = Screen();
    ClearScreen();
    M_DrawHelp();
    M_DrawPic(currentMenu->x - 32, currentMenu->y - 5 + 16 * itemOn, "M_SKULL1");
    return got == Screen() ? "key list" : "another page on the key list's flat";
  }
};

const int ESC = KEYD_ESCAPE, ENTER = KEYD_ENTER, UP = KEYD_UPARROW, DOWN = KEYD_DOWNARROW;
const int BACK = KEYD_BACKSPACE, F1 = KEYD_F1;

// ---------------------------------------------------------------------------
// The tree

struct Line {
  int status;
  const char *patch;
  void (*routine)(int);
  char key;
};

struct MenuRecord {
  const char *name;
  const menu_t *menu;
  const menu_t *prev;
  void (*draw)(void);
  int x, y, last;
  std::vector<Line> lines;
};

std::vector<Line> Slots(void (*routine)(int))
{
  std::vector<Line> v;
  for (int i = 0; i < 8; i++)
    v.push_back({1, "", routine, (char)('1' + i)});
  return v;
}

// Every menu of the stored tree (a retail game, the main menu in its
// stored order), line by line.
TEST_F(RetalvMenuTest, TreeHoldsEveryMenuWithItsLinesAndPlace)
{
  traditional_menu = 0;
  Open();
  const std::vector<Line> screen_line = {{1, "", M_DoNothing, 0}};
  const MenuRecord menus[] = {
    {"main", &MainDef, nullptr, M_DrawMainMenu, 97, 64, 0,
     {{1, "M_NGAME", M_NewGame, 'n'}, {1, "M_LOADG", M_LoadGame, 'l'}, {1, "M_SAVEG", M_SaveGame, 's'},
      {1, "M_OPTION", M_Options, 'o'}, {1, "M_RDTHIS", M_ReadThis, 'r'}, {1, "M_QUITG", M_QuitVORN, 'q'}}},
    {"read this 1", &ReadDef1, &MainDef, M_DrawReadThis1, 330, 175, 0, {{1, "", M_ReadThis2, 0}}},
    {"read this 2", &ReadDef2, &ReadDef1, M_DrawReadThis2, 330, 175, 0, {{1, "", M_FinishReadThis, 0}}},
    {"episodes", &EpiDef, &MainDef, M_DrawEpisode, 48, 63, 0,
     {{1, "M_EPI1", M_Episode, 'k'}, {1, "M_EPI2", M_Episode, 't'}, {1, "M_EPI3", M_Episode, 'i'},
      {1, "M_EPI4", M_Episode, 't'}}},
    {"skills", &NewDef, &EpiDef, M_DrawNewGame, 48, 63, 2,
     {{1, "M_JKILL", M_ChooseSkill, 'i'}, {1, "M_ROUGH", M_ChooseSkill, 'h'}, {1, "M_HURT", M_ChooseSkill, 'h'},
      {1, "M_ULTRA", M_ChooseSkill, 'u'}, {1, "M_NMARE", M_ChooseSkill, 'n'}}},
    {"load", &LoadDef, &MainDef, M_DrawLoad, 80, 34, 0, Slots(M_LoadSelect)},
    {"save", &SaveDef, &MainDef, M_DrawSave, 80, 34, 0, Slots(M_SaveSelect)},
    {"options", &OptionsDef, &MainDef, M_DrawOptions, 60, 37, 0,
     {{1, "M_SETUP", M_Setup, 's'}, {1, "M_ENDGAM", M_EndGame, 'e'}, {1, "M_MESSG", M_ChangeMessages, 'm'},
      {2, "M_SCRNSZ", M_SizeDisplay, 's'}, {-1, "", nullptr, 0}, {1, "M_MSENS", M_ChangeSensitivity, 'm'},
      {1, "M_SVOL", M_Sound, 's'}}},
    {"sound", &SoundDef, &OptionsDef, M_DrawSound, 80, 64, 0,
     {{2, "M_SFXVOL", M_SfxVol, 's'}, {-1, "", nullptr, 0}, {2, "M_MUSVOL", M_MusicVol, 'm'}, {-1, "", nullptr, 0}}},
    {"mouse", &MouseDef, &OptionsDef, M_DrawMouse, 60, 64, 0,
     {{2, "M_HORSEN", M_MouseHoriz, 'h'}, {-1, "", nullptr, 0}, {2, "M_VERSEN", M_MouseVert, 'v'}, {-1, "", nullptr, 0}}},
    {"setup", &SetupDef, &OptionsDef, M_DrawSetup, 59, 37, 0,
     {{1, "M_KEYBND", M_KeyBindings, 'k'}, {1, "M_WEAP", M_Weapons, 'w'}, {1, "M_STAT", M_StatusBar, 's'},
      {1, "M_AUTO", M_Automap, 'a'}, {1, "M_ENEM", M_Enemy, 'e'}, {1, "M_MESS", M_Messages, 'm'},
      {1, "M_CHAT", M_ChatStrings, 'c'}}},
    {"keys screen", &KeybndDef, &SetupDef, M_DrawKeybnd, 34, 5, 0, screen_line},
    {"weapons screen", &WeaponDef, &SetupDef, M_DrawWeapons, 34, 5, 0, screen_line},
    {"status screen", &StatusHUDDef, &SetupDef, M_DrawStatusHUD, 34, 5, 0, screen_line},
    {"automap screen", &AutoMapDef, &SetupDef, M_DrawAutoMap, 34, 5, 0, screen_line},
    {"enemies screen", &EnemyDef, &SetupDef, M_DrawEnemy, 34, 5, 0, screen_line},
    {"messages screen", &MessageDef, &SetupDef, M_DrawMessages, 34, 5, 0, screen_line},
    {"chat screen", &ChatStrDef, &SetupDef, M_DrawChatStrings, 34, 5, 0, screen_line},
    {"extended help", &ExtHelpDef, &ReadDef1, M_DrawExtHelp, 330, 181, 0, {{1, "", M_ExtHelpNextScreen, 0}}},
  };
  for (const MenuRecord &m : menus) {
    EXPECT_EQ(m.menu->prevMenu, m.prev) << m.name;
    EXPECT_EQ(m.menu->routine, m.draw) << m.name;
    EXPECT_EQ(m.menu->x, m.x) << m.name;
    EXPECT_EQ(m.menu->y, m.y) << m.name;
    EXPECT_EQ(m.menu->lastOn, m.last) << m.name;
    ASSERT_EQ(m.menu->numitems, (int)m.lines.size()) << m.name;
    for (size_t i = 0; i < m.lines.size(); i++) {
      const menuitem_t &got = m.menu->menuitems[i];
      EXPECT_EQ(got.status, m.lines[i].status) << m.name << " line " << i;
      EXPECT_STREQ(got.name, m.lines[i].patch) << m.name << " line " << i;
      EXPECT_EQ(got.routine, m.lines[i].routine) << m.name << " line " << i;
      EXPECT_EQ(got.alphaKey, m.lines[i].key) << m.name << " line " << i;
    }
  }
}

// The hot keys and the lines of the options and setup menus, whose general
// and compatibility lines are gone.
TEST_F(RetalvMenuTest, OptionsAndSetupMenusWithoutTheGeneralAndCompatibilityLines)
{
  const std::vector<int> options = {ESC, 'o', ENTER};
  auto then = [&](std::vector<int> more) {
    std::vector<int> k = options;
    k.insert(k.end(), more.begin(), more.end());
    return k;
  };
  struct Case {
    const char *what;
    std::vector<int> keys;
    const char *menu;
    int item;
  } cases[] = {
    {"options open on setup",         options,                       "M_SETUP",  0},
    {"'s': the screen-size slider",   then({'s'}),                   "M_SETUP",  3},
    {"'s' again: sound",              then({'s', 's'}),              "M_SETUP",  6},
    {"third 's' wraps to setup",      then({'s', 's', 's'}),         "M_SETUP",  0},
    {"'e': end game",                 then({'e'}),                   "M_SETUP",  1},
    {"'m': messages, then mouse",     then({'m', 'm'}),              "M_SETUP",  5},
    {"up from the top: sound",        then({UP}),                    "M_SETUP",  6},
    {"down skips the slider's gap",   then({'s', DOWN}),             "M_SETUP",  5},
    {"setup opens on key bindings",   then({ENTER}),                 "M_KEYBND", 0},
    {"setup: 'c' the last line",      then({ENTER, 'c'}),            "M_KEYBND", 6},
    {"setup: up wraps to chat",       then({ENTER, UP}),             "M_KEYBND", 6},
    {"setup: 'a' the automap",        then({ENTER, 'a'}),            "M_KEYBND", 3},
    {"setup back to options",         then({ENTER, BACK}),           "M_SETUP",  0},
    {"sound's sliders",               then({'s', 's', ENTER}),       "M_SFXVOL", 0},
    {"mouse's sliders",               then({'m', 'm', ENTER}),       "M_HORSEN", 0},
  };
  for (const Case &c : cases) {
    Open();
    Keys(c.keys);
    EXPECT_EQ(Shown(), c.menu) << c.what;
    EXPECT_EQ(itemOn, c.item) << c.what;
    TearDown();
    SetUp();
  }

  // enter on a setup line opens that screen
  struct Screen {
    int key, screen;
  } screens[] = {{'k', 1}, {'w', 2}, {'s', 3}, {'a', 4}, {'e', 5}, {'m', 6}, {'c', 7}};
  for (const Screen &s : screens) {
    Open();
    Keys(then({ENTER}));
    if (s.key != 'k')
      Key(s.key);
    Key(ENTER);
    EXPECT_TRUE(setup_active) << (char)s.key;
    EXPECT_EQ(setup_screen, s.screen) << (char)s.key;
    TearDown();
    SetUp();
  }
}

// ---------------------------------------------------------------------------
// Hot keys

TEST_F(RetalvMenuTest, HelpKeyShowsTheEditionsPagesAndGoesBack)
{
  // extended help pages are never installed, so they are never reached
  vornfix::Wad extended;
  extended.add("HELP01", vornfix::make_picture(vornfix::solid_picture(320, 200, 150)));
  struct Case {
    const char *what;
    vornfix::IwadMode mode;
    std::vector<int> keys;
    const char *shown;
  } cases[] = {
    {"commercial: the credits first",         vornfix::MODE_COMMERCIAL, {F1},              "CREDIT"},
    {"commercial: back to the key list",      vornfix::MODE_COMMERCIAL, {F1, BACK},        "key list"},
    {"commercial: back twice: main menu",     vornfix::MODE_COMMERCIAL, {F1, BACK, BACK},  "M_NGAME"},
    {"commercial: enter on the credits",      vornfix::MODE_COMMERCIAL, {F1, ENTER},       "M_NGAME"},
    {"commercial: enter on the key list",     vornfix::MODE_COMMERCIAL, {F1, BACK, ENTER}, "M_NGAME"},
    {"retail: the credits first",             vornfix::MODE_RETAIL,     {F1},              "CREDIT"},
    {"retail: then the key list",             vornfix::MODE_RETAIL,     {F1, ENTER},       "key list"},
    {"retail: back from the key list",        vornfix::MODE_RETAIL,     {F1, ENTER, BACK}, "CREDIT"},
    {"retail: past the key list: main menu",  vornfix::MODE_RETAIL,     {F1, ENTER, ENTER}, "M_NGAME"},
    {"registered: the help picture first",    vornfix::MODE_REGISTERED, {F1},              "HELP2"},
    {"registered: then the key list",         vornfix::MODE_REGISTERED, {F1, ENTER},       "key list"},
    {"shareware: the help picture first",     vornfix::MODE_SHAREWARE,  {F1},              "HELP2"},
    {"shareware: then the key list",          vornfix::MODE_SHAREWARE,  {F1, ENTER},       "key list"},
    {"shareware: main menu after",            vornfix::MODE_SHAREWARE,  {F1, ENTER, ENTER}, "M_NGAME"},
    {"read-this line, retail",                vornfix::MODE_RETAIL,     {ESC, 'r', ENTER}, "CREDIT"},
  };
  for (const Case &c : cases) {
    Open(c.mode, extended);
    Keys(c.keys);
    EXPECT_EQ(Shown(), c.shown) << c.what;
    TearDown();
    SetUp();
  }
  // an edition the program does not know shows nothing first
  Open(vornfix::MODE_RETAIL);
  gamemode = indetermined;
  Key(F1);
  EXPECT_EQ(Shown(), "nothing");
  Key(ENTER);
  EXPECT_EQ(Shown(), "key list");
}

// The key list is the same in every edition: its super shotgun row stays a
// drawn key row where the edition has no such weapon.
TEST_F(RetalvMenuTest, KeyListKeepsEveryRowInEveryEdition)
{
  for (vornfix::IwadMode mode : {vornfix::MODE_SHAREWARE, vornfix::MODE_REGISTERED, vornfix::MODE_RETAIL,
                                 vornfix::MODE_COMMERCIAL}) {
    Open(mode);
    const setup_menu_t *ssg = nullptr;
    for (const setup_menu_t *q = helpstrings; !(q->m_flags & SM_END); q++)
      if (q->m_text && !strcmp(q->m_text, "SSG"))
        ssg = q;
    ASSERT_NE(ssg, nullptr) << mode;
    EXPECT_EQ(ssg->m_flags, (uint32_t)(SM_KEY | SM_NOCURSOR)) << mode;
    EXPECT_EQ(ssg->var.m_key, &key_weapon9) << mode;
    TearDown();
    SetUp();
  }
}

TEST_F(RetalvMenuTest, SetupKeyOpensNothing)
{
  Open();
  EXPECT_EQ(key_setup, KEYD_HOME) << "the setting is kept";
  EXPECT_FALSE(Key(key_setup));
  EXPECT_FALSE(menuactive);
  // the menus' own keys still open them
  EXPECT_TRUE(Key(ESC));
  EXPECT_EQ(Shown(), "M_NGAME");
}

// ---------------------------------------------------------------------------
// Drawing

void Pic(int x, int y, const char *name)
{
  V_DrawPatch(x, y, 0, V_CachePatchName(name, PU_CACHE));
}

void Thermo(int x, int y, int w, int dot)
{
  Pic(x, y, "M_THERML");
  for (int i = 0; i < w; i++)
    Pic(x + 8 + 8 * i, y, "M_THERMM");
  Pic(x + 8 * (w + 1), y, "M_THERMR");
  Pic(x + 8 + 8 * dot, y, "M_THERMO");
}

TEST_F(RetalvMenuTest, OptionsMenuDrawsItsSwitchAndSliderSixteenPixelsHigher)
{
  for (int messages = 0; messages < 2; messages++) {
    Open();
    showMessages = messages;
    Keys({ESC, 'o', ENTER, 's'});
    ClearScreen();
    M_Drawer();
    const std::vector<byte> got = Screen();

    ClearScreen();
    Pic(108, 15, "M_OPTTTL");
    Pic(60 + 120, 37 + 32, messages ? "M_MSGON" : "M_MSGOFF");
    Thermo(60, 37 + 64, 9, screenblocks - 3);
    const char *lines[] = {"M_SETUP", "M_ENDGAM", "M_MESSG", "M_SCRNSZ", nullptr, "M_MSENS", "M_SVOL"};
    for (int i = 0; i < 7; i++)
      if (lines[i])
        Pic(60, 37 + 16 * i, lines[i]);
    Pic(60 - 32, 37 - 5 + 16 * 3, "M_SKULL1");   // on the slider
    EXPECT_EQ(got, Screen()) << "messages " << messages;
    TearDown();
    SetUp();
  }
}

TEST_F(RetalvMenuTest, BackgroundTilesTheWholeScreenAtItsOneSize)
{
  Open();
  hires = 1;   // a setting can ask for the doubled screen; ReTALV has none
  const vornfix::Bytes flat = vornfix::make_flat_pattern(0);
  M_DrawBackground("LAVA", screen0.data());
  int wrong = 0;
  for (int y = 0; y < SCREENHEIGHT; y++)
    for (int x = 0; x < SCREENWIDTH; x++)
      wrong += screen0[y * SCREENWIDTH + x] != flat[(y % 64) * 64 + x % 64];
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(screen0[SCREENWIDTH * SCREENHEIGHT], BG) << "nothing past the screen";
  hires = 0;
}

// ---------------------------------------------------------------------------
// Key names

TEST_F(RetalvMenuTest, KeyNames)
{
  struct Case {
    int key;
    const char *name;
  } cases[] = {
    {0, "NONE"}, {200, "DEL"}, {300, "PAD,"}, {190, "F4"},
    // printable characters, three shown as their shifted signs
    {33, "!"}, {'a', "a"}, {'Z', "Z"}, {'1', "1"}, {126, "~"}, {'=', "+"}, {',', "<"}, {'.', ">"},
    {'-', "-"}, {'/', "/"},
    // the function keys by rule, and the three that follow them by name
    {187, "F1"}, {191, "F5"}, {195, "F9"}, {196, "F10"}, {215, "F11"}, {216, "F12"},
    // the keypad: "PAD" and the character of the low byte; 269 has no name
    {256 + 'a', "PADa"}, {256 + '5', "PAD5"}, {269, ""}, {256, "PAD"}, {511, "PAD\xff"},
    // the table
    {9, "TAB"}, {13, "ENTR"}, {27, "ESC"}, {32, "SPAC"}, {127, "BACK"}, {157, "CTRL"},
    {172, "LARR"}, {173, "UARR"}, {174, "RARR"}, {175, "DARR"}, {182, "SHFT"}, {184, "ALT"},
    {186, "CAPS"}, {198, "SCRL"}, {199, "HOME"}, {201, "PGUP"}, {207, "END"}, {209, "PGDN"},
    {210, "INST"}, {235, "MWUP"}, {236, "MWDN"}, {254, "PRSC"}, {255, "PAUS"},
    // anything else
    {1, "JUNK"}, {31, "JUNK"}, {128, "JUNK"}, {185, "JUNK"}, {197, "JUNK"}, {253, "JUNK"},
    {512, "JUNK"}, {-1, "JUNK"}, {100000, "JUNK"},
  };
  for (const Case &c : cases) {
    memset(menu_buffer, 'x', sizeof menu_buffer);
    memcpy(menu_buffer, "AB ", 3);
    const int end = M_GetKeyString(c.key, 3);
    EXPECT_EQ(end, 3 + (int)strlen(c.name)) << c.key;
    EXPECT_EQ(std::string(menu_buffer, end), std::string("AB ") + c.name) << c.key;
    EXPECT_EQ(menu_buffer[end], 0) << c.key;
  }
  // a name that does not fit the buffer is cut at its end
  const int last = (int)sizeof menu_buffer - 1;
  EXPECT_EQ(M_GetKeyString(0, last - 2), last);
  EXPECT_STREQ(menu_buffer + last - 2, "NO");
}

// The use row has no mouse setting of its own: it shows forward's button
// (as the double click that uses), so a button bound on either row is the
// one both show, and the row that had that button takes the old one.
TEST_F(RetalvMenuTest, UseAndForwardRowsShowTheSameMouseButton)
{
  Open();
  Keys({ESC, 'o', ENTER, ENTER, ENTER});   // options, setup, key bindings
  ASSERT_TRUE(set_keybnd_active);
  setup_menu_t *forward = nullptr, *use = nullptr;
  for (setup_menu_t *q = current_setup_menu; !(q->m_flags & SM_END); q++) {
    if (q->m_text && !strcmp(q->m_text, "FORWARD"))
      forward = q;
    if (q->m_text && !strcmp(q->m_text, "USE"))
      use = q;
  }
  ASSERT_TRUE(forward && use);
  auto shown = [](setup_menu_t *row) {
    M_DrawSetting(row);
    return std::string(menu_buffer);
  };
  // the defaults: forward button 3, use on the space bar and joystick button 4
  EXPECT_EQ(shown(forward), "UARR/MB3");
  EXPECT_EQ(shown(use), "SPAC/DBL-CLK MB3/JSB4");

  // the use row, then the first mouse button (the fire button's)
  while (current_setup_menu + set_menu_itemon != use)
    Key(DOWN);
  Key(ENTER);
  menu_now += 20;
  event_t click = {ev_mouse, 1, 0, 0};
  EXPECT_TRUE(M_Responder(&click));
  EXPECT_EQ(mouseb_forward, 0);
  EXPECT_EQ(mouseb_fire, 2) << "the fire row takes the old button";
  EXPECT_EQ(shown(forward), "UARR/MB1");
  EXPECT_EQ(shown(use), "SPAC/DBL-CLK MB1/JSB4");
}

// ---------------------------------------------------------------------------
// Quitting

// The quit answer in a child: an exit handler tells on standard error
// whether the program waited the 1.5 seconds of the quit sound.
TEST_F(RetalvMenuTest, QuitSoundAndItsWait)
{
  struct Case {
    const char *what;
    boolean net, demo, nosfx;
    const char *told;
  } cases[] = {
    {"a game alone",                    false, false, false, "waited"},
    {"a network game",                  true,  false, false, "no wait"},
    {"a demo played in a network game", true,  true,  false, "waited"},
    {"effects off on the command line", false, false, true,  "no wait"},
  };
  for (const Case &c : cases) {
    Open();
    EXPECT_EXIT(
        {
          static std::chrono::steady_clock::time_point start;
          netgame = c.net;
          demoplayback = c.demo;
          nosfxparm = c.nosfx;
          snd_card = 0;   // no sound device: the wait does not ask for one
          M_QuitVORN(0);
          start = std::chrono::steady_clock::now();
          atexit([] {
            auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
            fprintf(stderr, ms.count() >= 1500 ? "waited\n" : "no wait\n");
          });
          Key('y');
          abort();
        },
        testing::ExitedWithCode(0), std::string("^") + c.told + "\n$")
        << c.what;
    TearDown();
    SetUp();
  }
}

TEST_F(RetalvMenuTest, QuitAnsweredOtherwiseStays)
{
  Open();
  M_QuitVORN(0);
  Key('n');
  EXPECT_FALSE(menuactive) << "the question is closed and the program runs on";
}

// ---------------------------------------------------------------------------
// Reset of a setup screen

int DefaultOf(const char *name)
{
  default_t *dp = M_LookupDefault(name);
  EXPECT_NE(dp, nullptr) << name;
  return dp ? dp->defaultvalue.i : -1;
}

// The reset button on a screen's first page puts back every setting the
// screen shows on any of its pages; settings of other screens and settings
// no row shows are kept.
TEST_F(RetalvMenuTest, ResetCoversEveryPageOfTheScreen)
{
  struct Case {
    const char *what;
    int screen_key;                   // the setup menu's hot key
    std::vector<const char *> reset;  // settings it puts back
    std::vector<const char *> kept;
  } cases[] = {
    {"automap: both pages", 'a',
     {"mapcolor_back", "mapcolor_ydor", "mapcolor_tele", "mapcolor_ply4", "hudcolor_titl", "hudcolor_xyco",
      "map_secret_after"},
     {"hudcolor_mesg", "key_map_grid"}},
    {"keys: all four pages", 'k',
     {"key_up", "key_menu_escape", "key_pause", "key_quit", "key_weapon9", "key_fire", "key_map_grid",
      "key_enter", "mouseb_forward", "joyb_use"},
     {"key_setup", "mapcolor_back"}},
  };
  for (const Case &c : cases) {
    Open();
    for (const char *name : c.reset)
      *M_LookupDefault(name)->location.i = DefaultOf(name) == 1 ? 0 : 1;
    for (const char *name : c.kept)
      *M_LookupDefault(name)->location.i = DefaultOf(name) == 1 ? 0 : 1;
    Keys({ESC, 'o', ENTER, ENTER});   // options, setup
    if (c.screen_key != 'k')
      Key(c.screen_key);
    Key(ENTER);
    ASSERT_TRUE(setup_active) << c.what;
    // the reset button: up from the first row, past the page link
    Key(UP);
    ASSERT_TRUE(current_setup_menu[set_menu_itemon].m_flags & SM_RESET) << c.what;
    Keys({ENTER, 'y'});
    for (const char *name : c.reset)
      EXPECT_EQ(*M_LookupDefault(name)->location.i, DefaultOf(name)) << c.what << ": " << name;
    for (const char *name : c.kept)
      EXPECT_NE(*M_LookupDefault(name)->location.i, DefaultOf(name)) << c.what << ": " << name;
    TearDown();
    SetUp();
  }
}

// The rows' reset buttons and page links: every page but the key pages
// after the first has a reset button at (301, 3) except the automap's
// second; a page with a next page says so at (310, 191), one with a
// previous page at (57, 191).
TEST_F(RetalvMenuTest, PagesCarryTheirResetButtonsAndLinks)
{
  struct Case {
    const char *what;
    int screen, page;
    bool reset, prev, next;
  } cases[] = {
    {"keys 1", 1, 0, true, false, true},   {"keys 2", 1, 1, false, true, true},
    {"keys 3", 1, 2, false, true, true},   {"keys 4", 1, 3, false, true, false},
    {"weapons", 2, 0, true, false, false}, {"status", 3, 0, true, false, false},
    {"automap 1", 4, 0, true, false, true}, {"automap 2", 4, 1, false, true, false},
    {"enemies", 5, 0, true, false, false}, {"messages", 6, 0, true, false, false},
    {"chat", 7, 0, true, false, false},
  };
  for (const Case &c : cases) {
    setup_menu_t *page = setup_screens[c.screen - 1][c.page];
    ASSERT_NE(page, nullptr) << c.what;
    bool reset = false, prev = false, next = false;
    for (const setup_menu_t *q = page; !(q->m_flags & SM_END); q++) {
      if (q->m_flags & SM_RESET) {
        reset = true;
        EXPECT_EQ(q->m_x, 301) << c.what;
        EXPECT_EQ(q->m_y, 3) << c.what;
      }
      if (q->m_flags & SM_PREVPAGE) {
        prev = true;
        EXPECT_STREQ(q->m_text, "<- PREV") << c.what;
        EXPECT_EQ(q->m_x, 57) << c.what;
        EXPECT_EQ(q->m_y, 191) << c.what;
        EXPECT_EQ(q->var.menu, setup_screens[c.screen - 1][c.page - 1]) << c.what;
      }
      if (q->m_flags & SM_NEXTPAGE) {
        next = true;
        EXPECT_STREQ(q->m_text, "NEXT ->") << c.what;
        EXPECT_EQ(q->m_x, 310) << c.what;
        EXPECT_EQ(q->m_y, 191) << c.what;
        EXPECT_EQ(q->var.menu, setup_screens[c.screen - 1][c.page + 1]) << c.what;
      }
    }
    EXPECT_EQ(reset, c.reset) << c.what;
    EXPECT_EQ(prev, c.prev) << c.what;
    EXPECT_EQ(next, c.next) << c.what;
  }
}

// ---------------------------------------------------------------------------
// Savegame slots

TEST_F(RetalvMenuTest, SlotsAreTheProgramsFilesAndTheirDescriptionsEndInTheSlot)
{
  Open();
  basesavegame = dir.data();
  savegamename = (char *)"retalv_sav";   // as start-up names it for the program "retalv"
  for (int i = 0; i < 8; i++) {
    char name[4097];
    G_SaveGameName(name, sizeof name, i);
    EXPECT_EQ(std::string(name), dir + "/retalv_sav" + std::to_string(i) + ".dsg");
  }
  // slot 2: a description that fills all 24 bytes; slot 5: a short file
  {
    std::ofstream f(dir + "/retalv_sav2.dsg", std::ios::binary);
    f << "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  }
  {
    std::ofstream f(dir + "/retalv_sav5.dsg", std::ios::binary);
    f << "HI";
  }
  Key(KEYD_F3);
  ASSERT_EQ(currentMenu, &LoadDef);
  for (int i = 0; i < 8; i++) {
    const bool there = i == 2 || i == 5;
    EXPECT_EQ(LoadMenu[i].status, there ? 1 : 0) << i;
    EXPECT_STREQ(savegamestrings[i], i == 2 ? "ABCDEFGHIJKLMNOPQRSTUVW" : i == 5 ? "HI" : s_EMPTYSTRING) << i;
  }

  // a slot whose 24 bytes hold no end is drawn and edited as its 23
  memset(savegamestrings[4], 'Q', sizeof savegamestrings[4]);
  ClearScreen();
  M_Drawer();
  const std::vector<byte> drawn = Screen();
  memset(savegamestrings[4], 'Q', sizeof savegamestrings[4] - 1);
  savegamestrings[4][sizeof savegamestrings[4] - 1] = 0;
  ClearScreen();
  M_Drawer();
  EXPECT_EQ(drawn, Screen());

  M_ClearMenus();
  usergame = true;
  gamestate = GS_LEVEL;
  Key(KEYD_F2);
  ASSERT_EQ(currentMenu, &SaveDef);
  memset(savegamestrings[4], 'Q', sizeof savegamestrings[4]);
  Keys({DOWN, DOWN, DOWN, DOWN, ENTER});
  EXPECT_EQ(strlen(savegamestrings[4]), sizeof savegamestrings[4] - 1);
  Key('z');   // full: refused
  EXPECT_EQ(strlen(savegamestrings[4]), sizeof savegamestrings[4] - 1);
  Keys({BACK, 'z'});
  EXPECT_STREQ(savegamestrings[4], "QQQQQQQQQQQQQQQQQQQQQQZ");
  Key(ESC);   // the old text back, ended in its slot
  EXPECT_STREQ(savegamestrings[4], "QQQQQQQQQQQQQQQQQQQQQQQ");
}

}  // namespace
