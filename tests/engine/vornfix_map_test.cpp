// The fixture builder's levels: rooms become the right lines, and the node
// builder's tree, segs and blockmap hold what the engine relies on.
#include <gtest/gtest.h>
#include <math.h>

#include <functional>
#include <set>
#include <string>

#include "vornfix.h"

using namespace vornfix;

// The engine's side test: 0 front (right), 1 back (left or on the line).
static int point_on_side(const MapNode &n, double x, double y)
{
  double left = n.dy * (x - n.x), right = (y - n.y) * n.dx;
  return right < left ? 0 : 1;
}

// Walks the tree from the root (the last node) to the subsector holding (x, y).
static int locate(const Level &lv, double x, double y)
{
  unsigned child = (unsigned)lv.nodes.size() - 1;
  while (!(child & 0x8000)) {
    const MapNode &n = lv.nodes[child];
    child = n.children[point_on_side(n, x, y)];
  }
  return (int)(child & 0x7fff);
}

static int sector_of_subsector(const Level &lv, int ss)
{
  const MapSeg &s = lv.segs[lv.subsectors[ss].firstseg];
  const MapLine &l = lv.lines[s.line];
  return lv.sides[s.side ? l.back : l.front].sector;
}

// Signed distance of p from the line a->b, positive on its right.
static double side_dist(Point a, Point b, double x, double y)
{
  return ((x - a.x) * (b.y - a.y) - (y - a.y) * (b.x - a.x)) / hypot(b.x - a.x, b.y - a.y);
}

struct NamedLevel {
  const char *name;
  std::function<Level()> make;
};

static Level l_shape()
{
  MapBuilder m;
  m.room({{0, 0}, {512, 0}, {512, 192}, {192, 192}, {192, 512}, {0, 512}});
  m.thing(96, 96, 1);
  return m.build();
}

static Level octagon_with_pillar_rooms()
{
  MapBuilder m;
  // a diagonal-walled room with two rooms against its straight sides, one
  // of them shorter than the side it touches
  m.room({{64, 0}, {192, 0}, {256, 64}, {256, 192}, {192, 256}, {64, 256}, {0, 192}, {0, 64}});
  SectorDef high;
  high.floor = 32;
  m.rect(256, 64, 384, 160, high);
  m.rect(64, 256, 192, 400);
  m.room({{256, 160}, {384, 160}, {300, 230}});  // a triangle on top of the first rect
  m.thing(128, 128, 1);
  return m.build();
}

// A rectangle cut again and again at random whole-unit places into rooms of
// random heights, the last cut of some pieces diagonal, so rooms meet at
// T-junctions and along slanted lines.
static Level mosaic(unsigned seed)
{
  unsigned state = seed * 2654435761u + 1;
  auto rnd = [&](int n) {
    state = state * 1103515245u + 12345u;
    return (int)((state >> 8) % (unsigned)n);
  };
  MapBuilder m;
  std::function<void(int, int, int, int, int)> cut = [&](int x1, int y1, int x2, int y2, int depth) {
    SectorDef s;
    s.floor = 8 * rnd(4);
    s.ceiling = s.floor + 96 + 8 * rnd(8);
    s.light = 96 + rnd(160);
    int w = x2 - x1, h = y2 - y1;
    if (depth == 0 || (w < 96 && h < 96)) {
      if (rnd(3) == 0 && w >= 32 && h >= 32) {
        // two triangles-or-quads split by a line across the piece
        int a = x1 + 8 + rnd(w - 16), b = x1 + 8 + rnd(w - 16);
        m.room({{x1, y1}, {x1, y2}, {b, y2}, {a, y1}}, s);
        SectorDef t = s;
        t.floor += 8;
        m.room({{a, y1}, {b, y2}, {x2, y2}, {x2, y1}}, t);
      } else {
        m.rect(x1, y1, x2, y2, s);
      }
      return;
    }
    if (w >= h && w >= 64) {
      int x = x1 + 24 + rnd(w - 48);
      cut(x1, y1, x, y2, depth - 1);
      cut(x, y1, x2, y2, depth - 1);
    } else if (h >= 64) {
      int y = y1 + 24 + rnd(h - 48);
      cut(x1, y1, x2, y, depth - 1);
      cut(x1, y, x2, y2, depth - 1);
    } else {
      m.rect(x1, y1, x2, y2, s);
    }
  };
  cut(0, 0, 1024 + rnd(512), 768 + rnd(512), 3 + rnd(4));
  m.thing(4, 4, 1);
  return m.build();
}

