// Monster AI and monster actions over fixture levels: waking by sight and
// by sound through the sectors, chasing and stepping, attack decisions,
// hitscan damage, friends beside the player, dropoffs, boss deaths, and
// monsters made strange by patched tables.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include <d_player.h>
#include <vornstat.h>
#include <g_game.h>
#include <info.h>
#include <m_random.h>
#include <p_action.h>
#include <p_enemy.h>
#include <p_inter.h>
#include <p_local.h>
#include <p_map.h>
#include <p_mobj.h>
#include <p_tick.h>
#include "play_level.h"
#include <r_main.h>
#include <r_state.h>
#include "vornfix.h"

namespace {

const fixed_t U = FRACUNIT;

state_t saved_states[NUMSTATES];
mobjinfo_t saved_mobjinfo[NUMMOBJTYPES];

struct EnemyTest : PlayLevelTest {
  void SetUp() override
  {
    PlayLevelTest::SetUp();
    memcpy(saved_states, states, sizeof(states));
    memcpy(saved_mobjinfo, mobjinfo, sizeof(mobjinfo));
    reset_rules();
  }

  static void reset_rules()
  {
    memset(comp, 0, sizeof(comp));
    demo_version = 203;
    demo_insurance = 0;
    netgame = false;
    fastparm = false;
    monster_infighting = 1;
    monsters_remember = 1;
    monster_backing = 0;
    monster_avoid_hazards = 1;
    monster_friction = 1;
    help_friends = 1;
    friend_distance = 128;
    dog_jumping = 1;
    gameaction = ga_nothing;
    M_ClearRandom();
  }

