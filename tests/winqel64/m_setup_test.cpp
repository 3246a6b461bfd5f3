// Tests of the setup screens: selecting and changing items, key and weapon
// swaps, numbers, texts, the colour box, the reset question, warnings, the
// binding of items to the configuration and the drawing of the pages.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <d_main.h>
#include <d_player.h>
#include <vornkeys.h>
#include <vornstat.h>
#include <am_map.h>
#include <g_game.h>
#include <hu_stuff.h>
#include <s_sound.h>
#include <st_stuff.h>
#include <i_system.h>
#include <i_video.h>
#include <r_data.h>
#include "level_load.h"
#include <m_defaults.h>
#include <m_menu.h>
#include <m_misc.h>
#include <m_setup.h>
#include <v_video.h>
#include "vornfix.h"
#include <w_wad.h>
#include <z_zone.h>
#include "config_fixture.h"

namespace {

const byte BG = 0xEE;

// ---------------------------------------------------------------------------
// The item tables are static data that the screens change while they run
// (cursor and editing bits); their flags as built are kept here before any
// test runs, so that every test starts from them.

std::vector<setup_menu_t *> all_pages()
{
  std::vector<setup_menu_t *> pages;
  for (setup_menu_t ***screen = setup_screens; *screen; screen++)
    for (setup_menu_t **page = *screen; *page; page++)
      pages.push_back(*page);
  pages.push_back(helpstrings);
  pages.push_back(cred_settings);
  return pages;
}

std::vector<uint32_t> table_flags()
{
  std::vector<uint32_t> flags;
  for (setup_menu_t *page : all_pages())
    for (setup_menu_t *q = page;; q++) {
      flags.push_back(q->m_flags);
      if (q->m_flags & SM_END)
        break;
    }
  return flags;
}

const std::vector<uint32_t> pristine_flags = table_flags();

void restore_table_flags()
{
  size_t i = 0;
  for (setup_menu_t *page : all_pages())
    for (setup_menu_t *q = page;; q++) {
      q->m_flags = pristine_flags[i++];
      if (q->m_flags & SM_END)
        break;
    }
}

void (*const openers[])(int) = {
  nullptr, M_KeyBindings, M_Weapons, M_StatusBar, M_Automap, M_Enemy,
  M_Messages, M_ChatStrings, M_GeneralSetup, M_CompatSetup,
};

// The colour of the fixture's font: every glyph is one solid colour.
int font_colour()
{
  const byte *base = (const byte *)hu_font[0];
  int32_t ofs;
  memcpy(&ofs, base + 8, 4);
  return base[ofs + 3];
}

// The configuration of the fixture IWAD in a file of its own, the small
// font and colour ranges loaded, a screen to draw on; every setup screen
// closed, no demo and no network game.
class SetupTest : public testing::Test {
protected:
  std::vector<byte> screen0;
  std::string dir, cfg;
  int fc = 0;

  void SetUp() override { Start(0); }

  void Start(int resolution)
  {
    char tmpl[] = "/tmp/m_setup_testXXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
    cfg = dir + "/setup.cfg";
    levelload::set_args({});

    Z_Init();
    vornfix::IwadOptions opt;
    opt.sprites = false;
    opt.sounds = false;
    opt.maps = false;
    // the parameterised tests' names hold '/': the file is named apart
    std::string wad = dir + "/fixture.wad";
    vornfix::minimal_iwad(opt).write(wad);
    char *files[] = {wad.data(), nullptr};
    W_InitMultipleFiles(files);
    unlink(wad.c_str());
    hires = resolution;
    V_Init();
    screen0.assign(MAX_SCREENWIDTH * MAX_SCREENHEIGHT, BG);
    screens[0] = screen0.data();
    V_InitColorTranslation();
    HU_Init();
    fc = font_colour();

    UnlinkTable();
    defaultfile = Z_Strdup(cfg.c_str(), PU_STATIC, nullptr);
    testing::internal::CaptureStdout();
    M_LoadDefaults();
    testing::internal::GetCapturedStdout();
    restore_table_flags();
    M_InitDefaults();

    memset(players, 0, sizeof players);
    consoleplayer = 0;
    playeringame[0] = true;
    gamemode = commercial;
    gamemission = vorn2;
    gameepisode = gamemap = 1;
    netgame = demoplayback = demorecording = false;
    whichSkull = 0;
    setup_active = setup_select = setup_gather = default_verify = colorbox_active = false;
    print_warning_about_changes = warning_about_changes = 0;
    current_setup_menu = nullptr;
    set_menu_itemon = 0;
    key_escape = KEYD_ESCAPE;
    key_help = KEYD_F1;
  }

  void TearDown() override { Stop(); }

  void Stop()
  {
    HU_Stop();
    UnlinkTable();
    restore_table_flags();
    current_setup_menu = nullptr;
    setup_active = setup_select = setup_gather = default_verify = colorbox_active = false;
    for (int i = 0; i < NUMSCREENS; i++)
      screens[i] = nullptr;
    memset(hu_font, 0, sizeof hu_font);
    memset(hu_font2, 0, sizeof hu_font2);
    memset(hu_fontk, 0, sizeof hu_fontk);
    memset(hu_msgbg, 0, sizeof hu_msgbg);
    V_ForgetCheckedPatches();
    Z_FreeTags(PU_STATIC, PU_MAX - 1);
    Z_Close();
    hires = 0;
    netgame = demoplayback = demorecording = false;
    std::string cmd = "rm -rf '" + dir + "'";
    ASSERT_EQ(system(cmd.c_str()), 0);
  }

  // The strings of the table lived in a heap that is gone, and no row may
  // point at an item once this test is over.
  static void UnlinkTable() { ConfigTableTest::ResetTable(); }

  static default_t *row(const char *name)
  {
    default_t *dp = M_LookupDefault(name);
    EXPECT_NE(dp, nullptr) << name;
    return dp;
  }

  // Opens screen s and puts the cursor on the item labelled `label`.
  static setup_menu_t *Select(int s, const char *label)
  {
    openers[s](0);
    EXPECT_TRUE(setup_active);
    current_setup_menu[set_menu_itemon].m_flags &= ~SM_CURSOR;
    int pageno = 0;
    for (setup_menu_t **page = setup_screens[s - 1]; *page; page++, pageno++)
      for (int i = 0; !((*page)[i].m_flags & SM_END); i++)
        if ((*page)[i].m_text && !strcmp((*page)[i].m_text, label)) {
          current_setup_menu = *page;
          mult_screens_index = pageno;
          set_menu_itemon = i;
          (*page)[i].m_flags |= SM_CURSOR;
          return &(*page)[i];
        }
    ADD_FAILURE() << "no item " << label << " on screen " << s;
    return nullptr;
  }

