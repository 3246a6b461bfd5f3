// ReTALV's HUD: fixed 140-tic messages and chat lines, the review list on
// Enter, the title cut at a newline and empty off the tables, the "STS:"
// line over a reduced view, the full-screen HUD only without permanent
// stats and rebuilt on even tics, the ranked frag line, talking to
// oneself, and review lines that stay in their slots.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include <d_deh.h>
#include <am_map.h>
#include <d_player.h>
#include <vornkeys.h>
#include <vornstat.h>
#include <hu_lib.h>
#include <hu_stuff.h>
#include "level_load.h"
#include <m_defaults.h>
#include <m_menu.h>
#include <m_misc.h>
#include <p_mobj.h>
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
// alone in a commercial game on map 1 in a level, the HUD started.
class RetalvHud : public testing::Test {
protected:
  std::vector<byte> screen0;

  void SetUp() override
  {
    Z_Init();
    vornfix::IwadOptions opt;
    opt.sprites = false;
    opt.sounds = false;
    levelload::open_file(vornfix::minimal_iwad(opt));
    V_Init();
    screen0.assign(MAX_SCREENWIDTH * MAX_SCREENHEIGHT, BG);
    screens[0] = screen0.data();
    V_InitColorTranslation();
    HU_Init();
    memset(players, 0, sizeof players);
    for (int i = 0; i < MAXPLAYERS; i++)
      playeringame[i] = i == 0;
    consoleplayer = displayplayer = 0;
    netgame = false;
    deathmatch = 0;
    demoplayback = false;
    automapactive = false;
    gamestate = GS_LEVEL;
    gamemode = commercial;
    gamemission = vorn2;
    gameepisode = gamemap = 1;
    gametic = 0;
    showMessages = 1;
    hud_msg_lines = 1;
    hud_list_bgon = 0;
    hud_active = 2;
    hud_displayed = 0;
    hud_nosecrets = 0;
    talv_hud_stats_always_on = 1;
    message_forced = false;
    full_view();
    key_enter = KEYD_ENTER;
    key_escape = KEYD_ESCAPE;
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
    close_review();
    HU_Stop();
    for (int i = 0; i < NUMSCREENS; i++)
      screens[i] = nullptr;
    memset(hu_font, 0, sizeof hu_font);
    memset(hu_font2, 0, sizeof hu_font2);
    memset(hu_fontk, 0, sizeof hu_fontk);
    memset(hu_msgbg, 0, sizeof hu_msgbg);
    V_ForgetCheckedPatches();
    Z_FreeTags(PU_STATIC, PU_MAX - 1);
    Z_Close();
    netgame = false;
    for (int i = 1; i < MAXPLAYERS; i++)
      playeringame[i] = false;
    hud_msg_lines = 1;
    hud_displayed = 0;
    talv_hud_stats_always_on = 1;
  }

  static void full_view(void)
  {
    scaledviewheight = SCREENHEIGHT;
    scaledviewwidth = SCREENWIDTH;
    viewwindowx = viewwindowy = 0;
  }

  // The view above the status bar, as a screen size of 10 leaves it.
  static void reduced_view(void)
  {
    scaledviewheight = 168;
    scaledviewwidth = SCREENWIDTH;
    viewwindowx = viewwindowy = 0;
  }

  // The review list's switch is the HUD's own; a drawing with one line
  // puts it off for the next test.
  static void close_review(void)
  {
    const int lines = hud_msg_lines;
    hud_msg_lines = 1;
    HU_Drawer();
    hud_msg_lines = lines;
  }

  int drawn_rows(int y0, int y1)
  {
    int n = 0;
    for (int y = y0; y <= y1; y++)
      for (int x = 0; x < SCREENWIDTH; x++)
        n += screen0[y * SCREENWIDTH + x] != BG;
    return n;
  }

  int drawn_columns(int x0, int x1, int y0, int y1)
  {
    int n = 0;
    for (int y = y0; y <= y1; y++)
      for (int x = x0; x <= x1; x++)
        n += screen0[y * SCREENWIDTH + x] != BG;
    return n;
  }

