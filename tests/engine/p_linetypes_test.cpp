// The classic line types that start movers, walked through the three
// dispatchers as the play code reaches them: for each type, who may
// trigger it, how (walk, switch, gun), whether it is used up, and the mover
// it starts in the tagged sector: its kind, type, direction, speed and the
// heights it aims for, worked out from the sector's neighbours.
#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include <d_player.h>
#include <info.h>
#include "level_load.h"
#include <p_local.h>
#include <p_mobj.h>
#include <p_spec.h>
#include "player_level.h"
#include <r_data.h>
#include <r_state.h>

namespace {

const fixed_t U = FRACUNIT;

// Three rooms in a row along x, each 256 x 256:
//   room 0 (x 0..256):   floor 0,  ceiling 128, floor flat FLOOR; the start
//                        at (128, 128); its west wall (x 0) is the line
//                        under test, tag 3, a switch texture on its front
//   room 1 (x 256..512): floor 32, ceiling 144, floor flat LAVA, tag 3:
//                        the sector the lines move
//   room 2 (x 512..768): floor 64, ceiling 192
// So for room 1: lowest floor around 0 (its own 32 counts too), highest
// floor around 64, next floor up 64, next floor down 0, lowest ceiling
// around 128, highest ceiling around 192.
const int TAGGED = 1;

vornfix::Level three_rooms(int special)
{
  vornfix::MapBuilder b;
  vornfix::SectorDef s0, s1, s2;
  s0.ceiling = 128;
  s1.floor = 32;
  s1.ceiling = 144;
  s1.floorpic = "LAVA";
  s1.tag = 3;
  s2.floor = 64;
  s2.ceiling = 192;
  b.rect(0, 0, 256, 256, s0);
  b.rect(256, 0, 512, 256, s1);
  b.rect(512, 0, 768, 256, s2);
  b.thing(128, 128, 1, 0);
  vornfix::Level lv = b.build();
  for (int n : lv.lines_on({0, 0}, {0, 256})) {
    lv.lines[n].special = special;
    lv.lines[n].tag = 3;
    lv.sides[lv.lines[n].front].mid = "SW1BRCOM";
  }
  return lv;
}

enum Trigger { W1, WR, S1, SR, G1, GR };
enum Kind { FLOOR, CEILING, DOOR, PLAT, ELEVATOR };
enum Who { PLAYER, MONSTER };

const int NONE = -99999;   // a height the row does not check

struct LineType {
  int special;
  Trigger trigger;
  bool monsters;    // a monster may trigger it too
  Kind kind;
  int type;         // the mover's floor_e, ceiling_e, vldoor_e, plattype_e or elevator_e
  int direction;    // floor, ceiling, door, elevator: 1 up, -1 down; plat: its status
  fixed_t speed;
  int dest;         // floor: its destination; ceiling: the end it moves to;
                    // door: its open height; plat: high; elevator: floor destination
  int other;        // crushers: top; plat: low; elevator: ceiling destination
  bool crush;
  bool changes;     // room 1 takes room 0's floor flat at once
};

// Movers are made in the tagged sector, room 1, and no other.
void *mover_of(Kind kind)
{
  return kind == CEILING || kind == DOOR ? sectors[TAGGED].ceilingdata : sectors[TAGGED].floordata;
}

think_t routine_of(Kind kind)
{
  switch (kind) {
  case FLOOR: return (think_t)T_MoveFloor;
  case CEILING: return (think_t)T_MoveCeiling;
  case DOOR: return (think_t)T_VerticalDoor;
  case PLAT: return (think_t)T_PlatRaise;
  case ELEVATOR: return (think_t)T_MoveElevator;
  }
  return nullptr;
}

// Types of the second group (walk 142 and above, switch 78 and 158 and
// above) are off while an old demo plays.
bool second_group(const LineType &t)
{
  if (t.trigger == W1 || t.trigger == WR)
    return t.special >= 142;
  if (t.trigger == S1 || t.trigger == SR)
    return t.special == 78 || t.special >= 158;
  return false;
}

struct LineTypeTest : PlayerLevelTest {
  void start_level(int special)
  {
    levelload::reset_game(sk_medium);
    playeringame[0] = true;
    players[0].playerstate = PST_LIVE;
    players[0].health = 100;
    levelload::open_wad(vornfix::map_pwad("MAP01", three_rooms(special)));
    skyflatnum = R_FlatNumForName("F_SKY1");
    P_SetupLevel(1, 1, 0, sk_medium);
    P_InitSwitchList();
    p = &players[0];
    mo = p->mo;
    ASSERT_NE(mo, nullptr);
    leveltime = 0;
  }

