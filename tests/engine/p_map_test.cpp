// Movement, collision and attacks over fixture levels: steps, ledges,
// gravity, wall sliding, hitscans, splash damage, crushing and the
// sector contact lists.
#include <gtest/gtest.h>

#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include <d_player.h>
#include <vornstat.h>
#include <g_game.h>
#include <info.h>
#include <m_argv.h>
#include <p_local.h>
#include "play_level.h"
#include <p_map.h>
#include <p_mobj.h>
#include <p_setup.h>
#include <p_tick.h>
#include <r_data.h>
#include <r_main.h>
#include <r_sky.h>
#include <r_state.h>
#include "vornfix.h"
#include <w_wad.h>
#include <z_zone.h>

namespace {

const fixed_t U = FRACUNIT;

struct MapTest : PlayLevelTest {};

mobj_t *spawn(int x, int y, mobjtype_t type, fixed_t z = ONFLOORZ)
{
  return P_SpawnMobj(x * U, y * U, z, type);
}

// The sector numbers in an object's contact list, in list order.
std::vector<int> touched(const mobj_t *mo)
{
  std::vector<int> v;
  for (const msecnode_t *n = mo->touching_sectorlist; n; n = n->m_tnext)
    v.push_back(static_cast<int>(n->m_sector - sectors));
  return v;
}

bool in_sector_list(const mobj_t *mo, int sec)
{
  for (const msecnode_t *n = sectors[sec].touching_thinglist; n; n = n->m_snext)
    if (n->m_thing == mo)
      return true;
  return false;
}

TEST_F(MapTest, StepUpLimit)
{
  // A monster (radius 20) at x 200 moves to x 250, so that its box
  // reaches over the step at x 256.
  struct {
    const char *name;
    fixed_t step;
    bool moves;
  } cases[] = {
    {"flat", 0, true},
    {"step of 8", 8 * U, true},
    {"step of 24 is climbed", 24 * U, true},
    {"one fraction more is not", 24 * U + 1, false},
    {"step of 25", 25 * U, false},
    {"a step down of 24", -24 * U, true},
    {"a drop of 25 for a monster that may not drop", -25 * U, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    load(vornfix::step_rooms(0));
    sectors[1].floorheight = c.step;
    mobj_t *mo = spawn(200, 128, MT_POSSESSED);
    EXPECT_EQ(P_TryMove(mo, 250 * U, 128 * U, false), c.moves);
    EXPECT_EQ(mo->x, (c.moves ? 250 : 200) * U);
    if (c.moves) {
      EXPECT_EQ(mo->floorz, c.step > 0 ? c.step : 0);
      EXPECT_EQ(mo->dropoffz, c.step < 0 ? c.step : 0);
    }
  }
}

TEST_F(MapTest, DropOffRules)
{
  // From the ledge (x 0..256, floor `drop`) to x 250, where the box
  // straddles the edge, or to x 300, wholly over the low floor of room 1.
  // The classic drop-off rule (comp_dropoff, on in old demos) looks only
  // at the floors under the new box, whatever the move allows.
  struct {
    const char *name;
    int drop;
    mobjtype_t type;
    int dropoff;
    bool classic;
    int tox;
    bool moves, fell;
  } cases[] = {
    {"a monster straddles a step of 24", 24, MT_POSSESSED, 0, false, 250, true, false},
    {"a monster keeps off the edge of 64", 64, MT_POSSESSED, 0, false, 250, false, false},
    {"allowed to straddle it", 64, MT_POSSESSED, 1, false, 250, true, false},
    {"allowed to drop off it", 64, MT_POSSESSED, 1, false, 300, true, true},
    {"a player body may straddle it", 64, MT_PLAYER, 0, false, 250, true, false},
    {"classic: a pushed monster may not straddle it", 64, MT_POSSESSED, 1, true, 250, false, false},
    {"classic: but may clear it in one move", 64, MT_POSSESSED, 0, true, 300, true, false},
    {"classic: a step of 24 is straddled", 24, MT_POSSESSED, 0, true, 250, true, false},
    {"classic: a player body may straddle it", 64, MT_PLAYER, 0, true, 250, true, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    load(vornfix::ledge_rooms(c.drop));
    comp[comp_dropoff] = c.classic;
    mobj_t *mo = spawn(230, 128, c.type);
    EXPECT_EQ(mo->z, c.drop * U);
    EXPECT_EQ(P_TryMove(mo, c.tox * U, 128 * U, c.dropoff), c.moves);
    EXPECT_EQ(felldown, c.fell);
  }
}

TEST_F(MapTest, FallsWithGravityAndLands)
{
  struct {
    const char *name;
    int height;          // above the floor
    mobjtype_t type;
    bool falls;
  } cases[] = {
    {"on the floor", 0, MT_BARREL, false},
    {"one unit up", 1, MT_BARREL, true},
    {"high up", 300, MT_BARREL, true},
    {"a floater without gravity stays", 50, MT_SKULL, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    vornfix::SectorDef tall;
    tall.ceiling = 512;
    load(vornfix::single_room(256, 256, tall));
    mobj_t *mo = spawn(128, 128, c.type, c.height * U);
    mo->flags &= ~MF_FLOAT;   // no floating towards a target
    std::vector<fixed_t> heights;
    for (int tic = 0; tic < 40; tic++) {
      P_MobjThinker(mo);
      heights.push_back(mo->z);
    }
    if (!c.falls) {
      EXPECT_EQ(mo->z, c.height * U);
      continue;
    }
    // Falling starts at two units a tic and gains one each tic.
    EXPECT_EQ(mo->momz, 0);
    EXPECT_EQ(mo->z, 0);
    fixed_t want = c.height * U, momz = 0;
    for (size_t i = 0; i < heights.size() && want > 0; i++) {
      want += momz;
      if (want <= 0)
        want = 0;
      momz = momz ? momz - U : -2 * U;
      EXPECT_EQ(heights[i], want) << "tic " << i;
    }
  }
}

TEST_F(MapTest, ObjectOnALedgeDropsOff)
{
  // A corpse pushed over the edge of a 64-unit ledge slides off and falls
  // to the low floor.
  load(vornfix::ledge_rooms(64));
  mobj_t *mo = spawn(240, 128, MT_POSSESSED);
  mo->health = 0;
  mo->flags = (mo->flags & ~MF_SOLID) | MF_CORPSE | MF_DROPOFF;
  mo->momx = 2 * U;
  for (int tic = 0; tic < 70; tic++)
    P_MobjThinker(mo);
  EXPECT_GT(mo->x, 256 * U);
  EXPECT_EQ(mo->z, 0);
  EXPECT_EQ(mo->floorz, 0);
}

TEST_F(MapTest, WallBlocksAndSlides)
{
  // The room's top wall is at y 256; every mover starts 4 units below the
  // point where its box would touch it and moves up and to the right.
  struct {
    const char *name;
    bool player;
    bool slides;
  } cases[] = {
    {"a player body slides along the wall", true, true},
    {"a monster stops at the wall", false, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    load(vornfix::single_room(512, 256), c.player);
    mobj_t *mo = c.player ? players[0].mo : spawn(100, 100, MT_POSSESSED);
    ASSERT_NE(mo, nullptr);
    P_TryMove(mo, 100 * U, 256 * U - mo->radius - 4 * U, false);
    fixed_t x0 = mo->x;
    mo->momx = 6 * U;
    mo->momy = 8 * U;
    P_XYMovement(mo);
    EXPECT_LE(mo->y + mo->radius, 256 * U);
    if (c.slides) {
      EXPECT_GT(mo->x, x0);
      EXPECT_EQ(mo->momy, 0);   // turned along the wall
    } else {
      EXPECT_EQ(mo->x, x0);
      EXPECT_EQ(mo->momx, 0);
      EXPECT_EQ(mo->momy, 0);
    }
  }
}

TEST_F(MapTest, StuckPlayerMayOnlyLeaveAWall)
{
  // An object overlapping the room's left wall (x 0) by 4 units moves by
  // dx units, still overlapping it.
  struct {
    const char *name;
    bool player;
    int dx;
    bool moves;
  } cases[] = {
    {"a player steps back towards the room", true, 2, true},
    {"a player goes no further into the wall", true, -2, false},
    {"a monster in the wall cannot move", false, 2, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    load(vornfix::single_room(256, 256), c.player);
    mobj_t *mo = c.player ? players[0].mo : spawn(128, 128, MT_POSSESSED);
    ASSERT_NE(mo, nullptr);
    fixed_t stuckx = mo->radius - 4 * U;
    P_UnsetThingPosition(mo);
    mo->x = stuckx;
    mo->y = 128 * U;
    P_SetThingPosition(mo);
    EXPECT_EQ(P_TryMove(mo, stuckx + c.dx * U, 128 * U, false), c.moves);
  }
}

TEST_F(MapTest, LineAttackHitsTheNearestShootable)
{
  struct {
    const char *name;
    std::vector<int> xs;        // targets along the shot, east of x 100
    std::vector<bool> shootable;
    int hit;                    // index of the target hit, -1 none
  } cases[] = {
    {"the nearest of two", {300, 500}, {true, true}, 0},
    {"order of spawning does not matter", {500, 300}, {true, true}, 1},
    {"a non-shootable object is passed", {300, 500}, {false, true}, 1},
    {"nothing behind the shooter", {40}, {true}, -1},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    load(vornfix::single_room(1024, 256));
    mobj_t *shooter = spawn(100, 128, MT_POSSESSED);
    std::vector<mobj_t *> targets;
    for (size_t i = 0; i < c.xs.size(); i++) {
      mobj_t *t = spawn(c.xs[i], 128, MT_POSSESSED);
      if (!c.shootable[i])
        t->flags &= ~MF_SHOOTABLE;
      targets.push_back(t);
    }
    fixed_t slope = P_AimLineAttack(shooter, 0, MISSILERANGE, 0);
    EXPECT_EQ(linetarget, c.hit >= 0 ? targets[c.hit] : nullptr);
    P_LineAttack(shooter, 0, MISSILERANGE, slope, 7);
    for (size_t i = 0; i < targets.size(); i++)
      EXPECT_EQ(targets[i]->health, mobjinfo[MT_POSSESSED].spawnhealth - (int(i) == c.hit ? 7 : 0))
          << "target " << i;
  }
}

TEST_F(MapTest, RadiusAttackDamagesByDistance)
{
  // A blast of 128 at (512, 512); a monster of radius 20 at each offset
  // loses 128 minus its distance less its radius, when that is positive.
  struct {
    const char *name;
    int dx, dy;
    mobjtype_t type;
    int damage;
  } cases[] = {
    {"at the centre", 0, 0, MT_POSSESSED, 128},
    {"box touching the centre", 20, 0, MT_POSSESSED, 128},
    {"50 away", 50, 0, MT_POSSESSED, 98},
    {"the larger of dx and dy counts", 30, 100, MT_POSSESSED, 48},
    {"just in reach", 0, 147, MT_POSSESSED, 1},
    {"out of reach", 148, 0, MT_POSSESSED, 0},
    {"a cyberdemon takes no splash", 40, 0, MT_CYBORG, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    load(vornfix::single_room(1024, 1024));
    mobj_t *spot = spawn(512, 512, MT_BARREL);
    spot->flags &= ~MF_SHOOTABLE;
    mobj_t *t = spawn(512 + c.dx, 512 + c.dy, c.type);
    int before = t->health;
    P_RadiusAttack(spot, spot, 128);
    EXPECT_EQ(before - t->health, c.damage);
  }
}

TEST_F(MapTest, MovingCeilingCrushes)
{
  struct {
    const char *name;
    int leveltime;
    int health;              // 0: a corpse
    uint32_t extraflags;
    bool nofit;
    int damage;
    bool gibbed, removed;
  } cases[] = {
    {"crushed on a fourth tic", 8, 60, 0, true, 10, false, false},
    {"no damage between", 9, 60, 0, true, 0, false, false},
    {"a corpse becomes gibs", 8, 0, 0, false, 0, true, false},
    {"a dropped item goes away", 8, 60, MF_DROPPED, false, 0, false, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    load(vornfix::single_room(256, 256));
    mobj_t *mo = spawn(128, 128, MT_POSSESSED);
    mo->health = c.health;
    mo->flags |= c.extraflags;
    leveltime = c.leveltime;
    sectors[0].ceilingheight = 30 * U;
    EXPECT_EQ(P_CheckSector(&sectors[0], true), c.nofit);
    EXPECT_EQ(mo->ceilingz, 30 * U);
    if (c.health > 0 && !c.removed) {
      EXPECT_EQ(c.health - mo->health, c.damage);
    }
    EXPECT_EQ(mo->state == &states[S_GIBS], c.gibbed);
    if (c.gibbed) {
      EXPECT_EQ(mo->radius, 0);
      EXPECT_FALSE(mo->flags & MF_SOLID);
    }
    EXPECT_EQ(mo->thinker.function != reinterpret_cast<think_t>(P_MobjThinker), c.removed);
  }
}

TEST_F(MapTest, ContactListsFollowTheBox)
{
  load(vornfix::step_rooms(0));
  mobj_t *mo = spawn(100, 128, MT_POSSESSED);
  EXPECT_EQ(touched(mo), (std::vector<int>{0}));

  // Straddling the line at x 256: both rooms, and each room lists it.
  ASSERT_TRUE(P_TryMove(mo, 250 * U, 128 * U, false));
  std::vector<int> both = touched(mo);
  std::sort(both.begin(), both.end());
  EXPECT_EQ(both, (std::vector<int>{0, 1}));
  EXPECT_TRUE(in_sector_list(mo, 0));
  EXPECT_TRUE(in_sector_list(mo, 1));

  // Wholly in room 1: the node of room 0 is gone from both lists.
  ASSERT_TRUE(P_TryMove(mo, 300 * U, 128 * U, false));
  EXPECT_EQ(touched(mo), (std::vector<int>{1}));
  EXPECT_FALSE(in_sector_list(mo, 0));
  EXPECT_TRUE(in_sector_list(mo, 1));

  P_RemoveMobj(mo);
  EXPECT_EQ(sectors[0].touching_thinglist, nullptr);
  EXPECT_EQ(sectors[1].touching_thinglist, nullptr);
}

TEST_F(MapTest, TeleportMoveKillsOnlyWhenAllowed)
{
  struct {
    const char *name;
    bool player;
    bool boss;
    bool moves, kills;
  } cases[] = {
    {"a player telefrags", true, false, true, true},
    {"a monster is blocked", false, false, false, false},
    {"a boss telefrags", false, true, true, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    load(vornfix::single_room(512, 256), c.player);
    mobj_t *mover = c.player ? players[0].mo : spawn(64, 64, MT_POSSESSED);
    ASSERT_NE(mover, nullptr);
    mobj_t *victim = spawn(400, 128, MT_POSSESSED);
    int before = victim->health;
    EXPECT_EQ(P_TeleportMove(mover, 410 * U, 128 * U, c.boss), c.moves);
    EXPECT_EQ(mover->x == 410 * U, c.moves);
    EXPECT_EQ(victim->health < before, c.kills);
  }
}

bool removed(const mobj_t *mo)
{
  return mo->thinker.function != reinterpret_cast<think_t>(P_MobjThinker);
}

TEST_F(MapTest, ProjectileIntoTheSkyVanishes)
{
  // Room 1 (x 256..512) has floor 40 and a sky ceiling at 80; a rocket
  // flies east into the line between the rooms.
  struct {
    const char *name;
    int z;
    int version;
    bool vanishes;
  } cases[] = {
    {"above the sky's ceiling", 100, 203, true},
    {"below it, into the step", 10, 203, false},
    {"below it in an old demo", 10, 199, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    vornfix::MapBuilder m;
    vornfix::SectorDef low, sky;
    sky.floor = 40;
    sky.ceiling = 80;
    sky.ceilingpic = "F_SKY1";
    m.rect(0, 0, 256, 256, low);
    m.rect(256, 0, 512, 256, sky);
    m.thing(64, 64, 1);
    load(m.build());
    demo_version = c.version;
    mobj_t *mo = spawn(230, 128, MT_ROCKET, c.z * U);
    mo->momx = 20 * U;
    P_XYMovement(mo);
    EXPECT_EQ(removed(mo), c.vanishes);
    if (!c.vanishes) {
      EXPECT_EQ(mo->state, &states[mobjinfo[MT_ROCKET].deathstate]);
      EXPECT_FALSE(mo->flags & MF_MISSILE);
    }
  }
}

TEST_F(MapTest, ShotsAtSkyWallsLeaveNoPuff)
{
  // A former human at (64, 128) shoots east, at the line x 256 between
  // room 0 (ceiling 128) and room 1; its shot starts 36 units up. With
  // slope 0 it hits room 1's step of 48 at height 36; with slope 1/3 it
  // hits room 1's lower ceiling (64) about 98 units up. Under a sky in
  // front there is no puff above the front ceiling, nor where the back is
  // sky too: in old demos at any height, later only above the back ceiling.
  struct {
    const char *name;
    bool frontsky, backsky;
    int backfloor, backceiling;
    fixed_t slope;
    int version;
    bool puff;
  } cases[] = {
    {"a step between skies", true, true, 48, 112, 0, 203, true},
    {"in an old demo it leaves none", true, true, 48, 112, 0, 109, false},
    {"above the back's sky ceiling", true, true, 0, 64, FRACUNIT / 3, 203, false},
    {"a step below a plain ceiling", false, true, 48, 112, 0, 109, true},
    {"a sky only in front", true, false, 48, 112, 0, 109, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    vornfix::MapBuilder m;
    vornfix::SectorDef front, back;
    if (c.frontsky)
      front.ceilingpic = "F_SKY1";
    back.floor = c.backfloor;
    back.ceiling = c.backceiling;
    if (c.backsky)
      back.ceilingpic = "F_SKY1";
    m.rect(0, 0, 256, 256, front);
    m.rect(256, 0, 512, 256, back);
    m.thing(64, 64, 1);
    load(m.build());
    demo_version = c.version;
    mobj_t *shooter = spawn(64, 128, MT_POSSESSED);
    P_LineAttack(shooter, 0, MISSILERANGE, c.slope, 5);
    std::vector<mobj_t *> puffs = levelload::objects_of(MT_PUFF);
    EXPECT_EQ(puffs.size(), c.puff ? 1u : 0u);
    for (const mobj_t *puff : puffs)
      EXPECT_LT(puff->x, 256 * U);   // in front of the line
  }
}

TEST_F(MapTest, LongNegativeMovesGoInHalfStepsFromVersion203)
{
  // A solid blocker at x 310 overlaps the monster at x 300. A half step
  // west (to x 290) still overlaps it and fails; a whole step of 20 (to
  // x 280) clears it.
  struct {
    const char *name;
    int version;
    bool moves;
  } cases[] = {
    {"two half steps", 203, false},
    {"one step in older demos", 202, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    load(vornfix::single_room(512, 256));
    demo_version = c.version;
    mobj_t *mo = spawn(300, 128, MT_POSSESSED);
    mobj_t *blocker = spawn(310, 128, MT_BARREL);
    blocker->radius = 8 * U;
    mo->momx = -20 * U;
    P_XYMovement(mo);
    EXPECT_EQ(mo->x, (c.moves ? 280 : 300) * U);
  }
}

TEST_F(MapTest, MonsterBlockingLines)
{
  // A two-sided line between two rooms with flag 1 or 2.
  struct {
    const char *name;
    int lineflags;
    mobjtype_t type;
    bool friendly;
    bool moves;
  } cases[] = {
    {"an enemy stops at flag 2", ML_BLOCKMONSTERS, MT_POSSESSED, false, false},
    {"a friend crosses flag 2", ML_BLOCKMONSTERS, MT_POSSESSED, true, true},
    {"a player body crosses flag 2", ML_BLOCKMONSTERS, MT_PLAYER, false, true},
    {"flag 1 stops a friend too", ML_BLOCKING, MT_POSSESSED, true, false},
    {"a projectile ignores both", ML_BLOCKING | ML_BLOCKMONSTERS, MT_ROCKET, false, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    load(vornfix::step_rooms(0));
    for (int l = 0; l < numlines; l++)
      if (lines[l].backsector)
        lines[l].flags |= c.lineflags;
    mobj_t *mo = spawn(200, 128, c.type, c.type == MT_ROCKET ? 20 * U : ONFLOORZ);
    if (c.friendly)
      mo->flags |= MF_FRIEND;
    EXPECT_EQ(P_TryMove(mo, 250 * U, 128 * U, false), c.moves);
  }
}

TEST_F(MapTest, ProjectilesSpareTheirOwnKind)
{
  // An imp's (or baron's) projectile moves onto another object.
  struct {
    const char *name;
    mobjtype_t shooter, victim;
    bool victim_is_shooter;
    bool moves;
    bool damaged;
  } cases[] = {
    {"passes through its shooter", MT_TROOP, MT_TROOP, true, true, false},
    {"explodes on another imp without harm", MT_TROOP, MT_TROOP, false, false, false},
    {"hurts another kind", MT_TROOP, MT_POSSESSED, false, false, true},
    {"barons and knights are one kind", MT_BRUISER, MT_KNIGHT, false, false, false},
    {"and the other way round", MT_KNIGHT, MT_BRUISER, false, false, false},
    {"players hurt players", MT_PLAYER, MT_PLAYER, false, false, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    load(vornfix::single_room(512, 256));
    mobj_t *victim = spawn(300, 128, c.victim);
    mobj_t *shooter = c.victim_is_shooter ? victim : spawn(100, 128, c.shooter);
    mobj_t *shot = spawn(200, 128, MT_TROOPSHOT, 20 * U);
    P_SetTarget(&shot->target, shooter);
    int before = victim->health;
    EXPECT_EQ(P_TryMove(shot, 300 * U, 128 * U, false), c.moves);
    EXPECT_EQ(victim->health < before, c.damaged);
  }
}

TEST_F(MapTest, SplashReachIsCountedInCellsOfTheCentre)
{
  // A blast of 128 in the middle of a cell, and an object of radius 100
  // whose box is in reach: found only when its centre's cell is within
  // 128 units of the blast.
  struct {
    const char *name;
    int dx;
    int damage;
  } cases[] = {
    {"centre 190 away, in a scanned cell", 190, 38},
    {"centre 200 away, in the next cell", 200, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    load(vornfix::single_room(1024, 256));
    int orgx = bmaporgx >> FRACBITS;
    int spotx = orgx + 2 * 128 + 64;
    mobj_t *spot = spawn(spotx, 128, MT_BARREL);
    spot->flags &= ~MF_SHOOTABLE;
    mobj_t *t = spawn(spotx + c.dx, 128, MT_POSSESSED);
    t->radius = 100 * U;
    int before = t->health;
    P_RadiusAttack(spot, spot, 128);
    EXPECT_EQ(before - t->health, c.damage);
  }
}

TEST_F(MapTest, FrictionAndMoveFactor)
{
  struct {
    const char *name;
    int special;
    int friction, movefactor;
    fixed_t speed;
    uint32_t extraflags;
    int want_friction, want_factor;
  } cases[] = {
    {"a normal floor", 0, 0xD000, 1000, 0, 0, ORIG_FRICTION, ORIG_FRICTION_FACTOR},
    {"mud from rest", 0x100, 0xD000, 1000, 0, 0, 0xD000, 1000},
    {"mud above 15000", 0x100, 0xD000, 1000, 16000, 0, 0xD000, 2000},
    {"mud above 30000", 0x100, 0xD000, 1000, 31000, 0, 0xD000, 4000},
    {"mud above 60000", 0x100, 0xD000, 1000, 61000, 0, 0xD000, 8000},
    {"ice keeps the factor it has", 0x100, 0xF800, 500, 61000, 0, 0xF800, 500},
    {"nothing for objects without gravity", 0x100, 0xD000, 1000, 0, MF_NOGRAVITY,
     ORIG_FRICTION, ORIG_FRICTION_FACTOR},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    load(vornfix::single_room(256, 256));
    sectors[0].special = static_cast<int16_t>(c.special);
    sectors[0].friction = c.friction;
    sectors[0].movefactor = c.movefactor;
    mobj_t *mo = spawn(128, 128, MT_POSSESSED);
    mo->flags |= c.extraflags;
    mo->momx = c.speed;
    int friction = -1;
    EXPECT_EQ(P_GetMoveFactor(mo, &friction), c.want_factor);
    EXPECT_EQ(friction, c.want_friction);
  }
}

TEST_F(MapTest, BouncesLoseSpeedAndSettle)
{
  struct {
    const char *name;
    uint32_t flags;
    fixed_t momz;
    fixed_t after;
  } cases[] = {
    {"a heavy bounce keeps 0.45", 0, -10 * U, FixedMul(10 * U, 29491)},
    {"a floater keeps 0.70", MF_FLOAT, -10 * U, FixedMul(10 * U, 45875)},
    {"a glider keeps 0.85", MF_FLOAT | MF_DROPOFF, -10 * U, FixedMul(10 * U, 55705)},
    {"too slow to bounce again", 0, -U, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    load(vornfix::single_room(256, 256));
    mobj_t *mo = spawn(128, 128, MT_BARREL);
    mo->flags |= MF_BOUNCES | c.flags;
    mo->flags &= ~MF_NOGRAVITY;
    mo->momz = c.momz;
    P_ZMovement(mo);
    EXPECT_EQ(mo->z, 0);
    EXPECT_EQ(mo->momz, c.after);
  }
}

TEST_F(MapTest, RestingOverALedgeTiltsOff)
{
  // A corpse whose centre has passed the edge of a 64-unit ledge but whose
  // box still rests on it is pushed off, and the push gears down.
  load(vornfix::ledge_rooms(64));
  mobj_t *mo = spawn(250, 128, MT_POSSESSED);
  mo->health = 0;
  mo->flags = (mo->flags & ~MF_SOLID) | MF_CORPSE | MF_DROPOFF;
  ASSERT_TRUE(P_TryMove(mo, 262 * U, mo->y, true));
  ASSERT_EQ(mo->z, 64 * U);
  ASSERT_EQ(mo->dropoffz, 0);
  P_MobjThinker(mo);
  EXPECT_GT(mo->momx, 0);
  EXPECT_EQ(mo->momy, 0);
  EXPECT_TRUE(mo->intflags & MIF_FALLING);
  EXPECT_GT(mo->gear, 0);

  // With the old rule it stays put.
  load(vornfix::ledge_rooms(64));
  comp[comp_falloff] = 1;
  mo = spawn(250, 128, MT_POSSESSED);
  mo->health = 0;
  mo->flags = (mo->flags & ~MF_SOLID) | MF_CORPSE | MF_DROPOFF;
  ASSERT_TRUE(P_TryMove(mo, 262 * U, mo->y, true));
  P_MobjThinker(mo);
  EXPECT_EQ(mo->momx, 0);
  EXPECT_FALSE(mo->intflags & MIF_FALLING);
}

TEST_F(MapTest, CheckSidesSeesWallsBetweenPoints)
{
  load(vornfix::step_rooms(0));
  for (int l = 0; l < numlines; l++)
    if (lines[l].backsector)
      lines[l].flags |= ML_BLOCKMONSTERS;
  mobj_t *mo = spawn(100, 128, MT_PAIN);
  struct {
    int x, y;
    bool blocked;
  } cases[] = {
    {150, 150, false},   // inside the room
    {300, 128, true},    // across the monster-blocking line
    {100, 300, true},    // through the outer wall
  };
  for (const auto &c : cases)
    EXPECT_EQ(Check_Sides(mo, c.x * U, c.y * U), c.blocked) << c.x << "," << c.y;
}

TEST_F(MapTest, OddObjectsDoNotBreakTheMover)
{
  // Sizes and places no map should give, but patches and bad maps can.
  struct {
    const char *name;
    int x, y;
    fixed_t radius, height;
    fixed_t momx, momy;
  } cases[] = {
    {"a huge radius", 128, 128, 0x40000000, 56 * U, 10 * U, 3 * U},
    {"no size at all", 128, 128, 0, 0, 10 * U, 10 * U},
    {"a huge height", 128, 128, 20 * U, 0x70000000, 10 * U, 0},
    {"outside the map", -5000, -5000, 20 * U, 56 * U, 10 * U, 10 * U},
    {"inside the closed door", 264, 128, 20 * U, 56 * U, 10 * U, 0},
    {"momentum beyond the limit", 128, 128, 20 * U, 56 * U, MAXINT, MININT},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    load(vornfix::door_rooms());
    mobj_t *mo = spawn(c.x, c.y, MT_POSSESSED);
    mo->radius = c.radius;
    mo->height = c.height;
    mo->momx = c.momx;
    mo->momy = c.momy;
    for (int tic = 0; tic < 10; tic++) {
      P_MobjThinker(mo);
      EXPECT_LE(abs(mo->momx), MAXMOVE);
      EXPECT_LE(abs(mo->momy), MAXMOVE);
    }
    P_CheckPosition(mo, mo->x, mo->y);
    P_TryMove(mo, mo->x + U, mo->y, true);
    P_LineAttack(mo, ANG90, MISSILERANGE, 0, 3);
    P_RadiusAttack(mo, mo, 128);
    for (int s = 0; s < numsectors; s++)
      P_CheckSector(&sectors[s], true);
    P_RemoveMobj(mo);
  }
}

TEST_F(MapTest, MissileOfNoSpeed)
{
  // A patch may set a projectile's speed to 0: the flight time counts as
  // one tic instead of dividing by zero.
  load(vornfix::single_room(512, 256));
  int speed = mobjinfo[MT_TROOPSHOT].speed;
  mobjinfo[MT_TROOPSHOT].speed = 0;
  mobj_t *imp = spawn(100, 128, MT_TROOP);
  mobj_t *target = spawn(400, 128, MT_POSSESSED, 50 * U);
  mobj_t *shot = P_SpawnMissile(imp, target, MT_TROOPSHOT);
  mobjinfo[MT_TROOPSHOT].speed = speed;
  EXPECT_EQ(shot->momx, 0);
  EXPECT_EQ(shot->momy, 0);
  EXPECT_EQ(shot->momz, 50 * U);
  EXPECT_EQ(shot->target, imp);
}

TEST_F(MapTest, MissileAimsAtItsTarget)
{
  struct {
    const char *name;
    int tx, ty, tz;
  } cases[] = {
    {"east, level", 400, 128, 0},
    {"north-east, above", 300, 328, 64},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    vornfix::SectorDef tall;
    tall.ceiling = 256;
    load(vornfix::single_room(512, 512, tall));
    mobj_t *imp = spawn(100, 128, MT_TROOP);
    mobj_t *target = spawn(c.tx, c.ty, MT_POSSESSED, c.tz * U);
    mobj_t *shot = P_SpawnMissile(imp, target, MT_TROOPSHOT);
    fixed_t speed = mobjinfo[MT_TROOPSHOT].speed;
    // Aimed along the line to the target, at the projectile's speed.
    EXPECT_EQ(shot->angle, R_PointToAngle2(imp->x, imp->y, target->x, target->y));
    int dist = P_AproxDistance(target->x - imp->x, target->y - imp->y) / speed;
    EXPECT_EQ(shot->momz, (target->z - imp->z) / (dist < 1 ? 1 : dist));
    EXPECT_NEAR(P_AproxDistance(shot->momx, shot->momy), speed, speed / 8);
    EXPECT_TRUE(shot->flags & MF_MISSILE);
    EXPECT_GE(shot->tics, 1);
  }
}

TEST_F(MapTest, ObjectsInTheWay)
{
  // A mover (radius 20) at x 200 moves to x 235, onto an object (radius
  // 10) standing at x 260.
  struct {
    const char *name;
    uint32_t moverflags, otherflags;  // replace the spawned flags
    int version;
    bool armed;
    bool moves;
    bool other_killed;
  } cases[] = {
    {"solid against solid", MF_SOLID, MF_SOLID | MF_SHOOTABLE, 203, false, false, false},
    {"a non-solid mover passes", 0, MF_SOLID | MF_SHOOTABLE, 203, false, true, false},
    {"but not in the oldest demos", 0, MF_SOLID | MF_SHOOTABLE, 199, false, false, false},
    {"a no-clipping object does not block", MF_SOLID, MF_SOLID | MF_NOCLIP, 203, false, true, false},
    {"a non-solid object does not block", MF_SOLID, MF_SHOOTABLE, 203, false, true, false},
    {"an armed mine dies on contact", MF_SOLID, MF_SHOOTABLE | MF_TOUCHY, 203, true, true, true},
    {"an unarmed one does not", MF_SOLID, MF_SHOOTABLE | MF_TOUCHY, 203, false, true, false},
    {"a non-solid mover sets off nothing", 0, MF_SHOOTABLE | MF_TOUCHY, 203, true, true, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    load(vornfix::single_room(512, 256));
    demo_version = c.version;
    mobj_t *mo = spawn(200, 128, MT_POSSESSED);
    mobj_t *other = spawn(260, 128, MT_BARREL);
    mo->flags = c.moverflags;
    other->flags = c.otherflags;
    if (c.armed)
      other->intflags |= MIF_ARMED;
    int before = other->health;
    EXPECT_EQ(P_TryMove(mo, 235 * U, 128 * U, false), c.moves);
    EXPECT_EQ(other->health <= 0 && before > 0, c.other_killed);
  }
}

}  // namespace