  static boolean Press(int ch, boolean shift = false)
  {
    event_t ev = {ev_keydown, ch, 0, 0};
    return M_SetupResponder(&ev, ch, shift);
  }

  static void Type(const char *keys)
  {
    for (const char *k = keys; *k; k++)
      Press((unsigned char)*k);
  }

  static boolean Button(evtype_t type, int bits, int ch)
  {
    event_t ev = {type, bits, 0, 0};
    return M_SetupResponder(&ev, ch, false);
  }

  // Logical pixel (x, y) of screen 0; in high resolution all four pixels
  // of its block must agree.
  int Pixel(int x, int y)
  {
    int s = V_ScreenWidth() / SCREENWIDTH == 2 ? 1 : 0;
    int pitch = V_ScreenWidth();
    int p = screen0[(y << s) * pitch + (x << s)];
    if (s) {
      int q = screen0[(y << s) * pitch + (x << s) + 1];
      int r = screen0[((y << s) + 1) * pitch + (x << s)];
      int t = screen0[((y << s) + 1) * pitch + (x << s) + 1];
      if (q != p || r != p || t != p)
        return -1;
    }
    return p;
  }

  // True when the rectangle is all of one colour.
  bool Filled(int x, int y, int w, int h, int colour)
  {
    for (int j = y; j < y + h; j++)
      for (int i = x; i < x + w; i++)
        if (Pixel(i, j) != colour)
          return false;
    return true;
  }

  // Colour of font text drawn in colour range cr.
  int Ink(int cr) { return cr == CR_RED ? fc : colrngs[cr][fc]; }

