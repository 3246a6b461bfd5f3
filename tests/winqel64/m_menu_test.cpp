// Tests of the menu engine and the main menus: key sequences and the menu,
// line and values they leave, message boxes, savegame descriptions, the hot
// keys, the drawers against pictures placed by hand, and a quit through the
// menus that writes the configuration.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <d_deh.h>
#include <d_title.h>
#include <g_game.h>
#include <hu_stuff.h>
#include <i_system.h>
#include "level_load.h"
#include <m_menu.h>
#include <m_defaults.h>
#include <m_misc.h>
#include <m_setup.h>
#include <r_data.h>
#include <r_main.h>
#include <s_sound.h>
#include <v_video.h>
#include "vornfix.h"
#include <vornkeys.h>
#include <vornstat.h>
#include <w_wad.h>
#include <z_zone.h>
#include <d_title.h>

namespace {

int menu_now;
int MenuTime(void)
{
  return menu_now;
}

const byte BG = 0xEE;

// An edition's IWAD (no sprites or sounds) with lumps taken out and added,
// the configuration's defaults, the fonts and the menus started.
struct MenuTest : testing::Test {
  std::string dir;
  std::vector<byte> screen0, screen1;

  void SetUp() override
  {
    char tmpl[] = "/tmp/m_menu_testXXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
    levelload::reset_engine();
  }

  // (the engine state is reset before each test and each case)
  void TearDown() override
  {
    HU_Stop();
    std::string cmd = "rm -rf '" + dir + "'";
    ASSERT_EQ(system(cmd.c_str()), 0);
  }

