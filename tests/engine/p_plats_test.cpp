// Lifts over rows of fixture rooms: the down-wait-up cycle, speeds, a lift
// backing off a monster, raising plats that change the flat, perpetual
// lifts stopped and restarted, and toggle floors.
#include <gtest/gtest.h>

#include <vornstat.h>
#include <info.h>
#include "mover_level.h"
#include <p_mobj.h>

using namespace movers;

namespace {

struct PlatTest : MoverTest {
  static plat_t *plat(int s) { return static_cast<plat_t *>(sectors[s].floordata); }
  static int active_count()
  {
    int n = 0;
    for (platlist_t *pl = activeplats; pl; pl = pl->next)
      n++;
    return n;
  }
};

TEST_F(PlatTest, LiftLowersWaitsAndReturns)
{
  struct Case {
    const char *name;
    plattype_e type;
    bool beta;
    fixed_t speed;
    int down;  // tics to reach the bottom and stop
  } cases[] = {
      {"lift", downWaitUpStay, false, 4 * FRACUNIT, 17},
      {"blazing lift", blazeDWUS, false, 8 * FRACUNIT, 9},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    beta_emulation = c.beta;
    load_movers(room_row({room(0, 128), room(64, 128, 5), room(32, 128)}));
    EXPECT_EQ(EV_DoPlat(tagged(5), c.type, 0), 1);
    EXPECT_EQ(EV_DoPlat(tagged(5), c.type, 0), 0);  // one lift a cycle
    EXPECT_EQ(plat(1)->speed, c.speed);
    EXPECT_EQ(active_count(), 1);
    run(c.down);
    EXPECT_EQ(fh(1), 0);  // the lowest neighbouring floor
    EXPECT_EQ(plat(1)->status, waiting);
    run(104);
    EXPECT_EQ(plat(1)->status, waiting);
    run(1);
    EXPECT_EQ(plat(1)->status, up);
    EXPECT_EQ(run_until_idle(&sectors[1], false), c.down);
    EXPECT_EQ(fh(1), 64);
    EXPECT_EQ(active_count(), 0);
  }
}

TEST_F(PlatTest, LiftBacksOffAMonsterItLifts)
{
  // the lift's ceiling is low: a 64-high monster riding it up hits it at 36
  load_movers(room_row({room(0, 100), room(64, 100, 5), room(32, 100)}));
  P_SpawnMobj(192 * U, 64 * U, ONFLOORZ, MT_BRUISER);
  EXPECT_EQ(EV_DoPlat(tagged(5), downWaitUpStay, 0), 1);
  run(17 + 105);
  EXPECT_EQ(plat(1)->status, up);
  while (plat(1)->status == up)
    run(1);
  EXPECT_EQ(fh(1), 36);
  EXPECT_EQ(plat(1)->status, down);
  run(10);
  EXPECT_EQ(fh(1), 0);
  EXPECT_EQ(plat(1)->status, waiting);
  EXPECT_EQ(plat(1)->count, 105);  // and waits the whole time again
}

TEST_F(PlatTest, RaisingPlatsChangeTheFlatAtOnce)
{
  struct Case {
    const char *name;
    plattype_e type;
    int amount, floor, tics;
  } cases[] = {
      {"raise by 24", raiseAndChange, 24, 88, 49},
      {"raise by 32", raiseAndChange, 32, 96, 65},
      {"raise to the next higher floor", raiseToNearestAndChange, 0, 80, 33},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    load_movers(room_row({room(0, 200, 0, 160, "LAVA"), room(64, 200, 5), room(80, 200)}));
    sectors[1].special = 9;
    EXPECT_EQ(EV_DoPlat(tagged(5, 0), c.type, c.amount), 1);
    EXPECT_EQ(sectors[1].floorpic, sectors[0].floorpic);
    EXPECT_EQ(sectors[1].special, c.type == raiseToNearestAndChange ? 0 : 9);
    EXPECT_EQ(plat(1)->speed, FRACUNIT / 2);
    EXPECT_EQ(run_until_idle(&sectors[1], false), c.tics);
    EXPECT_EQ(fh(1), c.floor);
  }
}

TEST_F(PlatTest, PerpetualLiftStopsAndResumes)
{
  load_movers(room_row({room(0, 128), room(64, 128, 5), room(32, 128)}));
  M_ClearRandom();
  rng_t before = rng;
  EXPECT_EQ(EV_DoPlat(tagged(5), perpetualRaise, 0), 1);
  // one number picks the direction
  EXPECT_EQ(rng.rndindex, (before.rndindex + 1) & 255);
  plat_t *p = plat(1);
  EXPECT_EQ(p->low, 0);
  EXPECT_EQ(p->high, 64 * U);
  run(300);
  plat_e status = p->status;
  int h = fh(1);

  EXPECT_EQ(EV_StopPlat(tagged(5)), 1);
  EXPECT_EQ(p->status, in_stasis);
  EXPECT_EQ(p->thinker.function, nullptr);
  run(50);
  EXPECT_EQ(fh(1), h);

  // the start line resumes it as it was; it starts no second lift
  EXPECT_EQ(EV_DoPlat(tagged(5), perpetualRaise, 0), 0);
  EXPECT_EQ(p->status, status);
  EXPECT_EQ(p->thinker.function, reinterpret_cast<think_t>(T_PlatRaise));
  EXPECT_EQ(active_count(), 1);
  run(1000);
  EXPECT_EQ(plat(1), p);  // perpetual: never finishes
}

TEST_F(PlatTest, ToggleFloorJumpsBetweenFloorAndCeiling)
{
  load_movers(room_row({room(0, 128), room(0, 96, 5), room(0, 128)}));
  EXPECT_EQ(EV_DoPlat(tagged(5), toggleUpDn, 0), 1);
  run(1);
  EXPECT_EQ(fh(1), 96);  // at the ceiling in one tic
  EXPECT_EQ(plat(1)->status, in_stasis);
  run(200);
  EXPECT_EQ(fh(1), 96);
  EXPECT_EQ(EV_DoPlat(tagged(5), toggleUpDn, 0), 1);
  run(1);
  EXPECT_EQ(fh(1), 0);
  EXPECT_EQ(plat(1)->status, in_stasis);
  EXPECT_EQ(EV_DoPlat(tagged(5), toggleUpDn, 0), 1);
  run(1);
  EXPECT_EQ(fh(1), 96);

  // a monster in the way holds the floor, and the toggle still stops
  fresh();
  load_movers(room_row({room(0, 128), room(0, 96, 5), room(0, 128)}));
  P_SpawnMobj(192 * U, 64 * U, ONFLOORZ, MT_BRUISER);
  EXPECT_EQ(EV_DoPlat(tagged(5), toggleUpDn, 0), 1);
  run(1);
  EXPECT_EQ(fh(1), 0);
  EXPECT_EQ(plat(1)->status, in_stasis);
}

TEST_F(PlatTest, RemovingAPlatKeepsTheOthersLinked)
{
  load_movers(room_row({room(64, 128, 5), room(64, 128, 5), room(0, 128)}));
  EXPECT_EQ(EV_DoPlat(tagged(5), downWaitUpStay, 0), 1);
  EXPECT_EQ(active_count(), 2);
  P_RemoveActivePlat(plat(0));
  EXPECT_EQ(active_count(), 1);
  EXPECT_EQ(sectors[0].floordata, nullptr);
  P_RemoveAllActivePlats();
  EXPECT_EQ(activeplats, nullptr);
}

}  // namespace