// One room crossed by a trigger line from wall to wall and holding a
// free-standing line in its middle.
static Level room_with_inner_lines()
{
  MapBuilder m;
  int r = m.rect(0, 0, 512, 256);
  m.inner_line({200, 0}, {200, 256}, r);
  m.inner_line({300, 100}, {400, 150}, r);
  m.thing(64, 64, 1);
  return m.build();
}

// A room with a square pillar and a raised octagonal platform in holes.
static Level room_with_pillar_and_platform()
{
  MapBuilder m;
  int r = m.rect(0, 0, 768, 512);
  m.hole(r, {{128, 128}, {192, 128}, {192, 192}, {128, 192}});
  std::vector<Point> octagon = {{448, 192}, {512, 192}, {576, 256}, {576, 320},
                                {512, 384}, {448, 384}, {384, 320}, {384, 256}};
  m.hole(r, octagon);
  SectorDef high;
  high.floor = 48;
  m.room(octagon, high);
  m.thing(64, 64, 1);
  return m.build();
}

static const NamedLevel levels[] = {
  {"single_room", [] { return single_room(); }},
  {"single_room_narrow", [] { return single_room(64, 1000); }},
  {"step_24", [] { return step_rooms(24); }},
  {"step_25", [] { return step_rooms(25); }},
  {"ledge_64", [] { return ledge_rooms(64); }},
  {"door", [] { return door_rooms(); }},
  {"l_shape", l_shape},
  {"octagon", octagon_with_pillar_rooms},
  {"grid_4", [] { return grid_level(4); }},
  {"grid_10", [] { return grid_level(10, true); }},
  {"inner_lines", room_with_inner_lines},
  {"pillar_and_platform", room_with_pillar_and_platform},
  {"mosaic_1", [] { return mosaic(1); }},
  {"mosaic_2", [] { return mosaic(2); }},
  {"mosaic_3", [] { return mosaic(3); }},
  {"mosaic_4", [] { return mosaic(4); }},
  {"mosaic_5", [] { return mosaic(5); }},
  {"mosaic_6", [] { return mosaic(6); }},
  {"mosaic_7", [] { return mosaic(7); }},
  {"mosaic_8", [] { return mosaic(8); }},
};

TEST(VornfixNodes, LeavesAreConvexAndOfOneSector)
{
  for (const NamedLevel &nl : levels) {
    Level lv = nl.make();
    ASSERT_FALSE(lv.nodes.empty()) << nl.name;
    for (size_t ss = 0; ss < lv.subsectors.size(); ss++) {
      const MapSubsector &sub = lv.subsectors[ss];
      ASSERT_GT(sub.numsegs, 0) << nl.name;
      int sector = sector_of_subsector(lv, (int)ss);
      for (int i = 0; i < sub.numsegs; i++) {
        const MapSeg &s = lv.segs[sub.firstseg + i];
        const MapLine &l = lv.lines[s.line];
        EXPECT_EQ(lv.sides[s.side ? l.back : l.front].sector, sector) << nl.name << " subsector " << ss;
        Point a = lv.vertexes[s.v1], b = lv.vertexes[s.v2];
        for (int j = 0; j < sub.numsegs; j++) {
          const MapSeg &t = lv.segs[sub.firstseg + j];
          for (int v : {t.v1, t.v2})
            EXPECT_GT(side_dist(a, b, lv.vertexes[v].x, lv.vertexes[v].y), -1.0)
                << nl.name << " subsector " << ss << " is not convex";
        }
      }
    }
  }
}

