// Level setup: geometry and links from the map lumps, the blockmap loaded
// or built, REJECT, and the errors for damaged maps.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "level_load.h"
#include <m_bbox.h>
#include <r_data.h>

using namespace levelload;
using vornfix::Bytes;
using vornfix::Level;
using vornfix::MapBuilder;
using vornfix::SectorDef;

namespace {

const fixed_t F = FRACUNIT;

// The lines of every blockmap cell, as sets, in cell order.
std::vector<std::set<int>> cell_lines()
{
  std::vector<std::set<int>> cells(bmapwidth * bmapheight);
  for (int c = 0; c < bmapwidth * bmapheight; c++)
    for (const int32_t *list = blockmaplump + blockmap[c] + 1; *list != -1; list++)
      cells[c].insert(*list);
  return cells;
}

// The current blockmap as a BLOCKMAP lump.
Bytes blockmap_lump()
{
  Bytes b;
  for (int i = 0; i < blockmapsize; i++)
    vornfix::put16(b, blockmaplump[i] & 0xFFFF);
  return b;
}

// A loaded blockmap keeps its origin; a built one starts at the smallest
// vertex coordinates.
bool blockmap_was_built()
{
  fixed_t minx = MAXINT, miny = MAXINT;
  for (int i = 0; i < numvertexes; i++) {
    minx = std::min(minx, vertexes[i].x);
    miny = std::min(miny, vertexes[i].y);
  }
  return bmaporgx == minx && bmaporgy == miny;
}

}  // namespace

TEST(LevelSetup, RoomLoadsWithCountsAndLinks)
{
  Level lv = vornfix::single_room(256, 192, SectorDef{8, 120, "FLOOR", "CEIL", 144, 0, 7});
  load_level(lv);

  EXPECT_EQ(numsectors, 1);
  EXPECT_EQ(numlines, 4);
  EXPECT_EQ(numsides, 4);
  EXPECT_EQ(numvertexes, (int)lv.vertexes.size());
  EXPECT_EQ(numsubsectors, (int)lv.subsectors.size());
  EXPECT_EQ(numnodes, (int)lv.nodes.size());
  EXPECT_EQ(numsegs, (int)lv.segs.size());
  EXPECT_EQ(leveltime, 0);
  EXPECT_EQ(sectors[0].floorpic, R_FlatNumForName("FLOOR"));
  EXPECT_EQ(sectors[0].ceilingpic, R_FlatNumForName("CEIL"));
  for (int i = 0; i < numsides; i++)
    EXPECT_EQ(sides[i].midtexture, R_TextureNumForName("WALL"));

  const sector_t &s = sectors[0];
  EXPECT_EQ(s.floorheight, 8 * F);
  EXPECT_EQ(s.ceilingheight, 120 * F);
  EXPECT_EQ(s.lightlevel, 144);
  EXPECT_EQ(s.tag, 7);
  EXPECT_EQ(s.heightsec, -1);
  EXPECT_EQ(s.floorlightsec, -1);
  EXPECT_EQ(s.nextsec, -1);
  EXPECT_EQ(s.linecount, 4);

  // Every line is one-sided, faces the room, and is in its list once.
  std::set<const line_t *> listed(s.lines, s.lines + s.linecount);
  for (int i = 0; i < numlines; i++) {
    const line_t &l = lines[i];
    EXPECT_EQ(l.frontsector, &sectors[0]);
    EXPECT_EQ(l.backsector, nullptr);
    EXPECT_EQ(l.sidenum[1], -1);
    EXPECT_FALSE(l.flags & ML_TWOSIDED);
    EXPECT_EQ(l.tranlump, -1);
    EXPECT_EQ(l.dx, l.v2->x - l.v1->x);
    EXPECT_EQ(l.slopetype, l.dx ? ST_HORIZONTAL : ST_VERTICAL);
    EXPECT_EQ(l.bbox[BOXLEFT], std::min(l.v1->x, l.v2->x));
    EXPECT_EQ(l.bbox[BOXTOP], std::max(l.v1->y, l.v2->y));
    EXPECT_TRUE(listed.count(&l));
  }
  for (int i = 0; i < numsubsectors; i++)
    EXPECT_EQ(subsectors[i].sector, &sectors[0]);
  for (int i = 0; i < numsegs; i++) {
    EXPECT_EQ(segs[i].frontsector, &sectors[0]);
    EXPECT_EQ(segs[i].backsector, nullptr);
    EXPECT_EQ(segs[i].sidedef->sector, &sectors[0]);
  }

  // Sound from the middle; the cell range covers the room plus 32 units.
  EXPECT_EQ(s.soundorg.x, 128 * F);
  EXPECT_EQ(s.soundorg.y, 96 * F);
  EXPECT_EQ(s.blockbox[BOXLEFT], 0);
  EXPECT_EQ(s.blockbox[BOXBOTTOM], 0);
  EXPECT_EQ(s.blockbox[BOXRIGHT], std::min(bmapwidth - 1, (256 + 32 - bmaporgx / F) >> 7));
  EXPECT_EQ(s.blockbox[BOXTOP], std::min(bmapheight - 1, (192 + 32 - bmaporgy / F) >> 7));
}

