// Light effects over rows of fixture rooms: the values and timings each
// light thinker can take, their random numbers, and the line actions that
// set tagged sectors' lights.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <set>
#include <vector>

#include "mover_level.h"

using namespace movers;

namespace {

struct LightTest : MoverTest {
  // A bright sector 1 between a dark room and a middling one.
  void load_lights(int left = 100, int mid = 200, int right = 160)
  {
    load_movers(room_row({room(0, 128, 0, left), room(0, 128, 5, mid), room(0, 128, 0, right)}));
    M_ClearRandom();
  }

  // The light of sector s over n tics, one value a tic.
  static std::vector<int> trace(int s, int n)
  {
    std::vector<int> v;
    for (int i = 0; i < n; i++) {
      run(1);
      v.push_back(sectors[s].lightlevel);
    }
    return v;
  }

  // Lengths of the runs of equal values, without the first and last.
  static std::vector<std::pair<int, int>> runs(const std::vector<int> &v)
  {
    std::vector<std::pair<int, int>> r;  // value, length
    for (size_t i = 0; i < v.size();) {
      size_t j = i;
      while (j < v.size() && v[j] == v[i])
        j++;
      r.push_back({v[i], (int)(j - i)});
      i = j;
    }
    if (r.size() >= 2) {
      r.erase(r.begin());
      r.pop_back();
    }
    return r;
  }
};

TEST_F(LightTest, FireFlickerStaysInItsRange)
{
  load_lights();
  P_SpawnFireFlicker(&sectors[1]);
  std::vector<int> v = trace(1, 800);
  // maxlight less 0 to 3 steps of 16, or the darkest neighbour + 16 when
  // the step from the present light would go below that
  std::set<int> seen(v.begin(), v.end());
  EXPECT_EQ(seen, (std::set<int>{116, 152, 168, 184, 200}));
  // changes only every fourth tic
  for (size_t i = 0; i < v.size(); i++)
    if (i % 4 != 3) {
      EXPECT_EQ(v[i], i ? v[i - 1] : 200) << "tic " << i;
    }

  // a dim neighbourhood: the light never goes under the floor of the range
  fresh();
  load_lights(150, 170, 160);
  P_SpawnFireFlicker(&sectors[1]);
  v = trace(1, 800);
  for (int l : v)
    EXPECT_TRUE(l == 170 || l == 166) << l;  // 170 - 16 < 150 + 16
}

TEST_F(LightTest, FireFlickerDrawsItsNumbersInOrder)
{
  // the flicker's numbers are those of its class, one every four tics
  load_lights();
  P_SpawnFireFlicker(&sectors[1]);
  M_ClearRandom();
  std::vector<int> v = trace(1, 40);
  M_ClearRandom();
  int light = 200;
  for (int k = 0; k < 10; k++) {
    int amount = (P_Random(pr_lights) & 3) * 16;
    light = light - amount < 116 ? 116 : 200 - amount;
    EXPECT_EQ(v[4 * k + 3], light) << "change " << k;
  }
}

TEST_F(LightTest, LightFlashTimes)
{
  load_lights();
  P_SpawnLightFlash(&sectors[1]);
  std::vector<int> v = trace(1, 3000);
  for (auto [value, len] : runs(v)) {
    if (value == 100) {
      EXPECT_GE(len, 1);
      EXPECT_LE(len, 8);  // (random & 7) + 1
    } else {
      EXPECT_EQ(value, 200);
      EXPECT_LE(len, 65);  // (random & 64) + 1
      EXPECT_TRUE(len == 1 || len == 65) << len;
    }
  }
}

TEST_F(LightTest, StrobeFlashes)
{
  struct Case {
    const char *name;
    int left, right;  // neighbours' lights
    int dark;         // dark time
    int sync;
    int low;          // the light it drops to
  } cases[] = {
      {"fast strobe to the darkest neighbour", 100, 160, FASTDARK, 1, 100},
      {"slow strobe", 100, 160, SLOWDARK, 1, 100},
      {"neighbours as bright: black", 200, 200, FASTDARK, 1, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    load_lights(c.left, 200, c.right);
    P_SpawnStrobeFlash(&sectors[1], c.dark, c.sync);
    std::vector<int> v = trace(1, 400);
    EXPECT_EQ(v[0], c.low);  // in step: the first change on the first tic
    for (auto [value, len] : runs(v)) {
      if (value == c.low)
        EXPECT_EQ(len, c.dark);
      else
        EXPECT_EQ(len, STROBEBRIGHT);
    }
  }
}

TEST_F(LightTest, StrobesInStepChangeTogether)
{
  // sector types 12 and 13: strobes in step, started with the level
  for (int type : {12, 13}) {
    SCOPED_TRACE(type);
    fresh();
    std::vector<vornfix::SectorDef> rooms = {room(0, 128, 0, 200), room(0, 128, 0, 100),
                                             room(0, 128, 0, 200)};
    rooms[0].special = rooms[2].special = (int16_t)type;
    load_movers(room_row(rooms));
    EXPECT_EQ(count_thinkers(reinterpret_cast<think_t>(T_StrobeFlash)), 2);
    std::vector<int> v = trace(0, 200);
    EXPECT_EQ(v[0], 100);  // dark on the first tic
    for (auto [value, len] : runs(v))
      EXPECT_EQ(len, value == 100 ? (type == 12 ? SLOWDARK : FASTDARK) : STROBEBRIGHT);
    EXPECT_EQ(sectors[0].lightlevel, sectors[2].lightlevel);
  }
  // out of step they start at a random phase from 1 to 8
  fresh();
  load_lights();
  rng_t before = rng;
  P_SpawnStrobeFlash(&sectors[1], FASTDARK, 0);
  EXPECT_EQ(rng.rndindex, (before.rndindex + 1) & 255);
  std::vector<int> v = trace(1, 8);
  int first = 0;
  while (first < 8 && v[first] == 200)
    first++;
  EXPECT_LT(first, 8);
}

TEST_F(LightTest, GlowStaysStrictlyInsideItsRange)
{
  load_lights(100, 200, 160);
  P_SpawnGlowingLight(&sectors[1]);
  std::vector<int> v = trace(1, 300);
  int lowest = 255, highest = 0;
  for (size_t i = 0; i < v.size(); i++) {
    EXPECT_GT(v[i], 100);
    EXPECT_LT(v[i], 200);
    // steps of 8, standing still for the tic it turns
    if (i) {
      EXPECT_TRUE(abs(v[i] - v[i - 1]) == GLOWSPEED || v[i] == v[i - 1]) << "tic " << i;
    }
    lowest = std::min(lowest, v[i]);
    highest = std::max(highest, v[i]);
  }
  // it turns at the first step that would reach either end
  EXPECT_EQ(lowest, 104);
  EXPECT_EQ(highest, 192);
}

TEST_F(LightTest, SpawnersClearTheClassicTypeBits)
{
  load_lights();
  sectors[1].special = 0x0400 | 3;  // a generalized bit with type 3
  P_SpawnGlowingLight(&sectors[1]);
  EXPECT_EQ(sectors[1].special, 0x0400);
  EXPECT_EQ(sectors[1].lightingdata, nullptr);  // nothing marks the sector
}

TEST_F(LightTest, LineActionsSetTaggedLights)
{
  struct Case {
    const char *name;
    int action;  // 0 off, 1 on with bright, 2 strobe
    int bright;
    bool model;
    int light1, light3;  // tagged sectors 1 and 3 afterwards
  } cases[] = {
      {"off: the darkest of itself and its neighbours", 0, 0, false, 100, 180},
      {"on at a level", 1, 250, false, 250, 250},
      {"on at the brightest neighbour", 1, 0, false, 180, 220},
      {"old rule: the first sector's value for all", 1, 0, true, 180, 180},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    // 1 between 100 and 180; 3 between 180 and 220
    load_movers(room_row({room(0, 128, 0, 100), room(0, 128, 5, 150), room(0, 128, 0, 180),
                          room(0, 128, 5, 200), room(0, 128, 0, 220)}));
    comp[comp_model] = c.model;
    int r = c.action == 0 ? EV_TurnTagLightsOff(tagged(5)) : EV_LightTurnOn(tagged(5), c.bright);
    EXPECT_EQ(r, 1);
    EXPECT_EQ(sectors[1].lightlevel, c.light1);
    EXPECT_EQ(sectors[3].lightlevel, c.light3);
  }
}

TEST_F(LightTest, FractionOfTheWayBetweenNeighbours)
{
  struct Case {
    fixed_t level;
    int light;
  } cases[] = {
      {0, 100}, {FRACUNIT / 2, 150}, {FRACUNIT, 200}, {-FRACUNIT, 100}, {3 * FRACUNIT, 200},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.level);
    fresh();
    load_lights(100, 160, 200);
    EXPECT_EQ(EV_LightTurnOnFraction(tagged(5), c.level), 1);
    EXPECT_EQ(sectors[1].lightlevel, c.light);
  }
}

TEST_F(LightTest, EachStrobeLineAddsAStrobe)
{
  load_lights();
  EXPECT_EQ(EV_StartLightStrobing(tagged(5)), 1);
  EXPECT_EQ(EV_StartLightStrobing(tagged(5)), 1);
  EXPECT_EQ(count_thinkers(reinterpret_cast<think_t>(T_StrobeFlash)), 2);
  // in demo compatibility a sector with any mover is passed over
  demo_version = 109;
  EXPECT_EQ(EV_DoFloor(tagged(5), raiseFloor24), 1);
  EXPECT_EQ(EV_StartLightStrobing(tagged(5)), 1);
  EXPECT_EQ(count_thinkers(reinterpret_cast<think_t>(T_StrobeFlash)), 2);
}

}  // namespace
