// Tests of the HUD widgets, messages, chat and the full-screen HUD.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include <d_deh.h>
#include <d_player.h>
#include <vornkeys.h>
#include <vornstat.h>
#include <hu_lib.h>
#include <hu_stuff.h>
#include "level_load.h"
#include <m_menu.h>
#include <m_misc.h>
#include <r_draw.h>
#include <r_main.h>
#include <st_stuff.h>
#include <v_video.h>
#include "vornfix.h"
#include <w_wad.h>
#include <z_zone.h>

namespace {

const byte BG = 0xEE;

// The fonts of the minimal IWAD, a screen to draw on, the console player
// alone in a commercial game on map 1, the HUD started.
class HudTest : public testing::Test {
protected:
  std::vector<byte> screen0;

  void SetUp() override
  {
    Z_Init();
    vornfix::IwadOptions opt;
    opt.sprites = false;
    opt.sounds = false;
    levelload::open_file(vornfix::minimal_iwad(opt));
    hires = 0;
    V_Init();
    screen0.assign(MAX_SCREENWIDTH * MAX_SCREENHEIGHT, BG);
    screens[0] = screen0.data();
    V_InitColorTranslation();
    HU_Init();
    memset(players, 0, sizeof players);
    for (int i = 0; i < MAXPLAYERS; i++)
      playeringame[i] = i == 0;
    consoleplayer = 0;
    netgame = false;
    deathmatch = 0;
    demoplayback = false;
    automapactive = false;
    gamemode = commercial;
    gamemission = vorn2;
    gameepisode = gamemap = 1;
    showMessages = 1;
    message_list = 0;
    message_timer = chat_msg_timer = hud_msg_timer = 4000;
    hud_msg_lines = 1;
    hud_msg_scrollup = 1;
    hud_list_bgon = 0;
    message_forced = false;
    scaledviewheight = SCREENHEIGHT;
    scaledviewwidth = SCREENWIDTH;
    viewwindowx = viewwindowy = 0;
    key_enter = KEYD_ENTER;
    key_backspace = KEYD_BACKSPACE;
    key_chat = 't';
    key_speed = KEYD_RSHIFT;
    key_strafe = KEYD_RALT;
    HU_Start();
    while (HU_dequeueChatChar()) {
    }
  }

  void TearDown() override
  {
    HU_Stop();
    for (int i = 0; i < NUMSCREENS; i++)
      screens[i] = nullptr;
    memset(hu_font, 0, sizeof hu_font);
    memset(hu_font2, 0, sizeof hu_font2);
    memset(hu_fontk, 0, sizeof hu_fontk);
    memset(hu_msgbg, 0, sizeof hu_msgbg);
    V_ForgetCheckedPatches();
    // Freeing through the heap clears the owners' pointers (the screen
    // buffers' block among them), so the next V_Init starts afresh.
    Z_FreeTags(PU_STATIC, PU_MAX - 1);
    Z_Close();
    netgame = false;
    for (int i = 1; i < MAXPLAYERS; i++)
      playeringame[i] = false;
    message_list = 0;
    hud_msg_lines = 1;
    hud_displayed = 0;
  }

  // Pixels of screen 0 in rows y0..y1 that differ from the background.
  int drawn_rows(int y0, int y1)
  {
    int n = 0;
    for (int y = y0; y <= y1; y++)
      for (int x = 0; x < SCREENWIDTH; x++)
        n += screen0[y * SCREENWIDTH + x] != BG;
    return n;
  }