  static bool message_shown(void) { return *w_message.on; }
  static bool review_shown(void) { return *w_rtext.on; }

  static event_t key(int data1, evtype_t type = ev_keydown)
  {
    event_t ev = {};
    ev.type = type;
    ev.data1 = data1;
    return ev;
  }
};

// ---------------------------------------------------------------------------
// Messages

TEST_F(RetalvHud, EveryMessageShowsFor140TicsWhateverTheTimersSay)
{
  const int timers[] = {4000, 1000, 0, 20000};
  for (int ms : timers) {
    message_timer = hud_msg_timer = chat_msg_timer = ms;
    HU_Start();
    players[0].message = "PICKED UP";
    HU_Ticker();
    EXPECT_EQ(players[0].message, nullptr);
    EXPECT_STREQ(w_message.l[w_message.cl].l, "PICKED UP");
    for (int t = 1; t < 140; t++)
      HU_Ticker();
    EXPECT_TRUE(message_shown()) << ms << " ms: 139 tics on";
    HU_Ticker();
    EXPECT_FALSE(message_shown()) << ms << " ms: off at 140";
  }
  message_timer = hud_msg_timer = chat_msg_timer = 4000;
}

TEST_F(RetalvHud, AForcedMessageKeepsItsPlaceFor140Tics)
{
  showMessages = 0;
  message_forced = true;
  players[0].message = "FIRST";
  HU_Ticker();
  EXPECT_EQ(players[0].message, nullptr) << "forced through with messages off";
  showMessages = 1;
  players[0].message = "SECOND";
  for (int t = 1; t < 140; t++)
    HU_Ticker();
  EXPECT_STREQ(players[0].message, "SECOND") << "held";
  HU_Ticker();   // the countdown ends the hold first, then takes the next
  EXPECT_EQ(players[0].message, nullptr);
  EXPECT_STREQ(w_message.l[w_message.cl].l, "SECOND");
}

TEST_F(RetalvHud, EnterTogglesTheReviewOnlyWithMoreThanOneLine)
{
  struct { int lines; bool review_after_first, review_after_second; } cases[] = {
    {1, false, false},
    {4, true, false},
    {16, true, false},
  };
  for (auto &c : cases) {
    hud_msg_lines = c.lines;
    HU_Start();
    players[0].message = "LAST";
    HU_Ticker();
    for (int t = 0; t < 200; t++)
      HU_Ticker();
    ASSERT_FALSE(message_shown());

    event_t enter = key(key_enter);
    EXPECT_TRUE(HU_Responder(&enter)) << c.lines;
    EXPECT_EQ(review_shown(), c.review_after_first) << c.lines;
    EXPECT_EQ(message_shown(), !c.review_after_first) << c.lines << ": the last message again";

    for (int t = 0; t < 200; t++)
      HU_Ticker();
    EXPECT_TRUE(HU_Responder(&enter)) << c.lines;
    EXPECT_EQ(review_shown(), c.review_after_second) << c.lines;
    EXPECT_TRUE(message_shown()) << c.lines << ": with the review off the message is back";
    for (int t = 1; t < 140; t++)
      HU_Ticker();
    EXPECT_TRUE(message_shown()) << c.lines;
    HU_Ticker();
    EXPECT_FALSE(message_shown()) << c.lines << ": for 140 tics";
    close_review();
  }
}