TEST(LevelSetup, SectorLinksAcrossTwoSidedLines)
{
  Level lv = vornfix::door_rooms();
  load_level(lv);
  ASSERT_EQ(numsectors, 3);

  // Each sector lists exactly the lines that face it on either side.
  for (int s = 0; s < numsectors; s++) {
    std::set<const line_t *> expect;
    for (int i = 0; i < numlines; i++)
      if (lines[i].frontsector == &sectors[s] || lines[i].backsector == &sectors[s])
        expect.insert(&lines[i]);
    std::set<const line_t *> listed(sectors[s].lines, sectors[s].lines + sectors[s].linecount);
    EXPECT_EQ(listed, expect) << "sector " << s;
    EXPECT_EQ((size_t)sectors[s].linecount, expect.size()) << "sector " << s;
  }

  int twosided = 0;
  for (int i = 0; i < numlines; i++)
    if (lines[i].backsector) {
      twosided++;
      EXPECT_TRUE(lines[i].flags & ML_TWOSIDED);
      EXPECT_EQ(lines[i].special, 1);
    }
  EXPECT_EQ(twosided, 2);

  // Segs of two-sided lines know both sectors.
  for (int i = 0; i < numsegs; i++)
    if (segs[i].linedef->backsector) {
      EXPECT_NE(segs[i].backsector, nullptr);
    }
}

TEST(LevelSetup, SidedefRepairsAndSameSectorLines)
{
  // Line 0 loses its back side but keeps flag 4 in the lump; line 1 loses
  // its front side; a two-sided line facing the room on both sides is one
  // line of that sector.
  Level lv = vornfix::single_room();
  int wall = lv.lines_on({0, 0}, {0, 256}).at(0);
  int spare = (int)lv.sides.size();
  lv.sides.push_back(lv.sides[0]);
  lv.lines[wall].flags |= ML_TWOSIDED;
  lv.vertexes.push_back({64, 64});
  lv.vertexes.push_back({64, 128});
  vornfix::MapLine inner;
  inner.v1 = (int)lv.vertexes.size() - 2;
  inner.v2 = (int)lv.vertexes.size() - 1;
  inner.flags = ML_TWOSIDED;
  inner.front = spare;
  inner.back = spare;
  lv.lines.push_back(inner);
  vornfix::MapLine frontless;
  frontless.v1 = inner.v1;
  frontless.v2 = inner.v2;
  frontless.back = spare;
  lv.lines.push_back(frontless);
  load_level(lv);

  EXPECT_FALSE(lines[wall].flags & ML_TWOSIDED);
  const line_t &in = lines[numlines - 2];
  EXPECT_EQ(in.frontsector, &sectors[0]);
  EXPECT_EQ(in.backsector, &sectors[0]);
  EXPECT_TRUE(in.flags & ML_TWOSIDED);
  const line_t &fl = lines[numlines - 1];
  EXPECT_EQ(fl.sidenum[0], 0);
  EXPECT_EQ(fl.frontsector, sides[0].sector);

  int listed = 0;
  for (int i = 0; i < sectors[0].linecount; i++)
    listed += sectors[0].lines[i] == &in;
  EXPECT_EQ(listed, 1);
  EXPECT_EQ(sectors[0].linecount, numlines);
}