  static event_t key(int data1, evtype_t type = ev_keydown)
  {
    event_t ev = {};
    ev.type = type;
    ev.data1 = data1;
    return ev;
  }
};

// ---------------------------------------------------------------------------
// Widgets

TEST(HudLib, TextLineBounds)
{
  struct Case {
    const char *what;
    std::string text;
    int len;          // characters kept
    int linelen;      // in the last visual line
  };
  const std::string long100(100, 'A');
  std::string full;   // 25 visual lines of 79 characters and '\n': 2000 in all
  for (int i = 0; i < 25; i++)
    full += std::string(79, 'B') + "\n";
  const Case cases[] = {
    {"a short text is kept whole",             "HELLO",                              5,    5},
    {"one visual line stops at 80",            long100,                              80,   80},
    {"a newline starts 80 more",               std::string(80, 'A') + "\n" + long100, 80,  80},
    {"the newline after 79 fits",              std::string(79, 'A') + "\n" + long100, 160, 80},
    {"the whole text stops at 2000",           full + "CCC",                         2000, 0},
  };
  for (const Case &c : cases) {
    static hu_textline_t l;
    HUlib_initTextLine(&l, 0, 0, nullptr, '!', nullptr);
    for (char ch : c.text)
      HUlib_addCharToTextLine(&l, ch);
    EXPECT_EQ(l.len, c.len) << c.what;
    EXPECT_EQ(l.linelen, c.linelen) << c.what;
    EXPECT_EQ((int)strlen(l.l), l.len) << c.what << ": the text stays terminated";
  }

  static hu_textline_t l;
  HUlib_initTextLine(&l, 0, 0, nullptr, '!', nullptr);
  EXPECT_FALSE(HUlib_delCharFromTextLine(&l)) << "nothing to delete";
  EXPECT_TRUE(HUlib_addCharToTextLine(&l, 'X'));
  EXPECT_EQ(l.needsupdate, HU_NEEDSUPDATE);
  EXPECT_TRUE(HUlib_delCharFromTextLine(&l));
  EXPECT_EQ(l.len, 0);
  EXPECT_STREQ(l.l, "");
}

TEST(HudLib, InputLineKeepsPrefixAndTakesUpperCaseOnly)
{
  static hu_itext_t it;
  boolean on = true;
  HUlib_initIText(&it, 0, 0, nullptr, '!', nullptr, &on);
  HUlib_addPrefixToIText(&it, "TO: ");
  struct Step {
    int key;
    boolean used;
    const char *text;
  };
  const Step steps[] = {
    {'H',           true,  "TO: H"},
    {'a',           false, "TO: H"},    // no lower case in the font
    {KEYD_BACKSPACE, true,  "TO: "},
    {KEYD_BACKSPACE, true,  "TO: "},     // the prefix stays
    {'_',           true,  "TO: _"},
    {KEYD_ENTER,     true,  "TO: _"},    // used, line unchanged
    {200,           false, "TO: _"},
  };
  key_backspace = KEYD_BACKSPACE;
  key_enter = KEYD_ENTER;
  for (const Step &s : steps) {
    EXPECT_EQ(HUlib_keyInIText(&it, (unsigned char)s.key), s.used) << "key " << s.key;
    EXPECT_STREQ(it.l.l, s.text) << "key " << s.key;
  }
  HUlib_eraseLineFromIText(&it);
  EXPECT_STREQ(it.l.l, "TO: ");
  HUlib_resetIText(&it);
  EXPECT_EQ(it.lm, 0);
  EXPECT_STREQ(it.l.l, "");
}

TEST(HudLib, ScrollingAndReviewListsWrap)
{
  static hu_stext_t s;
  boolean on = true;
  HUlib_initSText(&s, 0, 40, 3, nullptr, '!', nullptr, &on);
  const char *msgs[] = {"ONE", "TWO", "THREE", "FOUR"};
  for (const char *m : msgs)
    HUlib_addMessageToSText(&s, "> ", m);
  EXPECT_EQ(s.cl, 1) << "four lines into three wrap to the second";
  EXPECT_STREQ(s.l[s.cl].l, "> FOUR");
  EXPECT_STREQ(s.l[0].l, "> THREE");

  // Review list of 3 lines: five messages fill it and wrap; the newest is
  // at the bottom when scrolling up and on top otherwise.
  const int saved_lines = hud_msg_lines, saved_scroll = hud_msg_scrollup, saved_bg = hud_list_bgon;
  hud_msg_lines = 3;
  hud_list_bgon = 0;
  static hu_mtext_t m;
  HUlib_initMText(&m, 0, 0, SCREENWIDTH, 40, nullptr, '!', nullptr, nullptr, &on);
  EXPECT_EQ(m.cl, -1);
  const char *five[] = {"A", "B", "C", "D", "E"};
  for (const char *t : five)
    HUlib_addMessageToMText(&m, nullptr, t);
  EXPECT_EQ(m.nl, 3);
  EXPECT_EQ(m.cl, 1);
  EXPECT_STREQ(m.l[m.cl].l, "E");
  struct Case {
    int scrollup;
    int newest_y, oldest_y;
  };
  const Case cases[] = {{1, 16, 0}, {0, 0, 16}};
  for (const Case &c : cases) {
    hud_msg_scrollup = c.scrollup;
    HUlib_drawMText(&m);
    EXPECT_EQ(m.l[1].y, c.newest_y) << "scrollup " << c.scrollup;   // "E"
    EXPECT_EQ(m.l[2].y, c.oldest_y) << "scrollup " << c.scrollup;   // "C"
  }
  hud_msg_lines = saved_lines;
  hud_msg_scrollup = saved_scroll;
  hud_list_bgon = saved_bg;
}

TEST_F(HudTest, EscapeColoursOnlyOneDrawingAndDrawingStopsAtTheEdge)
{
  static hu_textline_t l;
  HUlib_initTextLine(&l, 0, 20, hu_font, HU_FONTSTART, colrngs[CR_GREEN]);
  for (const char *p = "A\x1b" "6B"; *p; p++)
    HUlib_addCharToTextLine(&l, *p);
  HUlib_drawTextLine(&l, false);
  EXPECT_EQ(l.cr, colrngs[CR_GREEN]) << "the widget's colour is back after the drawing";

  // A line of 80 glyphs is wider than the screen: nothing is drawn past it
  // and nothing is written out of the screen.
  static hu_textline_t wide;
  HUlib_initTextLine(&wide, 300, 40, hu_font, HU_FONTSTART, colrngs[CR_RED]);
  for (int i = 0; i < 80; i++)
    HUlib_addCharToTextLine(&wide, 'W');
  HUlib_drawTextLine(&wide, true);
  EXPECT_GT(drawn_rows(40, 47), 0);
  EXPECT_EQ(drawn_rows(48, SCREENHEIGHT - 1), 0) << "nothing wraps";
}

// ---------------------------------------------------------------------------
// Messages

// A message shown with messages forced holds its place for the message
// timeout, message_timer ms in tics plus one; the next one waits till then.
TEST_F(HudTest, ForcedMessageHoldsForItsTimeout)
{
  struct Case {
    int timer_ms;
    int tics;         // tics the second message waits
  };
  const Case cases[] = {{4000, 141}, {1000, 36}, {0, 1}};
  for (const Case &c : cases) {
    message_timer = c.timer_ms;
    showMessages = 0;
    HU_Start();
    message_forced = true;
    players[0].message = "FIRST";
    HU_Ticker();
    EXPECT_EQ(players[0].message, nullptr) << "forced through with messages off";
    showMessages = 1;
    players[0].message = "SECOND";
    for (int t = 1; t < c.tics; t++)
      HU_Ticker();
    EXPECT_STREQ(players[0].message, "SECOND") << c.timer_ms << " ms: held too short";
    HU_Ticker();
    EXPECT_EQ(players[0].message, nullptr) << c.timer_ms << " ms: held too long";
    EXPECT_STREQ(w_message.l[w_message.cl].l, "SECOND");
  }
}

TEST_F(HudTest, MessageLineShowsUntilItsTimeRunsOut)
{
  players[0].message = "PICKED UP";
  HU_Ticker();
  HU_Drawer();
  EXPECT_GT(drawn_rows(0, 7), 0) << "the message line is drawn";
  for (int t = 0; t < 141; t++)
    HU_Ticker();
  screen0.assign(screen0.size(), BG);
  HU_Drawer();
  EXPECT_EQ(drawn_rows(0, 7), 0) << "the message is gone after its time";
}

TEST_F(HudTest, EnterBeforeAnyMessageDoesNothingVisible)
{
  event_t ev = key(key_enter);
  EXPECT_TRUE(HU_Responder(&ev));
  HU_Drawer();
  EXPECT_EQ(drawn_rows(0, 7), 0);

  // After a message has gone, Enter calls it up again.
  players[0].message = "AGAIN";
  for (int t = 0; t < 200; t++)
    HU_Ticker();
  EXPECT_TRUE(HU_Responder(&ev));
  HU_Drawer();
  EXPECT_GT(drawn_rows(0, 7), 0);
}

TEST_F(HudTest, LevelTitle)
{
  struct Case {
    GameMode_t mode;
    GameMission_t mission;
    int episode, map;
    const char *const *title;   // null: no title
  };
  const Case cases[] = {
    {commercial, vorn2,     1, 1,  &s_HUSTR_1},
    {commercial, vorn2,     1, 32, &s_HUSTR_32},
    {commercial, pack_zul,  1, 2,  &s_THUSTR_2},
    {commercial, pack_quss, 1, 7,  &s_PHUSTR_7},
    {retail,     vorn,      4, 9,  &s_HUSTR_E4M9},
    {registered, vorn,      2, 3,  &s_HUSTR_E2M3},
    {commercial, vorn2,     1, 33, nullptr},      // outside the table
    {retail,     vorn,      5, 1,  nullptr},
    {retail,     vorn,      1, 10, nullptr},
  };
  for (const Case &c : cases) {
    gamemode = c.mode;
    gamemission = c.mission;
    gameepisode = c.episode;
    gamemap = c.map;
    HU_Start();
    EXPECT_STREQ(w_title.l, c.title ? *c.title : "") << c.episode << " " << c.map;
  }
}

// ---------------------------------------------------------------------------
// Chat

TEST_F(HudTest, ChatQueueFillsWrapsAndSaysWhenFull)
{
  // Move the ring's ends near the wrap first.
  for (int i = 0; i < 100; i++)
    HU_queueChatChar('x');
  while (HU_dequeueChatChar()) {
  }
  for (int i = 0; i < QUEUESIZE - 1; i++)
    HU_queueChatChar((char)('A' + i % 26));
  EXPECT_EQ(players[0].message, nullptr) << "127 characters fit";
  HU_queueChatChar('Z');
  EXPECT_STREQ(players[0].message, "[Message unsent]");
  for (int i = 0; i < QUEUESIZE - 1; i++)
    ASSERT_EQ(HU_dequeueChatChar(), (char)('A' + i % 26)) << "character " << i;
  EXPECT_EQ(HU_dequeueChatChar(), 0) << "the dropped character never leaves";
}

TEST_F(HudTest, ChatArrivesInOtherPlayersTicCommands)
{
  struct Case {
    const char *what;
    int dest;          // destination character sent first
    bool in_game;      // the sender is in the game
    bool shown;
  };
  const Case cases[] = {
    {"to everyone",          5, true,  true},
    {"to the console player", 1, true, true},
    {"to another player",    3, true,  false},
    {"from nobody in game",  5, false, false},
  };
  for (const Case &c : cases) {
    netgame = true;
    playeringame[1] = c.in_game;
    HU_Start();
    std::string sent = std::string(1, (char)c.dest) + "hi there\r";
    for (char ch : sent) {
      players[1].cmd.chatchar = (uint8_t)ch;
      HU_Ticker();
      if (c.in_game) {
        EXPECT_EQ(players[1].cmd.chatchar, 0) << c.what << ": the character is taken";
      }
    }
    const std::string shown = w_message.l[w_message.cl].l;
    EXPECT_EQ(shown, c.shown ? "Indigo: HI THERE" : "") << c.what;
  }
}

// Chat from the network is untrusted: any number of characters stays
// within the line it is collected in.
TEST_F(HudTest, ChatFromTheNetworkIsBounded)
{
  netgame = true;
  playeringame[1] = true;
  HU_Start();
  players[1].cmd.chatchar = 5;
  HU_Ticker();
  for (int i = 0; i < 3000; i++) {
    players[1].cmd.chatchar = (uint8_t)(6 + i % 250);
    HU_Ticker();
  }
  EXPECT_LE(w_inputbuffer[1].l.len, HU_MAXLINELENGTH);
  players[1].cmd.chatchar = '\r';
  HU_Ticker();
  EXPECT_LE(w_message.l[w_message.cl].len, HU_MAXLINELENGTH);
  EXPECT_EQ(w_inputbuffer[1].l.len, 0) << "the line is reset after it was shown";
}

TEST_F(HudTest, ChatKeysNeedANetworkGameAndPlayerKeysThreePlayers)
{
  event_t chat = key(key_chat);
  players[0].message = "SEEN";
  HU_Ticker();
  EXPECT_FALSE(HU_Responder(&chat)) << "no chat outside network games";

  netgame = true;
  playeringame[1] = true;
  event_t to2 = key(destination_keys[1]);
  EXPECT_FALSE(HU_Responder(&to2)) << "player keys need more than two players";
  playeringame[2] = true;
  EXPECT_TRUE(HU_Responder(&to2));
  EXPECT_EQ(HU_dequeueChatChar(), 2) << "destination player 2";

  // Typed characters are queued upper-cased; Enter sends the line.
  event_t h = key('h'), enter = key(key_enter);
  EXPECT_TRUE(HU_Responder(&h));
  EXPECT_EQ(HU_dequeueChatChar(), 'H');
  EXPECT_TRUE(HU_Responder(&enter));
  EXPECT_EQ(HU_dequeueChatChar(), (char)key_enter);
  EXPECT_STREQ(players[0].message, "H");

  event_t self = key(destination_keys[0]);
  players[0].message = nullptr;
  EXPECT_FALSE(HU_Responder(&self));
  EXPECT_STREQ(players[0].message, "You mumble to yourself");
}

// ---------------------------------------------------------------------------
// Full-screen HUD

TEST_F(HudTest, FullScreenLines)
{
  hud_active = 2;
  hud_displayed = 1;
  hud_nosecrets = 1;
  struct Case {
    int health;
    const char *bar;       // the glyphs after "HEL "
    int colour;
  };
  const Case cases[] = {
    {150, "{{{{{{~", CR_BLUE},       // 25 bars: six full, one quarter
    {100, "{{{{{{~", CR_GREEN},
    {55,  "{{{~\x7f\x7f\x7f", CR_GREEN},
    {30,  "{|\x7f\x7f\x7f\x7f\x7f", CR_GOLD},
    {10,  "}\x7f\x7f\x7f\x7f\x7f\x7f", CR_RED},
    {0,   "\x7f\x7f\x7f\x7f\x7f\x7f\x7f", CR_RED},
  };
  health_red = 25;
  health_yellow = 50;
  health_green = 100;
  for (const Case &c : cases) {
    players[0].health = c.health;
    HU_Drawer();
    char expect[80];
    snprintf(expect, sizeof expect, "HEL %s%3d", c.bar, c.health);
    EXPECT_STREQ(w_health.l, expect) << c.health;
    EXPECT_EQ(w_health.cr, colrngs[c.colour]) << c.health;
  }

  // The super shotgun is listed in the commercial mode only.
  players[0].weaponowned[wp_fist] = true;
  players[0].weaponowned[wp_supershotgun] = true;
  gamemode = retail;
  HU_Drawer();
  EXPECT_EQ(strchr(w_weapon.l, '9'), nullptr) << w_weapon.l;
  gamemode = commercial;
  HU_Drawer();
  EXPECT_NE(strchr(w_weapon.l, '9'), nullptr) << w_weapon.l;
}

// Frag line: each player's frags against the others less his suicides, the
// best four in order, an equal sum below the earlier player.
TEST_F(HudTest, FragLineRanksPlayers)
{
  hud_active = 2;
  hud_displayed = 1;
  deathmatch = 1;
  for (int i = 0; i < 3; i++)
    playeringame[i] = true;
  players[0].frags[1] = 3;     // 3
  players[0].frags[0] = 1;     // a suicide: 2 in all
  players[1].frags[0] = 2;     // 2, equal: below player 1
  players[2].frags[2] = 4;     // -4
  HU_Start();
  HU_Drawer();
  EXPECT_STREQ(w_keys.l, "FRG \x1b" "3    2\x1b" "2    2\x1b" "4   -4");
  deathmatch = 0;
}

// Enter with the message line called up switches to the review list, and
// back again; the setting follows.
TEST_F(HudTest, EnterSwitchesBetweenLineAndReviewList)
{
  players[0].message = "ONE";
  HU_Ticker();
  event_t enter = key(key_enter);
  struct Step {
    int message_list;     // after the key
  };
  const Step steps[] = {{0}, {1}, {0}};   // first call-up, then switches
  for (const Step &s : steps) {
    EXPECT_TRUE(HU_Responder(&enter));
    EXPECT_EQ(message_list, s.message_list);
  }
  message_list = 0;
}

// In a reduced view erasing restores the border under a changed line from
// the background screen: full rows above the view, only the side stripes
// beside it; the view itself is left alone.
TEST_F(HudTest, EraseRestoresOnlyTheBorder)
{
  const byte BACK = 0x11;
  memset(screens[1], BACK, SCREENWIDTH * SCREENHEIGHT);
  scaledviewwidth = 256;
  scaledviewheight = 160;
  viewwindowx = 32;     // logical units: hires is off
  viewwindowy = 4;
  players[0].message = "BORDER";
  HU_Ticker();
  HU_Erase();
  // the message line covers rows 0 .. glyph height
  const int rows = hu_font[0]->height + 1;
  for (int y = 0; y < rows; y++) {
    const bool above = y < viewwindowy;
    for (int x : {0, 31, 100, 288, 319}) {
      const bool side = x < 32 || x >= 288;
      EXPECT_EQ(screen0[y * SCREENWIDTH + x], above || side ? BACK : BG) << x << "," << y;
    }
  }
  EXPECT_EQ(screen0[100 * SCREENWIDTH], BG) << "the border away from the widgets stays";
}

}  // namespace

// Data without the small font cannot start the HUD: the missing picture is
// named.
TEST(HudInit, MissingFontIsFatal)
{
  EXPECT_EXIT(
      {
        Z_Init();
        vornfix::IwadOptions opt;
        opt.graphics = false;
        opt.sprites = false;
        opt.sounds = false;
        levelload::open_file(vornfix::minimal_iwad(opt));
        HU_Init();
        exit(0);
      },
      testing::ExitedWithCode(255), "STCFN033");
}
