// ReTALV's automap: a 320 x 168 frame on the 320-wide screen, key things as
// crosses in the key colours (or triangles when every key colour is 0),
// marks numbered from 1, and its scale set up again only for a new level
// or episode.
#include <gtest/gtest.h>

#include <stdint.h>
#include <string>
#include <vector>

#include <am_map.h>
#include <vornchecks.h>
#include <vornstat.h>
#include <m_misc.h>
#include "play_level.h"
#include <v_screen.h>
#include <v_video.h>

namespace {

const int MARK0 = 210;   // mark digit d is drawn in colour MARK0 + d
const int GUARD = 4096;  // bytes watched past the frame

struct RetalvAutomap : PlayLevelTest {
  std::vector<byte> pixels;
  int saved_keys[4];

  void SetUp() override
  {
    PlayLevelTest::SetUp();
    pixels.assign(SCREENWIDTH * SCREENHEIGHT + GUARD, 0xEE);
    screens[0] = pixels.data();
    key_map = 9;
    key_map_mark = 109;
    kwz_cheating = 0;
    followplayer = 1;
    automap_grid = 0;
    markpoints = nullptr;
    markpointnum = markpointnum_max = 0;
    automapactive = false;
    viewactive = true;
    saved_keys[0] = mapcolor_rkey;
    saved_keys[1] = mapcolor_ykey;
    saved_keys[2] = mapcolor_bkey;
    saved_keys[3] = mapcolor_sprt;
  }
  void TearDown() override
  {
    if (automapactive)
      AM_Stop();
    mapcolor_rkey = saved_keys[0];
    mapcolor_ykey = saved_keys[1];
    mapcolor_bkey = saved_keys[2];
    mapcolor_sprt = saved_keys[3];
    screens[0] = nullptr;
  }

  // The level with player 1 at its start and mark digits of their own
  // colours, as map `map` of episode `episode`.
  void load_level(const vornfix::Level &lv, int map, int episode)
  {
    levelload::reset_game(sk_medium);
    playeringame[0] = true;
    players[0].playerstate = PST_LIVE;
    players[0].health = 100;
    vornfix::Wad pwad = vornfix::map_pwad("MAP01", lv);
    for (int i = 0; i < 10; i++)
      pwad.add("AMMNUM" + std::to_string(i),
               vornfix::make_picture(vornfix::solid_picture(5, 6, MARK0 + i)));
    levelload::open_wad(pwad);
    skyflatnum = R_FlatNumForName("F_SKY1");
    P_FreeSecNodeList();
    P_SetupLevel(1, 1, 0, sk_medium);
    gamemap = map;
    gameepisode = episode;
    ASSERT_NE(players[0].mo, nullptr);
  }

  static boolean down(int k)
  {
    event_t ev = {};
    ev.type = ev_keydown;
    ev.data1 = k;
    return AM_Responder(&ev);
  }

  // Frame column and row of a map point in whole units.
  static int col(int x) { return (int)((((int64_t)x << FRACBITS) - m_x) * scale_mtof >> 32); }
  static int row(int y) { return f_h - (int)((((int64_t)y << FRACBITS) - m_y) * scale_mtof >> 32); }
  byte at(int x, int y) const { return pixels[(size_t)y * f_w + x]; }

  // Whether a pixel of the colour lies within one pixel of a map point.
  bool near(int x, int y, int colour) const
  {
    for (int py = row(y) - 1; py <= row(y) + 1; py++)
      for (int px = col(x) - 1; px <= col(x) + 1; px++)
        if (px >= 0 && px < f_w && py >= 0 && py < f_h && at(px, py) == colour)
          return true;
    return false;
  }
};

}  // namespace

TEST_F(RetalvAutomap, TheFrameIsTheScreenAboveTheStatusBar)
{
  load_level(vornfix::step_rooms(0), 1, 1);
  ASSERT_TRUE(down(key_map));
  EXPECT_EQ(f_w, 320);
  EXPECT_EQ(f_h, 168);
  AM_Drawer();
  for (size_t i = 320 * 168; i < pixels.size(); i++)
    ASSERT_EQ(pixels[i], 0xEE) << "byte " << i;
}

