// Geometric utilities: sides of points and boxes, intercepts, openings.
#include <gtest/gtest.h>

#include <string.h>

#include <m_bbox.h>
#include <p_local.h>
#include <r_defs.h>

namespace {

// One map unit in fixed point, so whole-unit table values become engine coordinates by
// multiplication. The product must stay inside fixed_t, so coordinates have to remain below 32768
// units.
const fixed_t F = FRACUNIT;

// A linedef between two points given in whole map units, with the fields
// the loader derives.
struct TestLine {
  // The line keeps pointers to these two members, so a TestLine has to stay where it was built: a
  // copy's line would still point into the source object.
  vertex_t v1, v2;
  line_t line{};

  TestLine(int x1, int y1, int x2, int y2)
  {
    v1 = {x1 * F, y1 * F};
    v2 = {x2 * F, y2 * F};
    line.v1 = &v1;
    line.v2 = &v2;
    line.dx = v2.x - v1.x;
    line.dy = v2.y - v1.y;
    // The vertical test comes first, so dy matters only once dx is known to be nonzero. From
    // (0,64) to (64,0) dx is 64 and dy is -64; the signs differ, which gives ST_NEGATIVE.
    line.slopetype = !line.dx ? ST_VERTICAL
                   : !line.dy ? ST_HORIZONTAL
                   : (line.dx > 0) == (line.dy > 0) ? ST_POSITIVE : ST_NEGATIVE;
    // Lines start out one-sided, with -1 meaning no back side. A test that needs an opening must
    // set sidenum[1] itself.
    line.sidenum[0] = 0;
    line.sidenum[1] = -1;
  }
};

}  // namespace

TEST(MapUtil, AproxDistance)
{
  struct Case {
    fixed_t dx, dy, expect;
  };
  // The estimate is the sum of both lengths less half the smaller. For 3 and 4 that is 7 - 1.5 =
  // 5.5, where the true distance is 5. Signs must not matter.
  const Case cases[] = {
    {0, 0, 0},
    {5 * F, 0, 5 * F},
    {0, -5 * F, 5 * F},
    {3 * F, 4 * F, 7 * F - 3 * F / 2},    // the smaller is halved
    {-4 * F, 3 * F, 7 * F - 3 * F / 2},
    {10 * F, 10 * F, 15 * F},
  };
  for (const Case &c : cases)
    EXPECT_EQ(P_AproxDistance(c.dx, c.dy), c.expect) << c.dx << "," << c.dy;
}