  line_t *line_under_test()
  {
    for (int i = 0; i < numlines; i++)
      if (lines[i].v1->x == 0 && lines[i].v2->x == 0)
        return &lines[i];
    ADD_FAILURE() << "no line on x 0";
    return &lines[0];
  }

  std::string texture_name(int tex)
  {
    return std::string(textures[tex]->name, strnlen(textures[tex]->name, 8));
  }

  // Triggers the line as its trigger says, by a player or a monster.
  void trigger(const LineType &t, Who who)
  {
    line_t *line = line_under_test();
    mobj_t *thing = who == PLAYER ? mo : P_SpawnMobj(64 * U, 64 * U, ONFLOORZ, MT_POSSESSED);
    if (t.trigger == W1 || t.trigger == WR)
      P_CrossSpecialLine(line, 0, thing);
    else if (t.trigger == S1 || t.trigger == SR)
      P_UseSpecialLine(thing, line, 0);
    else
      P_ShootSpecialLine(thing, line);
  }

  // The mover in room 1 has the kind, type, direction, speed and heights
  // of the row; the line is used up (or its switch flipped) as its trigger says.
  void check_started(const LineType &t)
  {
    void *m = mover_of(t.kind);
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(((thinker_t *)m)->function, routine_of(t.kind));
    switch (t.kind) {
    case FLOOR: {
      floormove_t *f = (floormove_t *)m;
      EXPECT_EQ(f->type, t.type);
      EXPECT_EQ(f->direction, t.direction);
      EXPECT_EQ(f->speed, t.speed);
      EXPECT_EQ(f->floordestheight, t.dest * U);
      EXPECT_EQ((bool)f->crush, t.crush);
      break;
    }
    case CEILING: {
      ceiling_t *c = (ceiling_t *)m;
      EXPECT_EQ(c->type, t.type);
      EXPECT_EQ(c->direction, t.direction);
      EXPECT_EQ(c->speed, t.speed);
      EXPECT_EQ(t.direction > 0 ? c->topheight : c->bottomheight, t.dest * U);
      if (t.other != NONE) {
        EXPECT_EQ(c->topheight, t.other * U);
      }
      EXPECT_EQ((bool)c->crush, t.crush);
      EXPECT_EQ(c->tag, 3);
      break;
    }
    case DOOR: {
      vldoor_t *d = (vldoor_t *)m;
      EXPECT_EQ(d->type, t.type);
      EXPECT_EQ(d->direction, t.direction);
      EXPECT_EQ(d->speed, t.speed);
      EXPECT_EQ(d->topheight, t.dest * U);
      EXPECT_EQ(d->topwait, 150);
      break;
    }
    case PLAT: {
      plat_t *pl = (plat_t *)m;
      EXPECT_EQ(pl->type, t.type);
      if (t.direction != NONE) {
        EXPECT_EQ(pl->status, t.direction);
      }
      EXPECT_EQ(pl->speed, t.speed);
      EXPECT_EQ(pl->high, t.dest * U);
      if (t.other != NONE) {
        EXPECT_EQ(pl->low, t.other * U);
      }
      EXPECT_EQ((bool)pl->crush, t.crush);
      EXPECT_EQ(pl->wait, t.type == raiseAndChange || t.type == raiseToNearestAndChange ? 0 : 105);
      break;
    }
    case ELEVATOR: {
      elevator_t *e = (elevator_t *)m;
      EXPECT_EQ(e->type, t.type);
      EXPECT_EQ(e->direction, t.direction);
      EXPECT_EQ(e->speed, t.speed);
      EXPECT_EQ(e->floordestheight, t.dest * U);
      EXPECT_EQ(e->ceilingdestheight, t.other * U);
      EXPECT_EQ(sectors[TAGGED].ceilingdata, m);
      break;
    }
    }
    EXPECT_EQ(sectors[TAGGED].floorpic, R_FlatNumForName(t.changes ? "FLOOR" : "LAVA"));
    // the other rooms never move
    EXPECT_EQ(sectors[0].floordata, nullptr);
    EXPECT_EQ(sectors[0].ceilingdata, nullptr);
    EXPECT_EQ(sectors[2].floordata, nullptr);
    EXPECT_EQ(sectors[2].ceilingdata, nullptr);

    const line_t *line = line_under_test();
    const bool once = t.trigger == W1 || t.trigger == S1 || t.trigger == G1;
    const bool button = t.trigger != W1 && t.trigger != WR;
    EXPECT_EQ(line->special, once ? 0 : t.special);
    EXPECT_EQ(texture_name(sides[line->sidenum[0]].midtexture), button ? "SW2BRCOM" : "SW1BRCOM");
  }