  void Clear() { std::fill(screen0.begin(), screen0.end(), BG); }
};

// ---------------------------------------------------------------------------
// Binding to the configuration

TEST_F(SetupTest, EveryValueItemIsBoundToItsRowAndBack)
{
  int bound = 0;
  for (setup_menu_t ***screen = setup_screens; *screen; screen++)
    for (setup_menu_t **page = *screen; *page; page++)
      for (setup_menu_t *q = *page; !(q->m_flags & SM_END); q++) {
        if (!(q->m_flags & SM_VALUEKINDS))
          continue;
        default_t *dp = q->var.def;
        ASSERT_TRUE(dp >= defaults && dp < defaults + NUMDEFAULTS) << q->m_text;
        EXPECT_EQ(dp->setup_menu, q) << q->m_text;
        bound++;
      }
  // 13 weapons, 12 status, 16 + 13 automap, 10 enemies, 10 messages,
  // 10 chat, 13 + 8 general, 10 + 10 compatibility
  EXPECT_EQ(bound, 13 + 12 + 29 + 10 + 10 + 10 + 21 + 20);
}

// Each row of a screen must be found by the reset of that screen; only the
// rows no screen shows are left out.
TEST_F(SetupTest, EveryRowOfAScreenHasAnItemOnThatScreen)
{
  for (default_t *dp = defaults; dp->name; dp++) {
    if (dp->setupscreen == ss_none || !strcmp(dp->name, "message_list") ||
        !strcmp(dp->name, "leds_always_off"))
      continue;
    bool found = false;
    for (setup_menu_t **page = setup_screens[dp->setupscreen - 1]; *page; page++)
      for (setup_menu_t *q = *page; !(q->m_flags & SM_END); q++) {
        if (q->m_flags & SM_VALUEKINDS)
          found |= q->var.def == dp;
        else if (q->m_flags & SM_KEY)
          found |= q->var.m_key == dp->location.i || q->m_mouse == dp->location.i ||
                   q->m_joy == dp->location.i;
      }
    EXPECT_TRUE(found) << dp->name;
  }
}

// A program's table naming a setting its configuration lacks ends the
// start with the name.
TEST_F(SetupTest, AnItemWithoutItsSettingIsFatal)
{
  setup_menu_t *p = Select(ss_stat, "HEALTH LOW/OK");
  default_t *dp = p->var.def;
  p->var.name = "health_purple";
  EXPECT_EXIT(M_InitDefaults(), testing::ExitedWithCode(255),
              "Could not find config variable \"health_purple\"");
  p->var.name = "health_red";
  M_InitDefaults();
  EXPECT_EQ(p->var.def, dp);
  EXPECT_EQ(dp->setup_menu, p);
}

TEST_F(SetupTest, KeyItemsEditKeyVariablesAndFixedKeysAreNoRows)
{
  for (setup_menu_t **page = setup_screens[ss_keys - 1]; *page; page++)
    for (setup_menu_t *q = *page; !(q->m_flags & SM_END); q++) {
      if (!(q->m_flags & (SM_KEY | SM_FIXEDKEY)))
        continue;
      bool is_row = false;
      for (default_t *dp = defaults; dp->name; dp++)
        is_row |= dp->location.i == q->var.m_key;
      bool fixed = q->var.m_key == &key_escape || q->var.m_key == &key_help;
      EXPECT_EQ(is_row, !fixed) << q->m_text;
      EXPECT_EQ((q->m_flags & SM_FIXEDKEY) != 0, fixed) << q->m_text;
    }
}

// ---------------------------------------------------------------------------
// Key names

TEST_F(SetupTest, KeyNames)
{
  struct { int code; const char *name; } cases[] = {
    {'a', "a"}, {'1', "1"}, {'=', "+"}, {',', "<"}, {'.', ">"}, {'~', "~"}, {'!', "!"},
    {9, "TAB"}, {13, "ENTR"}, {27, "ESC"}, {32, "SPAC"}, {127, "BACK"}, {157, "CTRL"},
    {172, "LARR"}, {173, "UARR"}, {174, "RARR"}, {175, "DARR"}, {182, "SHFT"}, {184, "ALT"},
    {186, "CAPS"}, {187, "F1"}, {191, "F5"}, {196, "F10"}, {198, "SCRL"}, {199, "HOME"},
    {201, "PGUP"}, {207, "END"}, {209, "PGDN"}, {210, "INST"}, {215, "F11"}, {216, "F12"},
    {255, "PAUS"},
    // codes without a name, mouse and joystick codes, beyond the key range
    {0, "JUNK"}, {1, "JUNK"}, {197, "JUNK"}, {211, "JUNK"}, {254, "JUNK"}, {256, "JUNK"},
    {300, "JUNK"}, {-1, "JUNK"}, {0x7fffffff, "JUNK"}, {-0x7fffffff, "JUNK"},
  };
  for (const auto &c : cases) {
    memset(menu_buffer, 'x', sizeof menu_buffer);
    int n = M_GetKeyString(c.code, 0);
    EXPECT_STREQ(menu_buffer, c.name) << c.code;
    EXPECT_EQ(n, (int)strlen(c.name)) << c.code;
  }
}

TEST_F(SetupTest, EveryCodeHasANameThatFitsTheBuffer)
{
  for (int code = -300; code < 1200; code++) {
    int n = M_GetKeyString(code, 0);
    ASSERT_GT(n, 0) << code;
    ASSERT_EQ((size_t)n, strlen(menu_buffer)) << code;
    if (code > 32 && code < 127) {
      ASSERT_EQ(n, 1) << code;
    }
    else if (code < 0 || code > 255) {
      ASSERT_STREQ(menu_buffer, "JUNK") << code;
    }
  }
  // names are appended at the position; the buffer is never overrun
  int n = M_GetKeyString(13, 0);
  n = M_GetKeyString('/', n);
  EXPECT_STREQ(menu_buffer, "ENTR/");
  EXPECT_EQ(n, 5);
  n = M_GetKeyString(13, 61);
  EXPECT_EQ(n, 63);
  EXPECT_EQ(menu_buffer[63], 0);
}

// ---------------------------------------------------------------------------
// Key bindings

struct KeyCase {
  const char *what;
  const char *label;            // item on the key-binding screen
  int        *preset;           // a binding changed before, or null...
  int         preset_value;     // ...to this
  evtype_t    type;
  int         data;             // key code, or button bits
  int        *var;              // the binding the item edits
  int         expected;         // its value after the change
  int        *other;            // another binding that must hold...
  int         other_expected;   // ...this value
  bool        still_selected;   // the item waits for another key
};

TEST_F(SetupTest, KeyBindings)
{
  const KeyCase cases[] = {
    {"swap within the play keys",     "TURN RIGHT", nullptr,          0,          ev_keydown,  KEYD_LEFTARROW, &key_right,       KEYD_LEFTARROW, &key_left,            KEYD_RIGHTARROW, false},
    {"swap across pages",             "FIRE",       nullptr,          0,          ev_keydown,  ' ',            &key_fire,        ' ',            &key_use,             KEYD_RCTRL,      false},
    // with the default menu keys Escape ends the change before it could bind
    {"Escape is fixed",               "FORWARD",    &key_menu_escape, KEYD_F12,   ev_keydown,  KEYD_ESCAPE,    &key_up,          KEYD_UPARROW,   &key_escape,          KEYD_ESCAPE,     true},
    {"F1 is fixed",                   "PISTOL",     nullptr,          0,          ev_keydown,  KEYD_F1,        &key_weapon2,     '2',            &key_help,            KEYD_F1,         true},
    {"menu key free for play",        "USE",        &key_menu_enter,  'k',        ev_keydown,  'k',            &key_use,         'k',            &key_menu_enter,      'k',             false},
    {"automap keys swap apart",       "FOLLOW",     nullptr,          0,          ev_keydown,  'g',            &key_map_follow,  'g',            &key_map_grid,        'f',             false},
    {"play key left by automap",      "FOLLOW",     nullptr,          0,          ev_keydown,  'g',            &key_map_follow,  'g',            &destination_keys[0], 'g',             false},
    {"menu keys swap",                "EXIT",       nullptr,          0,          ev_keydown,  KEYD_ENTER,     &key_menu_escape, KEYD_ENTER,     &key_menu_enter,      KEYD_ESCAPE,     false},
    {"code beyond the key range",     "BACKWARD",   nullptr,          0,          ev_keydown,  300,            &key_down,        KEYD_DOWNARROW, nullptr,              0,               true},
    {"mouse button swaps",            "FIRE",       nullptr,          0,          ev_mouse,    2,              &mouseb_fire,     1,              &mouseb_strafe,       0,               false},
    {"first button of several",       "STRAFE",     nullptr,          0,          ev_mouse,    4 | 1,          &mouseb_strafe,   0,              &mouseb_fire,         1,               false},
    {"mouse on a key without one",    "BACKWARD",   nullptr,          0,          ev_mouse,    1,              &key_down,        KEYD_DOWNARROW, &mouseb_fire,         0,               true},
    {"mouse motion binds nothing",    "FIRE",       nullptr,          0,          ev_mouse,    0,              &mouseb_fire,     0,              nullptr,              0,               true},
    {"joystick button swaps",         "RUN",        nullptr,          0,          ev_joystick, 8,              &joyb_speed,      3,              &joyb_use,            2,               false},
    {"joystick on a key without one", "FORWARD",    nullptr,          0,          ev_joystick, 1,              &key_up,          KEYD_UPARROW,   nullptr,              0,               true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    Stop();
    Start(0);
    if (c.preset)
      *c.preset = c.preset_value;
    setup_menu_t *p = Select(ss_keys, c.label);
    int enter = key_menu_enter;
    ASSERT_TRUE(Press(enter));
    ASSERT_TRUE(setup_select);
    int ch = c.type == ev_keydown ? c.data : (c.data & 1) ? enter : 0;
    EXPECT_TRUE(Button(c.type, c.data, ch));
    EXPECT_EQ(*c.var, c.expected);
    if (c.other) {
      EXPECT_EQ(*c.other, c.other_expected);
    }
    EXPECT_EQ(setup_select, c.still_selected);
    EXPECT_EQ((p->m_flags & SM_EDITING) != 0, c.still_selected);
  }
}

TEST_F(SetupTest, EscapeWhileBindingKeepsTheKey)
{
  setup_menu_t *p = Select(ss_keys, "TURN LEFT");
  Press(KEYD_ENTER);
  EXPECT_TRUE(Press(KEYD_ESCAPE));
  EXPECT_EQ(key_left, KEYD_LEFTARROW);
  EXPECT_FALSE(setup_select);
  EXPECT_EQ(p->m_flags & (SM_EDITING | SM_CURSOR), (uint32_t)SM_CURSOR);
}

// ---------------------------------------------------------------------------
// Numbers, toggles, weapons, text colours, palette colours

TEST_F(SetupTest, NumberEntry)
{
  struct { const char *typed; int expected; bool range_warning; } cases[] = {
    {"150",    150, false},
    {"0",      0,   false},
    {"200",    200, false},
    {"abc",    25,  false},   // letters are not gathered: nothing typed
    {"",       25,  false},   // Enter alone keeps the value
    {"-5",     25,  true},    // below the minimum 0
    {"201",    25,  true},    // above the maximum 200
    {"123456", 25,  true},    // five characters gathered: 12345
    {"1\x7f" "7", 7, false},  // Backspace takes the 1 back
    {"-",      25,  false},   // no number in it
    {"5-3",    25,  false},
    {"0042",   42,  false},   // read as decimal
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.typed);
    Stop();
    Start(0);
    Select(ss_stat, "HEALTH LOW/OK");
    Press(KEYD_ENTER);
    ASSERT_TRUE(setup_gather);
    Type(c.typed);
    Press(KEYD_ENTER);
    EXPECT_EQ(health_red, c.expected);
    EXPECT_FALSE(setup_gather);
    EXPECT_FALSE(setup_select);
    EXPECT_EQ(print_warning_about_changes > 0, c.range_warning);
    if (c.range_warning) {
      EXPECT_EQ(warning_about_changes, SM_WARNRANGE);
    }
  }
}

TEST_F(SetupTest, ValuesOutOfRangeAreNeverStored)
{
  // A value out of its row's range read from elsewhere is not carried on:
  // a toggle of 5 becomes 0 and a palette colour of 300 opens the box at 0.
  Select(ss_weap, "ENABLE BOBBING");
  default_player_bobbing = 5;
  Press(KEYD_ENTER);
  Press(KEYD_ENTER);
  EXPECT_EQ(default_player_bobbing, 0);

  Select(ss_auto, "background");
  mapcolor_back = 300;
  Press(KEYD_ENTER);
  EXPECT_EQ(color_palette_x, 0);
  EXPECT_EQ(color_palette_y, 0);
  Press(KEYD_ENTER);
  EXPECT_EQ(mapcolor_back, 0);
}

TEST_F(SetupTest, ToggleFlipsOnTheSecondEnterOnly)
{
  Select(ss_stat, "USE RED NUMBERS");
  ASSERT_EQ(sts_always_red, 1);
  Press(KEYD_ENTER);
  Press('x');                      // any other key ends the change
  EXPECT_EQ(sts_always_red, 1);
  EXPECT_FALSE(setup_select);
  Press(KEYD_ENTER);
  Press(KEYD_ENTER);
  EXPECT_EQ(sts_always_red, 0);
}

TEST_F(SetupTest, WeaponChoicesSwap)
{
  // defaults: 6 9 4 3 2 8 5 7 1
  Select(ss_weap, "1ST CHOICE WEAPON");
  Press(KEYD_ENTER);
  EXPECT_TRUE(Press('0'));         // not a weapon: still waiting
  EXPECT_TRUE(setup_select);
  Press('9');
  EXPECT_FALSE(setup_select);
  EXPECT_EQ(weapon_preferences[0][0], 9);
  EXPECT_EQ(weapon_preferences[0][1], 6);
  Press(KEYD_ENTER);
  Press(KEYD_ENTER);               // Enter ends without a change
  EXPECT_EQ(weapon_preferences[0][0], 9);
  EXPECT_FALSE(setup_select);
}

TEST_F(SetupTest, TextColourTakesADigit)
{
  Select(ss_mess, "Message Color During Play");
  Press(KEYD_ENTER);
  EXPECT_TRUE(Press('x'));
  EXPECT_TRUE(setup_select);
  Press('3');
  EXPECT_EQ(hudcolor_mesg, 3);
  EXPECT_FALSE(setup_select);
}

TEST_F(SetupTest, ColourBox)
{
  // 247 = row 15, column 7
  Select(ss_auto, "background");
  Press(KEYD_ENTER);
  EXPECT_TRUE(colorbox_active);
  EXPECT_EQ(color_palette_x, 7);
  EXPECT_EQ(color_palette_y, 15);
  struct { int key, x, y; } steps[] = {
    {KEYD_DOWNARROW, 7, 0},   // wraps below the last row
    {KEYD_RIGHTARROW, 8, 0},
    {KEYD_UPARROW, 8, 15},
    {KEYD_LEFTARROW, 7, 15},
    {KEYD_UPARROW, 7, 14},
  };
  for (const auto &s : steps) {
    EXPECT_TRUE(Press(s.key));
    EXPECT_EQ(color_palette_x, s.x);
    EXPECT_EQ(color_palette_y, s.y);
  }
  Press(KEYD_ENTER);
  EXPECT_EQ(mapcolor_back, 14 * 16 + 7);
  EXPECT_FALSE(colorbox_active);
  EXPECT_FALSE(setup_select);
}

// ---------------------------------------------------------------------------
// Warnings and the running game

TEST_F(SetupTest, ChangesReachTheGameOnlyWhenAllowed)
{
  struct { const char *what; boolean demo, recording, net; bool live; } cases[] = {
    {"single player",  false, false, false, true},
    {"demo playback",  true,  false, false, false},
    {"demo recording", false, true,  false, false},
    {"network game",   false, false, true,  false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    Stop();
    Start(0);
    weapon_recoil = 0;
    Select(ss_weap, "ENABLE RECOIL");
    demoplayback = c.demo;
    demorecording = c.recording;
    netgame = c.net;
    EXPECT_EQ(allow_changes(), c.live);
    Press(KEYD_ENTER);
    Press(KEYD_ENTER);
    EXPECT_EQ(default_weapon_recoil, 1);
    EXPECT_EQ(weapon_recoil, c.live ? 1 : 0);
    EXPECT_EQ(print_warning_about_changes > 0, !c.live);
    if (!c.live) {
      EXPECT_EQ(warning_about_changes, SM_WARNLEVEL);
    }
    // the warning shows until the next selection ends
    Press(KEYD_DOWNARROW);
    EXPECT_EQ(print_warning_about_changes, 0);
  }
}

TEST_F(SetupTest, ItemsThatWaitWarnWhateverTheGame)
{
  struct { int screen; const char *label; const char *typed; int *var; int expected; int warning; } cases[] = {
    {ss_enem,    "Number Of Single-Player Helper Dogs", "2",  &default_dogs, 2,  SM_WARNLEVEL},
    {ss_general, "Number of Sound Channels",            "16", &numChannels,  16, SM_WARNRESTART},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.label);
    int live = dogs;
    Select(c.screen, c.label);
    Press(KEYD_ENTER);
    Type(c.typed);
    Press(KEYD_ENTER);
    EXPECT_EQ(*c.var, c.expected);
    EXPECT_EQ(warning_about_changes, c.warning);
    EXPECT_EQ(print_warning_about_changes, 1);
    EXPECT_EQ(dogs, live);
  }
}

// ---------------------------------------------------------------------------
// The reset question

TEST_F(SetupTest, ResetQuestionTakesOnlyYesOrNo)
{
  Select(ss_stat, "HEALTH LOW/OK");
  Press(KEYD_ENTER);
  Type("150");
  Press(KEYD_ENTER);
  sts_always_red = 0;
  ASSERT_EQ(health_red, 150);

  // the reset button is the last selectable item: up from the first
  Select(ss_stat, "USE RED NUMBERS");
  Press(KEYD_UPARROW);
  ASSERT_TRUE(current_setup_menu[set_menu_itemon].m_flags & SM_RESET);
  Press(KEYD_ENTER);
  ASSERT_TRUE(default_verify);
  for (int key : {(int)'x', KEYD_ESCAPE, KEYD_ENTER, (int)' ', KEYD_BACKSPACE, (int)'q', 0, 300}) {
    EXPECT_TRUE(Press(key)) << key;
    EXPECT_TRUE(default_verify) << key;
  }
  Press('N');
  EXPECT_FALSE(default_verify);
  EXPECT_EQ(health_red, 150);

  Press(KEYD_ENTER);
  Press('y');
  EXPECT_FALSE(default_verify);
  EXPECT_FALSE(setup_select);
  EXPECT_EQ(health_red, 25);
  EXPECT_EQ(sts_always_red, 1);
}

TEST_F(SetupTest, ResetOfKeysPutsEveryBindingBack)
{
  key_right = 'r';
  key_map_grid = 'z';
  mouseb_fire = 2;
  joyb_use = 0;
  Select(ss_keys, "FORWARD");
  Press(KEYD_UPARROW);   // past the heading, wraps to the reset button
  ASSERT_TRUE(current_setup_menu[set_menu_itemon].m_flags & SM_RESET);
  Press(KEYD_ENTER);
  Press('Y');
  EXPECT_EQ(key_right, KEYD_RIGHTARROW);
  EXPECT_EQ(key_map_grid, 'g');
  EXPECT_EQ(mouseb_fire, 0);
  EXPECT_EQ(joyb_use, 3);
}

// Texts are zone blocks of their own: editing one, resetting it, editing it
// again and resetting again frees only blocks, never a built-in literal.
TEST_F(SetupTest, TextsResetAndEditedAgainStayInTheHeap)
{
  for (int round = 0; round < 3; round++) {
    Select(ss_chat, "1");
    Press(KEYD_ENTER);
    Type("GG");
    Press(KEYD_ENTER);
    EXPECT_STREQ(chat_macros[1], "GGm ready to kick butt!");
    Select(ss_chat, "0");
    Press(KEYD_DOWNARROW);   // the reset button follows the ten macros
    ASSERT_TRUE(current_setup_menu[set_menu_itemon].m_flags & SM_RESET);
    Press(KEYD_ENTER);
    Press('y');
    EXPECT_STREQ(chat_macros[1], "I'm ready to kick butt!");
    EXPECT_NE(chat_macros[1], row("chatmacro1")->defaultvalue.s);
    Z_CheckHeap();
  }
}

// ---------------------------------------------------------------------------
// Texts

TEST_F(SetupTest, TextEditing)
{
  struct { const char *what; std::vector<int> keys; bool shift; const char *text; int cursor; } cases[] = {
    {"overwrites from the start",  {'a', 'b'},                                     false, "abs", 2},
    {"appends at the end",         {KEYD_RIGHTARROW, KEYD_RIGHTARROW, KEYD_RIGHTARROW, '!'}, false, "Yes!", 4},
    {"deletes under the cursor",   {KEYD_RIGHTARROW, KEYD_BACKSPACE},              false, "Ys", 1},
    {"deletes the last at the end", {KEYD_RIGHTARROW, KEYD_RIGHTARROW, KEYD_RIGHTARROW, KEYD_BACKSPACE}, false, "Ye", 2},
    {"cursor stays in the text",   {KEYD_LEFTARROW, KEYD_RIGHTARROW, KEYD_RIGHTARROW, KEYD_RIGHTARROW, KEYD_RIGHTARROW, 'z'}, false, "Yesz", 4},
    {"right Shift shifts",         {'a', '1'},                                     true,  "A!s", 2},
    {"control codes are ignored",  {1, 200, 300, 'k'},                             false, "kes", 1},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    Stop();
    Start(0);
    Select(ss_chat, "9");   // "Yes"
    Press(KEYD_ENTER);
    for (int k : c.keys)
      EXPECT_TRUE(Press(k, c.shift));
    EXPECT_STREQ(chat_macros[9], c.text);
    EXPECT_EQ(chat_index, c.cursor);
    EXPECT_TRUE(setup_select);
    Press(KEYD_ENTER);
    EXPECT_FALSE(setup_select);
    EXPECT_STREQ(chat_macros[9], c.text);
  }
}

TEST_F(SetupTest, TextsStopAtWhatTheFileReadsBack)
{
  Select(ss_general, "WAD # 1");
  Press(KEYD_ENTER);
  for (int i = 0; i < 120; i++)
    Press('a');
  Press(KEYD_ENTER);
  EXPECT_EQ(strlen(wad_files[0]), 97u);
}

// A chat macro must fit the chat line: drawn while edited it is cut below
// 272 pixels. The fixture's glyphs are 7 wide and overlap by one, so n
// letters are 6n + 1 pixels: 45 letters fit.
TEST_F(SetupTest, ChatMacroIsCutTo272PixelsFileNameIsNot)
{
  std::string long_text(60, 'w');
  Z_Free(chat_macros[2]);
  chat_macros[2] = Z_Strdup(long_text.c_str(), PU_STATIC, nullptr);
  Z_Free(wad_files[0]);
  wad_files[0] = Z_Strdup(long_text.c_str(), PU_STATIC, nullptr);

  setup_menu_t *p = Select(ss_chat, "2");
  M_DrawSetting(p);
  EXPECT_EQ(strlen(chat_macros[2]), 60u);   // not while only selected
  Press(KEYD_ENTER);
  for (int i = 0; i < 59; i++)
    Press(KEYD_RIGHTARROW);
  EXPECT_EQ(chat_index, 59);
  M_DrawSetting(p);
  EXPECT_EQ(strlen(chat_macros[2]), 45u);
  EXPECT_EQ(M_GetPixelWidth(chat_macros[2]), 6 * 45 + 1);
  EXPECT_EQ(chat_index, 45);

  p = Select(ss_general, "WAD # 1");
  M_DrawSetting(p);
  Press(KEYD_ENTER);
  for (int i = 0; i < 60; i++)
    Press(KEYD_RIGHTARROW);
  M_DrawSetting(p);
  Press(KEYD_ENTER);
  EXPECT_STREQ(wad_files[0], long_text.c_str());
}

// ---------------------------------------------------------------------------
// Moving about

TEST_F(SetupTest, CursorSkipsHeadingsAndWraps)
{
  // status page: heading, 3 toggles, heading, toggle, 8 numbers, reset
  Select(ss_stat, "USE RED NUMBERS");
  struct { int key; const char *label; } steps[] = {
    {KEYD_UPARROW, nullptr},                 // the reset button (no label)
    {KEYD_DOWNARROW, "USE RED NUMBERS"},     // past the heading at the top
    {KEYD_DOWNARROW, "GRAY %"},
    {KEYD_DOWNARROW, "SINGLE KEY DISPLAY"},
    {KEYD_DOWNARROW, "HIDE SECRETS"},        // past "HEADS-UP DISPLAY"
    {KEYD_UPARROW, "SINGLE KEY DISPLAY"},
  };
  for (const auto &s : steps) {
    EXPECT_TRUE(Press(s.key));
    setup_menu_t *q = &current_setup_menu[set_menu_itemon];
    if (s.label) {
      EXPECT_STREQ(q->m_text, s.label);
    } else {
      EXPECT_TRUE(q->m_flags & SM_RESET);
    }
    EXPECT_TRUE(q->m_flags & SM_CURSOR);
    int lit = 0;
    for (setup_menu_t *r = current_setup_menu; !(r->m_flags & SM_END); r++)
      lit += (r->m_flags & SM_CURSOR) != 0;
    EXPECT_EQ(lit, 1);
  }
}

TEST_F(SetupTest, PagesChangeWithLeftAndRight)
{
  M_KeyBindings(0);
  EXPECT_EQ(current_setup_menu, setup_screens[0][0]);
  EXPECT_STREQ(current_setup_menu[set_menu_itemon].m_text, "FORWARD");
  EXPECT_FALSE(Press(KEYD_LEFTARROW));     // no page before the first
  EXPECT_TRUE(Press(KEYD_RIGHTARROW));
  EXPECT_EQ(current_setup_menu, setup_screens[0][1]);
  EXPECT_EQ(mult_screens_index, 1);
  // the hidden fixed keys never take the cursor
  EXPECT_STREQ(current_setup_menu[set_menu_itemon].m_text, "SETUP");
  Press(KEYD_RIGHTARROW);
  Press(KEYD_RIGHTARROW);
  EXPECT_EQ(current_setup_menu, setup_screens[0][3]);
  EXPECT_FALSE(Press(KEYD_RIGHTARROW));    // no page after the last
  Press(KEYD_LEFTARROW);
  EXPECT_EQ(current_setup_menu, setup_screens[0][2]);
  EXPECT_EQ(mult_screens_index, 2);
}

TEST_F(SetupTest, LeavingTheScreen)
{
  M_Weapons(0);
  EXPECT_EQ(currentMenu, &WeaponDef);
  EXPECT_TRUE(set_weapon_active);
  setup_menu_t *p = &current_setup_menu[set_menu_itemon];
  EXPECT_TRUE(Press(KEYD_BACKSPACE));
  EXPECT_FALSE(setup_active);
  EXPECT_FALSE(set_weapon_active);
  EXPECT_EQ(currentMenu, &SetupDef);
  EXPECT_EQ(p->m_flags & (SM_CURSOR | SM_EDITING), 0u);

  M_GeneralSetup(0);
  EXPECT_TRUE(set_general_screen_active);
  EXPECT_TRUE(Press(KEYD_BACKSPACE));
  EXPECT_EQ(currentMenu, &OptionsDef);
  EXPECT_FALSE(set_general_screen_active);

  M_Messages(0);
  EXPECT_TRUE(Press(KEYD_ESCAPE));
  EXPECT_FALSE(setup_active);
  EXPECT_FALSE(set_mess_active);
  // keys nobody knows go on to the menu engine
  M_Messages(0);
  EXPECT_FALSE(Press('q'));
}

int menu_clock;
int MenuClock() { return menu_clock; }

// Through the menu engine: the setup menu opens the key bindings, a mouse
// button binds the forward key's button, Escape closes everything.
TEST_F(SetupTest, TheMenusHandTheirEventsToTheOpenScreen)
{
  general_translucency = 0;
  menu_clock = 100;
  I_GetTime = MenuClock;
  M_Init();
  M_StartControlPanel();
  M_SetupNextMenu(&SetupDef);
  struct { evtype_t type; int data1; } events[] = {
    {ev_keydown, 'k'},            // the "M_KEYBND" line
    {ev_keydown, KEYD_ENTER},     // opens the screen, cursor on FORWARD
    {ev_keydown, KEYD_ENTER},     // FORWARD waits for a key or button
    {ev_mouse,   1},              // button 0: the fire button's, which takes 2
  };
  for (const auto &e : events) {
    event_t ev = {e.type, e.data1, 0, 0};
    EXPECT_TRUE(M_Responder(&ev)) << e.data1;
    menu_clock += 20;
  }
  EXPECT_TRUE(set_keybnd_active);
  EXPECT_FALSE(setup_select);
  EXPECT_EQ(mouseb_forward, 0);
  EXPECT_EQ(mouseb_fire, 2);
  event_t esc = {ev_keydown, KEYD_ESCAPE, 0, 0};
  EXPECT_TRUE(M_Responder(&esc));
  EXPECT_FALSE(setup_active);
  EXPECT_FALSE(menuactive);
  I_GetTime = I_GetTime_Error;
}

// ---------------------------------------------------------------------------
// The configuration file

TEST_F(SetupTest, EditsReachTheConfigurationFile)
{
  Select(ss_stat, "HEALTH LOW/OK");
  Press(KEYD_ENTER);
  Type("150");
  Press(KEYD_ENTER);
  Select(ss_keys, "TURN RIGHT");
  Press(KEYD_ENTER);
  Press(KEYD_LEFTARROW);
  Select(ss_chat, "4");
  Press(KEYD_ENTER);
  Type("Heal");
  Press(KEYD_ENTER);
  std::string wad(97, 'd');
  Select(ss_general, "WAD #2");
  Press(KEYD_ENTER);
  Type(wad.c_str());
  Press(KEYD_ENTER);
  Select(ss_auto, "grid lines");
  Press(KEYD_ENTER);
  Press(KEYD_DOWNARROW);
  Press(KEYD_ENTER);
  int grid = mapcolor_grid;
  EXPECT_EQ(grid, 104 + 16);

  M_SaveDefaults();
  std::ifstream in(cfg);
  std::stringstream text;
  text << in.rdbuf();
  char line[160];
  snprintf(line, sizeof line, "%-25s %5i\n", "key_right", I_VornCode2ScanCode(KEYD_LEFTARROW));
  EXPECT_NE(text.str().find(line), std::string::npos) << line;
  snprintf(line, sizeof line, "%-25s %5i\n", "key_left", I_VornCode2ScanCode(KEYD_RIGHTARROW));
  EXPECT_NE(text.str().find(line), std::string::npos) << line;
  snprintf(line, sizeof line, "%-25s %5i\n", "health_red", 150);
  EXPECT_NE(text.str().find(line), std::string::npos) << line;
  snprintf(line, sizeof line, "%-25s \"%s\"\n", "chatmacro4", "Heal!");
  EXPECT_NE(text.str().find(line), std::string::npos) << line;

  // read back, every edit is there
  health_red = 0;
  key_right = key_left = 0;
  testing::internal::CaptureStdout();
  M_LoadDefaults();
  std::string printed = testing::internal::GetCapturedStdout();
  EXPECT_EQ(printed, "");
  EXPECT_EQ(health_red, 150);
  EXPECT_EQ(key_right, KEYD_LEFTARROW);
  EXPECT_EQ(key_left, KEYD_RIGHTARROW);
  EXPECT_STREQ(chat_macros[4], "Heal!");
  EXPECT_EQ(std::string(wad_files[1]), wad);
  EXPECT_EQ(mapcolor_grid, grid);
}

// ---------------------------------------------------------------------------
// Drawing, in both resolutions

class SetupDrawTest : public SetupTest, public testing::WithParamInterface<int> {
protected:
  void SetUp() override { Start(GetParam()); }
};

// The fixture's glyphs are 7 x 7 of one colour and overlap by one pixel:
// n glyphs cover 6n + 1 columns; a space advances 4.

TEST_P(SetupDrawTest, LabelsAndValuesByTheLayoutRules)
{
  setup_menu_t *p = Select(ss_stat, "HEALTH LOW/OK");
  Clear();
  M_DrawScreenItems(current_setup_menu);
  // "HEALTH LOW/OK": 12 glyphs and a space = 72 + 4 + 1 = 77 pixels,
  // ending 4 left of x = 203: from 122 on, orange under the cursor
  EXPECT_EQ(M_GetPixelWidth(p->m_text), 77);
  int x0 = 203 - 77 - 4;
  EXPECT_TRUE(Filled(x0, 95, 6 * 6 + 1, 7, Ink(CR_ORANGE)));
  EXPECT_EQ(Pixel(x0 - 1, 95), BG);
  EXPECT_EQ(Pixel(x0 + 37, 95), BG);   // the space after "HEALTH"
  // its value "25" at 203 in orange; the next "50" in green
  EXPECT_TRUE(Filled(203, 95, 13, 7, Ink(CR_ORANGE)));
  EXPECT_EQ(Pixel(203 + 13, 95), BG);
  EXPECT_TRUE(Filled(203, 103, 13, 7, Ink(CR_GREEN)));
  // a heading in gold: "STATUS BAR" = 9 glyphs + space = 59, ends at 199
  EXPECT_TRUE(Filled(203 - 59 - 4, 39, 6 * 6 + 1, 7, Ink(CR_GOLD)));
  // a toggle's label in red and its value "YES"
  EXPECT_TRUE(Filled(203, 47, 19, 7, Ink(CR_GREEN)));
  // the reset button at (301, 3)
  EXPECT_NE(Pixel(301, 3), BG);

  // while being changed: gray, and the gathered digits instead of the value
  Press(KEYD_ENTER);
  Type("7");
  Clear();
  M_DrawScreenItems(current_setup_menu);
  EXPECT_TRUE(Filled(x0, 95, 37, 7, Ink(CR_GRAY)));
  EXPECT_TRUE(Filled(203, 95, 7, 7, Ink(CR_GRAY)));
  EXPECT_EQ(Pixel(210, 95), BG);
}

TEST_P(SetupDrawTest, WarningsAndInstructions)
{
  struct { const char *what; int x, y, glyphs; } texts[] = {
    {"Value out of Range", 100, 176, 5},   // "Value"
  };
  Select(ss_stat, "HEALTH LOW/OK");
  Clear();
  M_DrawInstructions();
  // "Press Enter to Change" at (91, 20) in orange
  EXPECT_TRUE(Filled(91, 20, 6 * 5 + 1, 7, Ink(CR_ORANGE)));
  EXPECT_EQ(Pixel(90, 20), BG);

  Press(KEYD_ENTER);
  Clear();
  M_DrawInstructions();
  // "Enter value. Press ENTER when finished." at 37 in gray
  EXPECT_TRUE(Filled(37, 20, 6 * 5 + 1, 7, Ink(CR_GRAY)));

  Type("-5");
  Press(KEYD_ENTER);
  Clear();
  M_DrawScreenItems(current_setup_menu);
  for (const auto &t : texts)
    EXPECT_TRUE(Filled(t.x, t.y, 6 * t.glyphs + 1, 7, Ink(CR_RED))) << t.what;

  // a stored value that differs from the game's: three lines at x = 4
  Select(ss_weap, "ENABLE RECOIL");
  default_weapon_recoil = 1;
  weapon_recoil = 0;
  print_warning_about_changes = 0;
  Clear();
  M_DrawInstructions();
  for (int y : {176, 184, 192})
    EXPECT_TRUE(Filled(4, y, 6 * 7 + 1, 7, Ink(CR_RED))) << y;   // "Warning", "default", "However"
  demoplayback = true;
  Clear();
  M_DrawInstructions();
  EXPECT_TRUE(Filled(4, 176, 4, 7, BG));
}

TEST_P(SetupDrawTest, ResetQuestionBlinks)
{
  struct { int x, y, colour; } frame[] = {
    {66, 88, 91}, {252, 88, 105}, {67, 89, 98}, {251, 100, 98}, {150, 108, 91}, {68, 100, 105},
    {66, 110, 105}, {250, 95, 91}, {69, 91, 0}, {249, 107, 0}, {150, 100, 0},
  };
  whichSkull = 0;
  Clear();
  M_DrawDefVerify();
  for (const auto &f : frame)
    EXPECT_EQ(Pixel(f.x, f.y), f.colour) << f.x << "," << f.y;
  EXPECT_EQ(Pixel(74, 96), 0);
  whichSkull = 1;
  M_DrawDefVerify();
  // "Reset" in red at (74, 96)
  EXPECT_TRUE(Filled(74, 96, 6 * 5 + 1, 7, Ink(CR_RED)));
}

TEST_P(SetupDrawTest, ColourBoxAndPaletteCells)
{
  setup_menu_t *p = Select(ss_auto, "background");
  Press(KEYD_ENTER);
  Press(KEYD_DOWNARROW);   // row 0, column 7
  Clear();
  M_DrawColPal();
  int cx = 95 + 8 * 7, cy = 35;
  EXPECT_TRUE(Filled(cx, cy, 9, 1, 4));
  EXPECT_TRUE(Filled(cx, cy + 8, 9, 1, 4));
  EXPECT_TRUE(Filled(cx, cy, 1, 9, 4));
  EXPECT_TRUE(Filled(cx + 8, cy, 1, 9, 4));
  EXPECT_NE(Pixel(91, 31), BG);          // the picture of the colours
  EXPECT_NE(Pixel(cx + 4, cy + 4), 4);   // the inside of the cursor is the picture's

  Press(KEYD_ENTER);                     // 7
  Clear();
  M_DrawSetting(p);
  EXPECT_TRUE(Filled(250, 30, 9, 1, 0));
  EXPECT_TRUE(Filled(250, 30, 1, 9, 0));
  EXPECT_TRUE(Filled(251, 31, 7, 7, 7));
  // colour 0 shows the "no colour" picture
  mapcolor_back = 0;
  Clear();
  M_DrawSetting(p);
  EXPECT_TRUE(Filled(250, 30, 9, 1, 0));
  EXPECT_NE(Pixel(251, 31), 0);
}

TEST_P(SetupDrawTest, KeyValuesWithTheirButtons)
{
  struct { const char *label; int glyphs; int spaces; } cases[] = {
    {"FIRE", 13, 0},      // "CTRL/MB1/JSB1"
    {"USE", 20, 1},       // "SPAC/DBL-CLK MB3/JSB4"
    {"FORWARD", 8, 0},    // "UARR/MB3"
    {"BACKWARD", 4, 0},   // "DARR"
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.label);
    Select(ss_keys, c.label);
    Press(KEYD_DOWNARROW);   // the cursor off the item: green
    setup_menu_t *p = nullptr;
    for (setup_menu_t **page = setup_screens[0]; *page && !p; page++)
      for (setup_menu_t *q = *page; !(q->m_flags & SM_END); q++)
        if (q->m_text && !strcmp(q->m_text, c.label))
          p = q;
    Clear();
    M_DrawSetting(p);
    int w = 6 * c.glyphs + 4 * c.spaces + 1;
    EXPECT_EQ(M_GetPixelWidth(menu_buffer), w) << menu_buffer;
    EXPECT_EQ(Pixel(160, p->m_y), Ink(CR_GREEN));
    EXPECT_EQ(Pixel(160 + w - 1, p->m_y), Ink(CR_GREEN));
    EXPECT_EQ(Pixel(160 + w, p->m_y), BG);
  }
}