TEST(MapUtil, PointOnLineSide)
{
  // Front is the right-hand side looking from v1 to v2.
  struct Case {
    const char *what;
    int x1, y1, x2, y2;
    int px, py;
    int side;
  };
  // For a point exactly on the line the answer depends on the line's direction: the north line and
  // the diagonal give 1, the east line gives 0. These rows pin that down, since a tie has no
  // geometric answer.
  const Case cases[] = {
    {"north line, point east",       0, 0, 0, 64,   10, 5,  0},
    {"north line, point west",       0, 0, 0, 64,  -10, 5,  1},
    {"north line, point on it",      0, 0, 0, 64,    0, 5,  1},
    {"south line, point east",       0, 64, 0, 0,   10, 5,  1},
    {"east line, point south",       0, 0, 64, 0,    5, -3, 0},
    {"east line, point north",       0, 0, 64, 0,    5, 3,  1},
    {"east line, point on it",       0, 0, 64, 0,    5, 0,  0},
    {"west line, point north",       64, 0, 0, 0,    5, 3,  0},
    {"diagonal, point right",        0, 0, 64, 64,  64, 0,  0},
    {"diagonal, point left",         0, 0, 64, 64,   0, 64, 1},
    {"diagonal, point on it",        0, 0, 64, 64,  32, 32, 1},
    {"falling diagonal, right",      0, 64, 64, 0,   0, 0,  0},
    {"falling diagonal, left",       0, 64, 64, 0,  64, 64, 1},
  };
  for (const Case &c : cases) {
    TestLine l(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(P_PointOnLineSide(c.px * F, c.py * F, &l.line), c.side) << c.what;

    // The divline form agrees away from the line itself.
    divline_t dl;
    P_MakeDivline(&l.line, &dl);
    EXPECT_EQ(dl.x, l.v1.x);
    EXPECT_EQ(dl.dy, l.line.dy);
    // Rows are excluded by the text of their label, so rewording "on it" in the table changes
    // which rows get this check.
    if (!strstr(c.what, "on it")) {
      EXPECT_EQ(P_PointOnDivlineSide(c.px * F, c.py * F, &dl), c.side) << c.what;
    }
  }
}

// The result is 0 when the whole box is in front of the line, 1 when it is all behind, and -1 when
// the line's infinite extension passes through it.
TEST(MapUtil, BoxOnLineSide)
{
  struct Case {
    const char *what;
    int x1, y1, x2, y2;
    int top, bottom, left, right;
    int side;
  };
  // On a slope the two corners farthest apart across the line decide. For the positive slope and
  // the box 20..40 by 20..40, the top left corner (20,40) is on side 1 and the bottom right corner
  // (40,20) on side 0, hence -1.
  const Case cases[] = {
    {"vertical, box east",           0, 0, 0, 64,     10, 0, 4, 8,      0},
    {"vertical, box west",           0, 0, 0, 64,     10, 0, -8, -4,    1},
    {"vertical, box across",         0, 0, 0, 64,     10, 0, -4, 4,     -1},
    {"vertical downwards, box east", 0, 64, 0, 0,     10, 0, 4, 8,      1},
    {"horizontal, box north",        0, 0, 64, 0,     8, 4, 0, 10,      1},
    {"horizontal, box south",        0, 0, 64, 0,     -4, -8, 0, 10,    0},
    {"horizontal, box across",       0, 0, 64, 0,     4, -4, 0, 10,     -1},
    {"horizontal westwards, north",  64, 0, 0, 0,     8, 4, 0, 10,      0},
    {"positive slope, box right",    0, 0, 64, 64,    10, 0, 40, 50,    0},
    {"positive slope, box left",     0, 0, 64, 64,    60, 50, 0, 10,    1},
    {"positive slope, box across",   0, 0, 64, 64,    40, 20, 20, 40,   -1},
    {"negative slope, box north-east", 0, 64, 64, 0,  60, 50, 50, 60,   1},
    {"negative slope, box south-west", 0, 64, 64, 0,  10, 0, 0, 10,     0},
    {"negative slope, box across",   0, 64, 64, 0,    40, 20, 20, 40,   -1},
  };
  for (const Case &c : cases) {
    TestLine l(c.x1, c.y1, c.x2, c.y2);
    fixed_t box[4];
    // Filled through the BOX constants, so the column order of the table need not match the
    // engine's layout.
    box[BOXTOP] = c.top * F;
    box[BOXBOTTOM] = c.bottom * F;
    box[BOXLEFT] = c.left * F;
    box[BOXRIGHT] = c.right * F;
    EXPECT_EQ(P_BoxOnLineSide(box, &l.line), c.side) << c.what;
  }
}

TEST(MapUtil, InterceptVector)
{
  struct Case {
    const char *what;
    divline_t trace;
    int x1, y1, x2, y2;
    fixed_t frac;
  };
  // The fraction is measured along the trace: crossing x 64 on a 256-unit trace gives 1/4, and a
  // crossing behind the start is negative. Parallel lines give 0, so a caller can't tell them from
  // a hit at the very start.
  const Case cases[] = {
    {"a quarter of the way",    {0, 0, 256 * F, 0},        64, -64, 64, 64,  F / 4},
    {"at the end",              {0, 0, 256 * F, 0},        256, -64, 256, 64, F},
    {"behind the start",        {0, 0, 256 * F, 0},        -64, -64, -64, 64, -F / 4},
    {"diagonal trace",          {0, 0, 128 * F, 128 * F},  0, 64, 128, 64,   F / 2},
    {"parallel lines",          {0, 0, 256 * F, 0},        0, 64, 256, 64,   0},
  };
  for (const Case &c : cases) {
    TestLine l(c.x1, c.y1, c.x2, c.y2);
    divline_t dl;
    P_MakeDivline(&l.line, &dl);
    // Argument order matters. With the two swapped, the first row would measure along the wall
    // from -64 to 64 and give 1/2 instead of 1/4.
    EXPECT_EQ(P_InterceptVector(&c.trace, &dl), c.frac) << c.what;
  }
}

TEST(MapUtil, LineOpening)
{
  sector_t low{}, high{};
  low.floorheight = 0;
  low.ceilingheight = 128 * F;
  high.floorheight = 24 * F;
  high.ceilingheight = 96 * F;

  TestLine l(0, 0, 0, 64);
  l.line.frontsector = &low;
  l.line.backsector = &high;
  // The constructor left the line one-sided, which would make the opening zero whatever the
  // sectors say.
  l.line.sidenum[1] = 1;
  // Results come back in globals that the next call may overwrite. The top is the lower ceiling,
  // min(128, 96) = 96, the bottom is the higher floor, max(0, 24) = 24, and the range is 96 - 24 =
  // 72.
  P_LineOpening(&l.line);
  EXPECT_EQ(opentop, 96 * F);
  EXPECT_EQ(openbottom, 24 * F);
  EXPECT_EQ(lowfloor, 0);
  EXPECT_EQ(openrange, 72 * F);

  // Sides swapped: the same opening.
  l.line.frontsector = &high;
  l.line.backsector = &low;
  P_LineOpening(&l.line);
  EXPECT_EQ(opentop, 96 * F);
  EXPECT_EQ(openbottom, 24 * F);
  EXPECT_EQ(lowfloor, 0);

  // A one-sided line closes the opening and leaves the rest as it was.
  TestLine wall(0, 0, 64, 0);
  wall.line.frontsector = &low;
  // Marker values that differ from the previous results, so a stray write by the call would show.
  opentop = 1;
  openbottom = 2;
  lowfloor = 3;
  P_LineOpening(&wall.line);
  EXPECT_EQ(openrange, 0);
  EXPECT_EQ(opentop, 1);
  EXPECT_EQ(openbottom, 2);
  EXPECT_EQ(lowfloor, 3);
}

//
// Over loaded levels: linking, iterators, path traversal
//

#include <algorithm>
#include <vector>

#include "level_load.h"

using namespace levelload;

namespace {

struct Hit {
  fixed_t frac;
  bool isaline;
  // Points to a line or an object according to isaline. The untyped pointer lets a test compare
  // both kinds in one list.
  const void *what;
};
std::vector<Hit> hits;
// Hits left before record stops the walk. Both globals exist because the traverser is a plain
// function and can't carry state of its own.
int stop_after;

boolean record(intercept_t *in)
{
  hits.push_back({in->frac, (bool)in->isaline,
                  in->isaline ? (const void *)in->d.line : (const void *)in->d.thing});
  // Returning false ends the traversal. With 2, the first hit leaves 1 and goes on, and the second
  // leaves 0 and stops. The default -1 counts away from zero, so the walk is not cut short.
  return --stop_after != 0;
}

void trace_path(int x1, int y1, int x2, int y2, int flags, int stop = -1)
{
  hits.clear();
  stop_after = stop;
  P_PathTraverse(x1 * F, y1 * F, x2 * F, y2 * F, flags, record);
}

// Four 256-unit rooms in a row along x.
vornfix::Level four_rooms()
{
  vornfix::MapBuilder m;
  // Neighbouring rooms share their edges at x 256, 512 and 768. The tests count on each shared
  // edge being a single line.
  for (int i = 0; i < 4; i++)
    m.rect(256 * i, 0, 256 * i + 256, 256);
  m.thing(128, 128, 1);
  return m.build();
}

// Searches the loaded level, so load_level must run first. It returns the first vertical line
// starting at that x, or null if there is none.
const line_t *line_at_x(int x)
{
  for (int i = 0; i < numlines; i++)
    if (!lines[i].dx && lines[i].v1->x == x * F)
      return &lines[i];
  return nullptr;
}

// Scans the whole blockmap instead of working out the cell from the position, so an object left
// behind in a wrong cell is found too.
bool in_some_cell(const mobj_t *mo)
{
  for (int c = 0; c < bmapwidth * bmapheight; c++)
    for (const mobj_t *m = blocklinks[c]; m; m = m->bnext)
      if (m == mo)
        return true;
  return false;
}

// Looks only in the sector the object's subsector names. That pointer must therefore still be
// valid when this is called after an unlink.
bool in_sector_list(const mobj_t *mo)
{
  for (const mobj_t *m = mo->subsector->sector->thinglist; m; m = m->snext)
    if (m == mo)
      return true;
  return false;
}

}  // namespace

TEST(PathTraverse, InterceptsComeInDistanceOrder)
{
  load_level(four_rooms());
  // Objects are found from the cell of their centre only, so these stay
  // in the row of cells that the path runs along.
  mobj_t *near = place_object(100, 105);
  mobj_t *middle = place_object(400, 105);
  mobj_t *far = place_object(900, 105);
  // At x 600 the path is near y 106, about 76 units away. The object shares the row of cells, so
  // it has to be rejected by its distance from the path and not by the cell lookup.
  mobj_t *aside = place_object(600, 30);  // off the path

  trace_path(20, 100, 1000, 110, PT_ADDLINES | PT_ADDTHINGS);
  std::vector<const void *> order;
  for (const Hit &h : hits)
    order.push_back(h.what);
  std::vector<const void *> expect = {near, line_at_x(256), middle, line_at_x(512),
                                      line_at_x(768), far};
  EXPECT_EQ(order, expect);
  for (size_t i = 1; i < hits.size(); i++)
    EXPECT_LE(hits[i - 1].frac, hits[i].frac);
  EXPECT_TRUE(std::none_of(hits.begin(), hits.end(), [&](const Hit &h) { return h.what == aside; }));

  // Lines only, things only.
  trace_path(20, 100, 1000, 110, PT_ADDLINES);
  // The path runs from x 20 to 1000, inside the outer walls at 0 and 1024, so only the three
  // shared edges are crossed.
  EXPECT_EQ(hits.size(), 3u);
  trace_path(20, 100, 1000, 110, PT_ADDTHINGS);
  EXPECT_EQ(hits.size(), 3u);

  // Backwards: the same crossings in the reverse order.
  trace_path(1000, 110, 20, 100, PT_ADDLINES | PT_ADDTHINGS);
  std::reverse(expect.begin(), expect.end());
  order.clear();
  for (const Hit &h : hits)
    order.push_back(h.what);
  EXPECT_EQ(order, expect);

  // A traverser that says stop ends the walk there.
  trace_path(20, 100, 1000, 110, PT_ADDLINES | PT_ADDTHINGS, 2);
  EXPECT_EQ(hits.size(), 2u);
  // The return value tells whether the walk ran to its end: false once a traverser has stopped it,
  // true otherwise.
  EXPECT_FALSE(P_PathTraverse(20 * F, 100 * F, 1000 * F, 110 * F, PT_ADDLINES,
                              [](intercept_t *) -> boolean { return false; }));
  EXPECT_TRUE(P_PathTraverse(20 * F, 100 * F, 1000 * F, 110 * F, PT_ADDLINES,
                             [](intercept_t *) -> boolean { return true; }));
}

TEST(PathTraverse, SameCellAndEqualDistances)
{
  load_level(four_rooms(), {"-blockmap"});

  // Start and end in one cell: its objects still come sorted.
  mobj_t *b = place_object(60, 60, 8);
  mobj_t *a = place_object(30, 60, 8);
  trace_path(10, 60, 100, 62, PT_ADDTHINGS);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].what, a);
  EXPECT_EQ(hits[1].what, b);

  // Two objects on one spot: the one collected first (the newer, at the
  // head of the cell's chain) comes first.
  mobj_t *first = place_object(200, 200, 8);
  mobj_t *second = place_object(200, 200, 8);
  trace_path(150, 190, 250, 210, PT_ADDTHINGS);
  ASSERT_EQ(hits.size(), 2u);
  // Equal fractions are confirmed first, so the order checked next really is the tie rule and not
  // a difference in distance.
  EXPECT_EQ(hits[0].frac, hits[1].frac);
  EXPECT_EQ(hits[0].what, second);
  EXPECT_EQ(hits[1].what, first);
}