  void check_untouched(const LineType &t)
  {
    EXPECT_EQ(sectors[TAGGED].floordata, nullptr);
    EXPECT_EQ(sectors[TAGGED].ceilingdata, nullptr);
    const line_t *line = line_under_test();
    EXPECT_EQ(line->special, t.special);
    EXPECT_EQ(texture_name(sides[line->sidenum[0]].midtexture), "SW1BRCOM");
  }

  // Each row three times: a player triggers it; a monster, which starts it
  // only where the row says so; and a player in an old demo, where the
  // second group does nothing.
  void walk_table(const LineType *rows, size_t n)
  {
    enum Run { BY_PLAYER, BY_MONSTER, IN_AN_OLD_DEMO };
    for (size_t i = 0; i < n; i++) {
      const LineType &t = rows[i];
      for (Run run : {BY_PLAYER, BY_MONSTER, IN_AN_OLD_DEMO}) {
        SCOPED_TRACE("line type " + std::to_string(t.special) +
                     (run == BY_PLAYER ? "" : run == BY_MONSTER ? " by a monster" : " in an old demo"));
        SetUp();   // each run starts from the fresh engine
        start_level(t.special);
        if (run == IN_AN_OLD_DEMO)
          demo_version = 109;
        trigger(t, run == BY_MONSTER ? MONSTER : PLAYER);
        bool starts = run == BY_PLAYER || (run == BY_MONSTER && t.monsters) ||
                      (run == IN_AN_OLD_DEMO && !second_group(t));
        if (starts)
          check_started(t);
        else
          check_untouched(t);
      }
    }
  }
};

const fixed_t SLOW = U, FAST = 4 * U, HALF = U / 2;

// Floor movers. Room 1's floor is 32: down to the highest floor around
// (64), to the lowest (0), turbo to the highest + 8 (72), up to the lowest
// ceiling around (128, under its own 144), crushing to 8 below that (120),
// to the next floor up (64) or down (0), by 24 (56) or 512 (544).
TEST_F(LineTypeTest, FloorLines)
{
  const LineType rows[] = {
    {19,  W1, false, FLOOR, lowerFloor,            -1, SLOW, 64,  NONE, false, false},
    {83,  WR, false, FLOOR, lowerFloor,            -1, SLOW, 64,  NONE, false, false},
    {102, S1, false, FLOOR, lowerFloor,            -1, SLOW, 64,  NONE, false, false},
    {45,  SR, false, FLOOR, lowerFloor,            -1, SLOW, 64,  NONE, false, false},
    {38,  W1, false, FLOOR, lowerFloorToLowest,    -1, SLOW, 0,   NONE, false, false},
    {82,  WR, false, FLOOR, lowerFloorToLowest,    -1, SLOW, 0,   NONE, false, false},
    {23,  S1, false, FLOOR, lowerFloorToLowest,    -1, SLOW, 0,   NONE, false, false},
    {60,  SR, false, FLOOR, lowerFloorToLowest,    -1, SLOW, 0,   NONE, false, false},
    {36,  W1, false, FLOOR, turboLower,            -1, FAST, 72,  NONE, false, false},
    {98,  WR, false, FLOOR, turboLower,            -1, FAST, 72,  NONE, false, false},
    {71,  S1, false, FLOOR, turboLower,            -1, FAST, 72,  NONE, false, false},
    {70,  SR, false, FLOOR, turboLower,            -1, FAST, 72,  NONE, false, false},
    {5,   W1, false, FLOOR, raiseFloor,            1,  SLOW, 128, NONE, false, false},
    {91,  WR, false, FLOOR, raiseFloor,            1,  SLOW, 128, NONE, false, false},
    {101, S1, false, FLOOR, raiseFloor,            1,  SLOW, 128, NONE, false, false},
    {64,  SR, false, FLOOR, raiseFloor,            1,  SLOW, 128, NONE, false, false},
    {24,  G1, false, FLOOR, raiseFloor,            1,  SLOW, 128, NONE, false, false},
    {56,  W1, false, FLOOR, raiseFloorCrush,       1,  SLOW, 120, NONE, true,  false},
    {94,  WR, false, FLOOR, raiseFloorCrush,       1,  SLOW, 120, NONE, true,  false},
    {55,  S1, false, FLOOR, raiseFloorCrush,       1,  SLOW, 120, NONE, true,  false},
    {65,  SR, false, FLOOR, raiseFloorCrush,       1,  SLOW, 120, NONE, true,  false},
    {119, W1, false, FLOOR, raiseFloorToNearest,   1,  SLOW, 64,  NONE, false, false},
    {128, WR, false, FLOOR, raiseFloorToNearest,   1,  SLOW, 64,  NONE, false, false},
    {18,  S1, false, FLOOR, raiseFloorToNearest,   1,  SLOW, 64,  NONE, false, false},
    {69,  SR, false, FLOOR, raiseFloorToNearest,   1,  SLOW, 64,  NONE, false, false},
    {219, W1, false, FLOOR, lowerFloorToNearest,   -1, SLOW, 0,   NONE, false, false},
    {220, WR, false, FLOOR, lowerFloorToNearest,   -1, SLOW, 0,   NONE, false, false},
    {221, S1, false, FLOOR, lowerFloorToNearest,   -1, SLOW, 0,   NONE, false, false},
    {222, SR, false, FLOOR, lowerFloorToNearest,   -1, SLOW, 0,   NONE, false, false},
    {58,  W1, false, FLOOR, raiseFloor24,          1,  SLOW, 56,  NONE, false, false},
    {92,  WR, false, FLOOR, raiseFloor24,          1,  SLOW, 56,  NONE, false, false},
    {161, S1, false, FLOOR, raiseFloor24,          1,  SLOW, 56,  NONE, false, false},
    {180, SR, false, FLOOR, raiseFloor24,          1,  SLOW, 56,  NONE, false, false},
    {59,  W1, false, FLOOR, raiseFloor24AndChange, 1,  SLOW, 56,  NONE, false, true},
    {93,  WR, false, FLOOR, raiseFloor24AndChange, 1,  SLOW, 56,  NONE, false, true},
    {160, S1, false, FLOOR, raiseFloor24AndChange, 1,  SLOW, 56,  NONE, false, true},
    {179, SR, false, FLOOR, raiseFloor24AndChange, 1,  SLOW, 56,  NONE, false, true},
    {130, W1, false, FLOOR, raiseFloorTurbo,       1,  FAST, 64,  NONE, false, false},
    {129, WR, false, FLOOR, raiseFloorTurbo,       1,  FAST, 64,  NONE, false, false},
    {131, S1, false, FLOOR, raiseFloorTurbo,       1,  FAST, 64,  NONE, false, false},
    {132, SR, false, FLOOR, raiseFloorTurbo,       1,  FAST, 64,  NONE, false, false},
    {142, W1, false, FLOOR, raiseFloor512,         1,  SLOW, 544, NONE, false, false},
    {147, WR, false, FLOOR, raiseFloor512,         1,  SLOW, 544, NONE, false, false},
    {140, S1, false, FLOOR, raiseFloor512,         1,  SLOW, 544, NONE, false, false},
    {178, SR, false, FLOOR, raiseFloor512,         1,  SLOW, 544, NONE, false, false},
    {37,  W1, false, FLOOR, lowerAndChange,        -1, SLOW, 0,   NONE, false, false},
    {84,  WR, false, FLOOR, lowerAndChange,        -1, SLOW, 0,   NONE, false, false},
    {159, S1, false, FLOOR, lowerAndChange,        -1, SLOW, 0,   NONE, false, false},
    {177, SR, false, FLOOR, lowerAndChange,        -1, SLOW, 0,   NONE, false, false},
  };
  walk_table(rows, sizeof rows / sizeof *rows);
}

// Ceiling movers. Room 1's ceiling is 144 over a floor of 32: down to the
// floor (32), to 8 above it (40, crushers starting from the top 144), up to
// the highest ceiling around (192), down to the lowest ceiling around
// (128) or to the highest floor around (64); fast crushers at 2 a tic.
TEST_F(LineTypeTest, CeilingLines)
{
  const LineType rows[] = {
    {145, W1, false, CEILING, lowerToFloor,        -1, SLOW,  32,  NONE, false, false},
    {152, WR, false, CEILING, lowerToFloor,        -1, SLOW,  32,  NONE, false, false},
    {41,  S1, false, CEILING, lowerToFloor,        -1, SLOW,  32,  NONE, false, false},
    {43,  SR, false, CEILING, lowerToFloor,        -1, SLOW,  32,  NONE, false, false},
    {44,  W1, false, CEILING, lowerAndCrush,       -1, SLOW,  40,  NONE, false, false},
    {72,  WR, false, CEILING, lowerAndCrush,       -1, SLOW,  40,  NONE, false, false},
    {167, S1, false, CEILING, lowerAndCrush,       -1, SLOW,  40,  NONE, false, false},
    {187, SR, false, CEILING, lowerAndCrush,       -1, SLOW,  40,  NONE, false, false},
    {25,  W1, false, CEILING, crushAndRaise,       -1, SLOW,  40,  144,  true,  false},
    {73,  WR, false, CEILING, crushAndRaise,       -1, SLOW,  40,  144,  true,  false},
    {49,  S1, false, CEILING, crushAndRaise,       -1, SLOW,  40,  144,  true,  false},
    {184, SR, false, CEILING, crushAndRaise,       -1, SLOW,  40,  144,  true,  false},
    {6,   W1, false, CEILING, fastCrushAndRaise,   -1, 2 * U, 40,  144,  true,  false},
    {77,  WR, false, CEILING, fastCrushAndRaise,   -1, 2 * U, 40,  144,  true,  false},
    {164, S1, false, CEILING, fastCrushAndRaise,   -1, 2 * U, 40,  144,  true,  false},
    {183, SR, false, CEILING, fastCrushAndRaise,   -1, 2 * U, 40,  144,  true,  false},
    {141, W1, false, CEILING, silentCrushAndRaise, -1, SLOW,  40,  144,  true,  false},
    {150, WR, false, CEILING, silentCrushAndRaise, -1, SLOW,  40,  144,  true,  false},
    {165, S1, false, CEILING, silentCrushAndRaise, -1, SLOW,  40,  144,  true,  false},
    {185, SR, false, CEILING, silentCrushAndRaise, -1, SLOW,  40,  144,  true,  false},
    {40,  W1, false, CEILING, raiseToHighest,      1,  SLOW,  192, NONE, false, false},
    {166, S1, false, CEILING, raiseToHighest,      1,  SLOW,  192, NONE, false, false},
    {199, W1, false, CEILING, lowerToLowest,       -1, SLOW,  128, NONE, false, false},
    {201, WR, false, CEILING, lowerToLowest,       -1, SLOW,  128, NONE, false, false},
    {203, S1, false, CEILING, lowerToLowest,       -1, SLOW,  128, NONE, false, false},
    {205, SR, false, CEILING, lowerToLowest,       -1, SLOW,  128, NONE, false, false},
    {200, W1, false, CEILING, lowerToMaxFloor,     -1, SLOW,  64,  NONE, false, false},
    {202, WR, false, CEILING, lowerToMaxFloor,     -1, SLOW,  64,  NONE, false, false},
    {204, S1, false, CEILING, lowerToMaxFloor,     -1, SLOW,  64,  NONE, false, false},
    {206, SR, false, CEILING, lowerToMaxFloor,     -1, SLOW,  64,  NONE, false, false},
  };
  walk_table(rows, sizeof rows / sizeof *rows);
}

// Doors open to 4 below the lowest ceiling around (124) at 2 a tic, 8 when
// blazing; a door that closes first (close30ThenOpen) keeps the current
// ceiling (144) as its open height.
TEST_F(LineTypeTest, DoorLines)
{
  const fixed_t DOOR_SPEED = 2 * U, BLAZE = 8 * U;
  const LineType rows[] = {
    {4,   W1, true,  DOOR, normal,          1,  DOOR_SPEED, 124, NONE, false, false},
    {90,  WR, false, DOOR, normal,          1,  DOOR_SPEED, 124, NONE, false, false},
    {29,  S1, false, DOOR, normal,          1,  DOOR_SPEED, 124, NONE, false, false},
    {63,  SR, false, DOOR, normal,          1,  DOOR_SPEED, 124, NONE, false, false},
    {2,   W1, false, DOOR, doorOpen,        1,  DOOR_SPEED, 124, NONE, false, false},
    {86,  WR, false, DOOR, doorOpen,        1,  DOOR_SPEED, 124, NONE, false, false},
    {103, S1, false, DOOR, doorOpen,        1,  DOOR_SPEED, 124, NONE, false, false},
    {61,  SR, false, DOOR, doorOpen,        1,  DOOR_SPEED, 124, NONE, false, false},
    {46,  GR, true,  DOOR, doorOpen,        1,  DOOR_SPEED, 124, NONE, false, false},
    {3,   W1, false, DOOR, doorClose,       -1, DOOR_SPEED, 124, NONE, false, false},
    {75,  WR, false, DOOR, doorClose,       -1, DOOR_SPEED, 124, NONE, false, false},
    {50,  S1, false, DOOR, doorClose,       -1, DOOR_SPEED, 124, NONE, false, false},
    {42,  SR, false, DOOR, doorClose,       -1, DOOR_SPEED, 124, NONE, false, false},
    {16,  W1, false, DOOR, close30ThenOpen, -1, DOOR_SPEED, 144, NONE, false, false},
    {76,  WR, false, DOOR, close30ThenOpen, -1, DOOR_SPEED, 144, NONE, false, false},
    {175, S1, false, DOOR, close30ThenOpen, -1, DOOR_SPEED, 144, NONE, false, false},
    {196, SR, false, DOOR, close30ThenOpen, -1, DOOR_SPEED, 144, NONE, false, false},
    {108, W1, false, DOOR, blazeRaise,      1,  BLAZE,      124, NONE, false, false},
    {105, WR, false, DOOR, blazeRaise,      1,  BLAZE,      124, NONE, false, false},
    {111, S1, false, DOOR, blazeRaise,      1,  BLAZE,      124, NONE, false, false},
    {114, SR, false, DOOR, blazeRaise,      1,  BLAZE,      124, NONE, false, false},
    {109, W1, false, DOOR, blazeOpen,       1,  BLAZE,      124, NONE, false, false},
    {106, WR, false, DOOR, blazeOpen,       1,  BLAZE,      124, NONE, false, false},
    {112, S1, false, DOOR, blazeOpen,       1,  BLAZE,      124, NONE, false, false},
    {115, SR, false, DOOR, blazeOpen,       1,  BLAZE,      124, NONE, false, false},
    {110, W1, false, DOOR, blazeClose,      -1, BLAZE,      124, NONE, false, false},
    {107, WR, false, DOOR, blazeClose,      -1, BLAZE,      124, NONE, false, false},
    {113, S1, false, DOOR, blazeClose,      -1, BLAZE,      124, NONE, false, false},
    {116, SR, false, DOOR, blazeClose,      -1, BLAZE,      124, NONE, false, false},
  };
  walk_table(rows, sizeof rows / sizeof *rows);
}

// Lifts go down to the lowest floor around (0) from their floor (32) at 4
// a tic (8 when blazing) and wait 105 tics; raising plats go up at half a
// unit by 24 (56), by 32 (64) or to the next floor up (64), taking room
// 0's floor flat at once; a perpetual lift runs between 0 and the highest
// floor around (64) at 1 a tic, starting either way; a toggle floor, at 1
// a tic and crushing, goes first to its ceiling (144).
TEST_F(LineTypeTest, PlatLines)
{
  const LineType rows[] = {
    {10,  W1, true,  PLAT, downWaitUpStay,          down, FAST,  32, 0,    false, false},
    {88,  WR, true,  PLAT, downWaitUpStay,          down, FAST,  32, 0,    false, false},
    {21,  S1, false, PLAT, downWaitUpStay,          down, FAST,  32, 0,    false, false},
    {62,  SR, false, PLAT, downWaitUpStay,          down, FAST,  32, 0,    false, false},
    {121, W1, false, PLAT, blazeDWUS,               down, 8 * U, 32, 0,    false, false},
    {120, WR, false, PLAT, blazeDWUS,               down, 8 * U, 32, 0,    false, false},
    {122, S1, false, PLAT, blazeDWUS,               down, 8 * U, 32, 0,    false, false},
    {123, SR, false, PLAT, blazeDWUS,               down, 8 * U, 32, 0,    false, false},
    {143, W1, false, PLAT, raiseAndChange,          up,   HALF,  56, NONE, false, true},
    {148, WR, false, PLAT, raiseAndChange,          up,   HALF,  56, NONE, false, true},
    {15,  S1, false, PLAT, raiseAndChange,          up,   HALF,  56, NONE, false, true},
    {66,  SR, false, PLAT, raiseAndChange,          up,   HALF,  56, NONE, false, true},
    {144, W1, false, PLAT, raiseAndChange,          up,   HALF,  64, NONE, false, true},
    {149, WR, false, PLAT, raiseAndChange,          up,   HALF,  64, NONE, false, true},
    {14,  S1, false, PLAT, raiseAndChange,          up,   HALF,  64, NONE, false, true},
    {67,  SR, false, PLAT, raiseAndChange,          up,   HALF,  64, NONE, false, true},
    {22,  W1, false, PLAT, raiseToNearestAndChange, up,   HALF,  64, NONE, false, true},
    {95,  WR, false, PLAT, raiseToNearestAndChange, up,   HALF,  64, NONE, false, true},
    {20,  S1, false, PLAT, raiseToNearestAndChange, up,   HALF,  64, NONE, false, true},
    {68,  SR, false, PLAT, raiseToNearestAndChange, up,   HALF,  64, NONE, false, true},
    {47,  G1, false, PLAT, raiseToNearestAndChange, up,   HALF,  64, NONE, false, true},
    {53,  W1, false, PLAT, perpetualRaise,          NONE, SLOW,  64, 0,    false, false},
    {87,  WR, false, PLAT, perpetualRaise,          NONE, SLOW,  64, 0,    false, false},
    {162, S1, false, PLAT, perpetualRaise,          NONE, SLOW,  64, 0,    false, false},
    {181, SR, false, PLAT, perpetualRaise,          NONE, SLOW,  64, 0,    false, false},
    {212, WR, false, PLAT, toggleUpDn,              down, SLOW,  32, 144,  true,  false},
    {211, SR, false, PLAT, toggleUpDn,              down, SLOW,  32, 144,  true,  false},
  };
  walk_table(rows, sizeof rows / sizeof *rows);
}

// Elevators move floor and ceiling together at 4 a tic, keeping room 1's
// 112 units: up to the next floor (64, ceiling 176), down to the next
// floor (0, ceiling 112), or to the floor of the line's own sector (room
// 0: 0, so down).
TEST_F(LineTypeTest, ElevatorLines)
{
  const LineType rows[] = {
    {227, W1, false, ELEVATOR, elevateUp,      1,  FAST, 64, 176, false, false},
    {228, WR, false, ELEVATOR, elevateUp,      1,  FAST, 64, 176, false, false},
    {229, S1, false, ELEVATOR, elevateUp,      1,  FAST, 64, 176, false, false},
    {230, SR, false, ELEVATOR, elevateUp,      1,  FAST, 64, 176, false, false},
    {231, W1, false, ELEVATOR, elevateDown,    -1, FAST, 0,  112, false, false},
    {232, WR, false, ELEVATOR, elevateDown,    -1, FAST, 0,  112, false, false},
    {233, S1, false, ELEVATOR, elevateDown,    -1, FAST, 0,  112, false, false},
    {234, SR, false, ELEVATOR, elevateDown,    -1, FAST, 0,  112, false, false},
    {235, W1, false, ELEVATOR, elevateCurrent, -1, FAST, 0,  112, false, false},
    {236, WR, false, ELEVATOR, elevateCurrent, -1, FAST, 0,  112, false, false},
    {237, S1, false, ELEVATOR, elevateCurrent, -1, FAST, 0,  112, false, false},
    {238, SR, false, ELEVATOR, elevateCurrent, -1, FAST, 0,  112, false, false},
  };
  walk_table(rows, sizeof rows / sizeof *rows);
}

}  // namespace