TEST(LevelSetup, BlockmapBuiltAndLoadedAgree)
{
  Level lv = vornfix::grid_level(3);
  load_level(lv, {"-blockmap"});
  EXPECT_TRUE(blockmap_was_built());
  int w = bmapwidth, h = bmapheight;
  std::vector<std::set<int>> built = cell_lines();
  Bytes lump = blockmap_lump();

  // The built blockmap, stored as a lump, loads back to the same cells.
  lv.blockmap = lump;
  load_level(lv);
  EXPECT_EQ(bmapwidth, w);
  EXPECT_EQ(bmapheight, h);
  EXPECT_EQ(cell_lines(), built);

  // The built walk runs from the cell of v1 to the cell of v2.
  auto check_ends = [](const char *what) {
    std::vector<std::set<int>> cells = cell_lines();
    for (int i = 0; i < numlines; i++)
      for (const vertex_t *v : {lines[i].v1, lines[i].v2}) {
        int cx = (v->x - bmaporgx) >> MAPBLOCKSHIFT, cy = (v->y - bmaporgy) >> MAPBLOCKSHIFT;
        EXPECT_TRUE(cells[cy * bmapwidth + cx].count(i)) << what << ", line " << i;
      }
  };
  check_ends("grid");

  // Diagonal lines too.
  MapBuilder m;
  m.room({{0, 0}, {0, 300}, {300, 300}, {300, 0}, {150, 10}});
  m.thing(100, 200, 1);
  load_level(m.build(), {"-blockmap"});
  check_ends("diagonals");
}

// Exchanges two vertex numbers throughout a level.
static void swap_vertexes(Level &lv, int a, int b)
{
  std::swap(lv.vertexes[a], lv.vertexes[b]);
  auto remap = [&](int &v) { v = v == a ? b : v == b ? a : v; };
  for (vornfix::MapLine &l : lv.lines) {
    remap(l.v1);
    remap(l.v2);
  }
  for (vornfix::MapSeg &sg : lv.segs) {
    remap(sg.v1);
    remap(sg.v2);
  }
}

TEST(LevelSetup, BlockmapCoversEveryVertexWhenTheFirstIsTheLargest)
{
  Level lv = vornfix::single_room(1000, 500);
  int largest = 0;
  for (int i = 0; i < (int)lv.vertexes.size(); i++)
    if (lv.vertexes[i].x > lv.vertexes[largest].x ||
        (lv.vertexes[i].x == lv.vertexes[largest].x && lv.vertexes[i].y > lv.vertexes[largest].y))
      largest = i;
  swap_vertexes(lv, 0, largest);
  load_level(lv, {"-blockmap"});
  ASSERT_EQ(vertexes[0].x, 1000 * F);
  EXPECT_EQ(bmaporgx, 0);
  EXPECT_EQ(bmaporgy, 0);
  EXPECT_EQ(bmapwidth, (1000 >> 7) + 1);
  EXPECT_EQ(bmapheight, (500 >> 7) + 1);
  for (int i = 0; i < numvertexes; i++) {
    EXPECT_LT((vertexes[i].x - bmaporgx) >> MAPBLOCKSHIFT, bmapwidth);
    EXPECT_LT((vertexes[i].y - bmaporgy) >> MAPBLOCKSHIFT, bmapheight);
  }
}