// A thing at (128, 192) facing east, in the middle of room 0. A cross's
// arms reach 16 units every way, so it has pixels 14 units above and 14
// left of the thing; a triangle (from 8 units behind to 16 ahead, at most
// 7.5 units from its axis above the thing) has neither.
TEST_F(RetalvAutomap, KeysAreCrossesInTheKeyColours)
{
  struct {
    const char *what;
    int rkey, ykey, bkey;
    int type;       // editor number
    bool cross;
    int colour;     // -1: the thing colour
  } cases[] = {
    {"a red skull key, every key colour 0", 0, 0, 0, 38, false, -1},
    {"a blue card, every key colour 0", 0, 0, 0, 5, false, -1},
    {"a red card", 176, 231, 200, 13, true, 176},
    {"a red skull key", 176, 231, 200, 38, true, 176},
    {"a yellow card", 176, 231, 200, 6, true, 231},
    {"a yellow skull key", 176, 231, 200, 39, true, 231},
    {"a blue card", 176, 231, 200, 5, true, 200},
    {"a blue skull key", 176, 231, 200, 40, true, 200},
    {"a blue card in the thing colour", 176, 0, -1, 5, true, -1},
    {"a yellow card whose colour alone is set", 0, 231, 0, 6, true, 231},
    {"a health bonus", 176, 231, 200, 2014, false, -1},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    vornfix::Level lv = vornfix::step_rooms(0);
    lv.things.push_back({128, 192, 0, c.type, 7});
    load_level(lv, 1, 1);
    mapcolor_rkey = c.rkey;
    mapcolor_ykey = c.ykey;
    mapcolor_bkey = c.bkey;
    mapcolor_sprt = 112;
    kwz_cheating = 2;
    ASSERT_TRUE(down(key_map));
    AM_Drawer();
    const int colour = c.colour == -1 ? mapcolor_sprt : c.colour;
    EXPECT_TRUE(near(128 + 15, 192, colour));   // the tip of either, ahead
    EXPECT_EQ(near(128, 192 + 14, colour), c.cross);
    EXPECT_EQ(near(128 - 14, 192, colour), c.cross);
    down(key_map);
  }
}

// Mark i shows the number i + 1, its digits from the last to the first,
// each 4 pixels left of the one after it and a 1 one pixel right of its
// slot: each digit's last column tells its colour.
TEST_F(RetalvAutomap, MarksAreNumberedFromOne)
{
  struct {
    int index;
    std::vector<std::pair<int, int>> digits;   // (column from the slot, digit)
  } cases[] = {
    {0, {{1, 1}}},
    {1, {{0, 2}}},
    {8, {{0, 9}}},
    {9, {{0, 0}, {-3, 1}}},
    {10, {{1, 1}, {-2, 1}}},
    {11, {{0, 2}, {-3, 1}}},
  };
  load_level(vornfix::step_rooms(0), 1, 1);
  ASSERT_TRUE(down(key_map));
  for (int i = 0; i < 12; i++)
    down(key_map_mark);
  ASSERT_EQ(markpointnum, 12);
  for (const auto &c : cases) {
    SCOPED_TRACE(c.index);
    for (int i = 0; i < markpointnum; i++)
      markpoints[i].x = -1;   // one mark at a time
    markpoints[c.index].x = m_x + m_w / 2;
    std::fill(pixels.begin(), pixels.end(), 0xEE);
    AM_Drawer();
    const int fx = (int)(((int64_t)markpoints[c.index].x - m_x) * scale_mtof >> 32);
    const int fy = f_h - (int)(((int64_t)markpoints[c.index].y - m_y) * scale_mtof >> 32);
    for (auto [dx, d] : c.digits)
      EXPECT_EQ(at(fx + dx + 4, fy + 3), MARK0 + d) << "digit " << d << " at " << dx;
    // 5 x 6 pixels a digit, less the two columns each overlaps the next by
    int marked = 0;
    for (int y = fy - 2; y < fy + 8; y++)
      for (int x = fx - 8; x < fx + 8; x++)
        marked += at(x, y) >= MARK0 && at(x, y) < MARK0 + 10;
    EXPECT_EQ(marked, 30 + 18 * ((int)c.digits.size() - 1));
  }
}

