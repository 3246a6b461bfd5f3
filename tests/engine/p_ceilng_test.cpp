// Ceilings and crushers over rows of fixture rooms: where each ceiling
// action ends, crushing and slowing under a monster, stopping and
// resuming crushers through the active list.
#include <gtest/gtest.h>

#include <info.h>
#include "mover_level.h"
#include <p_mobj.h>

using namespace movers;

namespace {

struct CeilingTest : MoverTest {
  static ceiling_t *mover(int s) { return static_cast<ceiling_t *>(sectors[s].ceilingdata); }
  static int active_count()
  {
    int n = 0;
    for (ceilinglist_t *cl = activeceilings; cl; cl = cl->next)
      n++;
    return n;
  }
};

TEST_F(CeilingTest, EachCeilingTypeEndsAtItsHeight)
{
  struct Case {
    const char *name;
    ceiling_e type;
    int ceiling, tics;
  } cases[] = {
      {"lower to the floor", lowerToFloor, 16, 113},
      {"lower to 8 above the floor", lowerAndCrush, 24, 105},
      {"raise to the highest neighbour", raiseToHighest, 200, 73},
      {"lower to the lowest neighbouring ceiling", lowerToLowest, 96, 33},
      {"lower to the highest neighbouring floor", lowerToMaxFloor, 32, 97},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    load_movers(room_row({room(0, 96), room(16, 128, 5), room(32, 200)}));
    EXPECT_EQ(EV_DoCeiling(tagged(5), c.type), 1);
    EXPECT_EQ(active_count(), 1);
    EXPECT_EQ(mover(1)->tag, 5);
    EXPECT_EQ(run_until_idle(&sectors[1], true), c.tics);
    EXPECT_EQ(ch(1), c.ceiling);
    EXPECT_EQ(active_count(), 0);  // one-way movers leave the list
  }
}

TEST_F(CeilingTest, CrusherGoesDownAndUpForEver)
{
  load_movers(room_row({room(0, 128), room(0, 128, 5), room(0, 128)}));
  EXPECT_EQ(EV_DoCeiling(tagged(5), crushAndRaise), 1);
  EXPECT_EQ(EV_DoCeiling(tagged(5), crushAndRaise), 0);  // one crusher a sector
  run(121);
  EXPECT_EQ(ch(1), 8);
  EXPECT_EQ(mover(1)->direction, 1);
  run(120);
  EXPECT_EQ(ch(1), 128);
  run(1);
  EXPECT_EQ(mover(1)->direction, -1);
  EXPECT_EQ(count_thinkers(reinterpret_cast<think_t>(T_MoveCeiling)), 1);
}

// Crushers over a monster: each hurts it; how the speed changes while it
// is in the way.
TEST_F(CeilingTest, CrusherOverAMonster)
{
  struct Case {
    const char *name;
    ceiling_e type;
    int speed;        // units per tic for the generalized crushers
    fixed_t blocked;  // speed while the monster is under it
  } cases[] = {
      {"crusher slows to an eighth", crushAndRaise, 0, FRACUNIT / 8},
      {"silent crusher slows too", silentCrushAndRaise, 0, FRACUNIT / 8},
      {"fast crusher keeps its speed", fastCrushAndRaise, 0, 2 * FRACUNIT},
      {"slow generalized crusher slows", genCrusher, 1, FRACUNIT / 8},
      {"fast generalized crusher keeps its speed", genCrusher, 16, 16 * FRACUNIT},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    load_movers(room_row({room(0, 128), room(0, 128, 5), room(0, 128)}));
    mobj_t *mo = P_SpawnMobj(192 * U, 64 * U, ONFLOORZ, MT_BRUISER);
    int health = mo->health;
    EXPECT_EQ(EV_DoCeiling(tagged(5), c.type == genCrusher ? crushAndRaise : c.type), 1);
    ceiling_t *cl = mover(1);
    if (c.type == genCrusher) {
      cl->type = genCrusher;
      cl->speed = cl->oldspeed = c.speed * U;
    }
    // down to the monster's head (64) and into it
    while (ch(1) > 64 + 1)
      run(1);
    run(8);
    EXPECT_LT(mo->health, health);
    EXPECT_EQ(cl->speed, c.blocked);
  }
}

TEST_F(CeilingTest, LoweringWithoutCrushStopsAboveAMonster)
{
  load_movers(room_row({room(0, 128), room(0, 128, 5), room(0, 128)}));
  mobj_t *mo = P_SpawnMobj(192 * U, 64 * U, ONFLOORZ, MT_BRUISER);
  int health = mo->health;
  EXPECT_EQ(EV_DoCeiling(tagged(5), lowerToFloor), 1);
  run(200);
  EXPECT_EQ(ch(1), 64);
  EXPECT_EQ(mo->health, health);
  EXPECT_NE(mover(1), nullptr);  // tries again every tic
}

TEST_F(CeilingTest, StoppedCrusherResumesInItsDirection)
{
  for (int before : {-1, 1}) {
    SCOPED_TRACE(before < 0 ? "stopped going down" : "stopped going up");
    fresh();
    load_movers(room_row({room(0, 128), room(0, 128, 5), room(0, 128)}));
    EXPECT_EQ(EV_DoCeiling(tagged(5), crushAndRaise), 1);
    run(before < 0 ? 50 : 150);
    ceiling_t *cl = mover(1);
    EXPECT_EQ(cl->direction, before);
    int h = ch(1);

    EXPECT_EQ(EV_CeilingCrushStop(tagged(6)), 0);  // other tag
    EXPECT_EQ(EV_CeilingCrushStop(tagged(5)), 1);
    EXPECT_EQ(EV_CeilingCrushStop(tagged(5)), 0);  // already stopped
    run(30);
    EXPECT_EQ(ch(1), h);
    EXPECT_EQ(cl->direction, 0);
    EXPECT_EQ(cl->thinker.function, nullptr);

    // the crusher line restarts it, and no second crusher appears
    EXPECT_EQ(EV_DoCeiling(tagged(5), crushAndRaise), 1);
    EXPECT_EQ(cl->direction, before);
    run(1);
    EXPECT_EQ(ch(1), h + before);
    EXPECT_EQ(active_count(), 1);
    EXPECT_EQ(count_thinkers(reinterpret_cast<think_t>(T_MoveCeiling)), 1);
  }
}

TEST_F(CeilingTest, RemovingAllLeavesTheListEmpty)
{
  load_movers(room_row({room(0, 128, 5), room(0, 128, 5), room(0, 128, 5)}));
  EXPECT_EQ(EV_DoCeiling(tagged(5), crushAndRaise), 1);
  EXPECT_EQ(active_count(), 3);
  // removing one from the middle keeps the others linked
  P_RemoveActiveCeiling(mover(1));
  EXPECT_EQ(active_count(), 2);
  EXPECT_EQ(sectors[1].ceilingdata, nullptr);
  P_RemoveAllActiveCeilings();
  EXPECT_EQ(activeceilings, nullptr);
}

}  // namespace