TEST_P(SetupDrawTest, TextFieldsAndTheirCursor)
{
  // "Yes" at x = 20 with the cursor on 'e': a black line under it at
  // 20 + width("Y") - 1 = 26, 7 wide, at y + 7
  setup_menu_t *p = Select(ss_chat, "9");
  Press(KEYD_ENTER);
  Press(KEYD_RIGHTARROW);
  Clear();
  M_DrawSetting(p);
  EXPECT_TRUE(Filled(20, 111, 19, 7, Ink(CR_GRAY)));
  EXPECT_TRUE(Filled(26, 118, 7, 1, 0));
  EXPECT_EQ(Pixel(25, 118), BG);
  EXPECT_EQ(Pixel(33, 118), BG);

  // a file name of 60 letters with the cursor at its end: the field starts
  // further in, so the cursor stays on the screen before x = 320
  std::string name(60, 'w');
  Z_Free(wad_files[0]);
  wad_files[0] = Z_Strdup(name.c_str(), PU_STATIC, nullptr);
  p = Select(ss_general, "WAD # 1");
  Clear();
  M_DrawSetting(p);
  // cut by the screen's edge: glyph k covers 76 + 6k .. 82 + 6k, so 40 fit
  EXPECT_EQ(Pixel(76 + 6 * 39 + 6, 88), Ink(CR_ORANGE));
  EXPECT_EQ(Pixel(76 + 6 * 39 + 7, 88), BG);
  Press(KEYD_ENTER);
  for (int i = 0; i < 60; i++)
    Press(KEYD_RIGHTARROW);
  Clear();
  M_DrawSetting(p);
  // the cursor, 7 wide, ends at the last column that fits the field:
  // scrolled until width - 1 + 7 <= 244, so 6n + 7 <= 244: n = 39 shown
  int cx = 76 + 6 * 39;
  EXPECT_TRUE(Filled(cx, 95, 7, 1, 0));
  EXPECT_EQ(Pixel(cx - 1, 95), BG);
  EXPECT_TRUE(Filled(76, 88, cx - 76, 7, Ink(CR_GRAY)));
  EXPECT_EQ(strlen(wad_files[0]), 60u);
}

TEST_P(SetupDrawTest, WholeScreen)
{
  M_StatusBar(0);
  inhelpscreens = false;
  Clear();
  M_DrawStatusHUD();
  EXPECT_TRUE(inhelpscreens);
  // instructions, the first item under the cursor, the reset button
  EXPECT_TRUE(Filled(91, 20, 31, 7, Ink(CR_ORANGE)));
  EXPECT_TRUE(Filled(203, 47, 19, 7, Ink(CR_ORANGE)));
  EXPECT_NE(Pixel(301, 3), BG);

  // the colour box is drawn over the automap screen, the question elsewhere
  Select(ss_auto, "background");
  Press(KEYD_ENTER);
  Clear();
  M_DrawAutoMap();
  EXPECT_EQ(Pixel(95 + 8 * 7, 35 + 8 * 15), 4);
}

INSTANTIATE_TEST_SUITE_P(Resolutions, SetupDrawTest,
                         testing::Values(0, V_HIRES_AVAILABLE ? 1 : 0),
                         [](const testing::TestParamInfo<int> &i) {
                           return i.param ? std::string("High") : std::string("Low");
                         });

}  // namespace
