// Tests of the automap: what it draws for seen and unseen lines, zooming,
// panning and follow mode, clipping of far lines, and marks.
#include <gtest/gtest.h>

#include <stdint.h>
#include <string>
#include <vector>

#include <am_map.h>
#include <d_deh.h>
#include <vorndata.h>
#include <vornstat.h>
#include <m_misc.h>
#include "play_level.h"
#include <v_screen.h>
#include <v_video.h>

namespace {

const int MARKCOLOUR = 201;  // colour of the fixture's mark digits
const int GUARD = 4096;      // bytes watched past the map window

struct AutomapTest : PlayLevelTest {
  std::vector<byte> pixels;

  void SetUp() override
  {
    PlayLevelTest::SetUp();
    pixels.assign(MAX_SCREENWIDTH * MAX_SCREENHEIGHT + GUARD, 0xEE);
    screens[0] = pixels.data();
    key_map = 9;
    key_map_right = 174;
    key_map_left = 172;
    key_map_up = 173;
    key_map_down = 175;
    key_map_zoomin = 61;
    key_map_zoomout = 45;
    key_map_gobig = 48;
    key_map_follow = 102;
    key_map_mark = 109;
    key_map_clear = 99;
    key_map_grid = 103;
    kwz_cheating = 0;
    followplayer = 1;
    automap_grid = 0;
    markpoints = nullptr;
    markpointnum = markpointnum_max = 0;
    automapactive = false;
    viewactive = true;
  }

  // Loads the level with player 1 at its start and the mark digits in the
  // WAD; a new episode number each time, so that the automap measures
  // every level afresh.
  void load_level(const vornfix::Level &lv, int hi = 0)
  {
    static int episode = 100;
    levelload::reset_game(sk_medium);
    playeringame[0] = true;
    players[0].playerstate = PST_LIVE;
    players[0].health = 100;
    vornfix::Wad pwad = vornfix::map_pwad("MAP01", lv);
    for (int i = 0; i < 10; i++)
      pwad.add("AMMNUM" + std::to_string(i),
               vornfix::make_picture(vornfix::solid_picture(5, 6, MARKCOLOUR)));
    levelload::open_wad(pwad);
    skyflatnum = R_FlatNumForName("F_SKY1");
    P_FreeSecNodeList();
    P_SetupLevel(1, 1, 0, sk_medium);
    gamemap = 1;
    gameepisode = ++episode;
    hires = hi;
    ASSERT_NE(players[0].mo, nullptr);
  }

  static boolean key(evtype_t type, int k)
  {
    event_t ev = {};
    ev.type = type;
    ev.data1 = k;
    return AM_Responder(&ev);
  }
  static boolean down(int k) { return key(ev_keydown, k); }
  static boolean up(int k) { return key(ev_keyup, k); }

  void open()
  {
    ASSERT_TRUE(down(key_map));
    ASSERT_TRUE(automapactive);
  }

