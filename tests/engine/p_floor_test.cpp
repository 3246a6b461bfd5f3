// Floor movers over rows of fixture rooms: where each floor action ends and
// how fast, the plane step's clamps and put-backs, stairs, donuts, changes
// and elevators.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <d_player.h>
#include <info.h>
#include "mover_level.h"
#include <p_mobj.h>
#include <r_data.h>

using namespace movers;

namespace {

struct FloorTest : MoverTest {};

struct FloorCase {
  const char *name;
  std::vector<vornfix::SectorDef> rooms;  // sector 1 carries tag 5
  floor_e type;
  bool comp_floors;
  int floor;   // where sector 1's floor ends
  int tics;    // tics until the mover is gone
};

TEST_F(FloorTest, EachFloorTypeEndsAtItsHeight)
{
  // sector 1 between a low room and a higher one
  std::vector<vornfix::SectorDef> mid = {room(0, 128), room(32, 128, 5), room(16, 160)};
  std::vector<vornfix::SectorDef> rise = {room(0, 128), room(32, 200, 5), room(48, 160)};
  std::vector<vornfix::SectorDef> low_ceiling = {room(0, 128), room(0, 64, 5), room(0, 128)};
  const FloorCase cases[] = {
      {"lower to the highest neighbour", mid, lowerFloor, false, 16, 17},
      {"lower to the lowest floor", mid, lowerFloorToLowest, false, 0, 33},
      {"turbo: 8 above the highest neighbour, 4 a tic", mid, turboLower, false, 24, 3},
      {"raise to the lowest neighbouring ceiling", mid, raiseFloor, false, 128, 97},
      {"crushing raise stops 8 short", mid, raiseFloorCrush, false, 120, 89},
      {"raise stops at its own lower ceiling", low_ceiling, raiseFloor, false, 64, 65},
      {"next lower neighbour", mid, lowerFloorToNearest, false, 16, 17},
      {"next higher neighbour", rise, raiseFloorToNearest, false, 48, 17},
      {"next higher neighbour, turbo", rise, raiseFloorTurbo, false, 48, 5},
      {"no higher neighbour: stays", mid, raiseFloorToNearest, false, 32, 1},
      {"raise 24", mid, raiseFloor24, false, 56, 25},
      {"raise 512 stops at the ceiling", mid, raiseFloor512, false, 128, 97},
      {"raise 512 through the ceiling in old rules", mid, raiseFloor512, true, 544, 513},
      {"raise by the shortest lower texture", rise, raiseToTexture, false, 160, 129},
  };
  for (const FloorCase &c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    load_movers(room_row(c.rooms));
    comp[comp_floors] = c.comp_floors;
    EXPECT_EQ(EV_DoFloor(tagged(5), c.type), 1);
    EXPECT_EQ(run_until_idle(&sectors[1], false), c.tics);
    EXPECT_EQ(fh(1), c.floor);
    EXPECT_EQ(fh(0), c.rooms[0].floor);  // untagged rooms stay
  }
}

TEST_F(FloorTest, BusyOrUntaggedSectorsStartNothing)
{
  load_movers(room_row({room(0, 128), room(32, 128, 5)}));
  EXPECT_EQ(EV_DoFloor(tagged(9), lowerFloor), 0);
  EXPECT_EQ(EV_DoFloor(tagged(5), lowerFloor), 1);
  EXPECT_EQ(EV_DoFloor(tagged(5), raiseFloor), 0);
  EXPECT_EQ(count_thinkers(reinterpret_cast<think_t>(T_MoveFloor)), 1);
}

TEST_F(FloorTest, LowerAndChangeTakesTheModelFlatOnArrival)
{
  load_movers(room_row({room(0, 128, 0, 160, "LAVA"), room(32, 128, 5)}));
  sectors[0].special = 7;
  int16_t before = sectors[1].floorpic;
  EXPECT_EQ(EV_DoFloor(tagged(5), lowerAndChange), 1);
  run(10);
  EXPECT_EQ(sectors[1].floorpic, before);  // not before it arrives
  run_until_idle(&sectors[1], false);
  EXPECT_EQ(fh(1), 0);
  EXPECT_EQ(sectors[1].floorpic, sectors[0].floorpic);
  EXPECT_EQ(sectors[1].special, 7);
}

TEST_F(FloorTest, RaiseAndChangeCopiesTheFrontSectorAtOnce)
{
  load_movers(room_row({room(0, 128, 0, 160, "LAVA"), room(32, 128, 5)}));
  sectors[0].special = 5;
  EXPECT_EQ(EV_DoFloor(tagged(5, 0), raiseFloor24AndChange), 1);
  EXPECT_EQ(sectors[1].floorpic, sectors[0].floorpic);
  EXPECT_EQ(sectors[1].special, 5);
  // a line without sides (a thing's death) changes nothing but still moves
  fresh();
  load_movers(room_row({room(0, 128, 0, 160, "LAVA"), room(32, 128, 5)}));
  int16_t pic = sectors[1].floorpic;
  EXPECT_EQ(EV_DoFloor(tagged(5), raiseFloor24AndChange), 1);
  EXPECT_EQ(sectors[1].floorpic, pic);
}

// The plane step on its own: results and the clamps to the other plane.
TEST_F(FloorTest, PlaneStepResults)
{
  struct Case {
    const char *name;
    int plane, direction, speed, dest;
    bool comp_floors;
    result_e result;
    int floor, ceiling;
  } cases[] = {
      {"floor down a step", 0, -1, 8, 0, false, ok, 24, 128},
      {"floor down onto the destination", 0, -1, 8, 28, false, pastdest, 28, 128},
      {"floor up a step", 0, 1, 8, 100, false, ok, 40, 128},
      {"floor up is held at the ceiling", 0, 1, 200, 300, false, pastdest, 128, 128},
      {"floor up passes the ceiling in old rules", 0, 1, 200, 150, true, pastdest, 150, 128},
      {"ceiling down is held at the floor", 1, -1, 200, -50, false, pastdest, 32, 32},
      {"ceiling down a step", 1, -1, 8, 0, false, ok, 32, 120},
      {"ceiling up onto the destination", 1, 1, 8, 130, false, pastdest, 32, 130},
      {"no direction: nothing", 0, 0, 8, 0, false, ok, 32, 128},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    load_movers(room_row({room(0, 128), room(32, 128, 5)}));
    comp[comp_floors] = c.comp_floors;
    EXPECT_EQ(T_MovePlane(&sectors[1], c.speed * U, c.dest * U, false, c.plane, c.direction),
              c.result);
    EXPECT_EQ(fh(1), c.floor);
    EXPECT_EQ(ch(1), c.ceiling);
  }
}

// A floor rising into a monster: without crush it stops and retries; with
// crush it damages, and under the old rules keeps pushing.
TEST_F(FloorTest, RisingFloorIntoAMonster)
{
  struct Case {
    const char *name;
    floor_e type;
    int demo;
    bool hurt;
    bool pushes;  // the floor went on past where the monster blocks it
  } cases[] = {
      {"plain raise stops", raiseFloor, 203, false, false},
      {"crushing raise hurts and stops", raiseFloorCrush, 203, true, false},
      {"crushing raise pushes on in old demos", raiseFloorCrush, 109, true, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    load_movers(room_row({room(0, 128), room(0, 128, 5), room(0, 128)}));
    demo_version = c.demo;
    // 64 high and tough enough to live through the test
    mobj_t *mo = P_SpawnMobj(192 * U, 64 * U, ONFLOORZ, MT_BRUISER);
    int health = mo->health;
    EXPECT_EQ(EV_DoFloor(tagged(5), c.type), 1);
    run(100);
    EXPECT_EQ(mo->health < health, c.hurt);
    EXPECT_GT(mo->health, 0);
    // a floor held by it stays at 128 - 64
    if (c.pushes)
      EXPECT_GT(fh(1), 128 - 64);
    else
      EXPECT_EQ(fh(1), 128 - 64);
    if (!c.pushes) {
      EXPECT_NE(sectors[1].floordata, nullptr);  // still trying
    }
  }
}

// Stairs: a row of rooms with one flat; each step one higher.
TEST_F(FloorTest, StairsBuildStepByStep)
{
  struct Case {
    const char *name;
    stair_e type;
    std::vector<int> floors;  // where sectors 1.. end
  } cases[] = {
      {"8-unit steps", build8, {8, 16, 24, 32, 0}},
      {"16-unit steps", turbo16, {16, 32, 48, 64, 0}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    // rooms 1 to 4 share the flat; room 5 has another and stops the stair
    load_movers(room_row({room(0, 200), room(0, 200, 5), room(0, 200), room(0, 200),
                          room(0, 200), room(0, 200, 0, 160, "LAVA")}));
    EXPECT_EQ(EV_BuildStairs(tagged(5), c.type), 1);
    run(400);
    for (size_t i = 0; i < c.floors.size(); i++)
      EXPECT_EQ(fh((int)i + 1), c.floors[i]) << "sector " << i + 1;
    EXPECT_EQ(fh(0), 0);
  }
}

// A step whose sector is already moving is passed over, but the height
// still grows by its step.
TEST_F(FloorTest, BusyStepIsSkippedButCounts)
{
  // steps 1 and 2 in a row; 3 and 4 both border 2 on its east side
  vornfix::MapBuilder m;
  m.rect(0, 0, 128, 128, room(0, 200));
  m.rect(128, 0, 256, 128, room(0, 200, 5));
  m.rect(256, 0, 384, 128, room(0, 200));
  m.rect(384, 0, 512, 64, room(0, 200));
  m.rect(384, 64, 512, 128, room(0, 200));
  load_movers(m.build());
  // the neighbour of 2 that the builder meets first is the busy one
  int first = -1;
  for (int i = 0; i < sectors[2].linecount && first < 0; i++) {
    line_t *ln = sectors[2].lines[i];
    if (ln->frontsector == &sectors[2] && ln->backsector)
      first = (int)(ln->backsector - sectors);
  }
  ASSERT_TRUE(first == 3 || first == 4);
  int other = 7 - first;
  line_t dummy;
  sectors[first].floordata = &dummy;  // a mover of its own
  EXPECT_EQ(EV_BuildStairs(tagged(5), build8), 1);
  sectors[first].floordata = nullptr;
  run(400);
  EXPECT_EQ(fh(1), 8);
  EXPECT_EQ(fh(2), 16);
  EXPECT_EQ(fh(first), 0);
  EXPECT_EQ(fh(other), 32);
}

// A tagged sector numbered between the first step and the last builds a
// stair of its own unless the old search rule goes on after the last step.
TEST_F(FloorTest, StairSearchGoesOnAfterFirstOrLastStep)
{
  for (bool compstairs : {false, true}) {
    SCOPED_TRACE(compstairs ? "after the last step" : "after the first step");
    fresh();
    vornfix::MapBuilder m;
    m.rect(0, 0, 128, 128, room(0, 200));
    m.rect(128, 0, 256, 128, room(0, 200, 5));                   // first step
    m.rect(128, 128, 256, 256, room(0, 200, 5, 160, "LAVA"));    // tagged, other flat
    m.rect(256, 0, 384, 128, room(0, 200));
    m.rect(384, 0, 512, 128, room(0, 200));                      // last step
    load_movers(m.build());
    comp[comp_stairs] = compstairs;
    EXPECT_EQ(EV_BuildStairs(tagged(5), build8), 1);
    run(400);
    EXPECT_EQ(fh(1), 8);
    EXPECT_EQ(fh(3), 16);
    EXPECT_EQ(fh(4), 24);
    EXPECT_EQ(fh(2), compstairs ? 0 : 8);
  }
}

TEST_F(FloorTest, DonutSinksThePillarAndRaisesTheRing)
{
  // outer room 0 (floor 16, LAVA), ring 1 around a pillar 2
  vornfix::MapBuilder m;
  int outer = m.rect(0, 0, 512, 512, room(16, 200, 0, 160, "LAVA"));
  m.hole(outer, {{128, 128}, {384, 128}, {384, 384}, {128, 384}});
  int ring = m.rect(128, 128, 384, 384, room(0, 200));
  m.hole(ring, {{224, 224}, {288, 224}, {288, 288}, {224, 288}});
  m.rect(224, 224, 288, 288, room(48, 200, 5));
  // the outer sector is the one behind the ring's outer lines
  vornfix::Level lv = m.geometry();
  const vornfix::Point c[] = {{128, 128}, {384, 128}, {384, 384}, {128, 384}};
  for (int e = 0; e < 4; e++)
    for (int l : lv.lines_on(c[e], c[(e + 1) % 4]))
      lv.flip_line(l);
  vornfix::build_nodes(lv);
  load_movers(lv);
  EXPECT_EQ(EV_DoDonut(tagged(5)), 1);
  run(100);
  EXPECT_EQ(fh(2), 16);
  EXPECT_EQ(fh(1), 16);
  EXPECT_EQ(sectors[1].floorpic, sectors[0].floorpic);
  EXPECT_EQ(sectors[1].floordata, nullptr);
  EXPECT_EQ(sectors[2].floordata, nullptr);
}

TEST_F(FloorTest, DonutWithoutAnOuterSectorDoesNothing)
{
  // the ring has only walls besides the pillar
  vornfix::MapBuilder m;
  int ring = m.rect(0, 0, 256, 256, room(0, 200));
  m.hole(ring, {{96, 96}, {160, 96}, {160, 160}, {96, 160}});
  m.rect(96, 96, 160, 160, room(48, 200, 5));
  load_movers(m.build());
  EXPECT_EQ(EV_DoDonut(tagged(5)), 0);
  EXPECT_EQ(sectors[0].floordata, nullptr);
  EXPECT_EQ(sectors[1].floordata, nullptr);
}

TEST_F(FloorTest, ChangeCopiesFlatAndTypeWithoutMoving)
{
  load_movers(room_row({room(32, 128, 0, 160, "LAVA"), room(32, 128, 5)}));
  sectors[0].special = 9;
  EXPECT_EQ(EV_DoChange(tagged(5), numChangeOnly), 1);
  EXPECT_EQ(sectors[1].floorpic, sectors[0].floorpic);
  EXPECT_EQ(sectors[1].special, 9);
  EXPECT_EQ(fh(1), 32);
  EXPECT_EQ(EV_DoChange(tagged(6), trigChangeOnly), 0);
}

TEST_F(FloorTest, ElevatorsMoveBothPlanesTogether)
{
  struct Case {
    const char *name;
    elevator_e type;
    int front;         // front sector of the line for elevateCurrent
    int floor, tics;
  } cases[] = {
      {"up to the next higher floor", elevateUp, -1, 64, 9},
      {"down to the next lower floor", elevateDown, -1, 0, 9},
      {"to the line's front floor", elevateCurrent, 2, 64, 9},
      {"to the same floor: ends at once", elevateCurrent, 1, 32, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    load_movers(room_row({room(0, 200), room(32, 96, 5), room(64, 200)}));
    EXPECT_EQ(EV_DoElevator(tagged(5, c.front), c.type), 1);
    EXPECT_EQ(sectors[1].floordata, sectors[1].ceilingdata);
    EXPECT_EQ(EV_DoElevator(tagged(5, c.front), c.type), 0);  // busy
    EXPECT_EQ(run_until_idle(&sectors[1], false), c.tics);
    EXPECT_EQ(fh(1), c.floor);
    EXPECT_EQ(ch(1), c.floor + 64);
    EXPECT_EQ(sectors[1].ceilingdata, nullptr);
  }
}

}  // namespace