TEST(VornfixNodes, SegsLieOnTheirLinesAndCoverThem)
{
  for (const NamedLevel &nl : levels) {
    Level lv = nl.make();
    std::vector<double> covered(lv.lines.size() * 2, 0.0);
    for (const MapSeg &s : lv.segs) {
      const MapLine &l = lv.lines[s.line];
      Point a = lv.vertexes[s.side ? l.v2 : l.v1], b = lv.vertexes[s.side ? l.v1 : l.v2];
      Point p = lv.vertexes[s.v1], q = lv.vertexes[s.v2];
      double len = hypot(b.x - a.x, b.y - a.y);
      for (Point v : {p, q}) {
        EXPECT_LT(fabs(side_dist(a, b, v.x, v.y)), 1.0) << nl.name << " seg off line " << s.line;
        double t = ((v.x - a.x) * (b.x - a.x) + (v.y - a.y) * (b.y - a.y)) / len;
        EXPECT_GT(t, -1.0) << nl.name;
        EXPECT_LT(t, len + 1.0) << nl.name;
      }
      // a seg runs the way its side faces, starts `offset` along it
      EXPECT_GT((q.x - p.x) * (b.x - a.x) + (q.y - p.y) * (b.y - a.y), 0) << nl.name;
      EXPECT_NEAR(s.offset, hypot(p.x - a.x, p.y - a.y), 1.0) << nl.name;
      double ang = atan2(b.y - a.y, b.x - a.x);
      int want = (int)lround((ang < 0 ? ang + 2 * M_PI : ang) / (2 * M_PI) * 65536) & 0xffff;
      EXPECT_EQ(s.angle, want) << nl.name;
      covered[s.line * 2 + s.side] += hypot(q.x - p.x, q.y - p.y);
    }
    for (size_t i = 0; i < lv.lines.size(); i++) {
      const MapLine &l = lv.lines[i];
      double len = hypot(lv.vertexes[l.v2].x - lv.vertexes[l.v1].x, lv.vertexes[l.v2].y - lv.vertexes[l.v1].y);
      EXPECT_NEAR(covered[i * 2], len, 1.0) << nl.name << " front of line " << i;
      EXPECT_NEAR(covered[i * 2 + 1], l.back >= 0 ? len : 0.0, 1.0) << nl.name << " back of line " << i;
    }
  }
}

TEST(VornfixNodes, TreeIsWellFormedWithTrueBoxes)
{
  for (const NamedLevel &nl : levels) {
    Level lv = nl.make();
    std::vector<int> reached(lv.subsectors.size(), 0);
    // returns the box of the subtree's segs: top, bottom, left, right
    std::function<std::vector<int>(unsigned, size_t)> walk = [&](unsigned child, size_t parent) {
      std::vector<int> box = {-100000, 100000, 100000, -100000};
      if (child & 0x8000) {
        size_t ss = child & 0x7fff;
        EXPECT_LT(ss, lv.subsectors.size()) << nl.name;
        if (ss >= lv.subsectors.size())
          return box;
        reached[ss]++;
        for (int i = 0; i < lv.subsectors[ss].numsegs; i++) {
          const MapSeg &s = lv.segs[lv.subsectors[ss].firstseg + i];
          for (int v : {s.v1, s.v2}) {
            box[0] = std::max(box[0], lv.vertexes[v].y);
            box[1] = std::min(box[1], lv.vertexes[v].y);
            box[2] = std::min(box[2], lv.vertexes[v].x);
            box[3] = std::max(box[3], lv.vertexes[v].x);
          }
        }
        return box;
      }
      EXPECT_LT(child, parent) << nl.name << ": children are stored before their parent";
      if (child >= parent)
        return box;
      const MapNode &n = lv.nodes[child];
      for (int c = 0; c < 2; c++) {
        std::vector<int> sub = walk(n.children[c], child);
        EXPECT_EQ(sub, std::vector<int>(n.bbox[c], n.bbox[c] + 4)) << nl.name << " node " << child;
        box = {std::max(box[0], sub[0]), std::min(box[1], sub[1]), std::min(box[2], sub[2]),
               std::max(box[3], sub[3])};
      }
      return box;
    };
    walk((unsigned)lv.nodes.size() - 1, lv.nodes.size());
    for (size_t ss = 0; ss < reached.size(); ss++)
      EXPECT_EQ(reached[ss], 1) << nl.name << " subsector " << ss;
  }
}