TEST_F(RetalvHud, TheReviewIsDrawnOnlyWhenOnWithMoreThanOneLine)
{
  hud_msg_lines = 4;
  HU_Start();
  const char *msgs[] = {"ONE", "TWO", "THREE"};
  for (const char *m : msgs) {
    players[0].message = m;
    HU_Ticker();
  }
  for (int t = 0; t < 200; t++)
    HU_Ticker();
  screen0.assign(screen0.size(), BG);
  HU_Drawer();
  EXPECT_EQ(drawn_rows(0, 60), 0) << "nothing up";

  event_t enter = key(key_enter);
  HU_Responder(&enter);
  HU_Drawer();
  // the slots of four lines without a background: 32, 24, 16 (first lowest)
  EXPECT_GT(drawn_rows(32, 39), 0) << "ONE in slot 0";
  EXPECT_GT(drawn_rows(24, 31), 0) << "TWO in slot 1";
  EXPECT_GT(drawn_rows(16, 23), 0) << "THREE in slot 2";
  EXPECT_EQ(drawn_rows(8, 15), 0) << "slot 3 empty";
  EXPECT_EQ(drawn_rows(0, 7), 0) << "the message line is not drawn under the review";

  // down to one line the review goes off and the message line is back
  hud_msg_lines = 1;
  screen0.assign(screen0.size(), BG);
  HU_Drawer();
  EXPECT_FALSE(review_shown());
  EXPECT_EQ(drawn_rows(16, 60), 0);
}

TEST_F(RetalvHud, ReviewLinesOnABackgroundStayInTheirSlots)
{
  hud_msg_lines = 3;
  hud_list_bgon = 1;
  HU_Start();
  const char *msgs[] = {"A", "B"};
  for (const char *m : msgs) {
    players[0].message = m;
    HU_Ticker();
  }
  // with a background the slots are a line lower: 32, 24, 16
  const int slot_y[] = {32, 24, 16};
  event_t enter = key(key_enter);
  HU_Responder(&enter);
  for (int frame = 0; frame < 5; frame++)
    HU_Drawer();
  for (int i = 0; i < 3; i++) {
    EXPECT_EQ(w_rtext.l[i].x, 0) << "slot " << i << " after five frames";
    EXPECT_EQ(w_rtext.l[i].y, slot_y[i]) << "slot " << i;
  }
  hud_list_bgon = 0;
}

// ---------------------------------------------------------------------------
// The title

TEST_F(RetalvHud, TheTitleIsEmptyOffTheTablesAndCutAtANewline)
{
  const char *saved = s_HUSTR_5;
  s_HUSTR_5 = "level 5: the\nsecond line";
  struct { gamestate_t state; GameMode_t mode; int episode, map; std::string title; } cases[] = {
    {GS_LEVEL, commercial, 1, 1, s_HUSTR_1},
    {GS_LEVEL, commercial, 1, 5, "level 5: the"},
    {GS_LEVEL, commercial, 1, 0, ""},
    {GS_LEVEL, commercial, 1, -3, ""},
    {GS_LEVEL, commercial, 1, 33, ""},
    {GS_LEVEL, retail, 4, 9, s_HUSTR_E4M9},
    {GS_LEVEL, retail, 1, 10, ""},
    {GS_LEVEL, retail, 5, 1, ""},
    {GS_INTERMISSION, commercial, 1, 1, ""},
    {GS_DEMOSCREEN, commercial, 1, 1, ""},
  };
  for (auto &c : cases) {
    gamestate = c.state;
    gamemode = c.mode;
    gamemission = c.mode == commercial ? vorn2 : vorn;
    gameepisode = c.episode;
    gamemap = c.map;
    HU_Start();
    EXPECT_EQ(std::string(w_title.l), c.title) << c.state << " " << c.episode << " " << c.map;
  }
  s_HUSTR_5 = saved;
}

// ---------------------------------------------------------------------------
// Stats and the full-screen HUD