  // Frame column and row of a map point (whole units).
  static int col(int x) { return (int)((((int64_t)x << FRACBITS) - m_x) * scale_mtof >> 32); }
  static int row(int y) { return f_h - (int)((((int64_t)y << FRACBITS) - m_y) * scale_mtof >> 32); }
  byte at(int x, int y) const { return pixels[(size_t)y * f_w + x]; }
};

// The line between the two rooms of step_rooms, at x = 256.
int step_line(const vornfix::Level &lv)
{
  std::vector<int> on = lv.lines_on({256, 0}, {256, 256});
  EXPECT_EQ(on.size(), 1u);
  return on.empty() ? 0 : on[0];
}

TEST_F(AutomapTest, LinesAreDrawnByWhatThePlayerSawAndTheirKind)
{
  struct Case {
    const char *what;
    int flags;      // extra line flags
    int cheat;      // kwz_cheating
    bool allmap;    // computer map power
    int *colour;    // expected colour setting; null: not drawn
  };
  const Case cases[] = {
    {"seen floor step", ML_MAPPED, 0, false, &mapcolor_fchg},
    {"unseen, no map power", 0, 0, false, nullptr},
    {"unseen with the computer map", 0, 0, true, &mapcolor_unsn},
    {"unseen but shown by the cheat", 0, 1, false, &mapcolor_fchg},
    {"seen, never on the map", ML_MAPPED | ML_DONTDRAW, 0, false, nullptr},
    {"never on the map, computer map", ML_DONTDRAW, 0, true, nullptr},
    {"seen, flagged secret looks like a wall", ML_MAPPED | ML_SECRET, 0, false, &mapcolor_wall},
  };
  for (int hi = 0; hi <= 1; hi++)
    for (const Case &c : cases) {
      SCOPED_TRACE(std::string(c.what) + (hi ? " (high resolution)" : ""));
      vornfix::Level lv = vornfix::step_rooms(16);
      lv.lines[step_line(lv)].flags |= c.flags;
      load_level(lv, hi);
      players[0].powers[pw_allmap] = c.allmap;
      kwz_cheating = c.cheat;
      open();
      EXPECT_EQ(f_w, SCREENWIDTH << hi);
      EXPECT_EQ(f_h, AM_WINDOWHEIGHT << hi);
      AM_Drawer();

      const int x = col(256);
      ASSERT_GT(x, 0);
      ASSERT_LT(x, f_w);
      const int expect = c.colour ? *c.colour : mapcolor_back;
      for (int y = 4; y < f_h - 4; y++)
        ASSERT_EQ(at(x, y), expect) << "row " << y;
      // The guard past the window is untouched.
      for (size_t i = (size_t)f_w * f_h; i < pixels.size(); i++)
        ASSERT_EQ(pixels[i], 0xEE);
      AM_Stop();
      SetUp();   // the next case starts afresh
    }
}

// The colour settings a case may change, restored afterwards.
struct Colours {
  int exit, tele, secr, rdor, bdor, ydor, clsd, secret_after;
  static Colours now()
  {
    return {mapcolor_exit, mapcolor_tele, mapcolor_secr, mapcolor_rdor,
            mapcolor_bdor, mapcolor_ydor, mapcolor_clsd, map_secret_after};
  }
  void set() const
  {
    mapcolor_exit = exit;
    mapcolor_tele = tele;
    mapcolor_secr = secr;
    mapcolor_rdor = rdor;
    mapcolor_bdor = bdor;
    mapcolor_ydor = ydor;
    mapcolor_clsd = clsd;
    map_secret_after = secret_after;
  }
};

TEST_F(AutomapTest, TwoSidedLinesTakeTheColourOfTheirKind)
{
  enum { STEP, DOOR };
  struct Case {
    const char *what;
    int level;                 // STEP: x = 256 between floors 0 and 16; DOOR: a closed door's face
    int special, flags;
    void (*setup)();           // settings and sector changes, after the load
    int *colour;               // expected colour setting; null: not drawn
  };
  const Case cases[] = {
    {"teleporter", STEP, 97, 0, [] {}, &mapcolor_tele},
    {"teleporter flagged secret is a wall", STEP, 97, ML_SECRET, [] {}, &mapcolor_wall},
    {"exit without its colour is a step", STEP, 52, 0, [] { mapcolor_exit = 0; }, &mapcolor_fchg},
    {"exit with its colour", STEP, 52, 0, [] { mapcolor_exit = 170; }, &mapcolor_exit},
    {"open blue door is a ceiling change", STEP, 26, 0, [] {}, &mapcolor_cchg},
    {"closed blue door", DOOR, 26, 0, [] {}, &mapcolor_bdor},
    {"closed red door", DOOR, 28, 0, [] {}, &mapcolor_rdor},
    {"closed yellow door", DOOR, 137, 0, [] {}, &mapcolor_ydor},
    {"closed blue door, blue colour 0", DOOR, 26, 0, [] { mapcolor_bdor = 0; }, &mapcolor_cchg},
    {"closed any-key generalized door", DOOR, 0x3800, 0, [] {}, &mapcolor_clsd},
    {"closed blue generalized door", DOOR, 0x3800 | (2 << 6), 0, [] {}, &mapcolor_bdor},
    {"all key colours 0: a closed door",
     DOOR, 26, 0, [] { mapcolor_rdor = mapcolor_bdor = mapcolor_ydor = 0; }, &mapcolor_clsd},
    {"plain closed door", DOOR, 1, 0, [] {}, &mapcolor_clsd},
    {"secret not yet found", STEP, 0, 0, [] { sectors[1].special = sectors[1].oldspecial = 9; },
     &mapcolor_fchg},
    {"secret found", STEP, 0, 0, [] { sectors[1].oldspecial = 9; sectors[1].special = 0; },
     &mapcolor_secr},
    {"secret shown before it is found", STEP, 0, 0,
     [] { map_secret_after = 0; sectors[1].special = sectors[1].oldspecial = 9; }, &mapcolor_secr},
  };
  const Colours saved = Colours::now();
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    vornfix::Level lv = c.level == STEP ? vornfix::step_rooms(16) : vornfix::door_rooms();
    std::vector<int> on = lv.lines_on({256, 0}, {256, 256});
    ASSERT_EQ(on.size(), 1u);
    lv.lines[on[0]].special = c.special;
    lv.lines[on[0]].flags |= c.flags | ML_MAPPED;
    load_level(lv);
    c.setup();
    open();
    AM_Drawer();
    const int x = col(256);
    const int expect = c.colour ? *c.colour : mapcolor_back;
    for (int y = 4; y < f_h - 4; y++)
      ASSERT_EQ(at(x, y), expect) << "row " << y;
    saved.set();
    AM_Stop();
    SetUp();   // the next case starts afresh
  }
}