TEST(PathTraverse, StartOnACellEdgeMovesOneUnit)
{
  load_level(four_rooms(), {"-blockmap"});
  ASSERT_EQ(bmaporgx, 0);
  struct Case {
    int x, y;
    fixed_t tracex, tracey;
  };
  // Cells are 128 units wide, so a coordinate on a multiple of 128 is on an edge and moves up by
  // one unit. Each axis is handled alone: (256,128) moves on both, (100,100) on neither.
  const Case cases[] = {
    {128, 100, 129 * F, 100 * F},
    {100, 128, 100 * F, 129 * F},
    {256, 128, 257 * F, 129 * F},
    {100, 100, 100 * F, 100 * F},
  };
  for (const Case &c : cases) {
    trace_path(c.x, c.y, 900, 140, PT_ADDLINES);
    EXPECT_EQ(trace.x, c.tracex) << c.x << "," << c.y;
    EXPECT_EQ(trace.y, c.tracey) << c.x << "," << c.y;
    // The delta is taken from the moved start: for x 128 it is 900 - 129 = 771.
    EXPECT_EQ(trace.dx, 900 * F - c.tracex);
  }
}

TEST(PathTraverse, InterceptArrayGrowsAndKeepsItsContents)
{
  vornfix::MapBuilder m;
  m.rect(0, 0, 4096, 256);
  m.thing(64, 64, 1);
  load_level(m.build());
  std::vector<mobj_t *> row;
  // Spacing of 13 with radius 4 keeps the objects apart, and the last is at 20 + 13 * 299 = 3907,
  // short of the path's end. The path stays within 2 units of y 140, so it meets all of them.
  for (int i = 0; i < 300; i++)
    row.push_back(place_object(20 + 13 * i, 140, 4));

  trace_path(10, 138, 4050, 142, PT_ADDTHINGS);
  ASSERT_EQ(hits.size(), row.size());
  for (size_t i = 0; i < row.size(); i++)
    EXPECT_EQ(hits[i].what, row[i]) << i;
  EXPECT_GE(num_intercepts, 300);
  // A power of two shares no bits with the number below it. Holding 300 hits takes two doublings,
  // 128 to 256 to 512, and 512 & 511 is 0.
  EXPECT_EQ(num_intercepts & (num_intercepts - 1), 0);  // 128 doubled
}

