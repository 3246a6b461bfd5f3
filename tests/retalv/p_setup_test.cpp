// ReTALV's level setup keeps what the map stores: seg vertices where they
// lie, a first side of -1 (no front sector), a two-sided flag without a
// second side (no back sector). Such lines are walls to movement, shots,
// aim, sight, sound, switches and sector searches, and nothing reads the
// missing side.
#include <gtest/gtest.h>

#include <limits.h>
#include <stdlib.h>

#include "game_fixture.h"
#include <p_spec.h>
#include <r_state.h>

using namespace vornfix;

namespace {

const int ROOM_A = 0, ROOM_B = 1;

// Two rooms side by side: A (0..256) and B (256..512). Their shared line
// loses its back side but keeps the two-sided flag; A's west wall is
// turned round so that its only side is the second one.
struct Sided {
  Level lv;
  int shared = -1, west = -1;
};

Sided SidedLevel()
{
  MapBuilder m;
  SectorDef a, b;
  a.floor = b.floor = 0;
  a.ceiling = b.ceiling = 128;
  b.tag = 7;
  m.rect(0, 0, 256, 256, a);
  m.rect(256, 0, 512, 256, b);
  m.thing(128, 128, 1, 0);          // the player, facing east
  m.thing(400, 128, 3004, 180);     // a monster in B, facing the player
  Sided s;
  s.lv = m.geometry();
  s.shared = s.lv.lines_on(Point{256, 0}, Point{256, 256}).at(0);
  s.west = s.lv.lines_on(Point{0, 0}, Point{0, 256}).at(0);
  MapLine &sh = s.lv.lines[s.shared];
  EXPECT_NE(sh.back, -1);
  EXPECT_TRUE(sh.flags & ML_TWOSIDED);
  sh.back = -1;
  sh.flags |= ML_BLOCKING;
  MapLine &w = s.lv.lines[s.west];
  EXPECT_EQ(w.back, -1);
  std::swap(w.v1, w.v2);            // the room now lies behind it
  w.back = w.front;
  w.front = -1;
  build_nodes(s.lv);
  return s;
}

}  // namespace

struct RetalvSetupTest : GameFixture {
  Sided s;
  void play(const Level &lv)
  {
    Wad wad = game_wad(MODE_COMMERCIAL);
    wad.append(map_pwad("MAP01", lv));
    open(wad, commercial);
    G_InitNew(sk_medium, 1, 1);
    tic();
    ASSERT_EQ(gamestate, GS_LEVEL);
  }
};

TEST_F(RetalvSetupTest, MissingSidesStayAsTheMapHasThem)
{
  s = SidedLevel();
  play(s.lv);
  const line_t &sh = lines[s.shared], &w = lines[s.west];
  EXPECT_EQ(sh.sidenum[1], -1);
  EXPECT_TRUE(sh.flags & ML_TWOSIDED) << "the flag stays";
  EXPECT_EQ(sh.backsector, nullptr);
  EXPECT_EQ(sh.frontsector, &sectors[ROOM_A]);
  EXPECT_EQ(w.sidenum[0], -1) << "the first side stays -1";
  EXPECT_EQ(w.frontsector, nullptr);
  EXPECT_EQ(w.backsector, &sectors[ROOM_A]);

  // each line is in the sector lists of the sectors it has
  auto lists = [](int sec, const line_t *l) {
    for (int i = 0; i < sectors[sec].linecount; i++)
      if (sectors[sec].lines[i] == l)
        return true;
    return false;
  };
  EXPECT_TRUE(lists(ROOM_A, &w));
  EXPECT_TRUE(lists(ROOM_A, &sh));
  EXPECT_FALSE(lists(ROOM_B, &sh)) << "B has no side on it";
}