TEST_F(RetalvHud, AReducedViewShowsTheTitleAndTheColouredStatsLine)
{
  players[0].killcount = 3;
  players[0].itemcount = 4;
  players[0].secretcount = 1;
  totalkills = 10;
  totalitems = 20;
  totalsecret = 2;
  const std::string sts = "STS: \x1b" "6K: \x1b" "33/10 \x1b" "7I: \x1b" "34/20 \x1b" "5S: \x1b" "31/2";
  struct { bool reduced; int always, nosecrets, active; bool title, line; std::string text; } cases[] = {
    {true, 1, 0, 2, true, true, sts},
    {true, 1, 0, 1, true, false, sts},      // built, drawn from hud_active 2
    {true, 1, 1, 2, false, false, "STS "},  // no secrets: neither
    {true, 0, 0, 2, false, false, "STS "},
    {false, 1, 0, 2, false, false, "STS "}, // the full view has none of it
  };
  for (auto &c : cases) {
    talv_hud_stats_always_on = c.always;
    hud_nosecrets = c.nosecrets;
    hud_active = c.active;
    hud_displayed = 1;
    if (c.reduced)
      reduced_view();
    else
      full_view();
    HU_Start();
    screen0.assign(screen0.size(), BG);
    HU_Drawer();
    std::string what = std::to_string(c.reduced) + " " + std::to_string(c.always) + " " +
                       std::to_string(c.nosecrets) + " " + std::to_string(c.active);
    EXPECT_EQ(std::string(w_monsec.l), c.text) << what;
    EXPECT_EQ(drawn_rows(w_title.y, w_title.y + 6) > 0, c.title) << what;
    EXPECT_EQ(drawn_rows(w_monsec.y, w_monsec.y + 6) > 0, c.line) << what;
  }
  totalkills = totalitems = totalsecret = 0;
}

TEST_F(RetalvHud, TheFullScreenHudNeedsThePermanentStatsOffAndIsRebuiltOnEvenTics)
{
  hud_displayed = 1;
  players[0].health = 77;
  players[0].readyweapon = wp_fist;
  players[0].killcount = 2;
  totalkills = 5;

  talv_hud_stats_always_on = 1;
  gametic = 2;
  HU_Drawer();
  EXPECT_STREQ(w_health.l, "HEL ") << "no full-screen HUD with the permanent stats";
  EXPECT_EQ(drawn_rows(150, 199), 0);

  talv_hud_stats_always_on = 0;
  gametic = 3;
  HU_Drawer();
  EXPECT_STREQ(w_health.l, "HEL ") << "odd tic: nothing rebuilt";
  gametic = 4;
  HU_Drawer();
  EXPECT_NE(std::string(w_health.l).find(" 77"), std::string::npos) << w_health.l;
  EXPECT_EQ(std::string(w_monsec.l), "STS \x1b" "6K \x1b" "32/5 \x1b" "7I \x1b" "30/0 \x1b" "5S \x1b" "30/0");
  EXPECT_GT(drawn_rows(150, 199), 0);

  players[0].health = 12;
  gametic = 5;
  HU_Drawer();
  EXPECT_NE(std::string(w_health.l).find(" 77"), std::string::npos) << "kept till an even tic";

  hud_nosecrets = 1;
  HU_Start();
  gametic = 6;
  HU_Drawer();
  EXPECT_STREQ(w_monsec.l, "STS ") << "no stats line with hud_nosecrets";
  totalkills = 0;
}

TEST_F(RetalvHud, TheFragLineRanksTheFourBestTotals)
{
  deathmatch = 1;
  netgame = true;
  for (int i = 0; i < MAXPLAYERS; i++)
    playeringame[i] = true;
  // totals: frags of the others minus one's own suicides
  players[0].frags[1] = 3;                              // 3
  players[1].frags[0] = 8; players[1].frags[2] = 4; players[1].frags[1] = 2;   // 10
  players[2].frags[2] = 1;                              // -1
  players[3].frags[0] = 5;                              // 5
  hud_displayed = 1;
  talv_hud_stats_always_on = 0;
  HU_Start();
  gametic = 0;
  HU_Drawer();
  // colours 3, 2, 4, 6 for players 1 to 4, each total in five places
  EXPECT_EQ(std::string(w_keys.l),
            "FRG \x1b" "2   10\x1b" "6    5\x1b" "3    3\x1b" "4   -1");
  deathmatch = 0;
}

// ---------------------------------------------------------------------------
// The automap