TEST_F(AutomapTest, OneSidedWallInItsColourAtTheProjectedPixels)
{
  vornfix::Level lv = vornfix::step_rooms(16);
  // The room's west wall at x = 0.
  std::vector<int> west = lv.lines_on({0, 0}, {0, 256});
  ASSERT_EQ(west.size(), 1u);
  lv.lines[west[0]].flags |= ML_MAPPED;
  load_level(lv);
  open();
  ASSERT_TRUE(down(key_map_gobig));  // the whole level in view
  AM_Drawer();
  const int x = col(0);
  ASSERT_GE(x, 0);
  for (int y : {row(32), row(128), row(224)})
    EXPECT_EQ(at(x, y), mapcolor_wall) << "row " << y;
  EXPECT_EQ(at(x, row(128) + 0), mapcolor_wall);
  EXPECT_EQ(at(col(500), row(128)), mapcolor_back);  // the unseen east wall
}

TEST_F(AutomapTest, ZoomKeysScaleEachTicAndStopAtTheLimits)
{
  struct Case {
    int *key;
    fixed_t mul;
    bool in;
  };
  const Case cases[] = {{&key_map_zoomin, 66846, true}, {&key_map_zoomout, 64250, false}};
  load_level(vornfix::step_rooms(0));
  for (const Case &c : cases) {
    open();
    const fixed_t before = scale_mtof;
    EXPECT_TRUE(down(*c.key));
    AM_Ticker();
    EXPECT_EQ(scale_mtof, FixedMul(before, c.mul));
    // The window keeps its centre and matches the frame at the new scale.
    EXPECT_NEAR((double)m_w * scale_mtof / 65536.0 / 65536.0, f_w, 1.0);
    EXPECT_FALSE(up(*c.key));
    const fixed_t held = scale_mtof;
    AM_Ticker();
    EXPECT_EQ(scale_mtof, held);
    // Held long enough, the scale stops at its limit.
    down(*c.key);
    for (int i = 0; i < 500; i++)
      AM_Ticker();
    EXPECT_EQ(scale_mtof, c.in ? max_scale_mtof : min_scale_mtof);
    up(*c.key);
    ASSERT_TRUE(down(key_map));  // closes
    EXPECT_FALSE(automapactive);
    EXPECT_TRUE(viewactive);
  }
  // 32 units fill the window's height at the largest scale.
  EXPECT_EQ(max_scale_mtof, FixedDiv(f_h << FRACBITS, 32 << FRACBITS));
}

