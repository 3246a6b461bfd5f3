// Line of sight: REJECT, fake floors, walls, closed doors and ledges.
#include <gtest/gtest.h>

#include "level_load.h"
#include <vornchecks.h>

using namespace levelload;
using vornfix::Level;
using vornfix::MapBuilder;
using vornfix::SectorDef;

namespace {

const fixed_t F = FRACUNIT;

// Rooms of 256 x 256 in a row along x, one sector each.
Level row_of_rooms(const std::vector<SectorDef> &rooms)
{
  MapBuilder m;
  for (size_t i = 0; i < rooms.size(); i++)
    m.rect(256 * (int)i, 0, 256 * (int)i + 256, 256, rooms[i]);
  m.thing(128, 128, 1);
  return m.build();
}

}  // namespace

TEST(Sight, DivlineSide)
{
  struct Case {
    const char *what;
    divline_t line;
    int x, y;
    int side;
  };
  const Case cases[] = {
    {"vertical, east",        {0, 0, 0, 64 * F},       5 * F, 3 * F,  0},
    {"vertical, west",        {0, 0, 0, 64 * F},      -5 * F, 3 * F,  1},
    {"vertical, on it",       {0, 0, 0, 64 * F},       0, 30 * F,     2},
    {"horizontal, north",     {0, 0, 64 * F, 0},       3 * F, 5 * F,  1},
    {"horizontal, south",     {0, 0, 64 * F, 0},       3 * F, -5 * F, 0},
    // The on-line test of a horizontal line compares the point's x with
    // the line's y.
    {"horizontal, x = line y", {0, 8 * F, 64 * F, 0},  8 * F, 40 * F, 2},
    {"horizontal, on it",     {0, 8 * F, 64 * F, 0},   3 * F, 8 * F,  0},
    {"diagonal, right",       {0, 0, 64 * F, 64 * F},  10 * F, 0,     0},
    {"diagonal, left",        {0, 0, 64 * F, 64 * F},  0, 10 * F,     1},
    {"diagonal, on it",       {0, 0, 64 * F, 64 * F},  20 * F, 20 * F, 2},
    {"diagonal, within a unit", {0, 0, 64 * F, 64 * F}, 20 * F + F / 2, 20 * F, 2},
  };
  for (const Case &c : cases)
    EXPECT_EQ(P_DivlineSide(c.x, c.y, &c.line), c.side) << c.what;
}

TEST(Sight, OneSidedWallBlocks)
{
  // An L-shaped room: the inner corner hides one arm from the other.
  MapBuilder m;
  m.room({{0, 0}, {512, 0}, {512, 256}, {256, 256}, {256, 512}, {0, 512}});
  m.thing(128, 128, 1);
  load_level(m.build());

  struct Case {
    const char *what;
    int x1, y1, x2, y2;
    bool sees;
  };
  const Case cases[] = {
    {"along the bottom arm",   448, 128, 128, 128, true},
    {"along the left arm",     128, 448, 128, 64,  true},
    {"around the corner",      448, 128, 128, 448, false},
    {"around it the other way", 128, 448, 448, 128, false},
    {"across, inside the corner", 400, 50, 50, 400,  true},
  };
  for (const Case &c : cases) {
    mobj_t *a = make_object(c.x1, c.y1);
    mobj_t *b = make_object(c.x2, c.y2);
    EXPECT_EQ(P_CheckSight(a, b), c.sees) << c.what;
  }
}

TEST(Sight, ClosedDoorBlocksAndOpenDoorDoesNot)
{
  load_level(vornfix::door_rooms());
  mobj_t *a = make_object(128, 128);
  mobj_t *b = make_object(400, 128);
  EXPECT_FALSE(P_CheckSight(a, b));
  EXPECT_FALSE(P_CheckSight(b, a));

  // Half open: the window is wide enough at these heights.
  sector_t *door = R_PointInSubsector(264 * F, 128 * F)->sector;
  door->ceilingheight = 64 * F;
  EXPECT_TRUE(P_CheckSight(a, b));

  // Barely open: the gap is below both eyes' view of each other's bodies.
  door->ceilingheight = 1;
  door->floorheight = 0;
  EXPECT_FALSE(P_CheckSight(a, b));
}