TEST(LevelSetup, BlockmapLumpSizeLimit)
{
  // A sound one-cell blockmap far from the map, padded to a given size: it
  // is used up to 65535 words and rebuilt from 65536 on.
  struct Case {
    int words;
    bool built;
  };
  const Case cases[] = {{7, false}, {65535, false}, {65536, true}, {70000, true}};
  for (const Case &c : cases) {
    Level lv = vornfix::single_room();
    Bytes b;
    for (int w : {-4096, -4096, 1, 1, 5, 0, -1})
      vornfix::put16(b, w);
    b.resize((size_t)c.words * 2, 0);
    lv.blockmap = b;
    load_level(lv);
    EXPECT_EQ(blockmap_was_built(), c.built) << c.words << " words";
    if (!c.built) {
      EXPECT_EQ(bmaporgx, -4096 * F) << c.words << " words";
    }
  }
}

TEST(LevelSetup, DamagedBlockmapIsRebuilt)
{
  struct Case {
    const char *what;
    std::vector<int> words;
  };
  const Case cases[] = {
    {"shorter than its header",      {-64, -64, 1}},
    {"no cells",                     {-64, -64, 0, 1, 4}},
    {"cell table past the end",      {-64, -64, 2, 2, 6, 6, 0}},
    {"offset past the end",          {-64, -64, 1, 1, 99, 0, -1}},
    {"list without an end",          {-64, -64, 1, 1, 5, 0, 1, 2}},
    {"lone -1 read on past the end", {-64, -64, 1, 1, 5, -1}},
    {"line number past the lines",   {-64, -64, 1, 1, 5, 0, 40, -1}},
    {"leading word past the lines",  {-64, -64, 1, 1, 5, 40, -1}},
  };
  for (const Case &c : cases) {
    Level lv = vornfix::single_room();
    lv.blockmap.clear();
    for (int w : c.words)
      vornfix::put16(lv.blockmap, w);
    testing::internal::CaptureStdout();
    load_level(lv);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(blockmap_was_built()) << c.what;
    EXPECT_NE(out.find("P_LoadBlockMap: the blockmap of map map01 is damaged"), std::string::npos)
        << c.what << ": " << out;
    EXPECT_EQ(bmapwidth, 3) << c.what;
  }

  // Cells may share lists and start inside one another's: still sound.
  Level shared = vornfix::single_room();
  shared.blockmap.clear();
  for (int w : {-64, -64, 2, 2, 8, 8, 9, 10, 0, 1, 2, -1})
    vornfix::put16(shared.blockmap, w);
  load_level(shared);
  EXPECT_FALSE(blockmap_was_built());
  EXPECT_EQ(cell_lines()[0], (std::set<int>{1, 2}));
  EXPECT_EQ(cell_lines()[2], std::set<int>{2});
  EXPECT_EQ(cell_lines()[3], std::set<int>{});

  // Offsets and line numbers above 32767 are unsigned: a list placed past
  // word 32768 is found.
  Level lv = vornfix::single_room();
  std::vector<int> words = {-64, -64, 1, 1, 40000};
  words.resize(40000, 0);
  words.insert(words.end(), {0, 3, -1});
  lv.blockmap.clear();
  for (int w : words)
    vornfix::put16(lv.blockmap, w);
  load_level(lv);
  EXPECT_FALSE(blockmap_was_built());
  EXPECT_EQ(blockmap[0], 40000);
  EXPECT_EQ(cell_lines()[0], std::set<int>{3});
}

TEST(LevelSetup, RejectIsKeptAsItStands)
{
  Level lv = vornfix::grid_level(3);
  lv.reject = {0xA5, 0x01};  // shorter than the 81 bits of nine sectors
  load_level(lv);
  ASSERT_EQ(numsectors, 9);
  EXPECT_EQ(rejectsize, 2);
  EXPECT_EQ(rejectmatrix[0], 0xA5);
  EXPECT_EQ(rejectmatrix[1], 0x01);
}