// The sector whose outline holds (x, y), found without the tree: a ray to
// the east crosses the outline of its own sector an odd number of times.
// -1 when no sector or more than one claims the point.
static int sector_by_outline(const Level &lv, double x, double y)
{
  std::vector<int> crossings(lv.sectors.size(), 0);
  for (const MapLine &l : lv.lines) {
    int fs = lv.sides[l.front].sector, bs = l.back >= 0 ? lv.sides[l.back].sector : -1;
    if (fs == bs)
      continue;
    Point a = lv.vertexes[l.v1], b = lv.vertexes[l.v2];
    if ((a.y > y) == (b.y > y))
      continue;
    double xi = a.x + (y - a.y) * (b.x - a.x) / (double)(b.y - a.y);
    if (xi <= x)
      continue;
    crossings[fs]++;
    if (bs >= 0)
      crossings[bs]++;
  }
  int found = -1;
  for (size_t s = 0; s < crossings.size(); s++)
    if (crossings[s] & 1) {
      if (found >= 0)
        return -1;
      found = (int)s;
    }
  return found;
}

TEST(VornfixNodes, PointLocationFindsTheRoomOfPointsInside)
{
  for (const NamedLevel &nl : levels) {
    Level lv = nl.make();
    int tried = 0;
    // points a little inside each side, along its line
    for (const MapLine &l : lv.lines) {
      Point a = lv.vertexes[l.v1], b = lv.vertexes[l.v2];
      double len = hypot(b.x - a.x, b.y - a.y);
      double nx = (b.y - a.y) / len, ny = -(b.x - a.x) / len;  // unit normal to the right
      for (double f : {0.25, 0.5, 0.75})
        for (int side = 0; side < 2; side++) {
          int sd = side ? l.back : l.front;
          if (sd < 0)
            continue;
          double d = side ? -3.0 : 3.0;
          double x = a.x + f * (b.x - a.x) + d * nx, y = a.y + f * (b.y - a.y) + d * ny;
          // near a sharp corner the point may have left the side's own room
          int want = sector_by_outline(lv, x, y);
          if (want < 0)
            continue;
          tried++;
          EXPECT_EQ(sector_of_subsector(lv, locate(lv, x, y)), want) << nl.name << " at (" << x << "," << y << ")";
        }
    }
    EXPECT_GT(tried, (int)lv.lines.size()) << nl.name;
  }
}

// Mosaics where rounded cut points squeeze slivers of rooms to no width:
// the tree is still built and every point away from the slivers is found.
TEST(VornfixNodes, RoundingSliversStillBuild)
{
  for (unsigned seed : {103u, 108u, 173u, 393u}) {
    Level lv;
    ASSERT_NO_THROW(lv = mosaic(seed)) << seed;
    int tried = 0;
    for (int y = 1; y < 1300; y += 7)
      for (int x = 1; x < 1600; x += 7) {
        int want = sector_by_outline(lv, x + 0.5, y + 0.5);
        if (want < 0)
          continue;
        tried++;
        ASSERT_EQ(sector_of_subsector(lv, locate(lv, x + 0.5, y + 0.5)), want) << seed << " at " << x << "," << y;
      }
    EXPECT_GT(tried, 1000) << seed;
  }
}

TEST(VornfixNodes, PointLocationInTheGridFindsEachRoom)
{
  Level lv = grid_level(10);
  ASSERT_EQ(lv.sectors.size(), 100u);
  for (int j = 0; j < 10; j++)
    for (int i = 0; i < 10; i++)
      for (Point off : {Point{96, 96}, Point{2, 2}, Point{190, 190}, Point{2, 190}})
        EXPECT_EQ(sector_of_subsector(lv, locate(lv, i * 192 + off.x, j * 192 + off.y)), j * 10 + i);
}

