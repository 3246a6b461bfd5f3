// ReTALV's plats and generalized stairs by demo version and its one
// classic switch, and the shared searches that answer to that switch.
#include <gtest/gtest.h>

#include <string.h>

#include <vornstat.h>
#include <g_game.h>
#include <p_spec.h>
#include <p_tick.h>
#include <r_state.h>
#include <z_zone.h>
#include "play_level.h"
#include "vornfix.h"

namespace {

const fixed_t U = FRACUNIT;

struct RetalvMovers : PlayLevelTest {
  static void rules(bool classic, int version)
  {
    compatibility = classic;
    demo_version = version;
  }
};

// A plat of `type` on sector 0, coming down 10 units a tic to a low end 8
// units below the floor, which it reaches in one tic.
plat_t *descending_plat(plattype_e type)
{
  sector_t *sec = &sectors[0];
  plat_t *plat = static_cast<plat_t *>(Z_Malloc(sizeof(plat_t), PU_LEVSPEC, nullptr));
  memset(plat, 0, sizeof *plat);
  P_AddThinker(&plat->thinker);
  plat->thinker.function = reinterpret_cast<think_t>(T_PlatRaise);
  plat->sector = sec;
  plat->type = type;
  plat->speed = 10 * U;
  plat->low = sec->floorheight - 8 * U;
  plat->high = sec->floorheight;
  plat->wait = 105;
  plat->status = down;
  sec->floordata = plat;
  P_AddActivePlat(plat);
  return plat;
}

TEST_F(RetalvMovers, RaiseAndChangePlatAtItsLowEnd)
{
  // Pushed back down to its low end, a raise-and-change plat leaves the
  // active plats from version 200 whatever the classic switch, and stays
  // (waiting) in older demos; a lift always stays to come back up.
  struct {
    const char *name;
    plattype_e type;
    bool classic;
    int version;
    bool removed;
  } cases[] = {
    {"talv rules", raiseAndChange, false, 203, true},
    {"classic switch at 203", raiseAndChange, true, 203, true},
    {"nearest and change, version 200", raiseToNearestAndChange, false, 200, true},
    {"old demo", raiseAndChange, true, 109, false},
    {"lift", downWaitUpStay, false, 203, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    load(vornfix::single_room());
    rules(c.classic, c.version);
    plat_t *plat = descending_plat(c.type);
    T_PlatRaise(plat);
    EXPECT_EQ(sectors[0].floorheight, -8 * U);
    EXPECT_EQ(activeplats == nullptr, c.removed);
    EXPECT_EQ(sectors[0].floordata == nullptr, c.removed);
    if (!c.removed) {
      EXPECT_EQ(plat->status, waiting);
      EXPECT_EQ(plat->count, 105);
    }
  }
}

// Sector 0 (tag 5) with two neighbours of its floor: sector 1 east, sector
// 2 north. The shared edges face sector 0.
vornfix::Level stair_fork()
{
  vornfix::MapBuilder b;
  vornfix::SectorDef s;
  s.tag = 5;
  b.rect(0, 0, 128, 128, s);
  s.tag = 0;
  b.rect(128, 0, 256, 128, s);
  b.rect(0, 128, 128, 256, s);
  b.thing(64, 64, 1);
  return b.build();
}

TEST_F(RetalvMovers, GeneralizedStairStepOverABusySector)
{
  // A staircase of 4-unit steps up from sector 0; its north neighbour is
  // already moving, so the stair goes east. Before version 200 the step
  // is added before the busy test, so the busy sector passed costs a step
  // (the east one rises 12 units); from 200 it does not (8 units).
  struct {
    int version;
    int east_dest;
  } cases[] = {
    {109, 12},
    {200, 8},
    {203, 8},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.version);
    load(stair_fork());
    rules(c.version < 200, c.version);
    // The north edge must come first in sector 0's lines for the busy
    // sector to be passed on the way east.
    int east = -1, north = -1;
    for (int i = 0; i < sectors[0].linecount; i++) {
      if (sectors[0].lines[i]->backsector == &sectors[1] && east < 0)
        east = i;
      if (sectors[0].lines[i]->backsector == &sectors[2] && north < 0)
        north = i;
    }
    ASSERT_GE(north, 0);
    ASSERT_GT(east, north);
    static int busy;
    sectors[2].floordata = &busy;
    line_t probe = {};
    probe.tag = 5;
    probe.special = GenStairsBase | StairDirection;   // walked once, 4 units up, slowest
    ASSERT_EQ(EV_DoGenStairs(&probe), 1);
    sectors[2].floordata = nullptr;
    const floormove_t *first = static_cast<const floormove_t *>(sectors[0].floordata);
    const floormove_t *next = static_cast<const floormove_t *>(sectors[1].floordata);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(first->floordestheight, 4 * U);
    EXPECT_EQ(next->floordestheight, c.east_dest * U);
  }
}

TEST_F(RetalvMovers, HighestSurroundingFloorStartsByTheClassicSwitch)
{
  // Neighbours 600 units deep: the search starts from -500 units under
  // the classic rules, which no neighbour beats, and from -32000 under the
  // TALV line's.
  struct {
    bool classic;
    fixed_t found;
  } cases[] = {
    {true, -500 * U},
    {false, -600 * U},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.classic);
    vornfix::MapBuilder b;
    vornfix::SectorDef s;
    b.rect(0, 0, 128, 128, s);
    s.floor = -600;
    s.ceiling = -400;
    b.rect(128, 0, 256, 128, s);
    b.thing(64, 64, 1);
    load(b.build());
    rules(c.classic, 203);
    EXPECT_EQ(P_FindHighestFloorSurrounding(&sectors[0]), c.found);
  }
}

}  // namespace