TEST(LevelSetup, TranslucentLinesAndTags)
{
  // Type 260 lines: a "TRANMAP" middle name is the default table; a lump
  // of exactly 65536 bytes is a filter table; any other size is a texture.
  // With a tag, every line of that tag gets the value.
  Level lv = vornfix::grid_level(2);
  auto set260 = [&](int line, const std::string &mid, int tag) {
    lv.lines[line].special = 260;
    lv.lines[line].tag = tag;
    lv.sides[lv.lines[line].front].mid = mid;
  };
  set260(0, "TRANMAP", 0);
  set260(1, "FILTER", 0);
  set260(2, "WALL", 0);
  set260(3, "FILTER", 9);
  lv.lines[5].tag = 9;
  lv.lines[6].tag = 9;
  vornfix::Wad wad = vornfix::map_pwad("MAP01", lv);
  wad.add("FILTER", Bytes(65536, 1));
  wad.add("WALL", Bytes(65535, 1));  // also a texture
  load_wad(wad);

  int filter = W_CheckNumForName("FILTER");
  EXPECT_EQ(lines[0].tranlump, 0);
  EXPECT_EQ(lines[1].tranlump, filter + 1);
  EXPECT_EQ(lines[2].tranlump, 0);
  EXPECT_EQ(sides[lines[2].sidenum[0]].special, 0);
  EXPECT_EQ(sides[lines[2].sidenum[0]].midtexture, R_TextureNumForName("WALL"));
  EXPECT_EQ(lines[3].tranlump, filter + 1);
  EXPECT_EQ(lines[5].tranlump, filter + 1);
  EXPECT_EQ(lines[6].tranlump, filter + 1);
  EXPECT_EQ(lines[4].tranlump, -1);
  EXPECT_EQ(sides[lines[1].sidenum[0]].midtexture, 0);
}

// Damaged maps end in an error naming what is wrong, before any read out
// of bounds.
TEST(LevelSetupDeathTest, DamagedMapsAreFatal)
{
  struct Case {
    const char *what;
    void (*damage)(Level &);
    const char *message;
  };
  const Case cases[] = {
    {"linedef vertex", [](Level &lv) { lv.lines[0].v2 = 999; },
     "P_LoadLineDefs: linedef 0 of map map01 uses vertex 999, but there are [0-9]+ vertexes"},
    {"linedef sidedef", [](Level &lv) { lv.lines[1].front = 77; },
     "P_LoadLineDefs: linedef 1 of map map01 uses sidedef 77"},
    {"linedef side below -1", [](Level &lv) { lv.lines[1].back = -2; },
     "uses sidedef -2"},
    {"sidedef sector", [](Level &lv) { lv.sides[2].sector = 5; },
     "P_LoadSideDefs: sidedef 2 of map map01 uses sector 5, but there are 2 sectors"},
    {"seg vertex", [](Level &lv) { lv.segs[0].v1 = -3; },
     "P_LoadSegs: seg 0 of map map01 uses vertex -3"},
    {"seg linedef", [](Level &lv) { lv.segs[1].line = 99; },
     "P_LoadSegs: seg 1 of map map01 uses linedef 99, but there are [0-9]+ linedefs"},
    {"seg side", [](Level &lv) { lv.segs[0].side = 2; },
     "P_LoadSegs: seg 0 of map map01 has side 2"},
    {"seg on a missing back", [](Level &lv) {
       for (vornfix::MapSeg &sg : lv.segs)
         if (lv.lines[sg.line].back < 0) {
           sg.side = 1;
           break;
         }
     }, "P_LoadSegs: seg [0-9]+ of map map01 lies on the missing back side of linedef"},
    {"zero-length seg", [](Level &lv) { lv.segs[2].v2 = lv.segs[2].v1; },
     "P_LoadSegs: seg 2 of map map01 has zero length"},
    {"subsector past the segs", [](Level &lv) { lv.subsectors[0].numsegs = 9; },
     "P_LoadSubsectors: subsector 0 of map map01 has segs 0 to 8, but there are [0-9]+ segs"},
    {"subsector without segs", [](Level &lv) { lv.subsectors[0].numsegs = 0; },
     "P_LoadSubsectors: subsector 0 of map map01 has 0 segs from seg 0"},
    {"subsector from a negative seg", [](Level &lv) { lv.subsectors[1].firstseg = -2; },
     "P_LoadSubsectors: subsector 1 of map map01 has [0-9]+ segs from seg -2"},
    {"no sectors", [](Level &lv) { lv.sectors.clear(); },
     "P_LoadSectors: map map01 has no sectors"},
    {"node subsector", [](Level &lv) { lv.nodes.back().children[1] = 0x8000 | 25; },
     "P_LoadNodes: node [0-9]+ of map map01 has subsector 25, but there are [0-9]+ subsectors"},
    {"node child not below it", [](Level &lv) {
       lv.nodes.back().children[0] = (unsigned)lv.nodes.size() - 1;
     }, "P_LoadNodes: node [0-9]+ of map map01 has child node [0-9]+; children must come"},
  };
  for (const Case &c : cases) {
    Level lv = vornfix::step_rooms(0);  // two sectors, so a node
    ASSERT_FALSE(lv.nodes.empty());
    c.damage(lv);
    EXPECT_EXIT(load_level(lv), testing::ExitedWithCode(255), c.message) << c.what;
  }
}