TEST(VornfixBlockmap, EveryCellListsTheLinesThroughIt)
{
  for (const NamedLevel &nl : levels) {
    Level lv = nl.make();
    const Bytes &bm = lv.blockmap;
    int orgx = get16s(bm, 0), orgy = get16s(bm, 2);
    int cols = (int)get16u(bm, 4), rows = (int)get16u(bm, 6);
    for (const Point &p : lv.vertexes) {
      EXPECT_GE(p.x, orgx);
      EXPECT_GE(p.y, orgy);
      EXPECT_LT((p.x - orgx) >> 7, cols) << nl.name;
      EXPECT_LT((p.y - orgy) >> 7, rows) << nl.name;
    }
    std::vector<std::set<int>> cells((size_t)cols * rows);
    for (size_t c = 0; c < cells.size(); c++) {
      size_t at = get16u(bm, 8 + 2 * c) * 2;
      ASSERT_EQ(get16u(bm, at), 0u) << nl.name << ": a list starts with 0";
      for (at += 2; get16u(bm, at) != 0xffff; at += 2)
        cells[c].insert((int)get16u(bm, at));
    }
    for (size_t i = 0; i < lv.lines.size(); i++) {
      Point a = lv.vertexes[lv.lines[i].v1], b = lv.vertexes[lv.lines[i].v2];
      double len = hypot(b.x - a.x, b.y - a.y);
      for (double d = 0; d <= len; d += 4) {
        double x = a.x + (b.x - a.x) * d / len, y = a.y + (b.y - a.y) * d / len;
        int c = (int)floor((x - orgx) / 128), r = (int)floor((y - orgy) / 128);
        ASSERT_TRUE(c >= 0 && c < cols && r >= 0 && r < rows) << nl.name;
        EXPECT_TRUE(cells[(size_t)r * cols + c].count((int)i))
            << nl.name << ": line " << i << " missing from cell " << c << "," << r;
      }
    }
  }
}

TEST(VornfixMap, SharedEdgesBecomeTwoSidedLinesFacingTheFirstRoom)
{
  MapBuilder m;
  SectorDef low, high;
  high.floor = 24;
  m.rect(0, 0, 512, 256, low);
  m.rect(0, 256, 256, 512, high, "STEP");
  m.rect(256, 256, 512, 400, low);
  Level lv = m.geometry();
  // the first room's top edge is cut where the two rooms above meet
  std::vector<int> top = lv.lines_on({0, 256}, {512, 256});
  ASSERT_EQ(top.size(), 2u);
  for (int l : top) {
    const MapLine &line = lv.lines[l];
    EXPECT_EQ(line.flags, 4);
    EXPECT_EQ(lv.sides[line.front].sector, 0);
    EXPECT_NE(line.back, -1);
    EXPECT_EQ(lv.sides[line.front].mid, "-");
  }
  std::vector<int> left = lv.lines_on({0, 0}, {0, 256});
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(lv.lines[left[0]].flags, 1);
  EXPECT_EQ(lv.lines[left[0]].back, -1);
  EXPECT_EQ(lv.sides[lv.lines[left[0]].front].mid, "WALL");
  std::vector<int> mid = lv.lines_on({256, 256}, {256, 400});
  ASSERT_EQ(mid.size(), 1u);
  EXPECT_EQ(lv.sides[lv.lines[mid[0]].back].top, "WALL");
  EXPECT_EQ(lv.sides[lv.lines[mid[0]].front].top, "STEP");
  // a line across a room cuts the room's edges where it meets them
  Level inner = room_with_inner_lines();
  EXPECT_EQ(inner.lines_on({0, 0}, {512, 0}).size(), 2u);
  std::vector<int> trig = inner.lines_on({200, 0}, {200, 256});
  ASSERT_EQ(trig.size(), 1u);
  EXPECT_EQ(inner.lines[trig[0]].flags, 4);
  EXPECT_EQ(inner.sides[inner.lines[trig[0]].front].sector, 0);
  EXPECT_EQ(inner.sides[inner.lines[trig[0]].back].sector, 0);
  // a hole's edges face the room around it; a room in the hole shares them
  Level holes = room_with_pillar_and_platform();
  std::vector<int> pillar = holes.lines_on({128, 128}, {192, 128});
  ASSERT_EQ(pillar.size(), 1u);
  const MapLine &pl = holes.lines[pillar[0]];
  EXPECT_EQ(pl.flags, 1);
  EXPECT_EQ(holes.sides[pl.front].sector, 0);
  // the room lies on the right of the wall, so south of this one
  EXPECT_EQ(holes.vertexes[pl.v1].x, 128);
  std::vector<int> edge = holes.lines_on({448, 192}, {512, 192});
  ASSERT_EQ(edge.size(), 1u);
  EXPECT_EQ(holes.lines[edge[0]].flags, 4);
  EXPECT_EQ(holes.sides[holes.lines[edge[0]].front].sector, 0);
  EXPECT_EQ(holes.sides[holes.lines[edge[0]].back].sector, 1);
  // overlapping rooms are refused
  MapBuilder bad;
  bad.rect(0, 0, 128, 128);
  bad.rect(0, 0, 128, 128);
  EXPECT_THROW(bad.geometry(), std::invalid_argument);
}