  void Open(vornfix::IwadMode mode = vornfix::MODE_RETAIL, const std::vector<std::string> &remove = {},
            const vornfix::Wad &extra = vornfix::Wad())
  {
    vornfix::IwadOptions opt;
    opt.mode = mode;
    opt.sprites = false;
    opt.sounds = false;
    opt.demos = false;
    vornfix::Wad wad = vornfix::minimal_iwad(opt);
    for (const std::string &name : remove) {
      int i = wad.find(name);
      ASSERT_GE(i, 0) << name;
      wad.lumps.erase(wad.lumps.begin() + i);
    }
    wad.append(extra);
    static const GameMode_t modes[] = {shareware, registered, retail, commercial, commercial, commercial, commercial};
    gamemode = modes[mode];
    levelload::open_file(wad);
    general_translucency = 0;
    R_InitData();

    defaultfile = Z_Strdup((dir + "/menu.cfg").c_str(), PU_STATIC, nullptr);
    testing::internal::CaptureStdout();
    M_LoadDefaults();
    testing::internal::GetCapturedStdout();
    general_translucency = 0;

    V_Init();
    screen0.assign(MAX_SCREENWIDTH * MAX_SCREENHEIGHT + 1, BG);
    screen1.assign(MAX_SCREENWIDTH * MAX_SCREENHEIGHT + 1, BG);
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
  static boolean Mouse(int buttons, int dx, int dy)
  {
    menu_now += 20;   // past the wait that follows a step
    event_t ev = {ev_mouse, buttons, dx, dy};
    return M_Responder(&ev);
  }

  // The first picture of the current menu names it; pages without
  // pictures are told by their position.
  static std::string MenuName()
  {
    if (!currentMenu)
      return "";
    if (currentMenu->menuitems[0].name[0])
      return currentMenu->menuitems[0].name;
    return currentMenu->numitems == 8 ? "slots" : "page";
  }

  // The names of the current menu's lines, "-" for a line without one.
  static std::vector<std::string> LineNames()
  {
    std::vector<std::string> v;
    for (int i = 0; i < currentMenu->numitems; i++)
      v.push_back(currentMenu->menuitems[i].name[0] ? currentMenu->menuitems[i].name : "-");
    return v;
  }

  static void ClearScreen() { memset(screens[0], BG, MAX_SCREENWIDTH * MAX_SCREENHEIGHT); }
  static std::vector<byte> Screen() { return std::vector<byte>(screens[0], screens[0] + V_ScreenWidth() * V_ScreenHeight()); }
  static void Pic(int x, int y, const char *name) { V_DrawPatch(x, y, 0, V_CachePatchName(name, PU_CACHE)); }
};

const int ESC = KEYD_ESCAPE, ENTER = KEYD_ENTER, UP = KEYD_UPARROW, DOWN = KEYD_DOWNARROW;
const int LEFT = KEYD_LEFTARROW, RIGHT = KEYD_RIGHTARROW, BACK = KEYD_BACKSPACE;

// ---------------------------------------------------------------------------
// Navigation

TEST_F(MenuTest, KeySequencesLeaveTheMenuAndLine)
{
  struct Case {
    const char *what;
    vornfix::IwadMode mode;
    int traditional;
    std::vector<int> keys;
    const char *menu;     // first picture of the menu shown, "" when closed
    int item;
  } cases[] = {
    {"escape opens the main menu",            vornfix::MODE_RETAIL,     1, {ESC},                      "M_NGAME",  0},
    {"up from the first line wraps",          vornfix::MODE_RETAIL,     1, {ESC, UP},                  "M_NGAME",  5},
    {"down from the last line wraps",         vornfix::MODE_RETAIL,     1, {ESC, UP, DOWN},            "M_NGAME",  0},
    {"commercial wraps at five lines",        vornfix::MODE_COMMERCIAL, 1, {ESC, UP},                  "M_NGAME",  4},
    {"menu escape closes",                    vornfix::MODE_RETAIL,     1, {ESC, ESC},                 "",         0},
    {"the menu reopens on the last line",     vornfix::MODE_RETAIL,     1, {ESC, DOWN, DOWN, ESC, ESC}, "M_NGAME", 2},
    {"new game: episodes",                    vornfix::MODE_RETAIL,     1, {ESC, ENTER},               "M_EPI1",   0},
    {"episode then skill on the default",     vornfix::MODE_RETAIL,     1, {ESC, ENTER, ENTER},        "M_JKILL",  2},
    {"backspace from the skills: episodes",   vornfix::MODE_RETAIL,     1, {ESC, ENTER, ENTER, BACK},  "M_EPI1",   0},
    {"commercial: straight to the skills",    vornfix::MODE_COMMERCIAL, 1, {ESC, ENTER},               "M_JKILL",  2},
    {"commercial: back to the main menu",     vornfix::MODE_COMMERCIAL, 1, {ESC, ENTER, BACK},         "M_NGAME",  0},
    {"backspace on the main menu stays",      vornfix::MODE_RETAIL,     1, {ESC, BACK},                "M_NGAME",  0},
    {"alpha key from the cursor: options",    vornfix::MODE_RETAIL,     1, {ESC, 'o', ENTER},          "M_GENERL", 0},
    {"options: 's' finds setup",              vornfix::MODE_RETAIL,     1, {ESC, 'o', ENTER, 's'},     "M_GENERL", 1},
    {"options: 's' again finds screen size",  vornfix::MODE_RETAIL,     1, {ESC, 'o', ENTER, 's', 's'}, "M_GENERL", 4},
    {"options: third 's' finds sound",        vornfix::MODE_RETAIL,     1, {ESC, 'o', ENTER, 's', 's', 's'}, "M_GENERL", 7},
    {"options: fourth 's' wraps to setup",    vornfix::MODE_RETAIL,     1, {ESC, 'o', ENTER, 's', 's', 's', 's'}, "M_GENERL", 1},
    {"down skips the slider's gap",           vornfix::MODE_RETAIL,     1, {ESC, 'o', ENTER, 's', 's', DOWN}, "M_GENERL", 6},
    {"up skips the slider's gap",             vornfix::MODE_RETAIL,     1, {ESC, 'o', ENTER, 'm', 'm', UP}, "M_GENERL", 4},
    {"sound: up from the top skips the gap",  vornfix::MODE_RETAIL,     1, {ESC, 'o', ENTER, 's', 's', 's', ENTER, UP}, "M_SFXVOL", 2},
    {"options back to the main menu",         vornfix::MODE_RETAIL,     1, {ESC, 'o', ENTER, BACK},    "M_NGAME",  1},
    {"stored order: 'o' is the fourth line",  vornfix::MODE_RETAIL,     0, {ESC, 'o'},                 "M_NGAME",  3},
    {"read this: page one",                   vornfix::MODE_RETAIL,     1, {ESC, 'r', ENTER},          "page",     0},
    {"read this: page two, then main",        vornfix::MODE_RETAIL,     1, {ESC, 'r', ENTER, ENTER, ENTER}, "M_NGAME", 4},
    {"help key opens the key list",           vornfix::MODE_RETAIL,     1, {KEYD_F1},                  "page",     0},
    {"backspace on the key list stays",       vornfix::MODE_RETAIL,     1, {KEYD_F1, BACK},            "page",     0},
    {"enter on the key list: main menu",      vornfix::MODE_RETAIL,     1, {KEYD_F1, ENTER},           "M_NGAME",  0},
    {"sound volume key: the effects slider",  vornfix::MODE_RETAIL,     1, {KEYD_F4},                  "M_SFXVOL", 0},
    {"setup key: the setup menu",             vornfix::MODE_RETAIL,     1, {KEYD_HOME},                "M_COMPAT", 0},
    {"load key: the slots",                   vornfix::MODE_RETAIL,     1, {KEYD_F3},                  "slots",    0},
  };
  for (const Case &c : cases) {
    Open(c.mode);
    traditional_menu = c.traditional;
    M_ResetMenu();
    Keys(c.keys);
    if (!*c.menu) {
      EXPECT_FALSE(menuactive) << c.what;
    } else {
      EXPECT_TRUE(menuactive) << c.what;
      EXPECT_EQ(MenuName(), c.menu) << c.what;
      EXPECT_EQ(itemOn, c.item) << c.what;
    }
    TearDown();
    SetUp();
  }
}

TEST_F(MenuTest, MainMenuOrderByModeAndSetting)
{
  struct Case {
    vornfix::IwadMode mode;
    int traditional;
    std::vector<std::string> lines;
    int y;
  } cases[] = {
    {vornfix::MODE_RETAIL,     1, {"M_NGAME", "M_OPTION", "M_LOADG", "M_SAVEG", "M_RDTHIS", "M_QUITG"}, 64},
    {vornfix::MODE_RETAIL,     0, {"M_NGAME", "M_LOADG", "M_SAVEG", "M_OPTION", "M_RDTHIS", "M_QUITG"}, 64},
    {vornfix::MODE_COMMERCIAL, 1, {"M_NGAME", "M_OPTION", "M_LOADG", "M_SAVEG", "M_QUITG"}, 72},
    {vornfix::MODE_COMMERCIAL, 0, {"M_NGAME", "M_LOADG", "M_SAVEG", "M_OPTION", "M_QUITG"}, 72},
  };
  for (const auto &c : cases) {
    Open(c.mode);
    traditional_menu = c.traditional;
    M_ResetMenu();
    Key(ESC);
    EXPECT_EQ(LineNames(), c.lines) << c.mode << " " << c.traditional;
    EXPECT_EQ(currentMenu->y, c.y);
    // switching back and forth restores each order
    traditional_menu = !c.traditional;
    M_ResetMenu();
    traditional_menu = c.traditional;
    M_ResetMenu();
    EXPECT_EQ(LineNames(), c.lines);
    TearDown();
    SetUp();
  }
}

TEST_F(MenuTest, OptionsLumpReordersTheMenuAndRebuildsTranslucency)
{
  vornfix::Wad opts;
  opts.add_text("OPTIONS", "traditional_menu 0\ntranslucency 1\n");
  Open(vornfix::MODE_RETAIL, {}, opts);
  main_tranmap = nullptr;
  M_LoadOptions();
  Key(ESC);
  EXPECT_EQ(LineNames(), (std::vector<std::string>{"M_NGAME", "M_LOADG", "M_SAVEG", "M_OPTION", "M_RDTHIS", "M_QUITG"}));
  EXPECT_EQ(main_tranmap, W_CacheLumpName("TRANMAP", PU_CACHE));
}

TEST_F(MenuTest, EpisodeLinesByEdition)
{
  struct Case {
    vornfix::IwadMode mode;
    std::vector<std::string> remove;
    int lines;
  } cases[] = {
    {vornfix::MODE_SHAREWARE,  {},         3},
    {vornfix::MODE_REGISTERED, {},         3},
    {vornfix::MODE_RETAIL,     {},         4},
    {vornfix::MODE_RETAIL,     {"M_EPI4"}, 3},   // a line without its picture is left out
  };
  for (const auto &c : cases) {
    Open(c.mode, c.remove);
    Keys({ESC, ENTER});
    EXPECT_EQ(MenuName(), "M_EPI1");
    EXPECT_EQ(currentMenu->numitems, c.lines) << c.mode;
    Key(UP);
    EXPECT_EQ(itemOn, c.lines - 1);
    TearDown();
    SetUp();
  }
}

TEST_F(MenuTest, SuperShotgunHelpRowsOnlyInTheCommercialEdition)
{
  // retail hides them, commercial after it shows them again
  for (vornfix::IwadMode mode : {vornfix::MODE_RETAIL, vornfix::MODE_COMMERCIAL}) {
    Open(mode);
    int rows = 0;
    for (setup_menu_t *p = helpstrings; !(p->m_flags & SM_END); p++)
      if (p->m_text && !strncmp(p->m_text, "SSG", 3)) {
        rows++;
        if (mode == vornfix::MODE_RETAIL)
          EXPECT_EQ(p->m_flags, (uint32_t)SM_NOCURSOR);
        else
          EXPECT_NE(p->m_flags, (uint32_t)SM_NOCURSOR);
      }
    EXPECT_GT(rows, 0);
    TearDown();
    SetUp();
  }
}

TEST_F(MenuTest, LineWithoutPictureIsSkippedAndNotDrawn)
{
  Open(vornfix::MODE_RETAIL, {"M_LOADG", "M_NGAME"});
  traditional_menu = 0;
  M_ResetMenu();
  Key(ESC);
  // the cursor starts past the missing first line
  EXPECT_EQ(itemOn, 2);
  EXPECT_EQ(LineNames(), (std::vector<std::string>{"-", "-", "M_SAVEG", "M_OPTION", "M_RDTHIS", "M_QUITG"}));
  Key(UP);
  EXPECT_EQ(itemOn, 5);
  Keys({DOWN, DOWN});
  EXPECT_EQ(itemOn, 3);
  EXPECT_FALSE(Key('l'));       // its key is gone with it
  // the frame draws without the pictures
  M_Drawer();
  ClearScreen();
  M_Drawer();
  std::vector<byte> got = Screen();
  ClearScreen();
  Pic(94, 2, "M_VORN");
  const char *drawn[] = {"M_SAVEG", "M_OPTION", "M_RDTHIS", "M_QUITG"};
  for (int i = 0; i < 4; i++)
    Pic(97, 64 + 16 * (i + 2), drawn[i]);
  Pic(97 - 32, 64 - 5 + 16 * 3, "M_SKULL1");
  EXPECT_EQ(got, Screen());
}

TEST_F(MenuTest, AlphaKeysAndOddCodes)
{
  Open();
  EXPECT_FALSE(Key('z')) << "no line has it: the game may use it";
  Key(ESC);
  EXPECT_FALSE(Key('z'));
  EXPECT_EQ(itemOn, 0);
  // codes beyond a byte and negative ones index nothing
  for (int code : {256, 300, 1000, 0x10000, -5, 'q' + 256})
    EXPECT_FALSE(Key(code)) << code;
  EXPECT_EQ(itemOn, 0);
  EXPECT_TRUE(menuactive);
  Key(ESC);
  for (int code : {256, 300, 1000, -5})
    EXPECT_FALSE(Key(code)) << code;
}

TEST_F(MenuTest, MouseTravelOfThirtyMakesOneStep)
{
  Open();
  Key(ESC);
  struct Step {
    int dy;      // upward motion
    int item;    // the line after it
  } steps[] = {
    {-30, 0},    // exactly 30 is not enough
    {-1,  1},    // 31 in all: one step down, the reference moves by 30
    {-30, 1},    // 30 from the new reference
    {-1,  2},
    {+61, 1},    // 60 up from the reference: one step only
    {+31, 0},
  };
  for (const Step &s : steps) {
    Mouse(0, 0, s.dy);
    EXPECT_EQ(itemOn, s.item) << s.dy;
  }
  // buttons: 1 enter, 2 back
  Mouse(1, 0, 0);
  EXPECT_EQ(MenuName(), "M_EPI1");
  Mouse(2, 0, 0);
  EXPECT_EQ(MenuName(), "M_NGAME");
  // a mouse event before the wait has passed is not taken
  event_t ev = {ev_mouse, 1, 0, 0};
  EXPECT_FALSE(M_Responder(&ev));
}

TEST_F(MenuTest, SlidersStepWithinTheirRanges)
{
  Open();
  snd_SfxVolume = 14;
  snd_MusicVolume = 1;
  mouseSensitivity_horiz = 22;
  mouseSensitivity_vert = 40;   // configured above what the menu reaches
  Key(KEYD_F4);
  Keys({RIGHT, RIGHT, RIGHT, DOWN, LEFT, LEFT, LEFT});
  EXPECT_EQ(snd_SfxVolume, 15);
  EXPECT_EQ(snd_MusicVolume, 0);
  Keys({BACK, 'm', 'm', ENTER});
  EXPECT_EQ(MenuName(), "M_HORSEN");
  Keys({RIGHT, RIGHT, ENTER, DOWN, RIGHT, LEFT});
  EXPECT_EQ(mouseSensitivity_horiz, 23);
  EXPECT_EQ(mouseSensitivity_vert, 39);
}

TEST_F(MenuTest, SmallFontText)
{
  Open();
  const int w = hu_font['A' - HU_FONTSTART]->width, h = hu_font[0]->height;
  struct Case {
    const char *text;
    int width, height;
  } cases[] = {
    {"AB",         2 * w,     h},
    {"ab",         2 * w,     h},       // upper-cased
    {"A B",        2 * w + 4, h},       // a space is outside the font
    {"\xe9\xff",   8,         h},       // so is every character above 127
    {"A\nB\n",     2 * w + 8, 3 * h},
    {"",           0,         h},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(M_StringWidth(c.text), c.width) << c.text;
    EXPECT_EQ(M_StringHeight(c.text), c.height) << c.text;
  }

  // a line break returns to x, 12 lower; writing stops at the right edge
  ClearScreen();
  M_WriteText(10, 20, "A\xe9" "B\nC");
  M_WriteText(0, 100, std::string(60, 'A').c_str());
  std::vector<byte> got = Screen();
  ClearScreen();
  V_DrawPatch(10, 20, 0, hu_font['A' - HU_FONTSTART]);
  V_DrawPatch(10 + w + 4, 20, 0, hu_font['B' - HU_FONTSTART]);
  V_DrawPatch(10, 32, 0, hu_font['C' - HU_FONTSTART]);
  for (int x = 0; x + w <= SCREENWIDTH; x += w)
    V_DrawPatch(x, 100, 0, hu_font['A' - HU_FONTSTART]);
  EXPECT_EQ(got, Screen());
}

TEST_F(MenuTest, CursorBlinksEveryEightTics)
{
  Open();
  std::vector<int> flips;
  for (int t = 1; t <= 30; t++) {
    short before = whichSkull;
    M_Ticker();
    if (whichSkull != before)
      flips.push_back(t);
  }
  EXPECT_EQ(flips, (std::vector<int>{10, 18, 26}));
}

// ---------------------------------------------------------------------------
// Message boxes

TEST_F(MenuTest, QuestionBoxTakesOnlyItsKeys)
{
  struct Case {
    int key;
    boolean taken;
    boolean started;   // the nightmare game was asked for
  } cases[] = {
    {'a', false, false}, {ENTER, false, false}, {'Y', false, false}, {300, false, false},
    {' ', true, false},  {'n', true, false},    {ESC, true, false},  {'y', true, true},
  };
  for (const Case &c : cases) {
    Open(vornfix::MODE_COMMERCIAL);
    defaultskill = 3;
    Keys({ESC, ENTER, 'n', ENTER});
    ASSERT_EQ(gameaction, ga_nothing);
    EXPECT_EQ(Key(c.key), c.taken) << c.key;
    EXPECT_EQ(gameaction == ga_newgame, c.started) << c.key;
    EXPECT_EQ(defaultskill, c.started ? 5 : 3);
    if (c.taken) {
      EXPECT_FALSE(menuactive) << "the menus close after every box";
      EXPECT_FALSE(Key('z'));
    } else {
      EXPECT_TRUE(menuactive);
      EXPECT_TRUE(Key('y'));   // the box was still up
    }
    TearDown();
    SetUp();
  }
}

TEST_F(MenuTest, TellingBoxClosesOnAnyKey)
{
  Open();
  netgame = true;
  Keys({ESC, ENTER});   // new game in a network game
  EXPECT_TRUE(menuactive);
  EXPECT_TRUE(Key('q'));
  EXPECT_FALSE(menuactive);
  EXPECT_EQ(gameaction, ga_nothing);
}

TEST_F(MenuTest, SkillChoiceStartsTheGame)
{
  Open(vornfix::MODE_RETAIL);
  Keys({ESC, ENTER, DOWN, DOWN, ENTER, UP, ENTER});   // episode 3, skill 2
  EXPECT_FALSE(menuactive);
  EXPECT_EQ(gameaction, ga_newgame);
  EXPECT_EQ(defaultskill, 2);
  // the menu opens on the configured skill next time
  Keys({ESC, ENTER, ENTER});
  EXPECT_EQ(itemOn, 1);
}

// ---------------------------------------------------------------------------
// Savegame descriptions and quick saves

TEST_F(MenuTest, DescriptionLimits)
{
  vornfix::Wad wide;
  wide.add("STCFN087", vornfix::make_picture(vornfix::solid_picture(16, 7, 80)));   // 'W'
  struct Case {
    const char *what;
    std::vector<int> keys;
    const char *text;
  } cases[] = {
    {"upper-cased",                 {'a', 'b', '1'},                           "AB1"},
    {"23 characters at most",       std::vector<int>(30, 'x'),                 "XXXXXXXXXXXXXXXXXXXXXXX"},
    {"until 176 pixels are reached", std::vector<int>(20, 'w'),                "WWWWWWWWWWW"},
    {"below 32 and above 127 ignored", {'a', 9, 31, 128, 233, 300, 1000, 'b'}, "AB"},
    {"backspace removes the last",  {'a', 'b', BACK, 'c'},                    "AC"},
    {"backspace on nothing",        {BACK, BACK, 'a'},                         "A"},
  };
  for (const Case &c : cases) {
    Open(vornfix::MODE_RETAIL, {}, wide);
    usergame = true;
    gamestate = GS_LEVEL;
    Key(KEYD_F2);
    ASSERT_EQ(MenuName(), "slots");
    Key(ENTER);
    EXPECT_STREQ(savegamestrings[0], "") << "an empty slot starts blank";
    for (int k : c.keys)
      EXPECT_TRUE(Key(k)) << c.what << " " << k;
    EXPECT_STREQ(savegamestrings[0], c.text) << c.what;
    TearDown();
    SetUp();
  }
}

TEST_F(MenuTest, DescriptionEscapeRestoresAndEnterSaves)
{
  Open();
  usergame = true;
  gamestate = GS_LEVEL;
  Keys({KEYD_F2, DOWN, ENTER, 'a', ESC});
  EXPECT_STREQ(savegamestrings[1], s_EMPTYSTRING);
  EXPECT_TRUE(menuactive);
  Keys({ENTER, ENTER});   // nothing typed: nothing saved
  EXPECT_TRUE(menuactive);
  Keys({ENTER, 'z', ENTER});
  EXPECT_FALSE(menuactive);
  EXPECT_STREQ(savegamestrings[1], "Z");
  EXPECT_EQ(quickSaveSlot, -1) << "an ordinary save picks no quick-save slot";
}

TEST_F(MenuTest, FirstQuickSaveOpensTheSaveMenu)
{
  Open();
  // outside a game only a sound
  EXPECT_TRUE(Key(KEYD_F6));
  EXPECT_FALSE(menuactive);
  EXPECT_EQ(quickSaveSlot, -1);

  usergame = true;
  gamestate = GS_LEVEL;
  Key(KEYD_F6);
  EXPECT_TRUE(menuactive);
  EXPECT_EQ(MenuName(), "slots");
  EXPECT_EQ(quickSaveSlot, -2);
  Keys({'4', ENTER, 'q', ENTER});
  EXPECT_EQ(quickSaveSlot, 3);
  EXPECT_FALSE(menuactive);

  // later quick saves ask; only 'y' saves, and the slot stays
  Key(KEYD_F6);
  EXPECT_TRUE(menuactive);
  EXPECT_FALSE(Key('x'));
  EXPECT_TRUE(Key('y'));
  EXPECT_EQ(quickSaveSlot, 3);
  EXPECT_FALSE(menuactive);
}

// The drawn box against the text written line by line.
std::vector<byte> DrawnText(const std::string &text)
{
  memset(screens[0], BG, MAX_SCREENWIDTH * MAX_SCREENHEIGHT);
  int h = hu_font[0]->height;
  int lines = 1 + (int)std::count(text.begin(), text.end(), '\n');
  int y = 100 - h * lines / 2;
  size_t at = 0;
  for (;;) {
    size_t nl = text.find('\n', at);
    std::string line = text.substr(at, nl == std::string::npos ? std::string::npos : nl - at);
    M_WriteText(160 - M_StringWidth(line.c_str()) / 2, y, line.c_str());
    y += h;
    if (nl == std::string::npos)
      break;
    at = nl + 1;
  }
  return std::vector<byte>(screens[0], screens[0] + V_ScreenWidth() * V_ScreenHeight());
}

TEST_F(MenuTest, QuickLoadRefusals)
{
  struct Case {
    const char *what;
    boolean net, recording;
    int slot;
    const char **text;     // the text shown, by its pointer
  } cases[] = {
    {"network game",   true,  false, 2,  &s_QLOADNET},
    {"no slot yet",    false, false, -1, &s_QSAVESPOT},
  };
  for (const Case &c : cases) {
    Open();
    netgame = c.net;
    demorecording = c.recording;
    quickSaveSlot = c.slot;
    Key(KEYD_F9);
    EXPECT_TRUE(menuactive) << c.what;
    // the box is the text's lines centred on the screen
    ClearScreen();
    M_Drawer();
    std::vector<byte> got = Screen();
    EXPECT_EQ(got, DrawnText(*c.text)) << c.what;
    TearDown();
    SetUp();
  }
}

TEST_F(MenuTest, PatchedQuickPromptsAreFormatsOnlyWithOneString)
{
  const std::string builtin = "quicksave over your game named\n\n'%s'?\n\npress y or n.";
  struct Case {
    const char *patched;
    std::string shown;        // with the description "MY GAME"
  } cases[] = {
    {"save '%s' now?",             "save 'MY GAME' now?"},
    {"100%% sure about %s?",       "100% sure about MY GAME?"},
    {"%s and %s",                  "quicksave over your game named\n\n'MY GAME'?\n\npress y or n."},
    {"no conversion at all",       "quicksave over your game named\n\n'MY GAME'?\n\npress y or n."},
    {"%d %s",                      "quicksave over your game named\n\n'MY GAME'?\n\npress y or n."},
    {"%s %n",                      "quicksave over your game named\n\n'MY GAME'?\n\npress y or n."},
    {"trailing %",                 "quicksave over your game named\n\n'MY GAME'?\n\npress y or n."},
  };
  const char *saved = s_QSPROMPT;
  for (const Case &c : cases) {
    Open();
    usergame = true;
    gamestate = GS_LEVEL;
    quickSaveSlot = 5;
    strcpy(savegamestrings[5], "MY GAME");
    s_QSPROMPT = c.patched;
    Key(KEYD_F6);
    ClearScreen();
    M_Drawer();
    std::vector<byte> got = Screen();
    EXPECT_EQ(got, DrawnText(c.shown)) << c.patched;
    s_QSPROMPT = saved;
    TearDown();
    SetUp();
  }
}

TEST_F(MenuTest, QuickLoadPromptFitsALongDescription)
{
  Open();
  quickSaveSlot = 0;
  memset(savegamestrings[0], 'A', 23);
  savegamestrings[0][23] = 0;
  Key(KEYD_F9);
  ClearScreen();
  M_Drawer();
  std::vector<byte> got = Screen();
  EXPECT_EQ(got, DrawnText("do you want to quickload the game named\n\n'" + std::string(23, 'A')
                           + "'?\n\npress y or n."));
}

TEST_F(MenuTest, QuitMessagesOfAnyLength)
{
  Open();
  std::string longtext(2000, 'x');
  const char *saved = s_DOSY;
  s_DOSY = longtext.c_str();
  gametic = 6;
  Key(KEYD_F10);
  EXPECT_TRUE(menuactive);
  ClearScreen();
  M_Drawer();   // each line stops at the screen's edge
  EXPECT_EQ(Screen(), DrawnText("go ahead and leave. see if i care.\n\n" + longtext));
  EXPECT_TRUE(Key('n'));
  EXPECT_FALSE(menuactive);
  s_DOSY = saved;
}

// ---------------------------------------------------------------------------
// Hot keys

TEST_F(MenuTest, ViewSizeAndHudKeys)
{
  struct Case {
    const char *what;
    int blocks;
    int hud_displayed, hud_active, hud_distributed;
    std::vector<int> keys;
    int want_blocks;
    int want_displayed, want_active, want_distributed;
  } cases[] = {
    {"larger view",                 9,  0, 2, 0, {'='},             10, 0, 2, 0},
    {"smaller view hides the HUD",  11, 1, 2, 0, {'-'},             10, 0, 2, 0},
    {"smallest stays",              3,  0, 2, 0, {'-'},             3,  0, 2, 0},
    {"size 8 toggles the HUD",      11, 0, 2, 0, {'='},             11, 1, 2, 0},
    {"and back",                    11, 1, 2, 0, {'='},             11, 0, 2, 0},
    {"HUD key grows to full",       7,  0, 2, 0, {KEYD_F5},         11, 1, 2, 0},
    {"HUD key at full: next mode",  11, 1, 1, 0, {KEYD_F5},         11, 1, 2, 0},
    {"past the last mode: spread",  11, 1, 2, 0, {KEYD_F5},         11, 1, 0, 1},
  };
  for (const Case &c : cases) {
    screenblocks = c.blocks;
    Open();
    screenblocks = c.blocks;
    M_Init();
    hud_displayed = c.hud_displayed;
    hud_active = c.hud_active;
    hud_distributed = c.hud_distributed;
    for (int k : c.keys)
      EXPECT_TRUE(Key(k)) << c.what;
    EXPECT_EQ(screenblocks, c.want_blocks) << c.what;
    EXPECT_EQ(screenSize, c.want_blocks - 3) << c.what;
    EXPECT_EQ(hud_displayed, c.want_displayed) << c.what;
    EXPECT_EQ(hud_active, c.want_active) << c.what;
    EXPECT_EQ(hud_distributed, c.want_distributed) << c.what;
    TearDown();
    SetUp();
  }
  // with the automap up the keys are the automap's
  Open();
  automapactive = true;
  EXPECT_FALSE(Key('='));
  EXPECT_FALSE(Key(KEYD_F5));
  EXPECT_EQ(screenblocks, 10);
}

TEST_F(MenuTest, OtherHotKeys)
{
  Open();
  // autorun flips
  int run = autorun;
  EXPECT_TRUE(Key(KEYD_CAPSLOCK));
  EXPECT_EQ(autorun, !run);
  // messages flip and say so, shown even when just turned off
  showMessages = 1;
  EXPECT_TRUE(Key(KEYD_F8));
  EXPECT_EQ(showMessages, 0);
  EXPECT_EQ(players[0].message, s_MSGOFF);
  EXPECT_TRUE(message_forced);
  // gamma runs 0..4 and back to 0
  const char **gamma[] = {&s_GAMMALVL1, &s_GAMMALVL2, &s_GAMMALVL3, &s_GAMMALVL4, &s_GAMMALVL0};
  usegamma = 0;
  for (int i = 0; i < 5; i++) {
    EXPECT_TRUE(Key(KEYD_F11));
    EXPECT_EQ(usegamma, (i + 1) % 5);
    EXPECT_EQ(players[0].message, *gamma[i]);
  }
  // the screenshot key, with the menus closed and open
  EXPECT_TRUE(Key('*'));
  EXPECT_EQ(gameaction, ga_screenshot);
  gameaction = ga_nothing;
  Key(ESC);
  EXPECT_TRUE(Key('*'));
  EXPECT_EQ(gameaction, ga_screenshot);
  EXPECT_TRUE(menuactive);
  // end game asks; 'y' goes back to the title
  Key(ESC);
  gameaction = ga_nothing;
  EXPECT_TRUE(Key(KEYD_F7));
  EXPECT_TRUE(Key('y'));
  EXPECT_FALSE(menuactive);
  EXPECT_TRUE(advancedemo);
}

TEST_F(MenuTest, SaveAndLoadRefusals)
{
  Open();
  // saving outside a game is refused with a box
  EXPECT_TRUE(Key(KEYD_F2));
  ClearScreen();
  M_Drawer();
  EXPECT_EQ(Screen(), DrawnText(s_SAVEDEAD));
  Key(' ');
  // loading in a network game
  netgame = true;
  EXPECT_TRUE(Key(KEYD_F3));
  ClearScreen();
  M_Drawer();
  EXPECT_EQ(Screen(), DrawnText(s_LOADNET));
  Key(' ');
  netgame = false;
  // the slots: empty ones cannot be loaded
  Key(KEYD_F3);
  EXPECT_EQ(MenuName(), "slots");
  EXPECT_EQ(LoadMenu[0].status, 0);
  Key(ENTER);
  EXPECT_TRUE(menuactive);
  EXPECT_EQ(MenuName(), "slots");
}

// ---------------------------------------------------------------------------
// Drawers

struct DrawCase {
  const char *what;
  std::vector<int> keys;
  void (*expect)();   // draws by hand what the menu must show
};

void ExpectMain()
{
  V_DrawPatch(94, 2, 0, V_CachePatchName("M_VORN", PU_CACHE));
  const char *lines[] = {"M_NGAME", "M_OPTION", "M_LOADG", "M_SAVEG", "M_RDTHIS", "M_QUITG"};
  for (int i = 0; i < 6; i++)
    V_DrawPatch(97, 64 + 16 * i, 0, V_CachePatchName(lines[i], PU_CACHE));
  V_DrawPatch(65, 59, 0, V_CachePatchName("M_SKULL1", PU_CACHE));
}

void Thermo(int x, int y, int w, int dot)
{
  V_DrawPatch(x, y, 0, V_CachePatchName("M_THERML", PU_CACHE));
  for (int i = 0; i < w; i++)
    V_DrawPatch(x + 8 + 8 * i, y, 0, V_CachePatchName("M_THERMM", PU_CACHE));
  V_DrawPatch(x + 8 * (w + 1), y, 0, V_CachePatchName("M_THERMR", PU_CACHE));
  V_DrawPatch(x + 8 + 8 * dot, y, 0, V_CachePatchName("M_THERMO", PU_CACHE));
}

void ExpectOptions()
{
  V_DrawPatch(108, 15, 0, V_CachePatchName("M_OPTTTL", PU_CACHE));
  V_DrawPatch(180, 85, 0, V_CachePatchName("M_MSGON", PU_CACHE));
  Thermo(60, 117, 9, 7);   // screen size 10 - 3
  const char *lines[] = {"M_GENERL", "M_SETUP", "M_ENDGAM", "M_MESSG", "M_SCRNSZ", nullptr, "M_MSENS", "M_SVOL"};
  for (int i = 0; i < 8; i++)
    if (lines[i])
      V_DrawPatch(60, 37 + 16 * i, 0, V_CachePatchName(lines[i], PU_CACHE));
  V_DrawPatch(28, 32, 0, V_CachePatchName("M_SKULL1", PU_CACHE));
}

void ExpectSound()
{
  V_DrawPatch(60, 38, 0, V_CachePatchName("M_SVOL", PU_CACHE));
  Thermo(80, 80, 16, 8);
  Thermo(80, 112, 16, 8);
  V_DrawPatch(80, 64, 0, V_CachePatchName("M_SFXVOL", PU_CACHE));
  V_DrawPatch(80, 96, 0, V_CachePatchName("M_MUSVOL", PU_CACHE));
  V_DrawPatch(48, 59, 0, V_CachePatchName("M_SKULL1", PU_CACHE));
}

void ExpectSave()
{
  V_DrawPatch(72, 8, 0, V_CachePatchName("M_SAVEG", PU_CACHE));
  for (int i = 0; i < 8; i++) {
    int y = 34 + 16 * i;
    V_DrawPatch(72, y + 7, 0, V_CachePatchName("M_LSLEFT", PU_CACHE));
    for (int j = 0; j < 24; j++)
      V_DrawPatch(80 + 8 * j, y + 7, 0, V_CachePatchName("M_LSCNTR", PU_CACHE));
    V_DrawPatch(272, y + 7, 0, V_CachePatchName("M_LSRGHT", PU_CACHE));
    M_WriteText(80, y, i == 2 ? "AB" : s_EMPTYSTRING);
  }
  M_WriteText(80 + M_StringWidth("AB"), 34 + 32, "_");
  V_DrawPatch(48, 29 + 32, 0, V_CachePatchName("M_SKULL1", PU_CACHE));
}

void ExpectKeyHelp()
{
  M_DrawBackground("FLOOR4_6", screens[0]);
  M_DrawScreenItems(helpstrings);   // the key list: the setup screens' tests check its rows
  V_DrawPatch(298, 170, 0, V_CachePatchName("M_SKULL1", PU_CACHE));
}

TEST_F(MenuTest, DrawersPlaceTheirPicturesInBothResolutions)
{
  DrawCase cases[] = {
    {"main menu",  {ESC},                                  ExpectMain},
    {"options",    {ESC, 'o', ENTER},                      ExpectOptions},
    {"sound",      {KEYD_F4},                              ExpectSound},
    {"save entry", {KEYD_F2, DOWN, DOWN, ENTER, 'a', 'b'}, ExpectSave},
    {"key help",   {KEYD_F1},                              ExpectKeyHelp},
  };
  for (int res = 0; res < 2; res++)
    for (const DrawCase &c : cases) {
      Open();
      hires = res;
      V_Init();
      screens[0] = screen0.data();
      usergame = true;
      gamestate = GS_LEVEL;
      snd_SfxVolume = snd_MusicVolume = 8;
      Keys(c.keys);
      ClearScreen();
      M_Drawer();
      std::vector<byte> got = Screen();
      ClearScreen();
      c.expect();
      EXPECT_EQ(got, Screen()) << c.what << " hires " << res;
      EXPECT_NE(got, std::vector<byte>(got.size(), BG)) << c.what;
      TearDown();
      SetUp();
    }
}

TEST_F(MenuTest, BackgroundTilesTheFlat)
{
  for (int res = 0; res < 2; res++) {
    Open();
    hires = res;
    V_Init();
    const vornfix::Bytes flat = vornfix::make_flat_pattern(0);
    M_DrawBackground("LAVA", screen0.data());
    const int w = SCREENWIDTH << res, h = SCREENHEIGHT << res;
    int wrong = 0;
    for (int y = 0; y < h; y++)
      for (int x = 0; x < w; x++)
        wrong += screen0[y * w + x] != flat[((y >> res) % 64) * 64 + (x >> res) % 64];
    EXPECT_EQ(wrong, 0) << "hires " << res;
    EXPECT_EQ(screen0[w * h], BG) << "nothing past the screen";
    TearDown();
    SetUp();
  }
}

TEST_F(MenuTest, ReducedViewDrawsItsBorder)
{
  Open(vornfix::MODE_COMMERCIAL);
  screens[1] = screen1.data();
  R_InitBuffer(SCREENWIDTH * 8 / 10, (SCREENHEIGHT - 32) * 8 / 10);
  R_FillBackScreen();   // ends the program if a border picture is missing
  const int x = viewwindowx, y = viewwindowy;
  EXPECT_NE(screen1[(y - 1) * SCREENWIDTH + x], BG);
  EXPECT_NE(screen1[0], BG);
}

void ExpectCredits()
{
  M_DrawBackground("MFLR8_4", screens[0]);
  V_DrawPatchTranslated(42, 9, 0, V_CachePatchName("QELTEXT", PU_CACHE), colrngs[CR_GOLD]);
  M_DrawScreenItems(cred_settings);
  V_DrawPatch(298, 170, 0, V_CachePatchName("M_SKULL1", PU_CACHE));
}

TEST_F(MenuTest, ReadThisPageIsTheCreditScreen)
{
  for (int res = 0; res < 2; res++) {
    Open();
    hires = res;
    V_Init();
    screens[0] = screen0.data();
    Keys({ESC, 'r', ENTER});
    ClearScreen();
    M_Drawer();
    EXPECT_TRUE(inhelpscreens);
    std::vector<byte> got = Screen();
    ClearScreen();
    ExpectCredits();
    EXPECT_EQ(got, Screen()) << "hires " << res;
    TearDown();
    SetUp();
  }
}

// Which full-screen page the menus show: the picture whose colour the
// screen's corner has, or "credits" for the credit screen's tiled flat.
std::string PageShown()
{
  memset(screens[0], BG, MAX_SCREENWIDTH * MAX_SCREENHEIGHT);
  M_Drawer();
  if (!inhelpscreens)
    return "menu";
  const byte corner = screens[0][0];
  M_DrawBackground(gamemode == shareware ? "CEIL5_1" : "MFLR8_4", screens[0]);
  if (screens[0][0] == corner)
    return "credits";
  for (const char *name : {"HELP1", "HELP2", "CREDIT", "HELP01", "HELP02"}) {
    int lump = W_CheckNumForName(name);
    if (lump < 0)
      continue;
    memset(screens[0], BG, MAX_SCREENWIDTH * MAX_SCREENHEIGHT);
    V_DrawPatch(0, 0, 0, V_CachePatchNum(lump, PU_CACHE));
    if (screens[0][0] == corner)
      return name;
  }
  return "?";
}

TEST_F(MenuTest, ReadThisAndExtendedHelpPages)
{
  vornfix::Wad pages;
  pages.add("HELP01", vornfix::make_picture(vornfix::solid_picture(320, 200, 201)));
  pages.add("HELP02", vornfix::make_picture(vornfix::solid_picture(320, 200, 202)));
  pages.add("HELP04", vornfix::make_picture(vornfix::solid_picture(320, 200, 204)));   // after a gap: not counted
  const std::vector<int> read = {ESC, 'r', ENTER};
  auto with = [&](std::vector<int> more) {
    std::vector<int> k = read;
    k.insert(k.end(), more.begin(), more.end());
    return k;
  };
  struct Case {
    const char *what;
    vornfix::IwadMode mode;
    bool extended;
    std::vector<int> keys;
    const char *page;
  } cases[] = {
    {"first page: credits",            vornfix::MODE_RETAIL,    true,  with({}),                            "credits"},
    {"second page",                    vornfix::MODE_RETAIL,    true,  with({ENTER}),                       "CREDIT"},
    {"then the extended pages",        vornfix::MODE_RETAIL,    true,  with({ENTER, ENTER}),                "HELP01"},
    {"second extended page",           vornfix::MODE_RETAIL,    true,  with({ENTER, ENTER, ENTER}),         "HELP02"},
    {"past the last: main menu",       vornfix::MODE_RETAIL,    true,  with({ENTER, ENTER, ENTER, ENTER}),  "menu"},
    {"backspace: one page back",       vornfix::MODE_RETAIL,    true,  with({ENTER, ENTER, ENTER, BACK}),   "HELP01"},
    {"backspace off the first: page 2", vornfix::MODE_RETAIL,   true,  with({ENTER, ENTER, ENTER, BACK, BACK}), "CREDIT"},
    {"and forward again from 1",       vornfix::MODE_RETAIL,    true,  with({ENTER, ENTER, BACK, ENTER}),   "HELP01"},
    {"without pages: main menu",       vornfix::MODE_RETAIL,    false, with({ENTER, ENTER}),                "menu"},
    {"shareware: the help page first", vornfix::MODE_SHAREWARE, false, with({}),                            "HELP2"},
    {"shareware: then credits",        vornfix::MODE_SHAREWARE, false, with({ENTER}),                       "credits"},
  };
  for (const Case &c : cases) {
    Open(c.mode, {}, c.extended ? pages : vornfix::Wad());
    Keys(c.keys);
    EXPECT_TRUE(menuactive) << c.what;
    EXPECT_EQ(PageShown(), c.page) << c.what;
    TearDown();
    SetUp();
  }
}

TEST_F(MenuTest, JoystickStepsAfterItsWait)
{
  Open();
  Key(ESC);
  struct Step {
    int wait;             // tics since the last event
    int buttons, x, y;
    boolean taken;
    const char *menu;
    int item;
  } steps[] = {
    {10, 0, 0, 1,  true,  "M_NGAME", 1},   // down
    {3,  0, 0, 1,  false, "M_NGAME", 1},   // within the 5 tics after a step
    {3,  0, 0, 1,  true,  "M_NGAME", 2},
    {6,  0, 0, -1, true,  "M_NGAME", 1},   // up
    {6,  1, 0, 0,  true,  "M_GENERL", 0},  // button 1: enter (options)
    {6,  2, 0, 0,  true,  "M_NGAME", 1},   // button 2: back
    {6,  4, 0, 0,  false, "M_NGAME", 1},   // button 3 means nothing here
  };
  for (const Step &s : steps) {
    menu_now += s.wait;
    event_t ev = {ev_joystick, s.buttons, s.x, s.y};
    EXPECT_EQ(M_Responder(&ev), s.taken) << s.wait << " " << s.buttons;
    EXPECT_EQ(MenuName(), s.menu);
    EXPECT_EQ(itemOn, s.item);
  }
}

// ---------------------------------------------------------------------------
// Quit through the menus

std::string ConfigValue(const std::string &path, const std::string &name)
{
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line))
    if (line.compare(0, name.size() + 1, name + " ") == 0) {
      size_t v = line.find_first_not_of(' ', name.size());
      return v == std::string::npos ? "" : line.substr(v);
    }
  return "";
}