// Over the automap the title and the HUD player's own position in whole map
// units (its coordinates shifted right, so -56.5 is -57), even when the map
// neither follows the player nor shows its pointer's place.
TEST_F(RetalvHud, TheAutomapShowsTheTitleAndThePlayersOwnPosition)
{
  mobj_t mo = {};
  mo.x = (1234 << FRACBITS) | 0x8000;
  mo.y = -(56 << FRACBITS) - (FRACUNIT / 2);
  mo.z = 40 << FRACBITS;
  players[0].mo = &mo;
  const int follow = followplayer, pointer = map_point_coord;
  const fixed_t mx = m_x, my = m_y, mw = m_w, mh = m_h;
  followplayer = 0;
  map_point_coord = 1;
  m_x = m_y = 0;
  m_w = m_h = 1000 << FRACBITS;   // the pointer would be at (500, 500)
  HU_Start();

  struct { bool automap; bool reduced; bool title, coordinates; } cases[] = {
    {true, false, true, true},
    {true, true, true, true},
    {false, false, false, false},
    {false, true, true, false},     // the reduced view's own title
  };
  for (auto &c : cases) {
    std::string what = std::string(c.automap ? "automap" : "view") + (c.reduced ? " reduced" : " full");
    automapactive = c.automap;
    talv_hud_stats_always_on = 1;
    if (c.reduced)
      reduced_view();
    else
      full_view();
    screen0.assign(screen0.size(), BG);
    HU_Drawer();
    EXPECT_EQ(drawn_rows(w_title.y, w_title.y + 6) > 0, c.title) << what;
    EXPECT_EQ(drawn_columns(w_coordx.x, SCREENWIDTH - 1, w_coordx.y, w_coordz.y + 6) > 0, c.coordinates)
        << what;
    if (c.coordinates) {
      EXPECT_STREQ(w_coordx.l, "X: 1234 ") << what;
      EXPECT_STREQ(w_coordy.l, "Y: -57  ") << what;
      EXPECT_STREQ(w_coordz.l, "Z: 40   ") << what;
    }
  }
  automapactive = false;
  players[0].mo = nullptr;
  followplayer = follow;
  map_point_coord = pointer;
  m_x = mx; m_y = my; m_w = mw; m_h = mh;
}

// ---------------------------------------------------------------------------
// Chat

TEST_F(RetalvHud, TalkingToOneselfGetsWorse)
{
  netgame = true;
  playeringame[1] = playeringame[2] = true;
  HU_Start();
  event_t own = key(destination_keys[0]);
  for (int n = 1; n <= 34; n++) {
    players[0].message = nullptr;
    EXPECT_FALSE(HU_Responder(&own)) << n;
    const char *want = n < 3 ? "You mumble to yourself" : n < 6 ? "Who's there?"
                       : n < 9 ? "You scare yourself" : n < 32 ? "You start to rave" : "You've lost it...";
    ASSERT_NE(players[0].message, nullptr) << n;
    EXPECT_STREQ(players[0].message, want) << n;
  }
  EXPECT_FALSE(chat_on);

  // the key of another player in the game starts a chat to that player
  event_t other = key(destination_keys[2]);
  EXPECT_TRUE(HU_Responder(&other));
  EXPECT_TRUE(chat_on);
  EXPECT_EQ(HU_dequeueChatChar(), 3);
}

TEST_F(RetalvHud, ChatLinesForOthersAreNotShownAndOursHoldFor140Tics)
{
  struct { const char *what; int dest; bool shown; } cases[] = {
    {"to everyone", 5, true},
    {"to the console player", 1, true},
    {"to another player", 3, false},
  };
  for (auto &c : cases) {
    netgame = true;
    playeringame[1] = true;
    HU_Start();
    std::string sent = std::string(1, (char)c.dest) + "hi\r";
    for (char ch : sent) {
      players[1].cmd.chatchar = (uint8_t)ch;
      HU_Ticker();
    }
    EXPECT_EQ(std::string(w_message.l[w_message.cl].l), c.shown ? "Indigo: HI" : "") << c.what;
    EXPECT_EQ(message_shown(), c.shown) << c.what;
    if (!c.shown)
      continue;
    players[0].message = "PICKUP";
    for (int t = 1; t < 140; t++)
      HU_Ticker();
    EXPECT_STREQ(players[0].message, "PICKUP") << c.what << ": the chat line holds";
    HU_Ticker();
    EXPECT_EQ(players[0].message, nullptr) << c.what;
  }
}

