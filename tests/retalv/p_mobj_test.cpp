// ReTALV's map objects: friction where a move starts and against a wall,
// fast moves west taken whole, voodoo dolls at rest, the first row of an
// editor number, map things' option bits, the first step of anything
// spawned as a projectile, removal and the vertical move.
#include <gtest/gtest.h>

#include <d_player.h>
#include <vornstat.h>
#include <g_game.h>
#include <info.h>
#include <m_random.h>
#include <p_local.h>
#include <p_map.h>
#include <p_mobj.h>
#include <p_tick.h>
#include <r_state.h>
#include "play_level.h"
#include "vornfix.h"

namespace {

const fixed_t U = FRACUNIT;
const int ICE = 0xf900;   // a friction value above the normal floor's
const int FRICTION_BIT = 0x100;

struct RetalvMobj : PlayLevelTest {};

mobj_t *spawn(int x, int y, mobjtype_t type, fixed_t z = ONFLOORZ)
{
  return P_SpawnMobj(x * U, y * U, z, type);
}

void make_ice(sector_t *sec)
{
  sec->special |= FRICTION_BIT;
  sec->friction = ICE;
  sec->movefactor = 0x800;
}

// Two rooms side by side: sector 0 at x 0..128, sector 1 at x 128..384.
vornfix::Level two_floors()
{
  vornfix::MapBuilder b;
  b.rect(0, 0, 128, 256);
  b.rect(128, 0, 384, 256);
  b.thing(64, 64, 1);
  return b.build();
}

TEST_F(RetalvMobj, FrictionIsThatOfTheStart)
{
  // A barrel (radius 10) slides 30 units east or west across the line
  // x = 128 and leaves the sector it started in. Its momentum is slowed
  // by the friction of where it started.
  struct {
    const char *name;
    int x, ice_sector;
    fixed_t momx;
    int friction;
  } cases[] = {
    {"from ice onto the floor", 115, 0, 30 * U, ICE},
    {"from the floor onto ice", 115, 1, 30 * U, ORIG_FRICTION},
    {"west from ice onto the floor", 141, 1, -30 * U, ICE},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    load(two_floors());
    variable_friction = 1;
    make_ice(&sectors[c.ice_sector]);
    mobj_t *mo = spawn(c.x, 128, MT_BARREL);
    mo->momx = c.momx;
    P_XYMovement(mo);
    ASSERT_EQ(mo->x, c.x * U + c.momx) << "the whole move is made";
    EXPECT_EQ(mo->momx, FixedMul(c.momx, c.friction));
  }
}

TEST_F(RetalvMobj, PressedIntoAWallOnIceFeelsTheNormalFloor)
{
  // A player in the north-east corner of the room, pushing 2 units a tic
  // into both walls (too slow for the ice bounce), cannot move: whatever
  // momentum the slide leaves, it is slowed as on a normal floor, so ice
  // and floor give the same. Free in the middle, ice keeps more.
  struct {
    const char *name;
    bool cornered;
  } cases[] = {
    {"cornered", true},
    {"free", false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    fixed_t after[2];
    for (int ice = 0; ice < 2; ice++) {
      load(vornfix::single_room(), true);
      variable_friction = 1;
      if (ice)
        make_ice(&sectors[0]);
      mobj_t *mo = players[0].mo;
      fixed_t x = c.cornered ? 256 * U - mo->radius : 128 * U;
      fixed_t y = c.cornered ? 256 * U - mo->radius : 128 * U;
      ASSERT_TRUE(P_TeleportMove(mo, x, y, false));
      mo->momx = mo->momy = 2 * U;
      P_XYMovement(mo);
      if (c.cornered) {
        EXPECT_EQ(mo->x, x);
        EXPECT_EQ(mo->y, y);
      } else {
        EXPECT_EQ(mo->momx, FixedMul(2 * U, ice ? ICE : ORIG_FRICTION));
      }
      after[ice] = mo->momx;
    }
    EXPECT_EQ(after[0] == after[1], c.cornered);
    EXPECT_NE(after[0], 0) << "still pushing";
  }
}

TEST_F(RetalvMobj, FastMovesWestGoInOneStep)
{
  // A barrel (radius 10) at x 200 moving 20 units a tic; a post of radius
  // 3 stands 5 units ahead, so the barrel touches it at the half step (10
  // units on) but not at the whole step (20 units on, 15 from the post).
  // Half steps (east) meet the post and stop; the whole step (west)
  // passes it.
  struct {
    const char *name;
    fixed_t momx;
    int post_x;
    int end_x;
  } cases[] = {
    {"east, half steps", 20 * U, 205, 200},
    {"west, one step", -20 * U, 195, 180},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    load(vornfix::single_room(384, 256));
    mobj_t *post = spawn(c.post_x, 128, MT_BARREL);
    post->radius = 3 * U;
    mobj_t *mo = spawn(200, 128, MT_BARREL);
    mo->momx = c.momx;
    P_XYMovement(mo);
    EXPECT_EQ(mo->x, c.end_x * U);
    EXPECT_EQ(mo->momx, c.end_x == 200 ? 0 : FixedMul(c.momx, ORIG_FRICTION));
  }
}

TEST_F(RetalvMobj, VoodooDollAtRestStopsThePlayersRun)
{
  // A second body of player 1 (a voodoo doll) comes to rest. With no move
  // asked for, the player's own running body is set standing; the
  // player's bob is the own body's alone and stays. While a move is asked
  // for, the doll keeps sliding.
  struct {
    const char *name;
    int forwardmove;
    bool stops;
  } cases[] = {
    {"no move asked for", 0, true},
    {"running on", 50, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    load(vornfix::single_room(), true);
    player_t *p = &players[0];
    P_SetMobjState(p->mo, S_PLAY_RUN2);
    p->cmd.forwardmove = static_cast<signed char>(c.forwardmove);
    p->momx = 1234;
    mobj_t *doll = spawn(64, 64, MT_PLAYER);
    doll->player = p;
    doll->momx = 0x800;
    P_XYMovement(doll);
    EXPECT_EQ(doll->momx, c.stops ? 0 : FixedMul(0x800, ORIG_FRICTION));
    EXPECT_EQ(p->mo->state == &states[S_PLAY], c.stops);
    EXPECT_EQ(p->momx, 1234);
  }
}

TEST_F(RetalvMobj, EditorNumberTakesTheFirstRow)
{
  // Patched so that two rows carry one editor number, a map thing of that
  // number is the lower row; an unpatched number finds its own row and a
  // number no row has finds none.
  struct {
    const char *name;
    mobjtype_t patched;
    int number;
    int ednum;
    int found;
  } cases[] = {
    {"shotgun guy given the zombieman's 3004", MT_SHOTGUY, 3004, 3004, MT_POSSESSED},
    {"zombieman given the shotgun guy's 9", MT_POSSESSED, 9, 9, MT_POSSESSED},
    {"unpatched imp", MT_SHOTGUY, 9, 3001, MT_TROOP},
    {"no row", MT_SHOTGUY, 9, 7777, NUMMOBJTYPES},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    int saved = mobjinfo[c.patched].vornednum;
    mobjinfo[c.patched].vornednum = c.number;
    EXPECT_EQ(P_LookupVornednum(c.ednum), c.found);
    mobjinfo[c.patched].vornednum = saved;
  }
}

TEST_F(RetalvMobj, RespawnedItemTakesTheFirstRow)
{
  // In deathmatch mode 2 an item queued 1050 tics ago comes back as the
  // first row of its number: a shotgun (2001, row 77) whose number a patch
  // also gave the super shotgun (row 78).
  int saved = mobjinfo[MT_SUPERSHOTGUN].vornednum;
  mobjinfo[MT_SUPERSHOTGUN].vornednum = 2001;
  load(vornfix::single_room());
  deathmatch = 2;
  mapthing_t spot = {};
  spot.x = 100;
  spot.y = 100;
  spot.type = 2001;
  itemrespawnque[0] = spot;
  itemrespawntime[0] = 0;
  iquehead = 1;
  iquetail = 0;
  leveltime = 30 * TICRATE;
  P_RespawnSpecials();
  mobjinfo[MT_SUPERSHOTGUN].vornednum = saved;
  EXPECT_EQ(iquetail, 1);
  int shotguns = 0, supers = 0;
  for (thinker_t *th = thinkercap.next; th != &thinkercap; th = th->next) {
    if (th->function != reinterpret_cast<think_t>(P_MobjThinker))
      continue;
    const mobj_t *mo = reinterpret_cast<const mobj_t *>(th);
    shotguns += mo->type == MT_SHOTGUN;
    supers += mo->type == MT_SUPERSHOTGUN;
  }
  EXPECT_EQ(shotguns, 1);
  EXPECT_EQ(supers, 0);
}

TEST_F(RetalvMobj, MapThingOptionBitsAreKeptAsStored)
{
  // No option bit is masked off and none makes an ally: the monster
  // spawns, counts as a kill and keeps its bits, in a game of this
  // program and in an old demo alike.
  struct {
    const char *name;
    int flags;
    int version;
  } cases[] = {
    {"bit 0x80", 7 | 0x80, 203},
    {"bit 0x100", 7 | 0x100, 203},
    {"both, old demo", 7 | 0x180, 109},
    {"deathmatch-only bit, old demo", 7 | 0x20, 109},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    vornfix::MapBuilder b;
    b.rect(0, 0, 256, 256);
    b.thing(64, 64, 1);
    b.thing(128, 128, 3004, 90, c.flags);
    vornfix::Level lv = b.build();
    levelload::reset_game(sk_medium);
    demo_version = c.version;
    compatibility = c.version < 200;
    playeringame[0] = false;
    levelload::open_wad(vornfix::map_pwad("MAP01", lv));
    P_SetupLevel(1, 1, 0, sk_medium);
    const mobj_t *found = nullptr;
    for (thinker_t *th = thinkercap.next; th != &thinkercap; th = th->next)
      if (th->function == reinterpret_cast<think_t>(P_MobjThinker)
          && reinterpret_cast<const mobj_t *>(th)->type == MT_POSSESSED)
        found = reinterpret_cast<const mobj_t *>(th);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->spawnpoint.options, c.flags);
    EXPECT_EQ(found->angle, ANG90);
    EXPECT_EQ(totalkills, 1);
  }
}

TEST_F(RetalvMobj, FirstStepOfAnythingSpawnedAsAProjectile)
{
  // Whatever is handed to the first-step test moves half its momentum on
  // and dies (its death state) when it cannot stand there: a barrel in
  // the wall as well as an imp's fireball; in the open neither does.
  struct {
    const char *name;
    mobjtype_t type;
    int x;
    bool dies;
  } cases[] = {
    {"barrel in the wall", MT_BARREL, 4, true},
    {"fireball in the wall", MT_TROOPSHOT, 2, true},
    {"barrel in the open", MT_BARREL, 128, false},
    {"fireball in the open", MT_TROOPSHOT, 128, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    load(vornfix::single_room());
    mobj_t *mo = spawn(c.x, 128, c.type, 32 * U);
    mo->momx = -2 * U;
    P_CheckMissileSpawn(mo);
    EXPECT_EQ(mo->x, c.x * U - U);
    EXPECT_EQ(mo->state == &states[mobjinfo[c.type].deathstate], c.dies);
    EXPECT_EQ((mo->flags & MF_MISSILE) != 0, !c.dies && (mobjinfo[c.type].flags & MF_MISSILE) != 0);
  }
}

TEST_F(RetalvMobj, RemovalQueuesItemsAndKeepsReferences)
{
  // An item picked up in the map is queued for respawn with the level
  // time, but not the invulnerability (56) and invisibility (58) spheres
  // nor a dropped item. The removed object still names its target.
  struct {
    const char *name;
    mobjtype_t type;
    bool dropped;
    bool queued;
  } cases[] = {
    {"shotgun", MT_SHOTGUN, false, true},
    {"dropped clip", MT_CLIP, true, false},
    {"invulnerability", MT_INV, false, false},
    {"invisibility", MT_INS, false, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    load(vornfix::single_room());
    leveltime = 77;
    mobj_t *item = spawn(100, 100, c.type);
    item->spawnpoint.x = 100;
    item->spawnpoint.type = 1234;
    if (c.dropped)
      item->flags |= MF_DROPPED;
    mobj_t *imp = spawn(50, 50, MT_TROOP);
    P_SetTarget(&item->target, imp);
    P_RemoveMobj(item);
    EXPECT_EQ(iquehead, c.queued ? 1 : 0);
    if (c.queued) {
      EXPECT_EQ(itemrespawnque[0].type, 1234);
      EXPECT_EQ(itemrespawntime[0], 77);
    }
    EXPECT_EQ(item->target, imp);
  }
}

TEST_F(RetalvMobj, VerticalMove)
{
  // Gravity: 2 units on the first tic of a fall, 1 unit a tic after; a
  // floater with a target rises or sinks 4 units towards it when the
  // target is nearer than three times the height difference; on the
  // floor a fall ends.
  struct {
    const char *name;
    mobjtype_t type;
    int z;
    fixed_t momz;
    int target_dist, target_z;   // dist 0: no target
    fixed_t end_z, end_momz;
  } cases[] = {
    {"fall starts", MT_BARREL, 64, 0, 0, 0, 64 * U, -2 * U},
    {"fall goes on", MT_BARREL, 64, -2 * U, 0, 0, 62 * U, -3 * U},
    {"lands", MT_BARREL, 1, -2 * U, 0, 0, 0, 0},
    {"floater rises to a near target", MT_HEAD, 20, 0, 60, 100, 24 * U, 0},
    {"floater ignores a far target", MT_HEAD, 20, 0, 400, 100, 20 * U, 0},
    {"floater sinks to a low target", MT_HEAD, 60, 0, 60, 0, 56 * U, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    load(vornfix::single_room(512, 512));
    mobj_t *mo = spawn(100, 100, c.type, c.z * U);
    mo->momz = c.momz;
    if (c.target_dist)
      P_SetTarget(&mo->target, spawn(100 + c.target_dist, 100, MT_TROOP, c.target_z * U));
    P_ZMovement(mo);
    EXPECT_EQ(mo->z, c.end_z);
    EXPECT_EQ(mo->momz, c.end_momz);
  }
}

}  // namespace