// A digit is drawn only where its slot lies in [0, 315) x [0, 162) of the
// frame, so that it never reaches past the frame; a 1 is tested where it
// is drawn, one pixel right. At one pixel a map unit a mark lands exactly
// on the frame point asked for.
TEST_F(RetalvAutomap, MarkDigitsStayInsideTheFrame)
{
  struct {
    int index, fx, fy;
    int pixels;   // of the digits' colours in the frame
  } cases[] = {
    {1, 0, 0, 30},     {1, 314, 80, 30}, {1, 315, 80, 0},   {1, -1, 80, 0},
    {1, 100, 161, 30}, {1, 100, 162, 0}, {1, 100, -1, 0},
    {0, 313, 80, 30},  {0, 314, 80, 0},  // the 1 moved right
    {9, 2, 80, 30},    {9, 3, 80, 48},   // "10": its 1 three left of the 0
  };
  load_level(vornfix::step_rooms(0), 1, 1);
  ASSERT_TRUE(down(key_map));
  for (int i = 0; i < 10; i++)
    down(key_map_mark);
  ASSERT_EQ(markpointnum, 10);
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << "mark " << c.index + 1 << " at " << c.fx << "," << c.fy);
    scale_mtof = FRACUNIT;
    for (int i = 0; i < markpointnum; i++)
      markpoints[i].x = -1;
    markpoints[c.index].x = m_x + c.fx * FRACUNIT;
    markpoints[c.index].y = m_y + (f_h - c.fy) * FRACUNIT;
    std::fill(pixels.begin(), pixels.end(), 0xEE);
    AM_Drawer();
    int marked = 0;
    for (int i = 0; i < f_w * f_h; i++)
      marked += pixels[i] >= MARK0 && pixels[i] < MARK0 + 10;
    EXPECT_EQ(marked, c.pixels);
    for (size_t i = (size_t)f_w * f_h; i < pixels.size(); i++)
      ASSERT_EQ(pixels[i], 0xEE) << "past the frame at " << i;
  }
}

// The level's scale is set up when the map opens on a level or episode
// other than the last one's; reopened on the same level it keeps a scale
// the player zoomed to.
TEST_F(RetalvAutomap, ANewLevelOrEpisodeSetsTheScaleUpAgain)
{
  struct { int map, episode; bool again; } opens[] = {
    {7, 7, false}, {2, 7, true}, {2, 7, false}, {2, 2, true}, {7, 2, true}, {7, 2, false},
  };
  load_level(vornfix::step_rooms(0), 7, 7);
  ASSERT_TRUE(down(key_map));
  const fixed_t initial = scale_mtof;
  down(key_map);
  for (const auto &o : opens) {
    SCOPED_TRACE(testing::Message() << "map " << o.map << " episode " << o.episode);
    scale_mtof = initial / 2;   // as if zoomed out
    gamemap = o.map;
    gameepisode = o.episode;
    ASSERT_TRUE(down(key_map));
    EXPECT_EQ(scale_mtof, o.again ? initial : initial / 2);
    down(key_map);
  }
}

// The plotter draws a line of the frame with both ends; one with an end
// past the frame is left out, and where range checks are on its running
// count goes to standard output with a carriage return and no newline,
// each report over the last. The error stream hears nothing.
TEST_F(RetalvAutomap, LinesOffTheFrameAreLeftOutAndCounted)
{
  load_level(vornfix::step_rooms(0), 1, 1);
  ASSERT_TRUE(down(key_map));
  ASSERT_EQ(f_w, 320);
  ASSERT_EQ(f_h, 168);
  const std::vector<byte> before = pixels;
  struct {
    const char *what;
    fline_t line;
  } refused[] = {
    {"right of the frame", {{0, 5}, {320, 5}}},
    {"below the frame", {{7, 0}, {7, 168}}},
    {"left of the frame", {{-1, 9}, {10, 9}}},
    {"above the frame", {{3, -1}, {3, 4}}},
  };
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  for (const auto &r : refused)
    AM_drawFline(&r.line, 176);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(out, RANGECHECK ? "refused 0 \rrefused 1 \rrefused 2 \rrefused 3 \r" : "");
  EXPECT_TRUE(pixels == before) << "nothing of a line left out is drawn";

  // The frame's corners: a line along the last row and one down the last
  // column, each end drawn.
  const fline_t bottom = {{0, 167}, {319, 167}}, right = {{319, 0}, {319, 167}};
  testing::internal::CaptureStdout();
  AM_drawFline(&bottom, 176);
  AM_drawFline(&right, 177);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  for (int x = 0; x < 319; x++)
    ASSERT_EQ(at(x, 167), 176) << "column " << x;
  for (int y = 0; y <= 167; y++)
    ASSERT_EQ(at(319, y), 177) << "row " << y;
  EXPECT_EQ(at(0, 0), before[0]);
}