TEST(Sight, LedgeNarrowsTheWindow)
{
  // A block 100 units high between two rooms hides a short object behind
  // it but not a tall one.
  SectorDef low{0, 500}, block{100, 500};
  load_level(row_of_rooms({low, block, low}));
  mobj_t *eye = make_object(128, 128);
  struct Case {
    const char *what;
    int height;
    bool sees;
  };
  const Case cases[] = {{"short", 56, false}, {"tall", 400, true}};
  for (const Case &c : cases) {
    mobj_t *t = make_object(700, 128, c.height);
    EXPECT_EQ(P_CheckSight(eye, t), c.sees) << c.what;
  }
}

TEST(Sight, RejectTable)
{
  // Four rooms in plain view of each other. The table is one byte: the
  // rows of sectors 0 and 1 (bits 0..7), all set; the rows of sectors 2
  // and 3 lie past its end and read as visible.
  SectorDef room;
  Level lv = row_of_rooms({room, room, room, room});
  load_level(lv);
  ASSERT_EQ(numsectors, 4);
  auto in = [](int s) { return make_object(256 * s + 128, 128); };

  // Plain view first, with an all-clear table of the full size.
  for (int s1 = 0; s1 < 4; s1++)
    for (int s2 = 0; s2 < 4; s2++)
      EXPECT_TRUE(P_CheckSight(in(s1), in(s2))) << s1 << " sees " << s2;

  lv.reject = {0xFF};
  load_level(lv);
  for (int s1 = 0; s1 < 4; s1++)
    for (int s2 = 0; s2 < 4; s2++)
      EXPECT_EQ(P_CheckSight(in(s1), in(s2)), s1 >= 2) << s1 << " sees " << s2;

  // One bit only: sector 0 does not see sector 1, the other way it does.
  lv.reject = {0x02, 0x00};
  load_level(lv);
  EXPECT_FALSE(P_CheckSight(in(0), in(1)));
  EXPECT_TRUE(P_CheckSight(in(1), in(0)));
  EXPECT_TRUE(P_CheckSight(in(0), in(2)));

  // An empty table hides nothing.
  lv.reject.clear();
  load_level(lv);
  EXPECT_TRUE(P_CheckSight(in(0), in(3)));
}

TEST(Sight, FakeFloorsAndCeilings)
{
  // Room 0 is a fake-floor sector controlled by room 1 (a closet apart
  // from it), whose floor at 64 and ceiling at 96 are the fake planes.
  MapBuilder m;
  m.rect(0, 0, 256, 256, SectorDef{0, 256});
  m.rect(1024, 0, 1088, 64, SectorDef{64, 96});
  m.thing(128, 128, 1);
  load_level(m.build());
  sectors[0].heightsec = 1;

  struct Case {
    const char *what;
    int z1, h1, z2, h2;
    bool sees;
  };
  const Case cases[] = {
    {"both below the fake floor",   0, 56,  0, 8,     true},
    {"looker below, target above",  0, 56,  70, 8,    false},
    {"looker above, target below",  70, 8,  0, 56,    false},
    {"looker's top reaches above",  0, 70,  70, 8,    true},
    {"both between the planes",     70, 8,  70, 8,    true},
    {"looker above the ceiling",    100, 8, 70, 8,    false},
    // The ceiling test adds the looker's own height to the target's z.
    {"target's z + looker's height", 100, 8, 80, 30,  false},
    {"target tall but z + h1 above", 100, 30, 80, 8,  true},
  };
  for (const Case &c : cases) {
    mobj_t *a = make_object(64, 128, c.h1);
    mobj_t *b = make_object(192, 128, c.h2);
    a->z = c.z1 * F;
    b->z = c.z2 * F;
    EXPECT_EQ(P_CheckSight(a, b), c.sees) << c.what;
  }
}

TEST(SightDeathTest, SubsectorOutOfRangeIsFatal)
{
  // Loaded maps are checked, so only a damaged table in memory gets here.
  // Without the build's range checks such a subsector blocks the sight.
  auto look = [] {
    load_level(vornfix::step_rooms(0));
    mobj_t *a = make_object(128, 128);
    mobj_t *b = make_object(384, 128);
    numsubsectors = 1;
    return P_CheckSight(a, b);
  };
  if (RANGECHECK)
    EXPECT_EXIT(look(), testing::ExitedWithCode(255), "P_CrossSubsector: ss [0-9]+ with numss = 1");
  else
    EXPECT_FALSE(look());
}