TEST(VornfixMap, StandardLevels)
{
  struct Case {
    const char *name;
    Level lv;
    std::vector<int> floors, ceilings;
  } cases[] = {
    {"single_room", single_room(), {0}, {128}},
    {"step_24", step_rooms(24), {0, 24}, {152, 152}},
    {"step_25", step_rooms(25), {0, 25}, {153, 153}},
    {"ledge_64", ledge_rooms(64), {64, 0}, {192, 192}},
    {"door", door_rooms(), {0, 0, 0}, {128, 0, 128}},
  };
  for (Case &c : cases) {
    ASSERT_EQ(c.lv.sectors.size(), c.floors.size()) << c.name;
    for (size_t s = 0; s < c.floors.size(); s++) {
      EXPECT_EQ(c.lv.sectors[s].floor, c.floors[s]) << c.name;
      EXPECT_EQ(c.lv.sectors[s].ceiling, c.ceilings[s]) << c.name;
    }
    ASSERT_EQ(c.lv.things.size(), 1u);
    EXPECT_EQ(c.lv.things[0].type, 1);
    EXPECT_EQ(sector_of_subsector(c.lv, locate(c.lv, c.lv.things[0].x, c.lv.things[0].y)), 0) << c.name;
    EXPECT_EQ(c.lv.reject.size(), (c.floors.size() * c.floors.size() + 7) / 8);
  }
  // reject bits: row by viewing sector, least significant bit first
  Level three = door_rooms();
  three.reject_set(0, 2);
  three.reject_set(2, 1);
  three.reject_set(2, 2);
  EXPECT_EQ(three.reject, (Bytes{0x84, 0x01}));  // bits 2, 7 and 8 of 9
  EXPECT_THROW(three.reject_set(3, 0), std::invalid_argument);
  Level door = door_rooms();
  int doors = 0;
  for (const MapLine &l : door.lines)
    if (l.special == 1) {
      doors++;
      EXPECT_NE(door.sides[l.front].sector, 1) << "a door face's front is in a room";
      EXPECT_EQ(door.sides[l.back].sector, 1);
      EXPECT_EQ(door.sides[l.front].top, "DOOR");
    }
  EXPECT_EQ(doors, 2);
}

TEST(VornfixMap, LumpsHaveTheirRecordSizesAndOrder)
{
  Level lv = step_rooms(24);
  Wad w = map_pwad("MAP01", lv);
  const char *order[] = {"MAP01", "THINGS", "LINEDEFS", "SIDEDEFS", "VERTEXES", "SEGS",
                         "SSECTORS", "NODES", "SECTORS", "REJECT", "BLOCKMAP"};
  ASSERT_EQ(w.lumps.size(), 11u);
  for (int i = 0; i < 11; i++)
    EXPECT_EQ(w.lumps[i].name, order[i]);
  struct { int lump; size_t count, size; } sizes[] = {
    {1, lv.things.size(), 10}, {2, lv.lines.size(), 14}, {3, lv.sides.size(), 30},
    {4, lv.vertexes.size(), 4}, {5, lv.segs.size(), 12}, {6, lv.subsectors.size(), 4},
    {7, lv.nodes.size(), 28}, {8, lv.sectors.size(), 26},
  };
  for (auto &s : sizes)
    EXPECT_EQ(w.lumps[s.lump].data.size(), s.count * s.size) << order[s.lump];
  const Bytes &sec = w.lumps[8].data;
  EXPECT_EQ(get16s(sec, 26 + 0), 24);  // second sector's floor
  EXPECT_EQ(get_name8(sec, 4), "FLOOR");
  EXPECT_EQ(get16s(sec, 20), 160);
  const Bytes &sd = w.lumps[3].data;
  EXPECT_EQ(get_name8(sd, 20), "WALL");  // first side: a one-sided wall's middle texture
  const Bytes &nodes = w.lumps[7].data;
  size_t root = (lv.nodes.size() - 1) * 28;
  EXPECT_EQ(get16u(nodes, root + 24), lv.nodes.back().children[0]);
  EXPECT_EQ(get16s(nodes, root + 8), lv.nodes.back().bbox[0][0]);
}