TEST(Blockmap, OldDemosSeeLineZeroFromEveryCell)
{
  load_level(four_rooms(), {"-blockmap"});

  // A cell whose list does not hold line 0.
  int cell = -1;
  for (int c = 0; c < bmapwidth * bmapheight && cell < 0; c++) {
    bool has0 = false;
    // The + 1 skips the entry that opens each list; -1 ends it.
    for (const int32_t *l = blockmaplump + blockmap[c] + 1; *l != -1; l++)
      has0 |= *l == 0;
    if (!has0)
      cell = c;
  }
  ASSERT_GE(cell, 0);
  int cx = cell % bmapwidth, cy = cell / bmapwidth;

  // Static, so the lambda can use it without a capture and still convert to a function pointer.
  static std::vector<const line_t *> seen;
  auto collect = [](line_t *ld) -> boolean {
    seen.push_back(ld);
    return true;
  };
  struct Case {
    int version;
    bool offered;
  };
  const Case cases[] = {{109, true}, {200, false}, {203, false}};
  for (const Case &c : cases) {
    demo_version = c.version;
    seen.clear();
    // Starts a new query. Lines already seen under the current count are skipped, so without this
    // a later case could miss lines the earlier one visited.
    validcount++;
    P_BlockLinesIterator(cx, cy, collect);
    P_BlockLinesIterator(cx, cy, collect);  // once per query
    EXPECT_EQ(std::count(seen.begin(), seen.end(), &lines[0]), c.offered ? 1 : 0)
        << "version " << c.version;
  }
  demo_version = 203;

  // Cells outside the blockmap hold nothing.
  seen.clear();
  EXPECT_TRUE(P_BlockLinesIterator(-1, 0, collect));
  EXPECT_TRUE(P_BlockLinesIterator(0, bmapheight, collect));
  EXPECT_TRUE(seen.empty());
}