// Walking, shooting, aiming, sight, sound and use against the lines: each
// acts as a wall, and nothing reads a missing side (the sanitizer build
// would stop on it).
TEST_F(RetalvSetupTest, LinesWithMissingSidesAreWalls)
{
  s = SidedLevel();
  play(s.lv);
  players[0].cheats |= CF_GODMODE;
  mobj_t *pmo = players[0].mo;
  std::vector<mobj_t *> foes = levelload::objects_of(MT_POSSESSED);
  ASSERT_EQ(foes.size(), 1u);
  mobj_t *foe = foes[0];

  EXPECT_FALSE(P_CheckSight(pmo, foe)) << "no sight through the shared line";
  EXPECT_EQ(P_AimLineAttack(pmo, 0, 16 * 64 * FRACUNIT, 0), 0) << "nothing to aim at";
  EXPECT_EQ(linetarget, nullptr);

  // fire east at the shared line: the shot and the noise stop there
  ticcmd_t fire = {};
  fire.buttons = BT_ATTACK;
  for (int t = 0; t < 20; t++)
    tic(fire);
  EXPECT_EQ(foe->target, nullptr) << "the noise does not cross";
  EXPECT_EQ(sectors[ROOM_B].soundtarget, nullptr);
  EXPECT_EQ(foe->health, foe->info->spawnhealth);

  // walk east into it and west into the turned wall, pressing use
  struct {
    angle_t angle;
    fixed_t limit;   // the x the player never passes
    bool east;
  } walks[] = {{0, 256 * FRACUNIT, true}, {ANG180, 0, false}};
  for (const auto &w : walks) {
    pmo->angle = w.angle;
    ticcmd_t walk = {};
    walk.forwardmove = 50;
    for (int t = 0; t < 70; t++) {
      walk.buttons = t % 2 ? BT_USE : 0;
      tic(walk);
    }
    if (w.east)
      EXPECT_LE(pmo->x + pmo->radius, w.limit);
    else
      EXPECT_GE(pmo->x - pmo->radius, w.limit);
    EXPECT_EQ(pmo->subsector->sector, &sectors[ROOM_A]);
  }

  // shots west hit the turned wall, whose only sector is behind it
  for (int t = 0; t < 20; t++)
    tic(fire);
  EXPECT_EQ(pmo->angle, ANG180);

  // missiles flown at either line stop there
  mobj_t *ball = P_SpawnMissile(foe, pmo, MT_TROOPSHOT);
  for (int t = 0; t < 70 && ball->momx; t++)
    tic();
  EXPECT_GE(ball->x, 256 * FRACUNIT - ball->radius) << "it stays in B";
  mobj_t *west = P_SpawnMobj(64 * FRACUNIT, 64 * FRACUNIT, 32 * FRACUNIT, MT_TROOPSHOT);
  P_SetTarget(&west->target, foe);
  west->momx = -west->info->speed;
  for (int t = 0; t < 70 && west->momx; t++)
    tic();
  EXPECT_GE(west->x, 0) << "it stays in A";
}

// Sector searches over the lines: a line without both sides names no
// neighbour and no texture.
TEST_F(RetalvSetupTest, SectorSearchesPassLinesWithoutBothSides)
{
  s = SidedLevel();
  play(s.lv);
  for (int classic : {0, 1}) {
    SCOPED_TRACE(classic ? "classic rules" : "TALV rules");
    compatibility = classic;
    for (int i = 0; i < sectors[ROOM_A].linecount; i++) {
      const line_t *l = sectors[ROOM_A].lines[i];
      if (l == &lines[s.shared] || l == &lines[s.west]) {
        EXPECT_FALSE(twoSided(ROOM_A, i));
      }
    }
    // what each rule answers when it found nothing
    fixed_t none = classic ? INT_MAX : 32000 * FRACUNIT;
    EXPECT_EQ(P_FindLowestCeilingSurrounding(&sectors[ROOM_A]), none) << "no neighbour at all";
    EXPECT_EQ(P_FindShortestTextureAround(ROOM_A), none);
  }
  compatibility = 0;
}

// Seg vertices that lie off their lines stay where the map has them: one
// wall's seg is cut in two at a vertex a unit off the wall.
TEST_F(RetalvSetupTest, SegVerticesAreNotStraightened)
{
  MapBuilder m;
  m.rect(0, 0, 256, 256);
  m.thing(128, 128, 1, 0);
  Level lv = m.build();
  int line = lv.lines_on(Point{0, 0}, Point{256, 0}).at(0);
  size_t k = 0;
  while (k < lv.segs.size() && lv.segs[k].line != line)
    k++;
  ASSERT_LT(k, lv.segs.size());
  MapSeg first = lv.segs[k];
  Point a = lv.vertexes[first.v1], b = lv.vertexes[first.v2];
  int mid = (int)lv.vertexes.size();
  lv.vertexes.push_back(Point{(a.x + b.x) / 2, (a.y + b.y) / 2 + 1});
  MapSeg second = first;
  first.v2 = mid;
  second.v1 = mid;
  second.offset = first.offset + abs(b.x - a.x) / 2 + abs(b.y - a.y) / 2;
  lv.segs[k] = first;
  lv.segs.insert(lv.segs.begin() + (long)k + 1, second);
  for (MapSubsector &ss : lv.subsectors)
    if ((size_t)ss.firstseg > k)
      ss.firstseg++;
    else if ((size_t)(ss.firstseg + ss.numsegs) > k)
      ss.numsegs++;
  play(lv);
  EXPECT_EQ(vertexes[mid].x, (a.x + b.x) / 2 * FRACUNIT);
  EXPECT_EQ(vertexes[mid].y, ((a.y + b.y) / 2 + 1) * FRACUNIT) << "still a unit off the wall";
  EXPECT_EQ(segs[k].v2, &vertexes[mid]);
}