TEST(LevelSetupDeathTest, MissingMapsAndStarts)
{
  // A map without subsectors has nowhere to put anything.
  vornfix::Wad nosub = vornfix::map_pwad("MAP01", vornfix::single_room());
  nosub.lumps[nosub.find("MAP01") + 6].data.clear();
  EXPECT_EXIT(load_wad(nosub), testing::ExitedWithCode(255),
              "P_LoadSubsectors: map map01 has no subsectors");

  // The map name must exist and be followed by its ten lumps.
  EXPECT_EXIT(
      {
        reset_engine();
        open_wad(vornfix::map_pwad("MAP01", vornfix::single_room()));
        P_SetupLevel(1, 40, 0, sk_medium);
      },
      testing::ExitedWithCode(255), "W_GetNumForName: map40 not found!");

  // A player in the game needs a start; a map without things has none.
  Level empty = vornfix::single_room();
  empty.things.clear();
  EXPECT_EXIT(
      {
        reset_engine();
        playeringame[0] = true;
        open_wad(vornfix::map_pwad("MAP01", empty));
        P_SetupLevel(1, 1, 0, sk_medium);
      },
      testing::ExitedWithCode(255), "P_SetupLevel: map map01 has no start for player 1");
}

TEST(LevelSetup, StrayBytesAreReported)
{
  vornfix::Wad wad = vornfix::map_pwad("MAP01", vornfix::single_room());
  int things = wad.find("MAP01") + 1;
  wad.lumps[things].data.push_back(0x55);  // a short eleventh byte
  testing::internal::CaptureStdout();
  load_wad(wad);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("THINGS lump of map01 has 1 stray bytes"), std::string::npos) << out;
  EXPECT_EQ(numsectors, 1);
}