TEST(Blockmap, ObjectLinksAndObjectsOffTheMap)
{
  load_level(vornfix::single_room(256, 256), {"-blockmap"});
  ASSERT_EQ(bmaporgx, 0);

  // All three fall in cell 0 and are linked at the head, giving the chain c, b, a. That puts b in
  // the middle for the unlink below.
  mobj_t *a = place_object(64, 64);
  mobj_t *b = place_object(70, 70);
  mobj_t *c = place_object(72, 72);
  mobj_t *off = place_object(-60, 100);  // left of the blockmap origin

  EXPECT_TRUE(in_some_cell(a) && in_some_cell(b) && in_some_cell(c));
  EXPECT_FALSE(in_some_cell(off));
  EXPECT_EQ(off->bprev, nullptr);
  EXPECT_EQ(off->bnext, nullptr);
  EXPECT_TRUE(in_sector_list(off));

  // The newest is at the head of its cell's chain.
  EXPECT_EQ(blocklinks[0], c);

  // The things iterator stops at the first false.
  static int visits;
  visits = 0;
  // The first visit returns 1 < 2, true, and the second 2 < 2, false, so the third object in the
  // cell is never reached.
  EXPECT_FALSE(P_BlockThingsIterator(0, 0, [](mobj_t *) -> boolean { return ++visits < 2; }));
  EXPECT_EQ(visits, 2);
  // The callback would return false if it were called, so true shows that a cell outside the map
  // offers no objects.
  EXPECT_TRUE(P_BlockThingsIterator(-1, 0, [](mobj_t *) -> boolean { return false; }));

  // Unlinking from the middle of both chains keeps the others linked.
  P_UnsetThingPosition(b);
  EXPECT_FALSE(in_some_cell(b));
  EXPECT_FALSE(in_sector_list(b));
  EXPECT_TRUE(in_some_cell(a) && in_some_cell(c));
  EXPECT_TRUE(in_sector_list(a) && in_sector_list(c));

  // Moved and linked again elsewhere.
  b->x = 200 * F;
  b->y = 200 * F;
  P_SetThingPosition(b);
  EXPECT_TRUE(in_some_cell(b));
  // 200 / 128 is 1 on both axes, so b belongs in column 1 of row 1.
  EXPECT_EQ(blocklinks[1 * bmapwidth + 1], b);

  // An object off the map unlinks without a cell.
  P_UnsetThingPosition(off);
  EXPECT_FALSE(in_sector_list(off));
}