TEST_F(AutomapTest, PanKeysMoveTheWindowOnlyOutOfFollowMode)
{
  load_level(vornfix::step_rooms(0));
  open();
  // Following: pan keys are not used.
  EXPECT_FALSE(down(key_map_right));
  EXPECT_FALSE(up(key_map_right));
  // Follow mode off: the message, then panning moves by 4 pixels a tic.
  EXPECT_TRUE(down(key_map_follow));
  EXPECT_STREQ(players[0].message, s_AMSTR_FOLLOWOFF);
  EXPECT_EQ(followplayer, 0);
  struct Case {
    int *key;
    int dx, dy;
  };
  const Case cases[] = {{&key_map_right, 1, 0}, {&key_map_left, -1, 0}, {&key_map_up, 0, 1},
                        {&key_map_down, 0, -1}};
  for (const Case &c : cases) {
    const fixed_t x0 = m_x, y0 = m_y;
    const fixed_t step = FixedMul(4 << FRACBITS, FixedDiv(FRACUNIT, scale_mtof));
    EXPECT_TRUE(down(*c.key));
    AM_Ticker();
    EXPECT_EQ(m_x - x0, c.dx * step);
    EXPECT_EQ(m_y - y0, c.dy * step);
    up(*c.key);
    AM_Ticker();
    EXPECT_EQ(m_x - x0, c.dx * step);
  }
  // A long pan stops with the window centre on the level's edge.
  down(key_map_right);
  for (int i = 0; i < 1000; i++)
    AM_Ticker();
  up(key_map_right);
  EXPECT_EQ(m_x + m_w / 2, 512 << FRACBITS);
  // A pan key held when follow mode comes back turns it off at the next tic.
  down(key_map_left);
  EXPECT_TRUE(down(key_map_follow));
  EXPECT_STREQ(players[0].message, s_AMSTR_FOLLOWON);
  AM_Ticker();
  EXPECT_EQ(followplayer, 0);
  // Grid toggles with its messages; unknown keys are not used.
  EXPECT_TRUE(down(key_map_grid));
  EXPECT_STREQ(players[0].message, s_AMSTR_GRIDON);
  EXPECT_TRUE(down(key_map_grid));
  EXPECT_STREQ(players[0].message, s_AMSTR_GRIDOFF);
  EXPECT_FALSE(down('q'));
}

TEST_F(AutomapTest, WholeMapToggleReturnsToTheSavedWindow)
{
  load_level(vornfix::step_rooms(0));
  open();
  followplayer = 0;
  down(key_map_zoomin);
  for (int i = 0; i < 10; i++)
    AM_Ticker();
  up(key_map_zoomin);
  const fixed_t x = m_x, y = m_y, w = m_w, scale = scale_mtof;
  EXPECT_TRUE(down(key_map_gobig));
  EXPECT_EQ(scale_mtof, min_scale_mtof);
  EXPECT_TRUE(down(key_map_gobig));
  EXPECT_EQ(m_x, x);
  EXPECT_EQ(m_y, y);
  EXPECT_EQ(m_w, w);
  EXPECT_NEAR(scale_mtof, scale, scale / 1000 + 1);
}

TEST_F(AutomapTest, FarLinesAreClippedToTheWindow)
{
  // A large room crossed by two parallel lines through the player's spot,
  // their ends far beyond the window at the largest scale.
  struct Case {
    const char *what;
    vornfix::Point a, b, offset;
  };
  const Case cases[] = {
    {"shallow", {-3990, 7}, {3990, -5}, {0, 9}},
    {"steep", {3, -3990}, {-6, 3990}, {9, 0}},
    {"diagonal", {-3990, -3985}, {3990, 3990}, {0, 12}},
    {"anti-diagonal", {-3990, 3990}, {3990, -3985}, {0, 12}},
  };
  for (int hi = 0; hi <= 1; hi++)
    for (const Case &c : cases) {
      SCOPED_TRACE(std::string(c.what) + (hi ? " (high resolution)" : ""));
      vornfix::MapBuilder b;
      const int room = b.rect(-4000, -4000, 4000, 4000);
      b.inner_line(c.a, c.b, room);
      b.inner_line({c.a.x + c.offset.x, c.a.y + c.offset.y},
                   {c.b.x + c.offset.x, c.b.y + c.offset.y}, room);
      b.thing(1, -4, 1);
      load_level(b.build(), hi);
      kwz_cheating = 1;  // every line, the inner ones in the flat colour
      mapcolor_flat = 88;
      followplayer = 0;  // the window stays centred on the start
      open();
      for (int zoom = 0; zoom < 2; zoom++) {
        int *k = zoom ? &key_map_zoomout : &key_map_zoomin;
        down(*k);
        for (int i = 0; i < 500; i++)
          AM_Ticker();
        up(*k);
        std::fill(pixels.begin(), pixels.end(), 0xEE);
        testing::internal::CaptureStderr();
        AM_Drawer();
        EXPECT_EQ(testing::internal::GetCapturedStderr().find("fuck"), std::string::npos);
        for (size_t i = (size_t)f_w * f_h; i < pixels.size(); i++)
          ASSERT_EQ(pixels[i], 0xEE) << "byte " << i;
        int flat = 0;
        for (int i = 0; i < f_w * f_h; i++)
          flat += pixels[i] == mapcolor_flat;
        EXPECT_GT(flat, zoom ? 0 : f_h / 2) << "the crossing lines are drawn";
      }
      AM_Stop();
      SetUp();   // the next case starts afresh
    }
}