TEST_F(RetalvHud, ChatKeysAreTypedAndEnterSendsTheLine)
{
  netgame = true;
  playeringame[1] = true;
  HU_Start();
  event_t t = key(key_chat);
  ASSERT_TRUE(HU_Responder(&t));
  ASSERT_TRUE(chat_on);
  EXPECT_EQ(HU_dequeueChatChar(), 5) << "to everybody";
  const int typed[] = {'g', 'o', KEYD_ENTER};
  for (int k : typed) {
    event_t ev = key(k);
    EXPECT_TRUE(HU_Responder(&ev)) << k;
  }
  EXPECT_FALSE(chat_on);
  EXPECT_STREQ(players[0].message, "GO");
  EXPECT_EQ(HU_dequeueChatChar(), 'G');
  EXPECT_EQ(HU_dequeueChatChar(), 'O');
  EXPECT_EQ(HU_dequeueChatChar(), KEYD_ENTER);

  // Escape ends chatting without a message
  players[0].message = nullptr;
  HU_Responder(&t);
  event_t esc = key(KEYD_ESCAPE);
  HU_Responder(&esc);
  EXPECT_FALSE(chat_on);
  EXPECT_EQ(players[0].message, nullptr);

  // no chat outside a network game
  netgame = false;
  EXPECT_FALSE(HU_Responder(&t));
  EXPECT_FALSE(chat_on);
}

// Alt and a digit send that chat macro: Enter, its characters and Enter
// go out, chatting ends and the macro is the player's own message. Shift
// types through the shift table; letters are upper case without it.
TEST_F(RetalvHud, ChatMacrosGoOutWholeAndShiftTypesTheShiftedKey)
{
  netgame = true;
  playeringame[1] = true;
  HU_Start();
  char *saved = chat_macros[3];
  char macro[] = "on my way";
  chat_macros[3] = macro;

  event_t t = key(key_chat), alt = key(key_strafe), three = key('3');
  event_t alt_up = key(key_strafe, ev_keyup);
  ASSERT_TRUE(HU_Responder(&t));
  EXPECT_EQ(HU_dequeueChatChar(), 5);
  EXPECT_FALSE(HU_Responder(&alt)) << "the modifier itself is not used";
  EXPECT_TRUE(HU_Responder(&three));
  HU_Responder(&alt_up);
  EXPECT_FALSE(chat_on);
  EXPECT_STREQ(players[0].message, "on my way");
  std::string queued;
  while (char c = HU_dequeueChatChar())
    queued += c;
  EXPECT_EQ(queued, std::string(1, (char)KEYD_ENTER) + "on my way" + std::string(1, (char)KEYD_ENTER));

  // with Alt held a key that is no digit sends nothing and types nothing
  players[0].message = nullptr;
  ASSERT_TRUE(HU_Responder(&t));
  HU_dequeueChatChar();
  HU_Responder(&alt);
  event_t x = key('x');
  EXPECT_FALSE(HU_Responder(&x));
  EXPECT_TRUE(chat_on);
  EXPECT_EQ(HU_dequeueChatChar(), 0);
  HU_Responder(&alt_up);

  // Shift: '1' types '!', a letter stays upper case
  event_t shift = key(key_speed), shift_up = key(key_speed, ev_keyup);
  event_t one = key('1'), a = key('a'), enter = key(KEYD_ENTER);
  HU_Responder(&shift);
  EXPECT_TRUE(HU_Responder(&one));
  EXPECT_TRUE(HU_Responder(&a));
  HU_Responder(&shift_up);
  EXPECT_TRUE(HU_Responder(&one));
  EXPECT_TRUE(HU_Responder(&enter));
  EXPECT_STREQ(players[0].message, "!A1");
  chat_macros[3] = saved;
}