TEST_F(MenuTest, QuitThroughTheMenuWritesTheConfiguration)
{
  Open();
  const std::string cfg = dir + "/menu.cfg";
  EXPECT_EXIT(
      {
        defaults_loaded = 1;
        I_AtExit(I_Quit);
        Keys({ESC, 'o', ENTER});          // options
        Keys({'m', ENTER});               // messages off
        Keys({'s', LEFT, LEFT});          // screen size 10 -> 8
        Keys({'s', ENTER, RIGHT, RIGHT, RIGHT});   // effects 8 -> 11
        Keys({BACK, 'm', 'm', ENTER, LEFT});       // horizontal sensitivity 5 -> 4
        Keys({ESC});
        Keys({ESC, 'q', ENTER});          // quit from the main menu
        Key('n');                         // not yet
        Keys({KEYD_F10, 'y'});
        abort();
      },
      testing::ExitedWithCode(0), "");
  EXPECT_EQ(ConfigValue(cfg, "show_messages"), "0");
  EXPECT_EQ(ConfigValue(cfg, "screenblocks"), "8");
  EXPECT_EQ(ConfigValue(cfg, "sfx_volume"), "11");
  EXPECT_EQ(ConfigValue(cfg, "mouse_sensitivity_horiz"), "4");
  EXPECT_EQ(ConfigValue(cfg, "music_volume"), "8");
}

}  // namespace