TEST(MapUtil, ThingIsOnLine)
{
  struct Case {
    const char *what;
    int x1, y1, x2, y2;
    int tx, ty, radius;
    bool on;
  };
  // The object counts as a square reaching radius units each way. At (40,24) with radius 16 its
  // top left corner (24,40) lies across the diagonal, so they touch; at (60,10) that corner is
  // (44,26), still on the near side.
  const Case cases[] = {
    {"line through the middle",     0, 0, 64, 0,    32, 0, 16,    true},
    {"line touching the edge",      0, 0, 64, 0,    32, 10, 16,   true},
    {"line past the edge",          0, 0, 64, 0,    32, 40, 16,   false},
    {"beyond the line's end",       0, 0, 64, 0,    100, 0, 16,   false},
    {"diagonal across a corner",    0, 0, 64, 64,   40, 24, 16,   true},
    {"diagonal missing the square", 0, 0, 64, 64,   60, 10, 16,   false},
  };
  for (const Case &c : cases) {
    TestLine l(c.x1, c.y1, c.x2, c.y2);
    // Position and radius are all the check is given; the object is never linked into a level.
    mobj_t mo{};
    mo.x = c.tx * F;
    mo.y = c.ty * F;
    mo.radius = c.radius * F;
    EXPECT_EQ(ThingIsOnLine(&mo, &l.line), c.on) << c.what;
  }
}
