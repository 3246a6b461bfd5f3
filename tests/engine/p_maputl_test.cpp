// Geometric utilities: sides of points and boxes, intercepts, openings.
#include <gtest/gtest.h>

#include <string.h>

#include "m_bbox.h"
#include "p_local.h"
#include "r_defs.h"

namespace {

const fixed_t F = FRACUNIT;

// A linedef between two points given in whole map units, with the fields
// the loader derives.
struct TestLine {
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
    line.slopetype = !line.dx ? ST_VERTICAL
                   : !line.dy ? ST_HORIZONTAL
                   : (line.dx > 0) == (line.dy > 0) ? ST_POSITIVE : ST_NEGATIVE;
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
    if (!strstr(c.what, "on it")) {
      EXPECT_EQ(P_PointOnDivlineSide(c.px * F, c.py * F, &dl), c.side) << c.what;
    }
  }
}

TEST(MapUtil, BoxOnLineSide)
{
  struct Case {
    const char *what;
    int x1, y1, x2, y2;
    int top, bottom, left, right;
    int side;
  };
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
  l.line.sidenum[1] = 1;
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
  opentop = 1;
  openbottom = 2;
  lowfloor = 3;
  P_LineOpening(&wall.line);
  EXPECT_EQ(openrange, 0);
  EXPECT_EQ(opentop, 1);
  EXPECT_EQ(openbottom, 2);
  EXPECT_EQ(lowfloor, 3);
}
