// ReTALV's play rules over fixture levels, under the classic rules and
// the TALV line's (compatibility, demo_version): monsters' door use, the
// pain elemental by a wall, raised monsters, rising floors, generalized
// crushers, exits for dead players, teleport kills, non-solid movers, the
// ice bounce and the blockmap line walk; the first engine's looks, chases,
// steps and directions, raised monsters' memory, the arch-vile's fire,
// tall sectors, the first engine's sector check, steep steps, stuck
// players, the no-momentum cheat and objects on ice against walls.
#include <gtest/gtest.h>

#include <string.h>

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
#include <p_scroll.h>
#include <p_spec.h>
#include <p_tick.h>
#include <r_state.h>
#include "play_level.h"
#include "vornfix.h"

namespace {

const fixed_t U = FRACUNIT;

struct RetalvRules : PlayLevelTest {
  // The rule set of a case: the classic rules, or the TALV line's rules at
  // a demo version.
  static void rules(bool classic, int version = 203)
  {
    compatibility = classic;
    demo_version = version;
  }
};

mobj_t *spawn(int x, int y, mobjtype_t type, fixed_t z = ONFLOORZ)
{
  return P_SpawnMobj(x * U, y * U, z, type);
}

// The next number of a random class, without drawing it.
int peek_random(pr_class_t cls)
{
  rng_t saved = rng;
  int r = P_Random(cls);
  rng = saved;
  return r;
}

bool same_rng(const rng_t &a, const rng_t &b) { return memcmp(&a, &b, sizeof a) == 0; }

// A monster standing just west of the closed door of door_rooms, walking
// east into it.
mobj_t *monster_at_door()
{
  mobj_t *mo = spawn(240, 128, MT_POSSESSED);
  mo->movedir = DI_EAST;
  return mo;
}

TEST_F(RetalvRules, MonsterOpensADoorAndGoesOnThreeTimesInFour)
{
  // The step into the closed door fails, the monster uses the door line
  // (special 1) and opens it. By the classic rules that counts as a step;
  // by the TALV line's, only when the draw of pr_trywalk has a low bit.
  bool seen_refused = false, seen_allowed = false;
  for (int skip = 0; skip < 64 && !(seen_refused && seen_allowed); skip++) {
    SCOPED_TRACE(skip);
    load(vornfix::door_rooms());
    rules(false);
    for (int i = 0; i < skip; i++)
      P_Random(pr_trywalk);
    mobj_t *mo = monster_at_door();
    int draw = peek_random(pr_trywalk);
    rng_t before = rng;
    P_Random(pr_trywalk);
    rng_t after_one = rng;
    rng = before;

    boolean moved = P_Move(mo, 0);
    EXPECT_EQ(moved != 0, (draw & 3) != 0);
    EXPECT_TRUE(same_rng(rng, after_one)) << "exactly one draw when a line was used";
    EXPECT_NE(sectors[1].ceilingdata, nullptr) << "the door opens either way";
    EXPECT_EQ(mo->movedir, DI_NODIR);
    (draw & 3 ? seen_allowed : seen_refused) = true;
  }
  EXPECT_TRUE(seen_refused && seen_allowed);

  load(vornfix::door_rooms());
  rules(true);
  mobj_t *mo = monster_at_door();
  rng_t before = rng;
  EXPECT_TRUE(P_Move(mo, 0)) << "classic rules: the use is the step";
  EXPECT_TRUE(same_rng(rng, before)) << "classic rules draw nothing";
}

TEST_F(RetalvRules, MonsterBlockedByAPlainWallDrawsNothing)
{
  for (bool classic : {false, true}) {
    SCOPED_TRACE(classic ? "classic" : "talv");
    load(vornfix::single_room());
    rules(classic);
    mobj_t *mo = spawn(240, 128, MT_POSSESSED);
    mo->movedir = DI_EAST;
    rng_t before = rng;
    EXPECT_FALSE(P_Move(mo, 0));
    EXPECT_TRUE(same_rng(rng, before));
    EXPECT_EQ(mo->movedir, DI_EAST) << "no line used: the direction stays";
  }
}

TEST_F(RetalvRules, PainElementalByAWall)
{
  // Facing the west wall from 60 units: the soul's spot, 4 + 3 * (31 + 16)
  // / 2 = 74.5 units ahead, lies 14.5 units beyond the wall, so the box of
  // a soul (radius 16) there straddles it.
  struct {
    const char *name;
    bool classic;
    size_t souls;
    bool soul_dies;
  } cases[] = {
    {"talv rules: no soul through the wall", false, 0, false},
    {"classic rules: the soul spawns in the wall and dies", true, 1, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    load(vornfix::single_room());
    rules(c.classic);
    mobj_t *pe = spawn(60, 128, MT_PAIN);
    ASSERT_EQ(pe->info->radius, 31 * U);
    ASSERT_EQ(mobjinfo[MT_SKULL].radius, 16 * U);
    A_PainShootSkull(pe, ANG180);
    std::vector<mobj_t *> souls = levelload::objects_of(MT_SKULL);
    ASSERT_EQ(souls.size(), c.souls);
    if (c.soul_dies) {
      EXPECT_LE(souls[0]->health, 0);
    }
  }

  // In open space the soul flies by both rule sets.
  for (bool classic : {false, true}) {
    SCOPED_TRACE(classic ? "open, classic" : "open, talv");
    load(vornfix::single_room());
    rules(classic);
    mobj_t *pe = spawn(128, 128, MT_PAIN);
    A_PainShootSkull(pe, 0);
    std::vector<mobj_t *> souls = levelload::objects_of(MT_SKULL);
    ASSERT_EQ(souls.size(), 1u);
    EXPECT_GT(souls[0]->health, 0);
    EXPECT_EQ(souls[0]->x, 128 * U + FixedMul(74 * U + U / 2, finecosine[0]));
  }
}

// Kills the monster and runs its death to the last frame.
void make_corpse(mobj_t *mo)
{
  P_DamageMobj(mo, NULL, NULL, 10000);
  for (int i = 0; i < 100 && mo->tics != -1; i++) {
    mo->tics = 1;
    P_SetMobjState(mo, static_cast<statenum_t>(mo->state->nextstate));
  }
  ASSERT_EQ(mo->tics, -1);
  ASSERT_TRUE(mo->flags & MF_CORPSE);
}

TEST_F(RetalvRules, RaisedMonsterHeight)
{
  for (bool classic : {false, true}) {
    SCOPED_TRACE(classic ? "classic" : "talv");
    load(vornfix::single_room());
    rules(classic);
    mobj_t *corpse = spawn(140, 128, MT_POSSESSED);
    make_corpse(corpse);
    fixed_t dead_height = corpse->height;

    // The arch-vile (speed 15) steps east to x 115: the corpse at 140 is
    // within 20 + 20 units of the probe.
    mobj_t *vile = spawn(100, 128, MT_VILE);
    vile->movedir = DI_EAST;
    A_VileChase(vile);

    EXPECT_EQ(vile->state - states, S_VILE_HEAL1);
    EXPECT_EQ(corpse->state - states, corpse->info->raisestate);
    EXPECT_EQ(corpse->health, corpse->info->spawnhealth);
    EXPECT_EQ(corpse->flags, (int)corpse->info->flags);
    EXPECT_EQ(corpse->height, classic ? dead_height * 4 : corpse->info->height);
    EXPECT_EQ(corpse->radius, corpse->info->radius);
  }
}

TEST_F(RetalvRules, RisingFloorAgainstItsCeiling)
{
  // A floor of 0 under a ceiling of 128 rises towards 200, 8 units a tic.
  struct {
    const char *name;
    int version;
    fixed_t end;
  } cases[] = {
    {"version 203 stops at the ceiling", 203, 128 * U},
    {"version 200 stops at the ceiling", 200, 128 * U},
    {"an older demo passes through it", 199, 200 * U},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    load(vornfix::single_room());
    rules(false, c.version);
    sector_t *sec = &sectors[0];
    result_e res = ok;
    for (int t = 0; t < 40 && res != pastdest; t++)
      res = T_MovePlane(sec, 8 * U, 200 * U, false, 0, 1);
    EXPECT_EQ(res, pastdest);
    EXPECT_EQ(sec->floorheight, c.end);
  }
}

TEST_F(RetalvRules, CrushingFloorUnderAMonster)
{
  // A floor rising 8 units into a monster 56 tall under a ceiling 60 up:
  // it does not fit; a crushing floor of the engines up to version 202
  // stays where it went, every other move is undone.
  struct {
    const char *name;
    int version;
    boolean crush;
    fixed_t floor;
  } cases[] = {
    {"crushing, version 202: stays", 202, true, 8 * U},
    {"crushing, version 199: stays", 199, true, 8 * U},
    {"crushing, version 203: undone", 203, true, 0},
    {"not crushing, version 202: undone", 202, false, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    vornfix::SectorDef low;
    low.ceiling = 60;
    load(vornfix::single_room(256, 256, low));
    rules(false, c.version);
    spawn(128, 128, MT_POSSESSED);
    EXPECT_EQ(T_MovePlane(&sectors[0], 8 * U, 40 * U, c.crush, 0, 1), crushed);
    EXPECT_EQ(sectors[0].floorheight, c.floor);
  }
}

TEST_F(RetalvRules, CeilingNeverGoesBelowItsFloor)
{
  for (bool classic : {false, true}) {
    SCOPED_TRACE(classic ? "classic" : "talv");
    load(vornfix::single_room());
    rules(classic);
    sector_t *sec = &sectors[0];
    result_e res = ok;
    for (int t = 0; t < 40 && res != pastdest; t++)
      res = T_MovePlane(sec, 8 * U, -64 * U, false, 1, -1);
    EXPECT_EQ(sec->ceilingheight, sec->floorheight);
  }
}

// Two rooms with a two-sided line between them carrying the special; the
// second room (sector 1) has tag 7 and the line tag 7.
vornfix::Level tagged_line_rooms(int special)
{
  vornfix::MapBuilder b;
  b.rect(0, 0, 256, 256);
  vornfix::SectorDef far;
  far.tag = 7;
  b.rect(256, 0, 512, 256, far);
  b.thing(128, 128, 1);
  vornfix::Level lv = b.build();
  for (int l : lv.lines_on({256, 0}, {256, 256})) {
    lv.lines[l].special = special;
    lv.lines[l].tag = 7;
  }
  return lv;
}

line_t *line_between()
{
  for (int i = 0; i < numlines; i++)
    if (lines[i].backsector)
      return &lines[i];
  return nullptr;
}

TEST_F(RetalvRules, GeneralizedCrusherIsShotNotWalked)
{
  // 0x2F80: a generalized crusher, walk-once trigger bits 0; 0x2F84: the
  // same with the shoot-once trigger bits (4).
  struct {
    const char *name;
    int special;
    bool shoot;
    bool starts;
  } cases[] = {
    {"walked over", 0x2F80, false, false},
    {"shot", 0x2F84, true, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    load(tagged_line_rooms(c.special), true);
    rules(false);
    line_t *ld = line_between();
    ASSERT_NE(ld, nullptr);
    mobj_t *pmo = players[0].mo;
    if (c.shoot)
      P_ShootSpecialLine(pmo, ld);
    else
      P_CrossSpecialLine(ld, 0, pmo);
    EXPECT_EQ(sectors[1].ceilingdata != nullptr, c.starts);
  }
}

TEST_F(RetalvRules, DeadPlayerOnAnExitLine)
{
  // Walking over an exit (52) ends the level for a dead player too; an
  // exit switch (11) refuses one without health, under both rule sets.
  struct {
    const char *name;
    int special;
    bool use;
    int health;
    bool exits;
  } cases[] = {
    {"dead, walks over the exit", 52, false, 0, true},
    {"alive, walks over the exit", 52, false, 100, true},
    {"dead, presses the exit switch", 11, true, 0, false},
    {"alive, presses the exit switch", 11, true, 100, true},
  };
  for (bool classic : {false, true}) {
    for (const auto &c : cases) {
      SCOPED_TRACE(std::string(c.name) + (classic ? ", classic" : ", talv"));
      load(tagged_line_rooms(c.special), true);
      rules(classic);
      gameaction = ga_nothing;
      line_t *ld = line_between();
      mobj_t *pmo = players[0].mo;
      players[0].health = c.health;
      pmo->health = c.health;
      if (c.use)
        EXPECT_EQ(P_UseSpecialLine(pmo, ld, 0) != 0, c.exits);
      else
        P_CrossSpecialLine(ld, 0, pmo);
      EXPECT_EQ(gameaction == ga_completed, c.exits);
    }
  }
}

TEST_F(RetalvRules, TeleportKillsOnlyForPlayersAndOnMap30)
{
  struct {
    const char *name;
    int map;
    bool player;
    bool moves;
  } cases[] = {
    {"a monster on map 30 telefrags", 30, false, true},
    {"a monster elsewhere is refused", 1, false, false},
    {"a player telefrags anywhere", 1, true, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    load(vornfix::single_room(), c.player);
    rules(false);
    gamemap = c.map;
    mobj_t *victim = spawn(128, 128, MT_POSSESSED);
    mobj_t *mover = c.player ? players[0].mo : spawn(40, 40, MT_TROOP);
    if (c.player)
      P_TeleportMove(mover, 40 * U, 40 * U, false);   // away from the victim first
    EXPECT_EQ(P_TeleportMove(mover, 128 * U, 128 * U, false) != 0, c.moves);
    EXPECT_EQ(victim->health <= 0, c.moves);
    EXPECT_EQ(mover->x == 128 * U, c.moves);
  }
}

TEST_F(RetalvRules, NonSolidMoverAndSolidThings)
{
  // A non-solid, non-missile object moves onto a standing monster.
  struct {
    const char *name;
    int version;
    bool passes;
  } cases[] = {
    {"version 203 passes through", 203, true},
    {"version 200 passes through", 200, true},
    {"an older demo is blocked", 199, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    load(vornfix::single_room());
    rules(false, c.version);
    spawn(128, 128, MT_POSSESSED);
    mobj_t *mover = spawn(60, 128, MT_POSSESSED);
    mover->flags &= ~MF_SOLID;
    EXPECT_EQ(P_TryMove(mover, 120 * U, 128 * U, false) != 0, c.passes);
  }
}

TEST_F(RetalvRules, ClassicRulesStopAPushOverALedge)
{
  // A monster on a ledge 40 units high, pushed by momentum (drop-offs
  // allowed) past its edge at x 256.
  for (bool classic : {false, true}) {
    SCOPED_TRACE(classic ? "classic" : "talv");
    load(vornfix::ledge_rooms(40));
    rules(classic);
    mobj_t *mo = spawn(230, 128, MT_POSSESSED);
    EXPECT_EQ(P_TryMove(mo, 250 * U, 128 * U, true) != 0, !classic);
    EXPECT_FALSE(P_TryMove(mo, 250 * U, 128 * U, false)) << "a step of its own never drops";
  }
}

TEST_F(RetalvRules, IceBounce)
{
  // A slide straight into a horizontal wall at 10 units a tic on ice: the
  // TALV line's rules throw the object back at half speed, the classic
  // rules stop the move across the wall.
  struct {
    const char *name;
    bool classic;
    bool ice;
    fixed_t ymove;
  } cases[] = {
    {"talv, ice: bounces", false, true, -5 * U},
    {"talv, normal floor: stops", false, false, 0},
    {"classic, ice: stops", true, true, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    load(vornfix::single_room());
    rules(c.classic);
    variable_friction = 1;
    if (c.ice) {
      sectors[0].special |= 0x100;
      sectors[0].friction = 0xf000;
      sectors[0].movefactor = 0x400;
    }
    mobj_t *mo = spawn(128, 200, MT_POSSESSED);
    line_t *wall = nullptr;
    for (int i = 0; i < numlines && !wall; i++)
      if (lines[i].slopetype == ST_HORIZONTAL && lines[i].v1->y == 256 * U)
        wall = &lines[i];
    ASSERT_NE(wall, nullptr);
    slidemo = mo;
    tmxmove = 0;
    tmymove = 10 * U;
    P_HitSlideLine(wall);
    EXPECT_EQ(tmxmove, 0);
    EXPECT_EQ(tmymove, c.ymove);
  }
}

// Counts the lines a walk visits.
std::vector<int> visited;
boolean note_line(line_t *ld)
{
  visited.push_back(static_cast<int>(ld - lines));
  return true;
}

TEST_F(RetalvRules, BlockmapWalkKeepsToItsList)
{
  // One cell; its list is given whole. The first engine's demos read the
  // leading 0 as line 0; later engines skip it, but never past the -1 of
  // a list that lacks it.
  struct {
    const char *name;
    int version;
    std::vector<int32_t> list;
    std::vector<int> lines;
  } cases[] = {
    {"version 203 skips the leading 0", 203, {0, 2, -1}, {2}},
    {"version 199 reads it as line 0", 199, {0, 2, -1}, {0, 2}},
    {"an empty list without the leading word", 203, {-1, 3, -1}, {}},
    {"the same in an older demo", 199, {-1, 3, -1}, {}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    load(vornfix::single_room());
    rules(false, c.version);
    int32_t *saved_lump = blockmaplump, *saved_map = blockmap;
    int saved_w = bmapwidth, saved_h = bmapheight;
    std::vector<int32_t> lump = c.list;
    int32_t offset = 0;
    blockmaplump = lump.data();
    blockmap = &offset;
    bmapwidth = bmapheight = 1;
    visited.clear();
    validcount++;
    EXPECT_TRUE(P_BlockLinesIterator(0, 0, note_line));
    blockmaplump = saved_lump;
    blockmap = saved_map;
    bmapwidth = saved_w;
    bmapheight = saved_h;
    EXPECT_EQ(visited, c.lines);
  }
}

}  // namespace

namespace {

// Room 0 (light 200), a closed door sector 1, room 2 (light 200), and to
// the north of room 0 a lamp sector 3 (light 120, tag 7) under a dark room
// 4 (light 40). The door line of room 0 is a manual door (special 1) with
// tag 7.
vornfix::Level door_and_lamp()
{
  vornfix::MapBuilder b;
  vornfix::SectorDef lit;
  lit.light = 200;
  b.rect(0, 0, 256, 256, lit);
  vornfix::SectorDef door;
  door.ceiling = 0;
  b.rect(256, 0, 272, 256, door);
  b.rect(272, 0, 528, 256, lit);
  vornfix::SectorDef lamp;
  lamp.light = 120;
  lamp.tag = 7;
  b.rect(0, 256, 256, 320, lamp);
  vornfix::SectorDef dark;
  dark.light = 40;
  b.rect(0, 320, 256, 512, dark);
  b.thing(128, 128, 1);
  vornfix::Level lv = b.build();
  for (int l : lv.lines_on({256, 0}, {256, 256})) {
    lv.lines[l].special = 1;
    lv.lines[l].tag = 7;
  }
  return lv;
}

TEST_F(RetalvRules, ManualDoorOnATaggedLineSetsTheTaggedLights)
{
  // Opened, the lamp takes its brightest neighbour's light (200); closed,
  // its darkest (40). The classic rules leave it alone.
  struct {
    const char *name;
    bool classic;
    int open_light, closed_light;
  } cases[] = {
    {"talv rules", false, 200, 40},
    {"classic rules", true, 120, 120},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    load(door_and_lamp(), true);
    rules(c.classic);
    line_t *ld = nullptr;
    for (int i = 0; i < numlines && !ld; i++)
      if (lines[i].special == 1 && lines[i].frontsector == &sectors[0])
        ld = &lines[i];
    ASSERT_NE(ld, nullptr);
    ASSERT_TRUE(EV_VerticalDoor(ld, players[0].mo));

    // Up at 2 units a tic to 124, 150 tics open, and down again.
    const vldoor_t *door = static_cast<const vldoor_t *>(sectors[1].ceilingdata);
    ASSERT_NE(door, nullptr);
    for (int t = 0; t < 100 && door->direction == 1; t++) {
      EXPECT_EQ(sectors[3].lightlevel, 120) << "no change while the door moves, tic " << t;
      P_RunThinkers();
    }
    ASSERT_EQ(door->direction, 0) << "waiting at the top";
    ASSERT_EQ(sectors[1].ceilingheight, 124 * U);
    EXPECT_EQ(sectors[3].lightlevel, c.open_light);
    for (int t = 0; t < 400 && sectors[1].ceilingdata; t++)
      P_RunThinkers();
    ASSERT_EQ(sectors[1].ceilingdata, nullptr) << "the door has closed and ended";
    EXPECT_EQ(sectors[1].ceilingheight, 0);
    EXPECT_EQ(sectors[3].lightlevel, c.closed_light);
  }
}

TEST_F(RetalvRules, SurroundingSearchesStartByTheRules)
{
  // A room with no neighbours: each search answers its starting value.
  struct {
    const char *name;
    bool classic;
    fixed_t lowest_ceiling, highest_ceiling;
  } cases[] = {
    {"talv rules", false, 32000 * U, -32000 * U},
    {"classic rules", true, 0x7fffffff, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    load(vornfix::single_room());
    rules(c.classic);
    EXPECT_EQ(P_FindLowestCeilingSurrounding(&sectors[0]), c.lowest_ceiling);
    EXPECT_EQ(P_FindHighestCeilingSurrounding(&sectors[0]), c.highest_ceiling);
    EXPECT_EQ(P_FindShortestTextureAround(0), c.lowest_ceiling);
    EXPECT_EQ(P_FindShortestUpperAround(0), c.lowest_ceiling);
  }
}

TEST_F(RetalvRules, UntaggedLinesNeedTheirTagOnlyByTheTalvRules)
{
  // A raise-floor walk line (5) with tag 0: the TALV line's rules refuse
  // it, the classic rules let it act on the sectors tagged 0.
  for (bool classic : {false, true}) {
    SCOPED_TRACE(classic ? "classic" : "talv");
    load(tagged_line_rooms(5), true);
    rules(classic);
    line_t *ld = line_between();
    ld->tag = 0;
    EXPECT_EQ(P_CheckTag(ld) != 0, classic);
  }
}

}  // namespace

namespace {

// The ring of a class, as thinkers in ring order.
std::vector<thinker_t *> ring(int cls)
{
  std::vector<thinker_t *> v;
  for (thinker_t *th = thinkerclasscap[cls].cnext; th != &thinkerclasscap[cls]; th = th->cnext)
    v.push_back(th);
  return v;
}

TEST_F(RetalvRules, ThinkerClasses)
{
  load(vornfix::single_room());
  mobj_t *imp = spawn(64, 64, MT_TROOP);
  mobj_t *soul = spawn(128, 64, MT_SKULL);
  mobj_t *barrel = spawn(192, 64, MT_BARREL);
  EXPECT_EQ(ring(th_enemies), (std::vector<thinker_t *>{&imp->thinker, &soul->thinker}));
  EXPECT_EQ(ring(th_misc).back(), &barrel->thinker);

  // A dead monster is no longer an enemy; a removed object waits in the
  // ring of the removed.
  imp->health = 0;
  P_UpdateThinker(&imp->thinker);
  EXPECT_EQ(ring(th_enemies), (std::vector<thinker_t *>{&soul->thinker}));
  EXPECT_EQ(ring(th_misc).back(), &imp->thinker);
  P_RemoveMobj(barrel);
  EXPECT_EQ(ring(th_delete), (std::vector<thinker_t *>{&barrel->thinker}));
}

}  // namespace

namespace {

TEST_F(RetalvRules, RemovedObjectIsKeptWhileSomethingNamesIt)
{
  // A monster chasing an object that is removed still reads it (its
  // health, its flags) on later tics; the storage stays until the last
  // name is gone. The sanitizer build checks that nothing reads freed
  // storage.
  load(vornfix::single_room());
  mobj_t *hunter = spawn(64, 64, MT_TROOP);
  mobj_t *prey = spawn(192, 64, MT_POSSESSED);
  P_SetMobjState(hunter, static_cast<statenum_t>(hunter->info->seestate));
  P_SetTarget(&hunter->target, prey);
  P_SetTarget(&hunter->lastenemy, prey);
  P_RemoveMobj(prey);
  for (int t = 0; t < 5; t++) {
    P_RunThinkers();
    A_Chase(hunter);
  }
  EXPECT_EQ(ring(th_delete), (std::vector<thinker_t *>{&prey->thinker}))
      << "named by target and lastenemy: kept";

  P_SetTarget(&hunter->target, NULL);
  P_RunThinkers();
  EXPECT_EQ(ring(th_delete).size(), 1u) << "still named by lastenemy";
  P_SetTarget(&hunter->lastenemy, NULL);
  P_RunThinkers();
  EXPECT_TRUE(ring(th_delete).empty()) << "freed once nothing names it";
}

}  // namespace

namespace {

TEST_F(RetalvRules, PointPushersMoveShootableObjectsFromVersion203)
{
  // A push point of strength 100 at (64, 128), 64 units west of each
  // object: who is moved, by version.
  struct {
    const char *name;
    int version;
    bool player, shootable;
    bool moved;
  } cases[] = {
    {"version 203: a monster", 203, false, true, true},
    {"version 203: a player", 203, true, true, true},
    {"version 203: an item", 203, false, false, false},
    {"version 202: a monster", 202, false, true, false},
    {"version 202: a player", 202, true, true, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    load(vornfix::single_room(), c.player);
    rules(false, c.version);
    mobj_t *src = spawn(64, 128, MT_PUSH);
    pusher_t p = {};
    p.source = src;
    p.x = src->x;
    p.y = src->y;
    p.magnitude = 100;
    p.radius = 200 * U;
    tmpusher = &p;
    mobj_t *mo = c.player ? players[0].mo : spawn(128, 128, c.shootable ? MT_POSSESSED : MT_CLIP);
    if (c.player)
      P_TeleportMove(mo, 128 * U, 128 * U, false);
    ASSERT_EQ((mo->flags & MF_SHOOTABLE) != 0, c.shootable);
    mo->momx = mo->momy = 0;
    PIT_PushThing(mo);
    if (c.moved) {
      EXPECT_GT(mo->momx, 0) << "a push point drives it east, away";
      EXPECT_LT(abs(mo->momy), mo->momx / 64) << "along the line between them";
    } else {
      EXPECT_EQ(mo->momx, 0);
      EXPECT_EQ(mo->momy, 0);
    }
  }
}

}  // namespace

namespace {

TEST_F(RetalvRules, BossCubeTelefragsOnMap30Only)
{
  // A cube arriving at its spot makes a monster there; on map 30 the new
  // monster kills whatever stands on the spot, elsewhere it does not.
  for (int map : {30, 7}) {
    SCOPED_TRACE(map);
    load(vornfix::single_room());
    rules(false);
    gamemap = map;
    mobj_t *spot = spawn(128, 128, MT_BOSSTARGET);
    mobj_t *victim = spawn(128, 128, MT_POSSESSED);
    mobj_t *cube = spawn(32, 32, MT_SPAWNSHOT);
    P_SetTarget(&cube->target, spot);
    cube->reactiontime = 1;
    A_SpawnFly(cube);
    EXPECT_EQ(victim->health <= 0, map == 30);
    EXPECT_TRUE(P_IsRemoved(cube));
    EXPECT_EQ(levelload::objects_of(MT_SPAWNFIRE).size(), 1u);
  }
}

}  // namespace

namespace {

// Ice under the sector, with the friction specials on.
void make_ice(sector_t *sec)
{
  variable_friction = 1;
  sec->special |= 0x100;
  sec->friction = 0xf900;
  sec->movefactor = 0x800;
}

// Puts player `slot` in the game with a body of its own at (x, y).
mobj_t *add_player(int slot, int x, int y, int health)
{
  mobj_t *mo = spawn(x, y, MT_PLAYER);
  playeringame[slot] = true;
  players[slot].playerstate = PST_LIVE;
  players[slot].health = health;
  players[slot].mo = mo;
  mo->player = &players[slot];
  mo->health = health;
  return mo;
}

TEST_F(RetalvRules, LookEndsAtTheRememberedEnemy)
{
  // The only player is dead; the monster fought an imp before. From
  // version 200, with monsters_remember, a look that finds no player goes
  // back to the imp while it lives.
  struct {
    const char *name;
    int version, remember;
    bool imp_dead;
    bool back;
  } cases[] = {
    {"version 203, remembering", 203, 1, false, true},
    {"version 200, remembering", 200, 1, false, true},
    {"version 199", 199, 1, false, false},
    {"not remembering", 203, 0, false, false},
    {"the imp is dead", 203, 1, true, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    load(vornfix::single_room());
    rules(false, c.version);
    monsters_remember = c.remember;
    add_player(0, 200, 128, 0);
    mobj_t *imp = spawn(200, 64, MT_TROOP);
    if (c.imp_dead)
      imp->health = 0;
    mobj_t *mo = spawn(64, 128, MT_POSSESSED);
    P_SetTarget(&mo->lastenemy, imp);
    EXPECT_EQ(P_LookForPlayers(mo, true) != 0, c.back);
    EXPECT_EQ(mo->target, c.back ? imp : nullptr);
    EXPECT_EQ(mo->lastenemy, c.back ? nullptr : imp);
  }
}

TEST_F(RetalvRules, RememberingMonstersLookAtEveryPlayer)
{
  // Players 1 and 2 are dead, player 3 alive in sight. The look starts at
  // slot 0: after two players looked at, a monster that does not remember
  // gives up; one that does goes on to player 3, and does not hold on to
  // it beyond the usual threshold.
  struct {
    const char *name;
    int version, remember;
    bool found;
  } cases[] = {
    {"version 203, remembering", 203, 1, true},
    {"version 203, not remembering", 203, 0, false},
    {"version 199, remembering", 199, 1, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    load(vornfix::single_room());
    rules(false, c.version);
    monsters_remember = c.remember;
    add_player(0, 200, 40, 0);
    add_player(1, 200, 90, 0);
    mobj_t *live = add_player(2, 200, 200, 100);
    mobj_t *mo = spawn(64, 128, MT_POSSESSED);
    mo->lastlook = 0;
    EXPECT_EQ(P_LookForPlayers(mo, true) != 0, c.found);
    EXPECT_EQ(mo->target, c.found ? live : nullptr);
    EXPECT_EQ(mo->threshold, 0);
  }
}

TEST_F(RetalvRules, RaisedMonsterKeepsItsMemory)
{
  load(vornfix::single_room());
  rules(false);
  mobj_t *imp = spawn(60, 60, MT_TROOP);
  mobj_t *corpse = spawn(140, 128, MT_POSSESSED);
  make_corpse(corpse);
  P_SetTarget(&corpse->lastenemy, imp);
  mobj_t *vile = spawn(100, 128, MT_VILE);
  vile->movedir = DI_EAST;
  A_VileChase(vile);
  ASSERT_EQ(corpse->health, corpse->info->spawnhealth);
  EXPECT_EQ(corpse->lastenemy, imp);
}

TEST_F(RetalvRules, VileFireStartsAtItsTarget)
{
  // The target is out of the arch-vile's sight behind the closed door, so
  // the fire stays where it was spawned: at the target's x and y, in old
  // demos too.
  for (int version : {203, 199}) {
    SCOPED_TRACE(version);
    load(vornfix::door_rooms());
    rules(false, version);
    mobj_t *vile = spawn(64, 128, MT_VILE);
    mobj_t *victim = spawn(400, 100, MT_POSSESSED);
    P_SetTarget(&vile->target, victim);
    A_VileTarget(vile);
    mobj_t *fire = vile->tracer;
    ASSERT_NE(fire, nullptr);
    EXPECT_EQ(fire->x, 400 * U);
    EXPECT_EQ(fire->y, 100 * U);
  }
}

TEST_F(RetalvRules, MeleeAttackLeavesNoFightingMark)
{
  // A demon (melee only) next to the player bites; nothing marks it as
  // having fought.
  load(vornfix::single_room(), true);
  rules(false);
  mobj_t *pmo = players[0].mo;
  ASSERT_TRUE(P_TeleportMove(pmo, 140 * U, 128 * U, false));
  mobj_t *demon = spawn(100, 128, MT_SERGEANT);
  ASSERT_EQ(demon->info->missilestate, S_NULL);
  P_SetTarget(&demon->target, pmo);
  A_Chase(demon);
  EXPECT_EQ(demon->state - states, demon->info->meleestate);
  EXPECT_FALSE(demon->flags & MF_JUSTHIT);
}

TEST_F(RetalvRules, ChasingMonsterWalksOnWithItsTargetInSight)
{
  // A demon far from the player it chases, its threshold run out: it
  // steps on, whatever the settings of the newer target rules say.
  load(vornfix::single_room(), true);
  rules(false);
  monster_infighting = 0;
  mobj_t *pmo = players[0].mo;
  ASSERT_TRUE(P_TeleportMove(pmo, 220 * U, 128 * U, false));
  mobj_t *demon = spawn(40, 128, MT_SERGEANT);
  P_SetTarget(&demon->target, pmo);
  demon->threshold = 0;
  demon->movedir = DI_EAST;
  demon->movecount = 5;
  A_Chase(demon);
  EXPECT_EQ(demon->movecount, 4);
  EXPECT_EQ(demon->x, 40 * U + demon->info->speed * FRACUNIT);
}

TEST_F(RetalvRules, MonsterStepOnIceIsAPlainStep)
{
  // Ice under a monster, with every friction setting on: its step is its
  // speed and leaves no momentum.
  load(vornfix::single_room());
  rules(false);
  make_ice(&sectors[0]);
  monster_friction = 1;
  mobj_t *mo = spawn(100, 128, MT_POSSESSED);
  mo->movedir = DI_EAST;
  EXPECT_TRUE(P_Move(mo, 0));
  EXPECT_EQ(mo->x, 100 * U + mo->info->speed * FRACUNIT);
  EXPECT_EQ(mo->momx, 0);
}

TEST_F(RetalvRules, MonsterStepsOffALiftWithoutAThought)
{
  // Room 1 is a lift (its tag names a lift switch, special 62); the
  // monster and the player it chases stand on it. A step west off the
  // lift is just a step: no draw, and the direction stays.
  load(tagged_line_rooms(62), true);
  rules(false);
  mobj_t *pmo = players[0].mo;
  ASSERT_TRUE(P_TeleportMove(pmo, 400 * U, 128 * U, false));
  mobj_t *mo = spawn(262, 128, MT_POSSESSED);
  ASSERT_EQ(mo->subsector->sector, &sectors[1]);
  P_SetTarget(&mo->target, pmo);
  mo->movedir = DI_WEST;
  rng_t before = rng;
  EXPECT_TRUE(P_MoveCarefully(mo));
  EXPECT_EQ(mo->subsector->sector, &sectors[0]);
  EXPECT_EQ(mo->movedir, DI_WEST);
  EXPECT_TRUE(same_rng(rng, before));
}

TEST_F(RetalvRules, FarTargetIsOutOfMeleeRange)
{
  // 59980 units apart along x: the 32-bit difference of the positions
  // wraps to 5556 units, far beyond a bite; a distance summed in 64 bits
  // and wrapped after would come out negative.
  vornfix::MapBuilder b;
  b.rect(-30000, 0, 30000, 256);
  b.thing(0, 128, 1);
  load(b.build());
  rules(false);
  mobj_t *demon = spawn(-29990, 128, MT_SERGEANT);
  mobj_t *victim = spawn(29990, 128, MT_POSSESSED);
  P_SetTarget(&demon->target, victim);
  EXPECT_FALSE(P_CheckMeleeRange(demon));
}

TEST_F(RetalvRules, NewDirectionWithoutATargetStopsTheGame)
{
  testing::FLAGS_gtest_death_test_style = "threadsafe";
  load(vornfix::single_room());
  mobj_t *mo = spawn(100, 128, MT_POSSESSED);
  EXPECT_DEATH(P_NewChaseDir(mo), "P_NewChaseDir: called with no target");
}

TEST_F(RetalvRules, SectorTallerThanHalfTheRangeHoldsItsObjects)
{
  // A room 40000 units tall: its opening overflows 32-bit fixed point, yet
  // a monster moves in it and fits.
  vornfix::SectorDef tall;
  tall.floor = -20000;
  tall.ceiling = 20000;
  load(vornfix::single_room(256, 256, tall));
  rules(false);
  mobj_t *mo = spawn(100, 128, MT_POSSESSED);
  EXPECT_TRUE(P_TryMove(mo, 108 * U, 128 * U, false));
  EXPECT_TRUE(P_ThingHeightClip(mo));
  EXPECT_EQ(mo->z, -20000 * U);
}

TEST_F(RetalvRules, FirstEngineSectorCheckReachesTheNextRoom)
{
  // A dead monster stands in the room next door, under a ceiling lower
  // than it. Re-fitting after the first room's floor moved, the first
  // engine's demos walk the blockmap cells around that room, which hold
  // the body too, so it is crushed to gibs; later versions walk only the
  // objects touching the room.
  struct {
    const char *name;
    int version;
    bool gibbed;
  } cases[] = {
    {"version 199: the blockmap around the room", 199, true},
    {"version 200: the objects touching it", 200, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    vornfix::MapBuilder b;
    b.rect(0, 0, 256, 256);
    vornfix::SectorDef low;
    low.ceiling = 40;
    b.rect(256, 0, 512, 256, low);
    b.thing(128, 128, 1);
    load(b.build());
    rules(false, c.version);
    mobj_t *body = spawn(300, 128, MT_POSSESSED);
    ASSERT_EQ(body->subsector->sector, &sectors[1]);
    body->health = 0;
    P_CheckSector(&sectors[0], false);
    EXPECT_EQ(body->state == &states[S_GIBS], c.gibbed);
  }
}

TEST_F(RetalvRules, MonsterWalksOffASteepStepWithMonkeysOn)
{
  // From the 40-unit ledge wholly onto the floor below: allowed, even with
  // the setting for climbing monsters on.
  load(vornfix::ledge_rooms(40));
  rules(false);
  monkeys = 1;
  mobj_t *mo = spawn(230, 128, MT_POSSESSED);
  ASSERT_EQ(mo->floorz, 40 * U);
  EXPECT_TRUE(P_TryMove(mo, 300 * U, 128 * U, false));
  EXPECT_EQ(mo->floorz, 0);
}

TEST_F(RetalvRules, PlayerStuckInAWallStaysStuck)
{
  // The player's box overlaps the east wall by 6 units; a move 2 units
  // back into the room still touches the wall and is refused.
  load(vornfix::single_room(), true);
  rules(false);
  mobj_t *pmo = players[0].mo;
  fixed_t x = 256 * U - pmo->radius + 6 * U;
  ASSERT_TRUE(P_TeleportMove(pmo, x, 128 * U, false));
  EXPECT_FALSE(P_TryMove(pmo, x - 2 * U, 128 * U, false));
  EXPECT_EQ(pmo->x, x);
}

TEST_F(RetalvRules, NoMomentumCheatStopsThePlayerAtOnce)
{
  load(vornfix::single_room(), true);
  rules(false);
  mobj_t *pmo = players[0].mo;
  players[0].cheats |= CF_NOMOMENTUM;
  fixed_t x = pmo->x;
  pmo->momx = 5 * U;
  P_XYMovement(pmo);
  EXPECT_EQ(pmo->x, x + 5 * U);
  EXPECT_EQ(pmo->momx, 0);
}

TEST_F(RetalvRules, BarrelOnIceStopsAtAWall)
{
  // A barrel sliding east on ice into the wall: it stops, it is not thrown
  // back.
  load(vornfix::single_room());
  rules(false);
  make_ice(&sectors[0]);
  mobj_t *mo = spawn(244, 128, MT_BARREL);
  mo->momx = 8 * U;
  P_XYMovement(mo);
  EXPECT_EQ(mo->momx, 0);
  EXPECT_EQ(mo->momy, 0);
  EXPECT_EQ(mo->x, 244 * U);
}

}  // namespace