// A line with an end past the frame is left out and its running count
// written to the error stream, with a carriage return and no newline, in
// the low and the high resolution.
TEST_F(AutomapTest, LinesOffTheFrameAreLeftOutAndCounted)
{
  for (int hi = 0; hi <= 1; hi++) {
    SCOPED_TRACE(hi ? "high resolution" : "low resolution");
    load_level(vornfix::step_rooms(0), hi);
    open();
    const std::vector<byte> before = pixels;
    const fline_t right = {{0, 5}, {f_w, 5}}, below = {{7, 0}, {7, f_h}};
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    AM_drawFline(&right, 176);
    AM_drawFline(&below, 176);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "fuck 0 \rfuck 1 \r");
    EXPECT_TRUE(pixels == before);
    const fline_t last = {{f_w - 1, 0}, {f_w - 1, f_h - 1}};
    AM_drawFline(&last, 176);
    EXPECT_EQ(pixels[(size_t)(f_h - 1) * f_w + f_w - 1], 176);
    AM_Stop();
    SetUp();   // the count starts again with the next engine
  }
}

TEST_F(AutomapTest, MarksAreAddedAtTheCentreDrawnAndCleared)
{
  load_level(vornfix::step_rooms(0));
  open();
  const fixed_t cx = m_x + m_w / 2, cy = m_y + m_h / 2;
  for (int i = 0; i < 20; i++) {  // past the first allocation
    EXPECT_TRUE(down(key_map_mark));
    EXPECT_EQ(std::string(players[0].message), std::string(s_AMSTR_MARKEDSPOT) + " " +
                                                   std::to_string(i));
  }
  ASSERT_EQ(markpointnum, 20);
  for (int i = 0; i < 20; i++) {
    EXPECT_EQ(markpoints[i].x, cx);
    EXPECT_EQ(markpoints[i].y, cy);
  }
  AM_Drawer();
  int marked = 0;
  for (int i = 0; i < f_w * f_h; i++)
    marked += pixels[i] == MARKCOLOUR;
  EXPECT_GT(marked, 0);

  // Marks survive closing and opening; the clear key empties them.
  down(key_map);
  open();
  EXPECT_EQ(markpointnum, 20);
  EXPECT_TRUE(down(key_map_clear));
  EXPECT_STREQ(players[0].message, s_AMSTR_MARKSCLEARED);
  EXPECT_EQ(markpointnum, 0);
  AM_Drawer();
  for (int i = 0; i < f_w * f_h; i++)
    ASSERT_NE(pixels[i], MARKCOLOUR);
}

TEST_F(AutomapTest, MarksOutsideTheWindowAreNotDrawn)
{
  load_level(vornfix::step_rooms(0));
  open();
  down(key_map_mark);
  markpoints[0].x = m_x - (64 << FRACBITS);  // left of the window
  down(key_map_mark);
  markpoints[1].x = -1;                      // removed
  AM_Drawer();
  for (int i = 0; i < f_w * f_h; i++)
    ASSERT_NE(pixels[i], MARKCOLOUR);
}

}  // namespace