TEST(LevelSetup, CommercialOnlyMonstersNeedTheCommercialGame)
{
  // Type 64 exists only in the commercial game; 3004 in every game.
  struct Case {
    GameMode_t mode;
    const char *map;
    int episode, mapnum;
    int spawned64;
  };
  const Case cases[] = {
    {commercial, "MAP01", 1, 1, 1},
    {registered, "E1M1", 1, 1, 0},
  };
  for (const Case &c : cases) {
    MapBuilder m;
    m.rect(0, 0, 512, 512);
    m.thing(100, 100, 64).thing(300, 300, 3004).thing(200, 200, 1);
    reset_engine();
    gamemode = c.mode;
    gameskill = sk_medium;
    open_wad(vornfix::map_pwad(c.map, m.build()));
    P_SetupLevel(c.episode, c.mapnum, 0, sk_medium);

    int count64 = 0, count3004 = 0;
    for (thinker_t *th = thinkercap.next; th != &thinkercap; th = th->next)
      if (th->function == reinterpret_cast<think_t>(P_MobjThinker)) {
        const mobj_t *mo = reinterpret_cast<const mobj_t *>(th);
        count64 += mo->spawnpoint.type == 64;
        count3004 += mo->spawnpoint.type == 3004;
      }
    EXPECT_EQ(count64, c.spawned64) << c.map;
    EXPECT_EQ(count3004, 1) << c.map;
  }
}

// Splits seg `k` of a level at a new vertex (x, y).
static void split_seg(Level &lv, int k, int x, int y)
{
  int nv = (int)lv.vertexes.size();
  lv.vertexes.push_back({x, y});
  vornfix::MapSeg second = lv.segs[k];
  second.v1 = nv;
  lv.segs[k].v2 = nv;
  lv.segs.insert(lv.segs.begin() + k + 1, second);
  for (vornfix::MapSubsector &ss : lv.subsectors) {
    if (ss.firstseg <= k && k < ss.firstseg + ss.numsegs)
      ss.numsegs++;
    else if (ss.firstseg > k)
      ss.firstseg++;
  }
}

TEST(LevelSetup, VertexesSplittingDiagonalLinesAreStraightened)
{
  struct Case {
    const char *what;
    vornfix::Point a, b;   // the line to split
    vornfix::Point corner; // the triangle room's third corner
    int x, y;              // the inserted vertex
    fixed_t ex, ey;        // where it ends up
  };
  // The long diagonal x + y = 0: its products of whole units are 16000^2,
  // so the sums of the projection pass 2^56; (1, 3) projects to (-1, 1).
  const Case cases[] = {
    {"off a diagonal: onto it", {0, 256}, {256, 0}, {0, 0}, 129, 129, 128 * F, 128 * F},
    {"on a diagonal: stays",    {0, 256}, {256, 0}, {0, 0}, 64, 192, 64 * F, 192 * F},
    {"off an axis line: stays", {0, 0}, {0, 256}, {256, 0}, 1, 100, 1 * F, 100 * F},
    {"off a long diagonal: onto it", {-8000, 8000}, {8000, -8000}, {-8000, -8000}, 1, 3, -1 * F, 1 * F},
  };
  for (const Case &c : cases) {
    MapBuilder m;
    m.room({c.a, c.b, c.corner});
    m.thing((c.a.x + c.b.x + 2 * c.corner.x) / 4, (c.a.y + c.b.y + 2 * c.corner.y) / 4, 1);
    Level lv = m.build();
    int line = lv.lines_on(c.a, c.b).at(0);
    int k = -1;
    for (size_t i = 0; i < lv.segs.size() && k < 0; i++)
      if (lv.segs[i].line == line)
        k = (int)i;
    ASSERT_GE(k, 0) << c.what;
    split_seg(lv, k, c.x, c.y);
    load_level(lv);
    const vertex_t &v = vertexes[numvertexes - 1];
    EXPECT_EQ(v.x, c.ex) << c.what;
    EXPECT_EQ(v.y, c.ey) << c.what;
    // The line's own ends never move.
    EXPECT_EQ(lines[line].v1->x, lv.vertexes[lv.lines[line].v1].x * F) << c.what;
    EXPECT_EQ(lines[line].v2->y, lv.vertexes[lv.lines[line].v2].y * F) << c.what;
  }
}