  // Loads the level with player 1 at its start, alive with full health.
  player_t *start(const vornfix::Level &lv)
  {
    load(lv, true);
    player_t *p = &players[0];
    p->playerstate = PST_LIVE;
    p->health = p->mo->health = 100;
    p->readyweapon = wp_pistol;
    return p;
  }
};

mobj_t *spawn(int x, int y, mobjtype_t type, angle_t angle = 0)
{
  mobj_t *mo = P_SpawnMobj(x * U, y * U, ONFLOORZ, type);
  mo->angle = angle;
  return mo;
}

void make_friend(mobj_t *mo)
{
  mo->flags |= MF_FRIEND;
  P_UpdateThinker(&mo->thinker);
}

void run(int tics)
{
  for (int i = 0; i < tics; i++) {
    P_RunThinkers();
    leveltime++;
  }
}

fixed_t distance(const mobj_t *a, const mobj_t *b)
{
  return P_AproxDistance(a->x - b->x, a->y - b->y);
}

bool asleep(const mobj_t *mo)
{
  return mo->state->action == actionf_t(A_Look);
}

// Two looks, as in the spawn state's two frames: a search for players
// that starts just past the only player in the game stops there, and the
// next one begins with it.
void look(mobj_t *mo)
{
  A_Look(mo);
  if (asleep(mo))
    A_Look(mo);
}

// A room for the player (sector 0), a corridor along its top east edge
// (sector 1) and a room beyond (sector 2) that the player's room cannot
// see into. The player starts at (128, 64) facing east.
vornfix::Level around_the_corner()
{
  vornfix::MapBuilder b;
  b.rect(0, 0, 256, 256);
  b.rect(256, 192, 512, 256);
  b.rect(448, 256, 704, 512);
  b.thing(128, 64, 1);
  return b.build();
}

// The lines joining sectors a and b.
std::vector<line_t *> lines_between(int a, int b)
{
  std::vector<line_t *> v;
  for (int i = 0; i < numlines; i++) {
    line_t *l = &lines[i];
    if (!l->frontsector || !l->backsector)
      continue;
    int f = static_cast<int>(l->frontsector - sectors);
    int k = static_cast<int>(l->backsector - sectors);
    if ((f == a && k == b) || (f == b && k == a))
      v.push_back(l);
  }
  return v;
}

TEST_F(EnemyTest, WakesOnSight)
{
  // A zombieman 256 units east of the player (who stands at the room's
  // centre), facing east, west or north.
  struct {
    const char *name;
    int x;
    angle_t facing;
    uint32_t flags;
    bool wakes;
  } cases[] = {
    {"facing the player", 384, ANG180, 0, true},
    {"its back to the player", 384, 0, 0, false},
    {"its back turned but the player is close", 316, 0, 0, true},
    {"side-on sees a quarter turn round", 384, ANG90, 0, true},
    {"an ambusher still wakes on sight", 384, ANG180, MF_AMBUSH, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    player_t *p = start(vornfix::single_room(512, 512));
    ASSERT_EQ(p->mo->x, 256 * U);
    mobj_t *mo = spawn(c.x, 256, MT_POSSESSED, c.facing);
    mo->flags |= c.flags;
    look(mo);
    EXPECT_EQ(!asleep(mo), c.wakes);
    EXPECT_EQ(mo->target == p->mo, c.wakes);
  }
}

TEST_F(EnemyTest, AwakeMonsterWalksTowardThePlayer)
{
  // However much it stops to attack, in two seconds it closes in.
  const mobjtype_t types[] = {MT_POSSESSED, MT_SERGEANT, MT_TROOP};
  for (mobjtype_t type : types) {
    SCOPED_TRACE(type);
    player_t *p = start(vornfix::single_room(1024, 256));
    // The start is at (512, 128); the monster 400 units west, facing it.
    mobj_t *mo = spawn(112, 128, type, 0);
    look(mo);
    ASSERT_FALSE(asleep(mo));
    fixed_t before = distance(mo, p->mo);
    run(70);
    EXPECT_LT(distance(mo, p->mo), before - 64 * U);
  }
}

TEST_F(EnemyTest, SoundWakesMonstersOutOfSight)
{
  struct {
    const char *name;
    bool noise;
    int soundblocks;       // lines on the way given the sound-block flag
    bool closed_corridor;  // the corridor's ceiling on its floor
    uint32_t flags;
    bool heard, wakes;
  } cases[] = {
    {"no noise", false, 0, false, 0, false, false},
    {"a shot is heard round the corner", true, 0, false, 0, true, true},
    {"one sound-blocking line is passed", true, 1, false, 0, true, true},
    {"the second sound-blocking line stops it", true, 2, false, 0, false, false},
    {"a closed door stops it", true, 0, true, 0, false, false},
    {"an ambusher hears but waits for sight", true, 0, false, MF_AMBUSH, true, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    player_t *p = start(around_the_corner());
    mobj_t *mo = spawn(640, 448, MT_POSSESSED, ANG180);
    mo->flags |= c.flags;
    ASSERT_FALSE(P_CheckSight(mo, p->mo));

    if (c.soundblocks >= 1)
      for (line_t *l : lines_between(0, 1))
        l->flags |= ML_SOUNDBLOCK;
    if (c.soundblocks >= 2)
      for (line_t *l : lines_between(1, 2))
        l->flags |= ML_SOUNDBLOCK;
    if (c.closed_corridor)
      sectors[1].ceilingheight = sectors[1].floorheight;

    if (c.noise)
      P_NoiseAlert(p->mo, p->mo);
    EXPECT_EQ(sectors[2].soundtarget == p->mo, c.heard);

    look(mo);
    EXPECT_EQ(!asleep(mo), c.wakes);
  }
}

TEST_F(EnemyTest, SoundPropagationIsBoundedOnLongChains)
{
  // A chain of 400 small sectors: the flood reaches the far end without
  // running out of stack, and a second noise does not re-flood.
  vornfix::MapBuilder b;
  for (int i = 0; i < 400; i++)
    b.rect(i * 16, 0, i * 16 + 16, 64);
  b.thing(8, 32, 1);
  player_t *p = start(b.build());
  P_NoiseAlert(p->mo, p->mo);
  EXPECT_EQ(sectors[numsectors - 1].soundtarget, p->mo);
  EXPECT_EQ(sectors[numsectors - 1].soundtraversed, 1);
  EXPECT_EQ(p->mo->thinker.references, static_cast<uint32_t>(numsectors));
  P_NoiseAlert(p->mo, p->mo);
  EXPECT_EQ(p->mo->thinker.references, static_cast<uint32_t>(numsectors));
}

// The damage the next hitscan bullets of a class will do, read from a
// copy of the generator so that the real draws are unchanged.
std::vector<int> next_bullet_damage(pr_class_t cls, int bullets)
{
  rng_t saved = rng;
  std::vector<int> v;
  for (int i = 0; i < bullets; i++) {
    P_Random(cls);
    P_Random(cls);
    v.push_back((P_Random(cls) % 5 + 1) * 3);
  }
  rng = saved;
  return v;
}

TEST_F(EnemyTest, HitscanDamageFollowsItsDraws)
{
  // Each class has its own stream (demo insurance on), so the bullets'
  // draws can be foreseen. The shooter stands so close that no spread
  // misses, and both stand inside one blockmap cell: a shot only finds
  // objects linked in the cells it passes through.
  vornfix::MapBuilder b;
  b.rect(0, 0, 512, 512);
  b.thing(200, 200, 1);
  const vornfix::Level room = b.build();
  struct {
    const char *name;
    mobjtype_t type;
    void (*attack)(mobj_t *);
    pr_class_t cls;
    int bullets;
  } cases[] = {
    {"zombieman", MT_POSSESSED, A_PosAttack, pr_posattack, 1},
    {"shotgun guy", MT_SHOTGUY, A_SPosAttack, pr_sposattack, 3},
    {"heavy weapon dude", MT_CHAINGUY, A_CPosAttack, pr_cposattack, 1},
  };
  for (const auto &c : cases) {
    for (uint32_t seed = 1; seed <= 6; seed++) {
      SCOPED_TRACE(std::string(c.name) + " seed " + std::to_string(seed));
      player_t *p = start(room);
      demo_insurance = 1;
      rngseed = seed;
      M_ClearRandom();
      mobj_t *mo = spawn(200 - 24, 200, c.type);
      P_SetTarget(&mo->target, p->mo);
      std::vector<int> dmg = next_bullet_damage(c.cls, c.bullets);
      int total = 0;
      for (int d : dmg) {
        EXPECT_GE(d, 3);
        EXPECT_LE(d, 15);
        EXPECT_EQ(d % 3, 0);
        total += d;
      }
      c.attack(mo);
      EXPECT_EQ(p->mo->health, 100 - total);
      EXPECT_EQ(mo->angle, R_PointToAngle2(mo->x, mo->y, p->mo->x, p->mo->y));
    }
  }
  rngseed = 1993;
  M_ClearRandom();
}

TEST_F(EnemyTest, AttacksWithoutTargetDoNothing)
{
  void (*const attacks[])(mobj_t *) = {
    A_PosAttack,  A_SPosAttack,  A_CPosAttack, A_TroopAttack, A_SargAttack,
    A_HeadAttack, A_BruisAttack, A_CyberAttack, A_BspiAttack, A_SkelMissile,
    A_SkelWhoosh, A_SkelFist,    A_FatAttack1, A_FatAttack2,  A_FatAttack3,
    A_SkullAttack, A_PainAttack, A_VileTarget, A_VileAttack,  A_FaceTarget,
  };
  start(vornfix::single_room(512, 512));
  mobj_t *mo = spawn(100, 100, MT_TROOP);
  int things = 0;
  for (thinker_t *th = thinkercap.next; th != &thinkercap; th = th->next)
    things++;
  rng_t before = rng;
  for (auto attack : attacks)
    attack(mo);
  int after = 0;
  for (thinker_t *th = thinkercap.next; th != &thinkercap; th = th->next)
    after++;
  EXPECT_EQ(after, things);   // nothing spawned
  EXPECT_EQ(memcmp(&rng, &before, sizeof(rng)), 0);   // nothing drawn
  EXPECT_EQ(mo->angle, 0u);
}

TEST_F(EnemyTest, FriendsFightBesideThePlayer)
{
  // A friend that has not fought since its last look goes back to the
  // player unless it can shoot: the melee fighters stay with the player
  // at first and set off after the enemy at their next target check.
  enum { PLAYER, ENEMY };
  struct {
    const char *name;
    mobjtype_t friend_type;
    bool enemy;
    int first_target;
  } cases[] = {
    {"an imp friend alone", MT_TROOP, false, PLAYER},
    {"an imp friend and a zombieman", MT_TROOP, true, ENEMY},
    {"a demon friend and a zombieman", MT_SERGEANT, true, PLAYER},
    {"a dog and a zombieman", MT_DOGS, true, PLAYER},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    player_t *p = start(vornfix::single_room(1024, 1024));
    // The player at (512, 512); the friend beside it, the enemy ahead.
    mobj_t *fr = spawn(512, 448, c.friend_type);
    make_friend(fr);
    mobj_t *enemy = nullptr;
    if (c.enemy) {
      // Facing away, so that it does not wake first; without its gun, so
      // that whatever hurts the player can only be the friend.
      mobjinfo[MT_POSSESSED].missilestate = S_NULL;
      enemy = spawn(800, 512, MT_POSSESSED, 0);
    }
    look(fr);
    EXPECT_EQ(fr->target, c.first_target == PLAYER ? p->mo : enemy);

    // The friend never attacks the player, and gets the enemy in the end.
    bool hurt = false;
    for (int t = 0; t < 35 * 30 && !hurt; t++) {
      run(1);
      if (fr->target == p->mo) {
        EXPECT_NE(fr->state, &states[fr->info->meleestate]);
        EXPECT_NE(fr->state, &states[fr->info->missilestate]);
      }
      hurt = enemy && enemy->health < enemy->info->spawnhealth;
    }
    EXPECT_EQ(p->mo->health, 100);
    EXPECT_EQ(hurt, c.enemy);
  }
}

TEST_F(EnemyTest, FriendsAndEnemiesDecline)
{
  struct {
    const char *name;
    bool actor_friend, target_friend;
    bool melee;
  } cases[] = {
    {"enemy at a player", false, true, true},
    {"enemy at an enemy", false, false, true},
    {"friend at an enemy", true, false, true},
    {"friend at a friend", true, true, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    start(vornfix::single_room(512, 512));
    mobj_t *a = spawn(100, 100, MT_SERGEANT);
    mobj_t *t = spawn(140, 100, MT_TROOP);
    if (c.actor_friend)
      make_friend(a);
    if (c.target_friend)
      make_friend(t);
    P_SetTarget(&a->target, t);
    EXPECT_EQ(P_CheckMeleeRange(a), c.melee);
    if (!c.melee) {
      EXPECT_FALSE(P_CheckMissileRange(a));
    }
  }
}

TEST_F(EnemyTest, MissileRangeByType)
{
  // Ready to fire (reactiontime 0); over many draws a monster fires at
  // some point unless its distance rule refuses outright.
  struct {
    const char *name;
    mobjtype_t type;
    int dist;
    bool ever;   // can it ever fire at this distance
  } cases[] = {
    {"revenant inside its fist range", MT_UNDEAD, 190 + 64, false},
    {"arch-vile too far (it has no melee)", MT_VILE, 64 + 128 + 897, false},
    {"arch-vile just near enough", MT_VILE, 64 + 128 + 896, true},
    {"arch-vile near", MT_VILE, 300, true},
    {"imp near", MT_TROOP, 150, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    start(vornfix::single_room(2048, 512));
    mobj_t *a = spawn(64, 256, c.type);
    mobj_t *t = spawn(64 + c.dist, 256, MT_POSSESSED);
    P_SetTarget(&a->target, t);
    a->reactiontime = 0;
    bool fired = false;
    for (int i = 0; i < 64; i++)
      fired |= P_CheckMissileRange(a) != 0;
    EXPECT_EQ(fired, c.ever);
  }
}

TEST_F(EnemyTest, ChaseDirections)
{
  // A monster in the middle of an open room, with no earlier direction:
  // a vector with both parts beyond 10 units goes diagonally at once.
  struct {
    const char *name;
    int dx, dy;
    int dir;
  } cases[] = {
    {"north-east", 100, 100, DI_NORTHEAST},
    {"south-east", 100, -100, DI_SOUTHEAST},
    {"north-west", -100, 100, DI_NORTHWEST},
    {"south-west", -100, -100, DI_SOUTHWEST},
    {"east, the north part within 10 units", 100, 10, DI_EAST},
    {"south, the east part within 10 units", 10, -100, DI_SOUTH},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    start(vornfix::single_room(1024, 1024));
    mobj_t *mo = spawn(300, 300, MT_POSSESSED);
    mo->movedir = DI_NODIR;
    fixed_t x = mo->x, y = mo->y;
    // A vector along one axis goes that way whether or not the draw swaps
    // the axes, since the other one is empty.
    P_PickChaseDir(mo, c.dx * U, c.dy * U);
    EXPECT_EQ(mo->movedir, c.dir);
    EXPECT_FALSE(mo->x == x && mo->y == y);   // it stepped
    EXPECT_GE(mo->movecount, 0);
    EXPECT_LE(mo->movecount, 15);
  }
}

TEST_F(EnemyTest, ChaseDirectionAroundAWall)
{
  // A monster that came from the east, against the east wall: east is
  // the way back, never taken while another way is open.
  start(vornfix::single_room(512, 512));
  mobj_t *mo = spawn(512 - 21, 256, MT_POSSESSED);
  for (int i = 0; i < 10; i++) {
    mo->movedir = DI_WEST;   // came from the east: east is the way back
    P_PickChaseDir(mo, 100 * U, 0);
    EXPECT_NE(mo->movedir, DI_EAST);
    EXPECT_NE(mo->movedir, DI_NODIR);
  }
}

TEST_F(EnemyTest, StepRules)
{
  struct {
    const char *name;
    int x, movedir;
    int speed;
    bool moved;
    fixed_t dx, dy;
  } cases[] = {
    {"no direction", 100, DI_NODIR, 8, false, 0, 0},
    {"east", 100, DI_EAST, 8, true, 8 * U, 0},
    {"north-east is shorter", 100, DI_NORTHEAST, 8, true, 8 * 47000, 8 * 47000},
    {"speed 0 stands", 100, DI_NORTH, 0, true, 0, 0},
    {"into the wall", 22, DI_WEST, 8, false, 0, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    start(vornfix::single_room(512, 512));
    mobjinfo[MT_POSSESSED].speed = c.speed;
    mobj_t *mo = spawn(c.x, 200, MT_POSSESSED);
    mo->movedir = static_cast<int16_t>(c.movedir);
    fixed_t x = mo->x, y = mo->y;
    EXPECT_EQ(P_Move(mo, 0) != 0, c.moved);
    EXPECT_EQ(mo->x - x, c.dx);
    EXPECT_EQ(mo->y - y, c.dy);
  }
}

TEST_F(EnemyTest, WeirdDirectionIsFatal)
{
  EXPECT_EXIT(
      {
        start(vornfix::single_room(512, 512));
        mobj_t *mo = spawn(100, 256, MT_POSSESSED);
        mo->movedir = 9;
        P_Move(mo, 0);
      },
      testing::ExitedWithCode(255), "Weird actor->movedir!");
}

TEST_F(EnemyTest, DropoffEdges)
{
  // ledge_rooms: room 0 (x 0..256) is the ledge at height `drop`, room 1
  // (x 256..512) the floor below.
  struct {
    const char *name;
    int drop, x;
    bool near;
  } cases[] = {
    {"overhanging a tall drop", 64, 250, true},
    {"back from the edge", 64, 128, false},
    {"a drop of a step", 24, 250, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    start(vornfix::ledge_rooms(c.drop));
    mobj_t *mo = spawn(c.x, 128, MT_POSSESSED);
    ASSERT_EQ(mo->z, c.drop * U);
    EXPECT_EQ(P_NearDropoff(mo) != 0, c.near);
    if (c.near) {
      EXPECT_LT(dropoff_deltax, 0);   // away, back onto the ledge
      EXPECT_LT(abs(dropoff_deltay), -dropoff_deltax / 1000);
    }
  }
}

TEST_F(EnemyTest, BossDeaths)
{
  struct {
    const char *name;
    GameMode_t mode;
    int episode, map;
    mobjtype_t type;
    bool other_alive, players_dead;
    bool exits;
  } cases[] = {
    {"cyberdemon ends episode 2", registered, 2, 8, MT_CYBORG, false, false, true},
    {"a baron on episode 2 does nothing", registered, 2, 8, MT_BRUISER, false, false, false},
    {"another cyberdemon lives", registered, 2, 8, MT_CYBORG, true, false, false},
    {"all players dead", registered, 2, 8, MT_CYBORG, false, true, false},
    {"wrong map", registered, 2, 7, MT_CYBORG, false, false, false},
    {"spider ends episode 3", registered, 3, 8, MT_SPIDER, false, false, true},
    {"episode 1 lowers floors instead", registered, 1, 8, MT_BRUISER, false, false, false},
    {"commercial map 7 mancubus moves floors", commercial, 1, 7, MT_FATSO, false, false, false},
    {"commercial map 7 other types", commercial, 1, 7, MT_CYBORG, false, false, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    player_t *p = start(vornfix::single_room(512, 512));
    gamemode = c.mode;
    gameepisode = c.episode;
    gamemap = c.map;
    gameaction = ga_nothing;
    mobj_t *boss = spawn(100, 100, c.type);
    boss->health = 0;
    if (c.other_alive)
      spawn(400, 400, c.type);
    if (c.players_dead)
      p->health = 0;
    A_BossDeath(boss);
    EXPECT_EQ(gameaction == ga_completed, c.exits);
  }
  gamemode = commercial;
}

// The lost souls in the level: all of them, and those alive and charging.
void count_skulls(int *all, int *charging)
{
  *all = *charging = 0;
  for (thinker_t *th = thinkercap.next; th != &thinkercap; th = th->next) {
    if (th->function != reinterpret_cast<think_t>(P_MobjThinker))
      continue;
    const mobj_t *mo = reinterpret_cast<const mobj_t *>(th);
    if (mo->type != MT_SKULL)
      continue;
    ++*all;
    if (mo->health > 0 && (mo->flags & MF_SKULLFLY))
      ++*charging;
  }
}

TEST_F(EnemyTest, PainElementalSpitsOnlyWhereThereIsRoom)
{
  // The elemental spits towards a zombieman; the room's west wall is at 0.
  struct {
    const char *name;
    int x, target_x;
    int skulls;     // lost souls already in the level (dead ones count)
    bool comp_pain_on, comp_skull_on;
    int spawned, charging;
  } cases[] = {
    {"open room", 100, 450, 0, false, false, 1, 1},
    {"facing the wall", 60, 10, 0, false, false, 0, 0},
    {"facing the wall, old rule: spat into it and killed", 60, 10, 0, false, true, 1, 0},
    {"twenty souls and the old limit", 100, 450, 20, true, false, 1, 1},
    {"twenty-one souls and the old limit", 100, 450, 21, true, false, 0, 0},
    {"twenty-one souls without it", 100, 450, 21, false, false, 1, 1},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    start(vornfix::single_room(512, 512));
    comp[comp_pain] = c.comp_pain_on;
    comp[comp_skull] = c.comp_skull_on;
    for (int i = 0; i < c.skulls; i++) {
      mobj_t *s = spawn(40 + (i % 7) * 64, 440 - (i / 7) * 48, MT_SKULL);
      if (i % 2)
        s->health = 0;   // a dead one
    }
    mobj_t *pe = spawn(c.x, 100, MT_PAIN);
    mobj_t *t = spawn(c.target_x, 100, MT_POSSESSED);
    P_SetTarget(&pe->target, t);
    int all0, charging0;
    count_skulls(&all0, &charging0);
    A_PainAttack(pe);
    int all1, charging1;
    count_skulls(&all1, &charging1);
    EXPECT_EQ(all1 - all0, c.spawned);
    EXPECT_EQ(charging1 - charging0, c.charging);
  }
}

TEST_F(EnemyTest, MushroomThrowsASquareOfFireballs)
{
  struct {
    int damage, fireballs;
  } cases[] = {{16, 25}, {0, 1}, {7, 4}, {8, 9}, {-5, 0}, {100000, 65 * 65}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.damage);
    start(vornfix::single_room(512, 512));
    mobjinfo[MT_BARREL].damage = c.damage;
    mobj_t *mo = spawn(128, 128, MT_BARREL);
    A_Mushroom(mo);
    int n = 0;
    for (thinker_t *th = thinkercap.next; th != &thinkercap; th = th->next)
      if (th->function == reinterpret_cast<think_t>(P_MobjThinker)
          && reinterpret_cast<mobj_t *>(th)->type == MT_FATSHOT)
        n++;
    EXPECT_EQ(n, c.fireballs);
  }
}

TEST_F(EnemyTest, StrangeMonstersDoNotBreakTheChase)
{
  // Patched sizes, speeds and health, objects outside the map, and see
  // states that loop without tics: a long chase ends with nothing worse
  // than a warning.
  struct {
    const char *name;
    int speed, radius, health;
    int x, y;
    bool zero_tic_loop;
  } cases[] = {
    {"speed 0", 0, 20 * U, 20, 100, 100, false},
    {"huge speed", 0x7fffffff, 20 * U, 20, 100, 100, false},
    {"negative speed", -12, 20 * U, 20, 100, 100, false},
    {"radius 0", 8, 0, 20, 100, 100, false},
    {"huge radius", 8, 0x7fffffff, 20, 100, 100, false},
    {"health 0", 8, 20 * U, 0, 100, 100, false},
    {"huge health", 8, 20 * U, 0x7fffffff, 100, 100, false},
    {"placed inside the wall", 8, 20 * U, 20, 512, 100, false},
    {"placed far outside the map", 8, 20 * U, 20, 30000, -30000, false},
    {"see states of zero tics", 8, 20 * U, 20, 100, 100, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const mobjtype_t types[] = {MT_POSSESSED, MT_TROOP, MT_UNDEAD, MT_SKULL, MT_VILE, MT_DOGS};
    for (mobjtype_t type : types) {
      SCOPED_TRACE(type);
      memcpy(states, saved_states, sizeof(states));
      memcpy(mobjinfo, saved_mobjinfo, sizeof(mobjinfo));
      player_t *p = start(vornfix::single_room(512, 512));
      mobjinfo[type].speed = c.speed;
      mobjinfo[type].radius = c.radius;
      mobjinfo[type].spawnhealth = c.health;
      mobjinfo[type].mass = 0;
      if (c.zero_tic_loop) {
        states[mobjinfo[type].seestate].tics = 0;
        states[mobjinfo[type].seestate].nextstate = static_cast<statenum_t>(mobjinfo[type].seestate);
      }
      mobj_t *mo = spawn(c.x, c.y, type, ANG180);
      mobj_t *fr = spawn(c.x, c.y + 64, type, ANG180);
      make_friend(fr);
      P_SetTarget(&mo->target, p->mo);
      P_SetMobjState(mo, mo->info->seestate);
      run(105);
      SUCCEED();
    }
  }
}

// A dead imp whose death sequence has ended, lying at (x, y).
mobj_t *corpse_at(int x, int y)
{
  mobj_t *mo = spawn(x, y, MT_TROOP);
  P_DamageMobj(mo, nullptr, nullptr, 1000);
  for (int i = 0; i < 200 && mo->tics != -1; i++)
    run(1);
  return mo;
}

TEST_F(EnemyTest, ArchVileRaisesCorpsesThatFit)
{
  // The arch-vile steps east from (300, 256); the corpse lies just
  // beyond its next step.
  struct {
    const char *name;
    bool still_falling, blocked, vile_friend, comp_vile_on;
    bool raised;
  } cases[] = {
    {"a corpse lying still", false, false, false, false, true},
    {"a corpse still falling", true, false, false, false, false},
    {"a corpse under a solid object", false, true, false, false, false},
    {"a friend's raised monster is a friend", false, false, true, false, true},
    {"the old rule raises a flattened ghost", false, false, false, true, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    player_t *p = start(vornfix::single_room(1024, 512));
    comp[comp_vile] = c.comp_vile_on;
    mobj_t *corpse = corpse_at(340, 256);
    ASSERT_EQ(corpse->tics, -1);
    ASSERT_TRUE(corpse->flags & MF_CORPSE);
    fixed_t flat = corpse->height;
    if (c.still_falling)
      corpse->tics = 5;
    if (c.blocked)
      spawn(350, 256, MT_BARREL);
    mobj_t *vile = spawn(300, 256, MT_VILE);
    if (c.vile_friend)
      make_friend(vile);
    P_SetTarget(&vile->target, p->mo);
    vile->movedir = DI_EAST;
    A_VileChase(vile);
    EXPECT_EQ(vile->state == &states[S_VILE_HEAL1], c.raised);
    EXPECT_EQ(corpse->health == corpse->info->spawnhealth, c.raised);
    if (!c.raised)
      continue;
    EXPECT_FALSE(corpse->flags & MF_CORPSE);
    EXPECT_EQ((corpse->flags & MF_FRIEND) != 0, c.vile_friend);
    EXPECT_EQ(corpse->target, nullptr);
    EXPECT_EQ(corpse->height, c.comp_vile_on ? flat * 4 : corpse->info->height);
  }
}

TEST_F(EnemyTest, ArchVileFireStartsAtTheTarget)
{
  // Round the corner the arch-vile cannot see the player, so the fire
  // stays where it was made.
  struct {
    const char *name;
    int version;
    fixed_t y;
  } cases[] = {
    {"current rules", 203, 64 * U},
    {"old demos use the target's x twice", 202, 128 * U},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    player_t *p = start(around_the_corner());
    demo_version = c.version;
    mobj_t *vile = spawn(640, 448, MT_VILE);
    P_SetTarget(&vile->target, p->mo);
    A_VileTarget(vile);
    mobj_t *fire = vile->tracer;
    ASSERT_NE(fire, nullptr);
    EXPECT_EQ(fire->type, MT_FIRE);
    EXPECT_EQ(fire->x, 128 * U);
    EXPECT_EQ(fire->y, c.y);
    EXPECT_EQ(fire->target, vile);
    EXPECT_EQ(fire->tracer, p->mo);
  }
}

TEST_F(EnemyTest, BackingAwayAndKeepingDistance)
{
  // The actor at (300, 256), its target east of it.
  struct {
    const char *name;
    mobjtype_t type;
    bool target_is_player, target_friend, actor_friend;
    weapontype_t weapon;
    int dist;
    int backing;
    bool away;
  } cases[] = {
    {"an imp backs from a chainsaw", MT_TROOP, true, false, false, wp_chainsaw, 150, 1, true},
    {"not without monster backing", MT_TROOP, true, false, false, wp_chainsaw, 150, 0, false},
    {"not from a pistol", MT_TROOP, true, false, false, wp_pistol, 150, 1, false},
    {"not from a chainsaw far off", MT_TROOP, true, false, false, wp_chainsaw, 250, 1, false},
    {"a demon has no missile to back off with", MT_SERGEANT, true, false, false, wp_fist, 150, 1, false},
    {"a friendly imp backs from a demon", MT_TROOP, false, false, true, wp_fist, 100, 1, true},
    {"an imp does not back from a demon of its own side", MT_TROOP, false, false, false, wp_fist, 100, 1, false},
    {"a friend keeps out of a friend's way", MT_TROOP, false, true, true, wp_fist, 100, 0, true},
    {"but walks to a friend farther off", MT_TROOP, false, true, true, wp_fist, 200, 0, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    player_t *p = start(vornfix::single_room(1024, 512));
    monster_backing = c.backing;
    mobj_t *a = spawn(300, 256, c.type);
    mobj_t *t;
    if (c.target_is_player) {
      P_UnsetThingPosition(p->mo);
      p->mo->x = (300 + c.dist) * U;
      p->mo->y = 256 * U;
      P_SetThingPosition(p->mo);
      p->readyweapon = c.weapon;
      t = p->mo;
    } else {
      t = spawn(300 + c.dist, 256, MT_SERGEANT);
      if (c.target_friend)
        make_friend(t);
    }
    if (c.actor_friend)
      make_friend(a);
    P_SetTarget(&a->target, t);
    a->movedir = DI_NODIR;
    P_NewChaseDir(a);
    EXPECT_EQ(a->movedir, c.away ? DI_WEST : DI_EAST);
    if (a->strafecount) {
      EXPECT_EQ(a->movecount, a->strafecount);   // walks as long as it strafes
    }
  }
}

TEST_F(EnemyTest, FriendReturnsFireOnlySometimes)
{
  // A friendly imp just hurt by the player it follows.
  for (int infighting = 0; infighting <= 1; infighting++) {
    for (uint32_t seed = 1; seed <= 8; seed++) {
      SCOPED_TRACE("infighting " + std::to_string(infighting) + " seed " + std::to_string(seed));
      player_t *p = start(vornfix::single_room(512, 512));
      monster_infighting = infighting;
      rngseed = seed;
      M_ClearRandom();
      mobj_t *fr = spawn(100, 256, MT_TROOP, 0);
      make_friend(fr);
      P_SetTarget(&fr->target, p->mo);
      fr->flags |= MF_JUSTHIT;
      rng_t saved = rng;
      bool defects = P_Random(pr_defect) > 128;
      rng = saved;
      EXPECT_EQ(P_CheckMissileRange(fr) != 0, infighting || defects);
      EXPECT_FALSE(fr->flags & MF_JUSTHIT);
      // Without the hurt, never.
      EXPECT_FALSE(P_CheckMissileRange(fr));
    }
  }
  rngseed = 1993;
  M_ClearRandom();
}

TEST_F(EnemyTest, HomingMissileTurnsEveryFourthTic)
{
  struct {
    int tic;
    bool turns;
  } cases[] = {{0, true}, {1, false}, {2, false}, {3, false}, {4, true}, {9, false}, {12, true}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.tic);
    player_t *p = start(vornfix::single_room(1024, 1024));
    basetic = 0;
    gametic = c.tic;
    mobj_t *mo = spawn(100, 100, MT_TRACER, 0);   // flying east; the player is north-east
    mo->momx = mo->info->speed;
    P_SetTarget(&mo->tracer, p->mo);
    int smoke = 0;
    A_Tracer(mo);
    for (thinker_t *th = thinkercap.next; th != &thinkercap; th = th->next)
      if (th->function == reinterpret_cast<think_t>(P_MobjThinker)
          && reinterpret_cast<mobj_t *>(th)->type == MT_SMOKE)
        smoke++;
    EXPECT_EQ(smoke, c.turns ? 1 : 0);
    EXPECT_EQ(mo->angle, c.turns ? 0xc000000u : 0u);   // one adjustment at most
    if (c.turns) {
      EXPECT_EQ(mo->momz, FRACUNIT / 8);   // climbing towards the chest
    }
  }
  gametic = 0;
}

int count_type(mobjtype_t type)
{
  return static_cast<int>(levelload::objects_of(type).size());
}

mobj_t *last_of_type(mobjtype_t type)
{
  std::vector<mobj_t *> v = levelload::objects_of(type);
  return v.empty() ? nullptr : v.back();
}

TEST_F(EnemyTest, BrainSpitsInTurnAndBySkill)
{
  struct {
    const char *name;
    skill_t skill;
    int spots;
    int cubes_of_four;   // cubes after four spits
  } cases[] = {
    {"hard: every spit", sk_hard, 3, 4},
    {"medium: every spit", sk_medium, 3, 4},
    {"easy: every second spit", sk_easy, 3, 2},
    {"baby: every second spit", sk_baby, 3, 2},
    {"no spots: nothing, and the toggle stays", sk_easy, 0, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    start(vornfix::single_room(1024, 1024));
    gameskill = c.skill;
    std::vector<mobj_t *> spots;
    for (int i = 0; i < c.spots; i++)
      spots.push_back(spawn(200 + 200 * i, 800, MT_BOSSTARGET));
    P_SpawnBrainTargets();
    ASSERT_EQ(numbraintargets, c.spots);
    mobj_t *b = spawn(512, 100, MT_BOSSBRAIN);
    std::vector<mobj_t *> aimed;
    for (int i = 0; i < 4; i++) {
      int before = count_type(MT_SPAWNSHOT);
      A_BrainSpit(b);
      if (count_type(MT_SPAWNSHOT) > before)
        aimed.push_back(last_of_type(MT_SPAWNSHOT)->target);
    }
    EXPECT_EQ(static_cast<int>(aimed.size()), c.cubes_of_four);
    // The spots are used in turn, starting again after the last.
    for (size_t i = 0; i < aimed.size(); i++)
      EXPECT_EQ(aimed[i], spots[i % spots.size()]);
    if (!c.spots) {
      EXPECT_EQ(brain.easy, 0);
    }
  }
}

TEST_F(EnemyTest, CubesBecomeMonstersOfTheBrainsSide)
{
  struct {
    const char *name;
    bool brain_friend;
    int spot_dy;          // the spot's y less the brain's
    int cube_tics;        // tics of the cube's state, as patched
  } cases[] = {
    {"an enemy brain", false, 700, -2},
    {"a friendly brain", true, 700, -2},
    {"a spot level with the brain", false, 0, -2},
    {"a cube state without tics", false, 700, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    start(vornfix::single_room(1024, 1024));
    if (c.cube_tics != -2)
      states[mobjinfo[MT_SPAWNSHOT].spawnstate].tics = c.cube_tics;
    mobj_t *spot = spawn(c.spot_dy ? 512 : 900, 100 + c.spot_dy, MT_BOSSTARGET);
    P_SpawnBrainTargets();
    mobj_t *b = spawn(512, 100, MT_BOSSBRAIN);
    if (c.brain_friend)
      b->flags |= MF_FRIEND;
    A_BrainSpit(b);
    mobj_t *cube = last_of_type(MT_SPAWNSHOT);
    ASSERT_NE(cube, nullptr);
    EXPECT_EQ((cube->flags & MF_FRIEND) != 0, c.brain_friend);
    EXPECT_EQ(cube->target, spot);
    // However long the flight, the cube turns into a monster at the spot.
    int monsters = 0;
    cube->reactiontime = 1;
    A_SpawnFly(cube);
    for (thinker_t *th = thinkercap.next; th != &thinkercap; th = th->next) {
      if (th->function != reinterpret_cast<think_t>(P_MobjThinker))
        continue;
      mobj_t *mo = reinterpret_cast<mobj_t *>(th);
      if (mo->flags & MF_COUNTKILL) {
        monsters++;
        // At the spot, or a first step from it when it woke at once.
        EXPECT_LE(distance(mo, spot), 32 * U);
        EXPECT_EQ((mo->flags & MF_FRIEND) != 0, c.brain_friend);
      }
    }
    EXPECT_EQ(monsters, 1);
    EXPECT_EQ(count_type(MT_SPAWNFIRE), 1);
    EXPECT_EQ(cube->thinker.function, reinterpret_cast<think_t>(P_RemoveThinkerDelayed));
  }
}

TEST_F(EnemyTest, PatchActionsTakeTheirStateValues)
{
  enum Action { TURN, FACE, JUMP, SPAWN };
  struct {
    const char *name;
    Action action;
    int misc1, misc2;
    angle_t angle;      // for the turns
    int outcome;        // for JUMP: jumped (1) or not; for SPAWN: objects made
  } cases[] = {
    {"turn 90 degrees", TURN, 90, 0, 0x40000000u, 0},
    {"turn 45 degrees", TURN, 45, 0, 0x20000000u, 0},
    {"turn by a negative value: the unsigned division", TURN, -90,
     0, static_cast<angle_t>((static_cast<uint64_t>(static_cast<int64_t>(-90)) << 32) / 360), 0},
    {"face 180 degrees", FACE, 180, 0, 0x80000000u, 0},
    {"a jump at 0 never happens", JUMP, S_POSS_RUN1, 0, 0, 0},
    {"a jump at 256 always does", JUMP, S_POSS_RUN1, 256, 0, 1},
    {"spawn nothing for 0", SPAWN, 0, 0, 0, 0},
    {"spawn a barrel", SPAWN, MT_BARREL + 1, 16, 0, 1},
    {"spawn a type that does not exist", SPAWN, NUMMOBJTYPES + 5, 0, 0, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    start(vornfix::single_room(512, 512));
    for (int tries = 0; tries < (c.action == JUMP ? 20 : 1); tries++) {
      mobj_t *mo = spawn(100, 100, MT_POSSESSED, 0);
      mo->flags |= MF_FRIEND;
      state_t *st = &states[S_POSS_STND];
      st->misc1 = c.misc1;
      st->misc2 = c.misc2;
      int before = count_type(MT_BARREL);
      switch (c.action) {
        case TURN:
          mo->angle = 0;
          A_Turn(mo);
          A_Turn(mo);
          EXPECT_EQ(mo->angle, c.angle * 2);
          break;
        case FACE:
          mo->angle = 12345;
          A_Face(mo);
          EXPECT_EQ(mo->angle, c.angle);
          break;
        case JUMP:
          A_RandomJump(mo);
          EXPECT_EQ(mo->state == &states[S_POSS_RUN1], c.outcome == 1);
          break;
        case SPAWN: {
          A_Spawn(mo);
          EXPECT_EQ(count_type(MT_BARREL) - before, c.outcome);
          if (c.outcome) {
            mobj_t *barrel = last_of_type(MT_BARREL);
            EXPECT_EQ(barrel->z, mo->z + c.misc2 * U);
            EXPECT_TRUE(barrel->flags & MF_FRIEND);
          }
          break;
        }
      }
    }
  }
}

TEST_F(EnemyTest, BetaSkullBitesInsteadOfCharging)
{
  struct {
    const char *name;
    mobjtype_t target;
    bool bites;
  } cases[] = {{"bites the player", MT_PLAYER, true}, {"never another lost soul", MT_SKULL, false}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    player_t *p = start(vornfix::single_room(512, 512));
    mobj_t *skull = spawn(200, 256, MT_SKULL);
    mobj_t *t = c.target == MT_PLAYER ? p->mo : spawn(300, 256, MT_SKULL);
    int health = t->health;
    P_SetTarget(&skull->target, t);
    rng_t saved = rng;
    int expect = (P_Random(pr_skullfly) % 8 + 1) * skull->info->damage;
    rng = saved;
    A_OldSkullAttack(skull);
    EXPECT_EQ(health - t->health, c.bites ? expect : 0);
    EXPECT_FALSE(skull->flags & MF_SKULLFLY);
    skull->momx = skull->momy = skull->momz = 5;
    A_HaltMomentum(skull);
    EXPECT_EQ(skull->momx | skull->momy | skull->momz, 0);
  }
}

TEST_F(EnemyTest, MonstersRememberTheirLastEnemy)
{
  struct {
    const char *name;
    int remember, version;
    bool enemy_dead, both_friends;
    bool returns;
  } cases[] = {
    {"goes back to a live earlier enemy", 1, 203, false, false, true},
    {"not when the setting is off", 0, 203, false, false, false},
    {"not to a dead one", 1, 203, true, false, false},
    {"not to a friend of its own side", 1, 203, false, true, false},
    {"not under the first engine's rules", 1, 199, false, false, false},
    {"the middle rules remember too", 1, 202, false, false, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    start(vornfix::single_room(512, 512));
    monsters_remember = c.remember;
    demo_version = c.version;
    mobj_t *a = spawn(100, 100, MT_TROOP);
    mobj_t *old = spawn(400, 400, MT_SERGEANT);
    if (c.both_friends) {
      make_friend(a);
      make_friend(old);
    }
    if (c.enemy_dead)
      old->health = 0;
    P_SetTarget(&a->lastenemy, old);
    boolean found = P_SeekMonsterTarget(a, true);
    EXPECT_EQ(found && a->target == old, c.returns);
    EXPECT_EQ(a->lastenemy == nullptr, c.returns);
  }
}

TEST_F(EnemyTest, PursuitOfAnUnseenTarget)
{
  // An imp in the player's room chases a demon round the corner that it
  // cannot see; at its next target check it takes the visible player
  // unless pursuit never gives up (which a network game ignores).
  struct {
    const char *name;
    bool pursuit, net;
    bool keeps;
  } cases[] = {
    {"gives up an unseen target", false, false, false},
    {"keeps it with the pursuit rule", true, false, true},
    {"a network game ignores the rule", true, true, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    player_t *p = start(around_the_corner());
    comp[comp_pursuit] = c.pursuit;
    netgame = c.net;
    help_friends = 0;
    mobj_t *a = spawn(200, 200, MT_TROOP, ANG180);
    mobj_t *far = spawn(640, 448, MT_SERGEANT);
    ASSERT_FALSE(P_CheckSight(a, far));
    P_SetTarget(&a->target, far);
    a->threshold = 0;
    a->pursuecount = 0;
    a->reactiontime = 0;
    A_Chase(a);
    EXPECT_EQ(a->target == far, c.keeps);
    EXPECT_EQ(a->target == p->mo, !c.keeps);
    EXPECT_EQ(a->pursuecount, 100);   // the next check is 100 chases away
  }
}

TEST_F(EnemyTest, IceAndSludgeChangeTheStep)
{
  // A zombieman steps east on a floor of the given friction (0 leaves the
  // floor normal) and move factor.
  struct {
    const char *name;
    int friction, movefactor, speed, monster_friction_on;
    fixed_t dx, pushx;
  } cases[] = {
    {"a normal floor", 0, 0, 8, 1, 8 * U, 0},
    {"on ice the step is a push", 0xF000, 1024, 8, 1, 0, FixedMul(8 * U, 1024 * 8)},
    {"on sludge it is shorter", 0xD000, 500, 8, 1, (1274 * 8 / 2048) * U, 0},
    {"but never nothing", 0xD000, 500, 1, 1, 1 * U, 0},
    {"unless monsters feel no friction", 0xF000, 1024, 8, 0, 8 * U, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    start(vornfix::single_room(512, 512));
    monster_friction = c.monster_friction_on;
    if (c.friction) {
      sectors[0].special |= 0x100;
      sectors[0].friction = c.friction;
      sectors[0].movefactor = c.movefactor;
    }
    mobjinfo[MT_POSSESSED].speed = c.speed;
    mobj_t *mo = spawn(100, 100, MT_POSSESSED);
    mo->movedir = DI_EAST;
    fixed_t x = mo->x;
    EXPECT_TRUE(P_Move(mo, 0));
    EXPECT_EQ(mo->x - x, c.dx);
    EXPECT_EQ(mo->momx, c.pushx);
  }
}

TEST_F(EnemyTest, OddStatesEndSafely)
{
  // Situations a bad savegame or patch can leave behind.
  enum Case {
    NO_PLAYERS, LASTLOOK_OUT_OF_RANGE, MASSLESS_VICTIM, STILL_MISSILE, CUBE_WITHOUT_SPOT,
    UNSHOOTABLE_PLAYER
  };
  struct {
    const char *name;
    Case what;
  } cases[] = {
    {"nobody in the game: the search for players ends", NO_PLAYERS},
    {"a player slot number out of range", LASTLOOK_OUT_OF_RANGE},
    {"the arch-vile's victim has no mass", MASSLESS_VICTIM},
    {"a homing missile of speed 0", STILL_MISSILE},
    {"a cube with no spot to fly to", CUBE_WITHOUT_SPOT},
    {"a friend's player patched unshootable", UNSHOOTABLE_PLAYER},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    player_t *p = start(vornfix::single_room(512, 512));
    switch (c.what) {
      case NO_PLAYERS: {
        playeringame[0] = false;
        mobj_t *mo = spawn(100, 100, MT_POSSESSED);
        EXPECT_FALSE(P_LookForPlayers(mo, true));
        A_Look(mo);
        EXPECT_TRUE(asleep(mo));
        break;
      }
      case LASTLOOK_OUT_OF_RANGE: {
        mobj_t *mo = spawn(300, 256, MT_POSSESSED, ANG180);
        mo->lastlook = 77;
        look(mo);
        EXPECT_EQ(mo->target, p->mo);
        EXPECT_LT(mo->lastlook, MAXPLAYERS);
        break;
      }
      case MASSLESS_VICTIM: {
        mobjinfo[MT_POSSESSED].mass = 0;
        mobj_t *t = spawn(300, 256, MT_POSSESSED);
        t->health = 1000;
        mobj_t *vile = spawn(100, 256, MT_VILE);
        P_SetTarget(&vile->target, t);
        A_VileAttack(vile);
        EXPECT_EQ(t->health, 1000 - 20);
        EXPECT_EQ(t->momz, 0);
        break;
      }
      case STILL_MISSILE: {
        mobjinfo[MT_TRACER].speed = 0;
        gametic = basetic = 0;
        mobj_t *mo = spawn(100, 100, MT_TRACER);
        P_SetTarget(&mo->tracer, p->mo);
        A_Tracer(mo);
        EXPECT_EQ(mo->momx, 0);
        break;
      }
      case UNSHOOTABLE_PLAYER: {
        p->mo->flags &= ~MF_SHOOTABLE;
        mobj_t *fr = spawn(100, 100, MT_TROOP);
        make_friend(fr);
        look(fr);
        run(35);
        EXPECT_EQ(fr->target, p->mo);
        break;
      }
      case CUBE_WITHOUT_SPOT: {
        mobj_t *cube = spawn(100, 100, MT_SPAWNSHOT);
        cube->reactiontime = 1;
        A_SpawnFly(cube);
        EXPECT_EQ(cube->thinker.function, reinterpret_cast<think_t>(P_RemoveThinkerDelayed));
        break;
      }
    }
  }
}

}  // namespace