namespace {

// Pixels of a colour within `r` pixels of a map point.
int count_near(const AutomapTest &t, int x, int y, int r, int colour)
{
  int n = 0;
  for (int py = AutomapTest::row(y) - r; py <= AutomapTest::row(y) + r; py++)
    for (int px = AutomapTest::col(x) - r; px <= AutomapTest::col(x) + r; px++)
      if (px >= 0 && px < f_w && py >= 0 && py < f_h)
        n += t.at(px, py) == colour;
  return n;
}

TEST_F(AutomapTest, NetworkArrowsFollowTheGameKind)
{
  struct Case {
    const char *what;
    int deathmatch;
    bool demo, invisible;
    bool other_drawn;
  };
  const Case cases[] = {
    {"cooperative: every player", 0, false, false, true},
    {"deathmatch: only the own arrow", 1, false, false, false},
    {"deathmatch demo: every player", 1, true, false, true},
    {"invisible player in grey", 0, false, true, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    load_level(vornfix::step_rooms(0));
    netgame = true;
    deathmatch = c.deathmatch;
    demoplayback = c.demo;
    playeringame[1] = true;
    players[1].mo = levelload::make_object(300, 200);
    players[1].powers[pw_invisibility] = c.invisible;
    followplayer = 0;
    open();
    ASSERT_TRUE(down(key_map_gobig));
    AM_Drawer();
    const int other = c.invisible ? 246 : mapcolor_plyr[1];
    EXPECT_GT(count_near(*this, 128, 128, 12, mapcolor_plyr[0]), 0);
    EXPECT_EQ(count_near(*this, 300, 200, 12, other) > 0, c.other_drawn);
    netgame = false;
    deathmatch = 0;
    demoplayback = false;
    ASSERT_TRUE(down(key_map));  // closing also leaves the whole-map view
    SetUp();   // the next case starts afresh
  }
}

}  // namespace

namespace {

TEST_F(AutomapTest, GridLinesFallOnTheBlockmapCellEdges)
{
  for (int hi = 0; hi <= 1; hi++) {
    SCOPED_TRACE(hi ? "high resolution" : "low resolution");
    load_level(vornfix::step_rooms(0), hi);
    open();
    EXPECT_TRUE(down(key_map_grid));
    AM_Drawer();
    // The window reaches left of the blockmap origin: the edge at the
    // origin is drawn too.
    ASSERT_LT(m_x, bmaporgx);
    int drawn = 0;
    for (int64_t x = bmaporgx; x < (int64_t)m_x + m_w; x += 128 << FRACBITS) {
      const int c = (int)((x - m_x) * scale_mtof >> 32);
      if (c < 0 || c >= f_w)
        continue;
      drawn++;
      EXPECT_EQ(at(c, 2), mapcolor_grid) << "column " << c;
      EXPECT_EQ(at(c, f_h - 3), mapcolor_grid) << "column " << c;
    }
    EXPECT_GE(drawn, 3);
    EXPECT_TRUE(down(key_map_grid));
    AM_Drawer();
    for (int c = 0; c < f_w; c++)
      ASSERT_NE(at(c, 2), mapcolor_grid);
    down(key_map);
    SetUp();   // the next case starts afresh
  }
}

}  // namespace

namespace {

TEST_F(AutomapTest, TheThingCheatShowsKeysAsCrossesAndThingsAsTriangles)
{
  struct Case {
    int cheat;
    bool shown;
  };
  for (const Case &c : {Case{1, false}, Case{2, true}}) {
    SCOPED_TRACE(c.cheat);
    vornfix::Level lv = vornfix::step_rooms(0);
    lv.things.push_back({300, 60, 0, 13, 7});   // red keycard
    lv.things.push_back({200, 200, 0, 2014, 7});  // health bonus
    load_level(lv);
    kwz_cheating = c.cheat;
    open();
    ASSERT_TRUE(down(key_map_gobig));
    AM_Drawer();
    EXPECT_EQ(count_near(*this, 300, 60, 12, mapcolor_rkey) > 0, c.shown);
    EXPECT_EQ(count_near(*this, 200, 200, 12, mapcolor_sprt) > 0, c.shown);
    down(key_map);
    SetUp();   // the next case starts afresh
  }
}

}  // namespace