// The review list holds at most 16 lines, whatever the setting asks.
TEST_F(RetalvHud, TheReviewHoldsAtMostSixteenLines)
{
  struct { int asked, kept; } cases[] = {{2, 2}, {16, 16}, {17, 16}, {40, 16}};
  for (auto &c : cases) {
    hud_msg_lines = c.asked;
    HU_Start();
    EXPECT_EQ(hud_msg_lines, c.kept) << c.asked;
    EXPECT_EQ(w_rtext.h, c.kept * 8 + 16) << c.asked;
    for (int i = 0; i < 40; i++) {
      players[0].message = "LINE";
      HU_Ticker();
    }
    EXPECT_EQ(w_rtext.nl, c.kept) << c.asked;
  }
}

// Erasing a HUD line restores it from the back screen only beside a view
// narrower than the screen and with the automap off: its rows above or
// below the view in full, its rows beside the view only in the borders
// left and right of it. A line at row 8 of the 8-row font, with the view
// at (16, 12) 288 x 144, has rows 8..11 above the view and 12..15 beside.
TEST_F(RetalvHud, ErasingALineRestoresOnlyWhatLiesOutsideTheView)
{
  struct {
    const char *what;
    int windowx, windowy, w, h;
    bool automap;
    int needsupdate;
    bool erases;
  } cases[] = {
    {"a reduced view", 16, 12, 288, 144, false, 4, true},
    {"over the automap", 16, 12, 288, 144, true, 4, false},
    {"a view as wide as the screen", 0, 0, 320, 168, false, 4, false},
    {"nothing left to update", 16, 12, 288, 144, false, 0, false},
  };
  for (auto &c : cases) {
    for (int i = 0; i < SCREENWIDTH * SCREENHEIGHT; i++)
      screens[1][i] = (byte)(1 + (i % SCREENWIDTH + i / SCREENWIDTH) % 200);
    screen0.assign(screen0.size(), BG);
    viewwindowx = c.windowx;
    viewwindowy = c.windowy;
    scaledviewwidth = c.w;
    scaledviewheight = c.h;
    automapactive = c.automap;
    hu_textline_t line;
    HUlib_initTextLine(&line, 0, 8, hu_font, HU_FONTSTART, nullptr);
    ASSERT_EQ(hu_font[0]->height, 7);
    line.needsupdate = c.needsupdate;
    HUlib_eraseTextLine(&line);
    EXPECT_EQ(line.needsupdate, c.needsupdate ? c.needsupdate - 1 : 0) << c.what;
    for (int y = 0; y < 24; y++)
      for (int x = 0; x < SCREENWIDTH; x++) {
        const bool row = y >= 8 && y <= 15;
        const bool beside = y >= c.windowy && y < c.windowy + c.h;
        const bool restored = c.erases && row && (!beside || x < c.windowx || x >= c.windowx + c.w);
        ASSERT_EQ(screen0[y * SCREENWIDTH + x], restored ? screens[1][y * SCREENWIDTH + x] : BG)
            << c.what << " at " << x << "," << y;
      }
  }
  automapactive = false;
  full_view();
}

// The HUD is the displayed player's: watching another player shows that
// player's messages, not the console player's. A new start drops a held
// message and its countdown, so the next message shows at once.
TEST_F(RetalvHud, TheHudIsTheDisplayedPlayersAndAStartDropsAHeldMessage)
{
  playeringame[1] = true;
  displayplayer = 1;
  HU_Start();
  players[0].message = "MINE";
  players[1].message = "WATCHED";
  HU_Ticker();
  EXPECT_STREQ(w_message.l[w_message.cl].l, "WATCHED");
  EXPECT_EQ(players[1].message, nullptr);
  EXPECT_STREQ(players[0].message, "MINE") << "the console player's waits";
  displayplayer = 0;

  // a forced message is held for its 140 tics ...
  HU_Start();
  message_forced = true;
  players[0].message = "HELD";
  HU_Ticker();
  players[0].message = "NEXT";
  HU_Ticker();
  EXPECT_STREQ(players[0].message, "NEXT") << "held back";
  // ... unless the HUD starts again
  HU_Start();
  EXPECT_FALSE(message_shown());
  HU_Ticker();
  EXPECT_STREQ(w_message.l[w_message.cl].l, "NEXT");
  EXPECT_TRUE(message_shown());
}

}  // namespace
