// Scrollers, friction and pushers over fixture levels: wall and flat
// offsets per tic, conveyors carrying things, ice and mud values, wind on
// a player, point sources pushing and pulling within their radius.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>

#include <vector>

#include <d_player.h>
#include <vornstat.h>
#include <g_game.h>
#include <info.h>
#include <p_local.h>
#include <p_map.h>
#include <p_mobj.h>
#include <p_scroll.h>
#include <p_spec.h>
#include <p_tick.h>
#include "play_level.h"
#include <r_defs.h>
#include <r_state.h>
#include "vornfix.h"

namespace {

const fixed_t U = FRACUNIT;

template <class T>
std::vector<T *> thinkers_of(void (*routine)(T *))
{
  std::vector<T *> v;
  for (thinker_t *th = thinkercap.next; th != &thinkercap; th = th->next)
    if (th->function == (think_t)routine)
      v.push_back(reinterpret_cast<T *>(th));
  return v;
}

// Level start makes the scrollers and pushers once the specials code
// calls the spawners; until then the tests call them.
void spawn_specials()
{
  if (thinkers_of(T_Scroll).empty())
    P_SpawnScrollers();
  P_SpawnFriction();
  if (thinkers_of(T_Pusher).empty())
    P_SpawnPushers();
}

void run_tics(int n)
{
  for (int i = 0; i < n; i++)
    P_RunThinkers();
}

// A 256 x 256 room (sector 0, tag 1, special `special`) with a 64-wide
// control room east of it (sector 1). Line `special_line` is the room's
// west wall (x 0), 256 long, whose special the case sets.
struct RoomWithControl {
  vornfix::Level level;
  int west_wall;
};

RoomWithControl room_with_control(int line_special, int sector_special = 0, int line_tag = 1)
{
  vornfix::MapBuilder b;
  vornfix::SectorDef s;
  s.tag = 1;
  s.special = sector_special;
  b.rect(0, 0, 256, 256, s);
  b.rect(256, 0, 320, 256);
  b.thing(128, 128, 1);
  RoomWithControl r{b.build(), -1};
  std::vector<int> w = r.level.lines_on({0, 0}, {0, 256});
  r.west_wall = w.at(0);
  r.level.lines[r.west_wall].special = line_special;
  r.level.lines[r.west_wall].tag = line_tag;
  return r;
}

struct ScrollTest : PlayLevelTest {};

TEST_F(ScrollTest, WallScrollsByItsTypePerTic)
{
  struct {
    const char *name;
    int special;
    int xoff, yoff;       // the side's own offsets (type 255 scrolls by them)
    fixed_t dx, dy;       // per tic
  } cases[] = {
    {"48 moves left", 48, 0, 0, U, 0},
    {"85 moves right", 85, 0, 0, -U, 0},
    {"255 by its own offsets", 255, 3, 2, -3 * U, 2 * U},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    RoomWithControl r = room_with_control(c.special);
    int side = r.level.lines[r.west_wall].front;
    r.level.sides[side].xoff = c.xoff;
    r.level.sides[side].yoff = c.yoff;
    load(r.level);
    spawn_specials();
    ASSERT_EQ(thinkers_of(T_Scroll).size(), 1u);
    fixed_t x0 = sides[side].textureoffset, y0 = sides[side].rowoffset;
    run_tics(3);
    EXPECT_EQ(sides[side].textureoffset - x0, 3 * c.dx);
    EXPECT_EQ(sides[side].rowoffset - y0, 3 * c.dy);
  }
}

TEST_F(ScrollTest, TaggedWallsScrollAlongTheControlLine)
{
  // Type 254 on the west wall (vertical, 256 long): the walls sharing its
  // tag scroll by the control line's direction over 32, turned into each
  // wall's own frame: the south wall (horizontal) moves its texture up or
  // down, the north wall likewise; the control line itself does not move.
  RoomWithControl r = room_with_control(254);
  int south = r.level.lines_on({0, 0}, {256, 0}).at(0);
  int north = r.level.lines_on({0, 256}, {256, 256}).at(0);
  r.level.lines[south].tag = 1;
  r.level.lines[north].tag = 1;
  load(r.level);
  spawn_specials();
  ASSERT_EQ(thinkers_of(T_Scroll).size(), 2u);
  const line_t *ctl = &lines[r.west_wall];
  run_tics(4);
  for (int w : {south, north}) {
    SCOPED_TRACE(w);
    const side_t *side = &sides[lines[w].sidenum[0]];
    // The wall's length goes through a sine of a quarter turn, 65535 / 65536.
    fixed_t along = (fixed_t)((int64_t)(ctl->dy >> 5) * lines[w].dx / abs(lines[w].dx));
    EXPECT_NEAR(side->rowoffset, 4 * along, 4 * (abs(along) / 65536 + 1));
    EXPECT_EQ(side->textureoffset, 0);
  }
  EXPECT_EQ(sides[ctl->sidenum[0]].rowoffset, 0);
}

TEST_F(ScrollTest, FloorAndCeilingScrollers)
{
  // The west wall runs from (0, 256) to (0, 0) or the other way: its
  // direction, over 32, is the scroll per tic.
  struct {
    const char *name;
    int special;
    bool ceiling;
  } cases[] = {
    {"floor", 251, false},
    {"ceiling", 250, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    RoomWithControl r = room_with_control(c.special);
    load(r.level);
    spawn_specials();
    const line_t *l = &lines[r.west_wall];
    run_tics(2);
    fixed_t x = c.ceiling ? sectors[0].ceiling_xoffs : sectors[0].floor_xoffs;
    fixed_t y = c.ceiling ? sectors[0].ceiling_yoffs : sectors[0].floor_yoffs;
    EXPECT_EQ(x, 2 * -(l->dx >> 5));
    EXPECT_EQ(y, 2 * (l->dy >> 5));
    EXPECT_NE(y, 0);
    EXPECT_EQ(c.ceiling ? sectors[0].floor_yoffs : sectors[0].ceiling_yoffs, 0) << "the other flat stays";
  }
}

TEST_F(ScrollTest, DisplacementScrollerFollowsItsControlSector)
{
  // Type 246 (a floor scroller driven by the sector in front of its
  // line): the west wall's front is the room itself, so the room's own
  // height changes drive it.
  RoomWithControl r = room_with_control(246);
  load(r.level);
  spawn_specials();
  const line_t *l = &lines[r.west_wall];
  run_tics(2);
  EXPECT_EQ(sectors[0].floor_yoffs, 0) << "nothing moves while the control sector stands";
  sectors[0].floorheight += 8 * U;
  run_tics(1);
  EXPECT_EQ(sectors[0].floor_yoffs, 8 * (l->dy >> 5));
  run_tics(1);
  EXPECT_EQ(sectors[0].floor_yoffs, 8 * (l->dy >> 5)) << "and stops when it stops";
}

TEST_F(ScrollTest, ConveyorCarriesThingsOnTheFloor)
{
  struct {
    const char *name;
    int special;
    fixed_t z;            // above the floor
    int flags;            // added to the thing's
    bool carried;
    bool flat_moves;
  } cases[] = {
    {"carrier: a thing on the floor", 252, 0, 0, true, false},
    {"carrier: a thing in the air", 252, 40 * U, 0, false, false},
    {"carrier: no clipping", 252, 0, MF_NOCLIP, false, false},
    {"floor and carrier", 253, 0, 0, true, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    RoomWithControl r = room_with_control(c.special);
    load(r.level);
    spawn_specials();
    mobj_t *mo = P_SpawnMobj(128 * U, 128 * U, ONFLOORZ, MT_BARREL);
    mo->z += c.z;
    mo->flags |= c.flags;
    const line_t *l = &lines[r.west_wall];
    fixed_t momy0 = mo->momy;
    for (const auto &s : thinkers_of(T_Scroll))
      T_Scroll(s);
    fixed_t expect = FixedMul(l->dy >> 5, 6144);
    EXPECT_NE(expect, 0);
    EXPECT_EQ(mo->momy - momy0, c.carried ? expect : 0);
    EXPECT_EQ(sectors[0].floor_yoffs != 0, c.flat_moves);
  }
}

TEST_F(ScrollTest, AccelerativeCarrierKeepsAddingAfterTheControlStops)
{
  // Type 216: an accelerative carrier driven by the room's own heights.
  RoomWithControl r = room_with_control(216);
  load(r.level);
  spawn_specials();
  std::vector<scroll_t *> s = thinkers_of(T_Scroll);
  ASSERT_EQ(s.size(), 1u);
  ASSERT_EQ(s[0]->type, sc_carry);
  mobj_t *mo = P_SpawnMobj(128 * U, 128 * U, ONFLOORZ, MT_BARREL);
  sectors[0].ceilingheight += 2 * U;
  T_Scroll(s[0]);
  fixed_t first = mo->momy;
  EXPECT_NE(first, 0);
  T_Scroll(s[0]);
  EXPECT_EQ(mo->momy, 2 * first) << "the accumulated speed is added again";
}

TEST_F(ScrollTest, FrictionFromTheLineLength)
{
  // The west wall is 256 long; the case sets the level's demo version.
  struct {
    const char *name;
    int version;
    int length;
    int friction, movefactor;
  } cases[] = {
    {"100 long: a shade below the normal floor", 203, 100, 0xD000 + 0x1EB8 * 100 / 0x80, 0},
    {"200 long: ice", 203, 200, 0xD000 + 0x1EB8 * 200 / 0x80, 0},
    {"10 long: mud, the move factor held at 32", 203, 10, 0xD000 + 0x1EB8 * 10 / 0x80, 0},
    {"very long: clamped", 203, 2000, 0x10000, 32},
    {"very long, old demo: not clamped", 202, 2000, 0xD000 + 0x1EB8 * 2000 / 0x80, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    vornfix::MapBuilder b;
    vornfix::SectorDef s;
    s.tag = 1;
    b.rect(0, 0, c.length, 64, s);
    b.rect(c.length, 0, c.length + 64, 64);
    vornfix::Level lv = b.build();
    int wall = lv.lines_on({0, 0}, {c.length, 0}).at(0);
    lv.lines[wall].special = 223;
    lv.lines[wall].tag = 1;
    load(lv);
    demo_version = c.version;
    P_SpawnFriction();
    demo_version = 203;
    int movefactor = c.movefactor;
    if (!movefactor) {
      movefactor = c.friction > 0xE800 ? (0x10092 - c.friction) * 0x70 / 0x158
                                       : (c.friction - 0xDB34) * 0xA / 0x80;
      if (c.version >= 203 && movefactor < 32)
        movefactor = 32;
    }
    EXPECT_EQ(sectors[0].friction, c.friction);
    EXPECT_EQ(sectors[0].movefactor, movefactor);
    EXPECT_EQ(sectors[1].friction, 0xE800) << "untagged sectors keep the normal floor";
    EXPECT_EQ(sectors[1].movefactor, 2048);
  }
}

TEST_F(ScrollTest, FrictionSlowsThingsOnTheFloor)
{
  // A barrel sliding east at 4 units a tic over a floor whose friction a
  // type 223 line sets; the friction acts only where the sector's special
  // has the friction bit (0x100).
  struct {
    const char *name;
    int length;           // of the line
    int sector_special;
    int friction;         // expected for the slide
  } cases[] = {
    {"ice keeps almost all", 200, 0x100, 0xD000 + 0x1EB8 * 200 / 0x80},
    {"mud keeps less", 10, 0x100, 0xD000 + 0x1EB8 * 10 / 0x80},
    {"no friction bit: a normal floor", 200, 0, 0xE800},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    vornfix::MapBuilder b;
    vornfix::SectorDef s;
    s.tag = 1;
    s.special = c.sector_special;
    b.rect(0, 0, 512, 256, s);
    b.rect(512, 0, 512 + c.length, 64);
    vornfix::Level lv = b.build();
    int wall = lv.lines_on({512, 0}, {512 + c.length, 0}).at(0);
    lv.lines[wall].special = 223;
    lv.lines[wall].tag = 1;
    load(lv);
    spawn_specials();
    mobj_t *mo = P_SpawnMobj(128 * U, 128 * U, ONFLOORZ, MT_BARREL);
    mo->momx = 4 * U;
    run_tics(1);
    EXPECT_EQ(mo->momx, FixedMul(4 * U, c.friction));
  }
}

TEST_F(ScrollTest, WindAndCurrentPushAPlayer)
{
  // Type 224 (wind) or 225 (current) along the west wall: its dx, dy over
  // 65536 is the force in whole units, 256 along y.
  struct {
    const char *name;
    int line_special;
    int sector_special;
    fixed_t height;       // above the floor
    int allow;
    int shift;            // 0 full force, 1 half, -1 none
  } cases[] = {
    {"wind in the air: full", 224, 0x200, 32 * U, 1, 0},
    {"wind on the ground: half", 224, 0x200, 0, 1, 1},
    {"current on the ground: full", 225, 0x200, 0, 1, 0},
    {"current in the air: none", 225, 0x200, 32 * U, 1, -1},
    {"pushers off in the sector", 224, 0, 32 * U, 1, -1},
    {"pushers off in the game", 224, 0x200, 32 * U, 0, -1},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    RoomWithControl r = room_with_control(c.line_special, c.sector_special);
    load(r.level, true);
    spawn_specials();
    int saved = allow_pushers;
    allow_pushers = c.allow;
    mobj_t *mo = players[0].mo;
    ASSERT_NE(mo, nullptr);
    mo->z = mo->floorz + c.height;
    mo->momx = mo->momy = 0;
    const line_t *l = &lines[r.west_wall];
    std::vector<pusher_t *> p = thinkers_of(T_Pusher);
    ASSERT_EQ(p.size(), 1u);
    T_Pusher(p[0]);
    allow_pushers = saved;
    int mag = l->dy >> 16;
    fixed_t expect = c.shift < 0 ? 0 : (mag >> c.shift) << 9;
    EXPECT_EQ(mo->momy, expect);
    EXPECT_EQ(mo->momx, 0);
  }
}

TEST_F(ScrollTest, PointPusherWithinItsRadius)
{
  // A push or pull source at (200, 128) in room 0 (tag 1, pushers on)
  // with a 64-long control line (magnitude 64, radius 128 units); the
  // object pushed stands east of it, in room 0 or across in room 1.
  struct {
    const char *name;
    mobjtype_t source;
    int x;                // of the object pushed
    bool player;          // the player, else a monster
    int version;
    bool hidden;          // room 1 cannot see room 0
    int push;             // sign of the x push: 1 away, -1 toward, 0 none
  } cases[] = {
    {"push, within reach", MT_PUSH, 240, false, 203, false, 1},
    {"pull, within reach", MT_PULL, 240, false, 203, false, -1},
    {"across into the next room", MT_PUSH, 280, false, 203, false, 1},
    {"out of sight of the source", MT_PUSH, 280, false, 203, true, 0},
    {"out of reach", MT_PUSH, 400, false, 203, false, 0},
    {"old demo: monsters are not pushed", MT_PUSH, 240, false, 202, false, 0},
    {"old demo: players are", MT_PUSH, 240, true, 202, false, 1},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    vornfix::MapBuilder b;
    vornfix::SectorDef s;
    s.tag = 1;
    s.special = 0x200;
    b.rect(0, 0, 256, 256, s);
    b.rect(256, 0, 512, 256);
    b.rect(512, 0, 576, 64);
    b.thing(200, 128, c.source == MT_PUSH ? 5001 : 5002);
    b.thing(c.x, 128, 1);
    vornfix::Level lv = b.build();
    int wall = lv.lines_on({512, 0}, {576, 0}).at(0);
    lv.lines[wall].special = 226;
    lv.lines[wall].tag = 1;
    if (c.hidden)
      lv.reject_set(1, 0);
    load(lv, true);
    demo_version = c.version;
    spawn_specials();
    std::vector<pusher_t *> p = thinkers_of(T_Pusher);
    ASSERT_EQ(p.size(), 1u);
    ASSERT_NE(p[0]->source, nullptr);
    EXPECT_EQ(p[0]->source->type, c.source);
    EXPECT_EQ(p[0]->magnitude, 64);
    mobj_t *mo = c.player ? players[0].mo : P_SpawnMobj(c.x * U, 128 * U, ONFLOORZ, MT_POSSESSED);
    ASSERT_NE(mo, nullptr);
    mo->momx = mo->momy = 0;
    T_Pusher(p[0]);
    demo_version = 203;
    if (c.push == 0) {
      EXPECT_EQ(mo->momx, 0);
      EXPECT_EQ(mo->momy, 0);
    } else {
      EXPECT_GT(mo->momx * c.push, 0);
      EXPECT_LT(abs(mo->momy) * 100, abs(mo->momx)) << "along the line between them";
    }
  }
}

TEST_F(ScrollTest, LinesWhoseTagsNameNothing)
{
  // Every scroller, friction and pusher type with a tag no sector or
  // other line has: nothing is made, nothing changes.
  const int types[] = {250, 251, 252, 253, 254, 245, 214, 223, 224, 225, 226};
  for (int t : types) {
    SCOPED_TRACE(t);
    RoomWithControl r = room_with_control(t, 0x200, 99);
    load(r.level);
    spawn_specials();
    EXPECT_TRUE(thinkers_of(T_Scroll).empty());
    EXPECT_TRUE(thinkers_of(T_Pusher).empty());
    run_tics(2);
    EXPECT_EQ(sectors[0].friction, 0xE800);
    EXPECT_EQ(sectors[0].floor_xoffs | sectors[0].floor_yoffs, 0);
  }
}

TEST_F(ScrollTest, ThinkersWithBadNumbersDoNothing)
{
  // Numbers a corrupt savegame could bring back: out of range of the
  // level's arrays.
  RoomWithControl r = room_with_control(0, 0x200);
  load(r.level);
  const int bad[] = {-2, numsectors, numsides, 1 << 30};
  for (int n : bad) {
    for (int type = sc_side; type <= sc_carry; type++) {
      scroll_t s;
      memset(&s, 0, sizeof s);
      s.type = (scrolltype_e)type;
      s.dx = s.dy = U;
      s.control = -1;
      s.affectee = n;
      T_Scroll(&s);
      s.affectee = 0;
      s.control = n;
      T_Scroll(&s);
    }
    pusher_t p;
    memset(&p, 0, sizeof p);
    p.type = p_wind;
    p.affectee = n;
    T_Pusher(&p);
    p.affectee = 0;
    p.type = p_push;
    T_Pusher(&p);   // no source
  }
  EXPECT_EQ(P_GetPushThing(-1), nullptr);
  EXPECT_EQ(P_GetPushThing(numsectors), nullptr);
}

}  // namespace
