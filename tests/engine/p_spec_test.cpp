// Line and sector specials: who triggers which walk, use and gun lines and
// when a line is used up, switches and their buttons, teleporters, sector
// damage and secrets, the level timer, neighbour searches, tag chains and
// animated flats; bad ANIMATED and SWITCHES lumps.
#include <gtest/gtest.h>

#include <limits.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include <d_player.h>
#include <vornstat.h>
#include <g_game.h>
#include <info.h>
#include "level_load.h"
#include <m_random.h>
#include <p_local.h>
#include <p_map.h>
#include <p_mobj.h>
#include <p_spec.h>
#include <p_tick.h>
#include "player_level.h"
#include <r_data.h>
#include <r_state.h>
#include <tables.h>
#include <w_wad.h>

namespace {

const fixed_t U = FRACUNIT;

// Teleport rooms: room 0 (x 0..256) holds the start at (64, 128) facing
// east and a trigger line at x 128 whose front faces west; room 1 (x
// 512..768, tag 5) holds a teleport destination at (640, 128) facing north
// and, with `exit_line`, a line at x 640 tagged 7 for the line teleporters.
vornfix::Level teleport_rooms(int special, int tag = 5, bool exit_line = false, int dest_tag = 5)
{
  vornfix::MapBuilder b;
  int r0 = b.rect(0, 0, 256, 256);
  vornfix::SectorDef dest;
  dest.tag = dest_tag;
  int r1 = b.rect(512, 0, 768, 256, dest);
  b.inner_line({128, 256}, {128, 0}, r0);
  if (exit_line)
    b.inner_line({640, 256}, {640, 0}, r1);
  b.thing(64, 128, 1, 0);
  b.thing(640, 128, 14, 90);
  vornfix::Level lv = b.build();
  for (int n : lv.lines_on({128, 0}, {128, 256})) {
    lv.lines[n].special = special;
    lv.lines[n].tag = tag;
  }
  if (exit_line)
    for (int n : lv.lines_on({640, 0}, {640, 256}))
      lv.lines[n].tag = 7;
  return lv;
}

// A room whose east wall is a switch: its middle texture `texture`, its
// special `special`; the start faces it from (200, 128).
vornfix::Level switch_room(int special, const std::string &texture = "SW1BRCOM", int tag = 0)
{
  vornfix::Level lv = vornfix::single_room();
  lv.things[0].x = 200;
  for (int n : lv.lines_on({256, 0}, {256, 256})) {
    lv.lines[n].special = special;
    lv.lines[n].tag = tag;
    lv.sides[lv.lines[n].front].mid = texture;
  }
  return lv;
}

struct SpecTest : PlayerLevelTest {
  void SetUp() override
  {
    PlayerLevelTest::SetUp();
    disable_nuke = false;
    gameaction = ga_nothing;
  }

  // Loads MAP01 from the PWAD with player 1 in the game, and the switch
  // and animation tables as start-up reads them.
  void start_wad(const vornfix::Wad &pwad)
  {
    levelload::reset_game(sk_medium);
    playeringame[0] = true;
    players[0].playerstate = PST_LIVE;
    players[0].health = 100;
    levelload::open_wad(pwad);
    skyflatnum = R_FlatNumForName("F_SKY1");
    P_FreeSecNodeList();
    P_SetupLevel(1, 1, 0, sk_medium);
    P_InitSwitchList();
    P_InitPicAnims();
    p = &players[0];
    mo = p->mo;
    ASSERT_NE(mo, nullptr);
    leveltime = 0;
  }

  void start_level(const vornfix::Level &lv) { start_wad(vornfix::map_pwad("MAP01", lv)); }

  line_t *line_at(int x1, int y1, int x2, int y2)
  {
    for (int i = 0; i < numlines; i++) {
      const line_t *l = &lines[i];
      if ((l->v1->x == x1 * U && l->v1->y == y1 * U && l->v2->x == x2 * U && l->v2->y == y2 * U) ||
          (l->v1->x == x2 * U && l->v1->y == y2 * U && l->v2->x == x1 * U && l->v2->y == y1 * U))
        return &lines[i];
    }
    ADD_FAILURE() << "no line from (" << x1 << ", " << y1 << ") to (" << x2 << ", " << y2 << ")";
    return &lines[0];
  }

  std::string texture_name(int tex) { return std::string(textures[tex]->name, strnlen(textures[tex]->name, 8)); }
};

// ---------------------------------------------------------------------------
// Walk lines

enum Crosser { PLAYER, MONSTER, ROCKET, IMP_BALL_FLAGGED_MISSILE };
enum How { WALK, USE, SHOOT };

// Who may trigger a teleporter walk line, from which side, and whether the
// line is used up: walk-once lines clear on success (in old demos even on
// failure, for the first group only), repeatable ones never.
TEST_F(SpecTest, WalkTeleportersTriggerAndUseUp)
{
  struct Case {
    int special;
    Crosser who;
    int side;
    int demo;            // demo_version
    bool moved;
    int special_after;
  } cases[] = {
    {39,  PLAYER,  0, 203, true,  0},
    {97,  PLAYER,  0, 203, true,  97},
    {39,  PLAYER,  1, 203, false, 39},    // from the back: walk off a pad
    {39,  PLAYER,  1, 109, false, 0},     // old demos use the line up anyway
    {39,  ROCKET,  0, 203, false, 39},
    {39,  IMP_BALL_FLAGGED_MISSILE, 0, 203, false, 39},
    {39,  MONSTER, 0, 203, true,  0},
    {125, PLAYER,  0, 203, false, 125},   // monsters only
    {125, MONSTER, 0, 203, true,  0},
    {126, MONSTER, 0, 203, true,  126},
    {126, PLAYER,  0, 203, false, 126},
    {207, PLAYER,  0, 203, true,  0},
    {208, MONSTER, 0, 203, true,  208},
    {207, PLAYER,  0, 109, false, 207},   // the extended group is off in old demos
    {268, PLAYER,  0, 203, false, 268},
    {269, MONSTER, 0, 203, true,  269},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "special " << c.special << " crosser " << c.who
                                    << " side " << c.side << " demo " << c.demo);
    start_level(teleport_rooms(c.special));
    demo_version = c.demo;
    line_t *line = line_at(128, 0, 128, 256);
    mobj_t *thing = mo;
    if (c.who == MONSTER)
      thing = P_SpawnMobj(100 * U, 64 * U, ONFLOORZ, MT_POSSESSED);
    else if (c.who == ROCKET)
      thing = P_SpawnMobj(100 * U, 64 * U, 32 * U, MT_ROCKET);
    else if (c.who == IMP_BALL_FLAGGED_MISSILE)
      thing = P_SpawnMobj(100 * U, 64 * U, 32 * U, MT_ARACHPLAZ);
    fixed_t x = thing->x;
    P_CrossSpecialLine(line, c.side, thing);
    EXPECT_EQ(thing->x != x, c.moved);
    if (c.moved) {
      EXPECT_EQ(thing->x, 640 * U);
      EXPECT_EQ(thing->y, 128 * U);
    }
    EXPECT_EQ(line->special, c.special_after);
    SetUp();   // the next case starts afresh
  }
}

// A teleporter without a tag looks for its destination in the sectors
// without one.
TEST_F(SpecTest, UntaggedTeleporterUsesUntaggedSectors)
{
  struct Case {
    int dest_tag;
    bool moved;
  } cases[] = {{0, true}, {5, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "destination tag " << c.dest_tag);
    start_level(teleport_rooms(39, 0, false, c.dest_tag));
    P_CrossSpecialLine(line_at(128, 0, 128, 256), 0, mo);
    EXPECT_EQ(mo->x == 640 * U, c.moved);
    SetUp();   // the next case starts afresh
  }
}

// Moving the player over the line through the movement code teleports it
// once; a repeatable line does it every time it is crossed.
TEST_F(SpecTest, CrossingByMovementTriggersOnceOrAgain)
{
  struct Case {
    int special;
    int teleports;   // of two crossings
  } cases[] = {{39, 1}, {97, 2}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "special " << c.special);
    start_level(teleport_rooms(c.special));
    int teleports = 0;
    for (int n = 0; n < 2; n++) {
      ASSERT_TRUE(P_TeleportMove(mo, 100 * U, 128 * U, false));
      mo->reactiontime = 0;
      ASSERT_TRUE(P_TryMove(mo, 140 * U, 128 * U, false));
      if (mo->x == 640 * U)
        teleports++;
    }
    EXPECT_EQ(teleports, c.teleports);
    SetUp();   // the next case starts afresh
  }
}

// A teleport leaves fog at both ends, freezes a player for 18 tics (but not
// a monster), turns the body to the destination's facing and stops it.
TEST_F(SpecTest, TeleportFogFreezeAndFacing)
{
  start_level(teleport_rooms(97));
  line_t *line = line_at(128, 0, 128, 256);
  mo->momx = 5 * U;
  p->momx = 5 * U;
  P_CrossSpecialLine(line, 0, mo);
  EXPECT_EQ(mo->x, 640 * U);
  EXPECT_EQ(mo->angle, ANG90);
  EXPECT_EQ(mo->momx, 0);
  EXPECT_EQ(p->momx, 0);
  EXPECT_EQ(mo->reactiontime, 18);
  EXPECT_EQ(p->viewz, mo->z + p->viewheight);
  std::vector<mobj_t *> fog = levelload::objects_of(MT_TFOG);
  ASSERT_EQ(fog.size(), 2u);
  EXPECT_EQ(fog[0]->x, 64 * U);          // where the player was
  EXPECT_NEAR(fog[1]->x, 640 * U, 1024); // 20 units in front of the destination
  EXPECT_NEAR(fog[1]->y, 148 * U, 1024);

  mobj_t *monster = P_SpawnMobj(100 * U, 64 * U, ONFLOORZ, MT_POSSESSED);
  monster->reactiontime = 3;
  ASSERT_TRUE(P_TeleportMove(mo, 64 * U, 200 * U, false));
  P_CrossSpecialLine(line, 0, monster);
  EXPECT_EQ(monster->x, 640 * U);
  EXPECT_EQ(monster->reactiontime, 3);
}

// A monster cannot take the place of another: the teleport fails and the
// walk-once line stays armed.
TEST_F(SpecTest, BlockedDestinationKeepsTheLineArmed)
{
  start_level(teleport_rooms(39));
  line_t *line = line_at(128, 0, 128, 256);
  P_SpawnMobj(640 * U, 128 * U, ONFLOORZ, MT_POSSESSED);
  mobj_t *monster = P_SpawnMobj(100 * U, 64 * U, ONFLOORZ, MT_POSSESSED);
  P_CrossSpecialLine(line, 0, monster);
  EXPECT_EQ(monster->x, 100 * U);
  EXPECT_EQ(line->special, 39);
}

// A silent teleport keeps the height above the floor and turns the
// momentum by the angle between the line and the destination's facing:
// the line runs south, the destination faces north, so the turn is 270
// degrees and eastward speed becomes southward.
TEST_F(SpecTest, SilentTeleportTurnsMomentum)
{
  start_level(teleport_rooms(208));
  line_t *line = line_at(128, 0, 128, 256);
  mo->z = 40 * U;
  mo->momx = 4 * U;
  mo->momy = 0;
  P_CrossSpecialLine(line, 0, mo);
  EXPECT_EQ(mo->x, 640 * U);
  EXPECT_EQ(mo->z, 40 * U);
  // The fine tables sample half a step off, so a quarter turn leaves a sliver.
  EXPECT_NEAR(mo->momx, 0, 256);
  EXPECT_NEAR(mo->momy, -4 * U, 256);
  EXPECT_EQ(mo->angle, ANG270);
  EXPECT_TRUE(levelload::objects_of(MT_TFOG).empty());
}

// Line teleporters: the exit is the other line with the tag; a reversed
// one (262) puts the object out on the exit line's back side, a plain one
// (243) on its front; a tag that only the entry line has does nothing.
TEST_F(SpecTest, LineTeleportersChooseTheExitSide)
{
  struct Case {
    int special;
    bool exit_line;
    bool moved;
    int side;   // of the exit line after the move
  } cases[] = {
    {243, true,  true,  0},
    {244, true,  true,  0},
    {262, true,  true,  1},
    {263, true,  true,  1},
    {243, false, false, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "special " << c.special << " exit " << c.exit_line);
    start_level(teleport_rooms(c.special, 7, c.exit_line));
    line_t *line = line_at(128, 0, 128, 256);
    ASSERT_TRUE(P_TeleportMove(mo, 64 * U, 64 * U, false));
    P_CrossSpecialLine(line, 0, mo);
    EXPECT_EQ(mo->x != 64 * U, c.moved);
    if (c.moved) {
      line_t *out = line_at(640, 0, 640, 256);
      EXPECT_EQ(P_PointOnLineSide(mo->x, mo->y, out), c.side);
      EXPECT_LE(abs(mo->x - 640 * U), 16);   // on the line, a few raw units off
      // A quarter of the way along the entry line comes out a quarter
      // along the exit line, counted from the same end when reversed.
      EXPECT_NEAR(mo->y, c.side ? 64 * U : 192 * U, 16);
    }
    SetUp();   // the next case starts afresh
  }
}

// Exits: a dead player walking over, using or shooting an exit does not
// end the level unless the zombie switch is set; using the exit switch
// while dead plays "noway" and reports the line as not used.
TEST_F(SpecTest, ExitsAndDeadPlayers)
{
  struct Case {
    int special;
    How how;
    int health;
    bool zombie;
    bool exits;
    bool secret;
  } cases[] = {
    {52,  WALK,  100, false, true,  false},
    {52,  WALK,  0,   false, false, false},
    {52,  WALK,  0,   true,  true,  false},
    {124, WALK,  100, false, true,  true},
    {11,  USE,   100, false, true,  false},
    {11,  USE,   0,   false, false, false},
    {51,  USE,   100, false, true,  true},
    {197, SHOOT, 100, false, true,  false},
    {198, SHOOT, 0,   false, false, false},
    {198, SHOOT, 100, false, true,  true},
  };
  const boolean saved_brak = hasbraklevels;
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "special " << c.special << " health " << c.health
                                    << " zombie " << c.zombie);
    start_level(switch_room(c.special, "SW1EXIT"));
    line_t *line = line_at(256, 0, 256, 256);
    comp[comp_zombie] = c.zombie;
    p->health = c.health;
    gameaction = ga_nothing;
    secretexit = false;
    hasbraklevels = true;   // so that a secret exit counts as one
    if (c.how == WALK) {
      P_CrossSpecialLine(line, 0, mo);
      EXPECT_EQ(line->special, c.special);   // exit lines are never used up
    } else if (c.how == USE) {
      EXPECT_EQ(P_UseSpecialLine(mo, line, 0), c.exits);
    } else {
      P_ShootSpecialLine(mo, line);
    }
    EXPECT_EQ(gameaction == ga_completed, c.exits);
    if (c.exits) {
      EXPECT_EQ((bool)secretexit, c.secret);
    }
    if (c.how != WALK) {
      EXPECT_EQ(texture_name(sides[line->sidenum[0]].midtexture),
                   c.exits ? "SW2EXIT" : "SW1EXIT");
      EXPECT_EQ(line->special, c.exits ? 0 : c.special);
    }
    SetUp();   // the next case starts afresh
  }
  hasbraklevels = saved_brak;
}

// Movers from lines: room 0 (x 0..256, floor 0) and room 1 (x 256..512,
// floor 24, tag 3); room 0's west wall carries the special, tagged 3 unless
// the case says otherwise, with a switch texture on its front.
vornfix::Level mover_rooms(int special, int tag = 3)
{
  vornfix::Level lv = vornfix::step_rooms(24);
  lv.sectors[1].tag = 3;
  for (int n : lv.lines_on({0, 0}, {0, 256})) {
    lv.lines[n].special = special;
    lv.lines[n].tag = tag;
    lv.sides[lv.lines[n].front].mid = "SW1BRCOM";
  }
  return lv;
}

// Which trigger of which line starts a mover in the tagged sector, and when
// the line is used up (special 0) or its switch flipped.
TEST_F(SpecTest, LinesStartMovers)
{
  struct Case {
    const char *what;
    int special;
    How how;
    Crosser who;
    int tag;
    int demo;
    bool zerotags;
    bool moves;          // a floor or ceiling mover in room 1
    int special_after;
    bool flipped;
  } cases[] = {
    {"W1 door",                      2,      WALK,  PLAYER,  3, 203, false, true,  0,      false},
    {"WR door",                      86,     WALK,  PLAYER,  3, 203, false, true,  86,     false},
    {"W1 door, rocket",              2,      WALK,  ROCKET,  3, 203, false, false, 2,      false},
    {"W1 door, monster",             2,      WALK,  MONSTER, 3, 203, false, false, 2,      false},
    {"W1 monster door, monster",     4,      WALK,  MONSTER, 3, 203, false, true,  0,      false},
    {"W1 door, tag 0",               2,      WALK,  PLAYER,  0, 203, false, false, 2,      false},
    {"W1 door, tag 0, zero tags",    2,      WALK,  PLAYER,  0, 203, true,  false, 0,      false},
    {"W1 floor",                     38,     WALK,  PLAYER,  3, 203, false, true,  0,      false},
    {"W1 ceiling, no sector",        40,     WALK,  PLAYER,  9, 203, false, false, 40,     false},
    {"W1 ceiling, old demo",         40,     WALK,  PLAYER,  9, 109, false, false, 0,      false},
    {"W1 extended, old demo",        142,    WALK,  PLAYER,  3, 109, false, false, 142,    false},
    {"W1 extended",                  142,    WALK,  PLAYER,  3, 203, false, true,  0,      false},
    {"walk generalized floor 8000",  0x8000, WALK,  PLAYER,  3, 203, false, true,  0,      false},
    {"8000 in an old demo",          0x8000, WALK,  PLAYER,  3, 109, false, false, 0x8000, false},
    {"walk generalized crusher",     0x2F80, WALK,  PLAYER,  3, 203, false, false, 0x2F80, false},
    {"S1 floor",                     23,     USE,   PLAYER,  3, 203, false, true,  0,      true},
    {"S1 floor from the back",       23,     USE,   PLAYER,  3, 203, false, false, 23,     false},
    {"SR floor",                     60,     USE,   PLAYER,  3, 203, false, true,  60,     true},
    {"S1 floor, no sector",          23,     USE,   PLAYER,  9, 203, false, false, 23,     false},
    {"S1 floor, monster",            23,     USE,   MONSTER, 3, 203, false, false, 23,     false},
    {"S1 extended, old demo",        158,    USE,   PLAYER,  3, 109, false, false, 158,    false},
    {"switch generalized crusher",   0x2F82, USE,   PLAYER,  3, 203, false, true,  0,      true},
    {"used walk generalized line",   0x6040, USE,   PLAYER,  3, 203, false, false, 0x6040, false},
    {"G1 floor",                     24,     SHOOT, PLAYER,  3, 203, false, true,  0,      true},
    {"G1 floor, monster",            24,     SHOOT, MONSTER, 3, 203, false, false, 24,     false},
    {"GR door, monster",             46,     SHOOT, MONSTER, 3, 203, false, true,  46,     true},
    {"G1 floor, no sector, old demo",24,     SHOOT, PLAYER,  9, 109, false, false, 0,      true},
    {"gun generalized floor",        0x6044, SHOOT, PLAYER,  3, 203, false, true,  0,      true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    start_level(mover_rooms(c.special, c.tag));
    demo_version = c.demo;
    comp[comp_zerotags] = c.zerotags;
    line_t *line = line_at(0, 0, 0, 256);
    mobj_t *thing = mo;
    if (c.who == MONSTER)
      thing = P_SpawnMobj(64 * U, 64 * U, ONFLOORZ, MT_POSSESSED);
    else if (c.who == ROCKET)
      thing = P_SpawnMobj(64 * U, 64 * U, 32 * U, MT_ROCKET);
    int side = strstr(c.what, "from the back") ? 1 : 0;
    if (c.how == WALK)
      P_CrossSpecialLine(line, side, thing);
    else if (c.how == USE)
      P_UseSpecialLine(thing, line, side);
    else
      P_ShootSpecialLine(thing, line);
    EXPECT_EQ(sectors[1].floordata != nullptr || sectors[1].ceilingdata != nullptr, c.moves);
    EXPECT_EQ((uint16_t)line->special, c.special_after);
    EXPECT_EQ(texture_name(sides[line->sidenum[0]].midtexture), c.flipped ? "SW2BRCOM" : "SW1BRCOM");
    SetUp();   // the next case starts afresh
  }
}

// Manual doors open the sector behind the line, from the front only; a
// monster may open the plain door but not a secret one.
TEST_F(SpecTest, ManualDoorsFromTheFront)
{
  struct Case {
    const char *what;
    int special;
    Crosser who;
    int side;
    bool secret;
    bool used, opens;
    int special_after;
  } cases[] = {
    {"player",             1,  PLAYER,  0, false, true,  true,  1},
    {"from the back",      1,  PLAYER,  1, false, false, false, 1},
    {"monster",            1,  MONSTER, 0, false, true,  true,  1},
    {"monster, secret",    1,  MONSTER, 0, true,  false, false, 1},
    {"open and stay",      31, PLAYER,  0, false, true,  true,  0},
    {"monster, blue key",  26, MONSTER, 0, false, false, false, 26},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    vornfix::Level lv = vornfix::door_rooms();
    for (int n : lv.lines_on({256, 0}, {256, 256})) {
      lv.lines[n].special = c.special;
      if (c.secret)
        lv.lines[n].flags |= ML_SECRET;
    }
    start_level(lv);
    line_t *face = line_at(256, 0, 256, 256);
    mobj_t *thing = c.who == MONSTER ? P_SpawnMobj(200 * U, 64 * U, ONFLOORZ, MT_POSSESSED) : mo;
    EXPECT_EQ((bool)P_UseSpecialLine(thing, face, c.side), c.used);
    EXPECT_EQ(sectors[1].ceilingdata != nullptr, c.opens);
    EXPECT_EQ(face->special, c.special_after);
    SetUp();   // the next case starts afresh
  }
}

// ---------------------------------------------------------------------------
// Switches and buttons

// A repeatable switch works from the front only, flips its texture, keeps
// one button slot when pressed again within its second, and flips back
// after 35 tics.
TEST_F(SpecTest, RepeatableSwitchFlipsAndReturns)
{
  start_level(switch_room(138));
  line_t *line = line_at(256, 0, 256, 256);
  int16_t &mid = sides[line->sidenum[0]].midtexture;

  EXPECT_FALSE(P_UseSpecialLine(mo, line, 1));
  EXPECT_EQ(texture_name(mid), "SW1BRCOM");

  EXPECT_TRUE(P_UseSpecialLine(mo, line, 0));
  EXPECT_EQ(texture_name(mid), "SW2BRCOM");
  EXPECT_EQ(buttonlist[0].btimer, BUTTONTIME);
  EXPECT_EQ(buttonlist[0].where, middle);

  for (int i = 0; i < 10; i++)
    P_UpdateSpecials();
  P_ChangeSwitchTexture(line, 1);   // pressed again: flips, but no new slot
  EXPECT_EQ(buttonlist[0].btimer, BUTTONTIME - 10);
  EXPECT_EQ(buttonlist[1].btimer, 0);
  P_ChangeSwitchTexture(line, 1);   // and back, as a second press does

  for (int i = 10; i < BUTTONTIME - 1; i++)
    P_UpdateSpecials();
  EXPECT_EQ(texture_name(mid), "SW2BRCOM");
  P_UpdateSpecials();
  EXPECT_EQ(texture_name(mid), "SW1BRCOM");
  EXPECT_EQ(buttonlist[0].btimer, 0);
  EXPECT_EQ(line->special, 138);

  // Monsters may not use it.
  mobj_t *monster = P_SpawnMobj(200 * U, 64 * U, ONFLOORZ, MT_POSSESSED);
  EXPECT_FALSE(P_UseSpecialLine(monster, line, 0));
  EXPECT_EQ(texture_name(mid), "SW1BRCOM");
}

// Through the use key: the player facing the switch presses it.
TEST_F(SpecTest, UseKeyPressesTheSwitchAhead)
{
  start_level(switch_room(138));
  line_t *line = line_at(256, 0, 256, 256);
  P_UseLines(p);
  EXPECT_EQ(texture_name(sides[line->sidenum[0]].midtexture), "SW2BRCOM");
}

// One press uses the first special line within reach and stops there; a
// line with flag 512 lets it go on to the next one, except in demos older
// than version 200. The start at (200, 128) faces a switch on a line at
// x 228 and, behind it, the east wall's switch; a used switch flips.
TEST_F(SpecTest, UseGoesOnOnlyPastLinesThatLetIt)
{
  struct Case {
    const char *name;
    int version;
    bool passuse;
    const char *wall;
  } cases[] = {
    {"the first line stops the press", 203, false, "SW1BRCOM"},
    {"flag 512 lets it on to the wall", 203, true, "SW2BRCOM"},
    {"also from version 200 on", 200, true, "SW2BRCOM"},
    {"older demos stop at the first line all the same", 109, true, "SW1BRCOM"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    vornfix::MapBuilder b;
    int r0 = b.rect(0, 0, 256, 256);
    b.inner_line({228, 256}, {228, 0}, r0);
    b.thing(200, 128, 1, 0);
    vornfix::Level lv = b.build();
    for (int n : lv.lines_on({228, 0}, {228, 256})) {
      lv.lines[n].special = 138;
      if (c.passuse)
        lv.lines[n].flags |= ML_PASSUSE;
      lv.sides[lv.lines[n].front].mid = "SW1GRAY";
    }
    for (int n : lv.lines_on({256, 0}, {256, 256})) {
      lv.lines[n].special = 138;
      lv.sides[lv.lines[n].front].mid = "SW1BRCOM";
    }
    start_level(lv);
    demo_version = c.version;
    line_t *inner = line_at(228, 0, 228, 256);
    ASSERT_EQ(P_PointOnLineSide(mo->x, mo->y, inner), 0);   // used from its front
    line_t *wall = line_at(256, 0, 256, 256);
    P_UseLines(p);
    EXPECT_EQ(texture_name(sides[inner->sidenum[0]].midtexture), "SW2GRAY");
    EXPECT_EQ(texture_name(sides[wall->sidenum[0]].midtexture), c.wall);
  }
}

// Which texture of a side flips: the upper first, then the middle, then
// the lower; a texture in no pair flips nothing, and the line still acts.
TEST_F(SpecTest, SwitchTextureChoice)
{
  struct Case {
    const char *top, *mid, *bottom;
    const char *top_after, *mid_after, *bottom_after;
    int where;   // of the button, -1 none
  } cases[] = {
    {"SW1BRCOM", "-",        "SW1BRCOM", "SW2BRCOM", "-",        "SW1BRCOM", top},
    {"WALL",     "SW2GRAY",  "-",        "WALL",     "SW1GRAY",  "-",        middle},
    {"WALL",     "-",        "SW1PIPE",  "WALL",     "-",        "SW2PIPE",  bottom},
    {"WALL",     "WALL",     "WALL",     "WALL",     "WALL",     "WALL",     -1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.top << " " << c.mid << " " << c.bottom);
    vornfix::Level lv = switch_room(0);
    for (int n : lv.lines_on({256, 0}, {256, 256})) {
      lv.sides[lv.lines[n].front].top = c.top;
      lv.sides[lv.lines[n].front].mid = c.mid;
      lv.sides[lv.lines[n].front].bottom = c.bottom;
    }
    start_level(lv);
    line_t *line = line_at(256, 0, 256, 256);
    const side_t &side = sides[line->sidenum[0]];
    P_ChangeSwitchTexture(line, 1);
    EXPECT_EQ(side.toptexture ? texture_name(side.toptexture) : "-", c.top_after);
    EXPECT_EQ(side.midtexture ? texture_name(side.midtexture) : "-", c.mid_after);
    EXPECT_EQ(side.bottomtexture ? texture_name(side.bottomtexture) : "-", c.bottom_after);
    if (c.where < 0) {
      EXPECT_EQ(buttonlist[0].btimer, 0);
    } else {
      EXPECT_EQ(buttonlist[0].btimer, BUTTONTIME);
      EXPECT_EQ((int)buttonlist[0].where, c.where);
    }
    SetUp();   // the next case starts afresh
  }
}

// The game mode decides which pairs exist: SW1BLUE is a switch of the
// registered and commercial games only.
TEST_F(SpecTest, SwitchPairsByGameMode)
{
  struct Case {
    GameMode_t mode;
    bool flips;
  } cases[] = {{shareware, false}, {registered, true}, {commercial, true}};
  start_level(switch_room(0, "SW1BLUE"));
  line_t *line = line_at(256, 0, 256, 256);
  int16_t &mid = sides[line->sidenum[0]].midtexture;
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode);
    gamemode = c.mode;
    P_InitSwitchList();
    mid = (int16_t)R_TextureNumForName("SW1BLUE");
    P_ChangeSwitchTexture(line, 0);
    EXPECT_EQ(texture_name(mid), c.flips ? "SW2BLUE" : "SW1BLUE");
  }
  gamemode = commercial;
}

// A stand-in copy of a line (as the patch-driven line action makes) gets
// its button on the level line whose front side it shares, so that the
// texture returns after the copy is gone.
TEST_F(SpecTest, ButtonOfAStandInLine)
{
  start_level(switch_room(0));
  line_t *line = line_at(256, 0, 256, 256);
  {
    line_t junk = *line;
    junk.special = 138;
    EXPECT_TRUE(P_UseSpecialLine(mo, &junk, 0));
  }
  EXPECT_EQ(buttonlist[0].line, line);
  for (int i = 0; i < BUTTONTIME; i++)
    P_UpdateSpecials();
  EXPECT_EQ(texture_name(sides[line->sidenum[0]].midtexture), "SW1BRCOM");
}

// Seventeen repeatable switches pressed within one second run out of the
// sixteen button slots.
TEST_F(SpecTest, SeventeenButtonsAreFatal)
{
  start_level(vornfix::grid_level(3));
  ASSERT_GT(numlines, MAXBUTTONS);
  for (int i = 0; i < MAXBUTTONS; i++)
    P_StartButton(&lines[i], top, 1, BUTTONTIME);
  EXPECT_EXIT(P_StartButton(&lines[MAXBUTTONS], top, 1, BUTTONTIME),
              testing::ExitedWithCode(255), "P_StartButton: no button slots left!");
}

// ---------------------------------------------------------------------------
// Tags

// Lines without a tag act only for the types that need none, or with the
// zero-tag switch.
TEST_F(SpecTest, ZeroTags)
{
  struct Case {
    int special, tag;
    bool zerotags;
    int ok;
  } cases[] = {
    {2, 0, false, 0}, {2, 0, true, 1}, {2, 3, false, 1}, {1, 0, false, 1}, {39, 0, false, 1},
    {11, 0, false, 1}, {62, 0, false, 0}, {207, 0, false, 1}, {210, 0, false, 1},
  };
  start_level(vornfix::single_room());
  for (const Case &c : cases) {
    line_t l = lines[0];
    l.special = (int16_t)c.special;
    l.tag = (int16_t)c.tag;
    comp[comp_zerotags] = c.zerotags;
    EXPECT_EQ(P_CheckTag(&l), c.ok) << "special " << c.special << " tag " << c.tag;
  }
}

// The tag walk finds every sector (and line) with the tag, lower numbers
// first, also when other tags share its bucket or the tag is negative.
TEST_F(SpecTest, TagChainsFindEveryTaggedOne)
{
  vornfix::MapBuilder b;
  const int tags[] = {4, 1, 4, -2, 7};   // 5 sectors: 4, 1 and -2 (as unsigned) share buckets
  for (int i = 0; i < 5; i++) {
    vornfix::SectorDef s;
    s.tag = tags[i];
    b.rect(256 * i, 0, 256 * i + 256, 256, s);
  }
  b.thing(128, 128, 1);
  vornfix::Level lv = b.build();
  for (size_t n = 0; n < lv.lines.size(); n++)
    lv.lines[n].tag = n % 3 == 0 ? -2 : 9;
  start_level(lv);

  struct Case {
    int tag;
    std::vector<int> found;
  } cases[] = {{4, {0, 2}}, {1, {1}}, {-2, {3}}, {7, {4}}, {6, {}}};
  for (const Case &c : cases) {
    line_t l = lines[0];
    l.tag = (int16_t)c.tag;
    std::vector<int> found;
    for (int s = -1; (s = P_FindSectorFromLineTag(&l, s)) >= 0;)
      found.push_back(s);
    EXPECT_EQ(found, c.found) << "tag " << c.tag;
  }

  line_t l = lines[0];
  l.tag = -2;
  std::vector<int> found, expected;
  for (int i = 0; i < numlines; i++)
    if (lines[i].tag == -2)
      expected.push_back(i);
  for (int s = -1; (s = P_FindLineFromLineTag(&l, s)) >= 0;)
    found.push_back(s);
  EXPECT_EQ(found, expected);
  EXPECT_FALSE(found.empty());
}

// ---------------------------------------------------------------------------
// Neighbour searches

// Three rooms in a row: floors 0, 24, 48 and ceilings 128, 160, 100; the
// middle one (sector 1) has both others as neighbours.
TEST_F(SpecTest, NeighbourSearches)
{
  vornfix::MapBuilder b;
  vornfix::SectorDef s0, s1, s2;
  s0.floor = 0;  s0.ceiling = 128; s0.light = 100;
  s1.floor = 24; s1.ceiling = 160; s1.light = 200;
  s2.floor = 48; s2.ceiling = 100; s2.light = 150;
  b.rect(0, 0, 256, 256, s0);
  b.rect(256, 0, 512, 256, s1);
  b.rect(512, 0, 768, 256, s2);
  b.thing(128, 128, 1);
  start_level(b.build());
  sector_t *mid = &sectors[1], *left = &sectors[0];

  struct Case {
    const char *what;
    fixed_t got, want;
  } cases[] = {
    {"lowest floor",             P_FindLowestFloorSurrounding(mid),        0},
    {"highest floor",            P_FindHighestFloorSurrounding(mid),       48 * U},
    {"highest floor, one side",  P_FindHighestFloorSurrounding(left),      24 * U},
    {"next higher floor",        P_FindNextHighestFloor(mid, 24 * U),      48 * U},
    {"next higher from below",   P_FindNextHighestFloor(mid, -10 * U),     0},
    {"no higher floor",          P_FindNextHighestFloor(mid, 48 * U),      48 * U},
    {"next lower floor",         P_FindNextLowestFloor(mid, 24 * U),       0},
    {"no lower floor",           P_FindNextLowestFloor(mid, 0),            0},
    {"lowest ceiling",           P_FindLowestCeilingSurrounding(mid),      100 * U},
    {"highest ceiling",          P_FindHighestCeilingSurrounding(mid),     128 * U},
    {"next lower ceiling",       P_FindNextLowestCeiling(mid, 160 * U),    128 * U},
    {"next higher ceiling",      P_FindNextHighestCeiling(mid, 100 * U),   128 * U},
    {"no higher ceiling",        P_FindNextHighestCeiling(mid, 128 * U),   128 * U},
    {"darkest neighbour",        P_FindMinSurroundingLight(mid, 255),      100},
    {"darker than neighbours",   P_FindMinSurroundingLight(mid, 50),       50},
  };
  for (const Case &c : cases)
    EXPECT_EQ(c.got, c.want) << c.what;

  EXPECT_EQ(P_FindModelFloorSector(48 * U, 1), &sectors[2]);
  EXPECT_EQ(P_FindModelFloorSector(0, 1), &sectors[0]);
  EXPECT_EQ(P_FindModelFloorSector(7 * U, 1), nullptr);
  EXPECT_EQ(P_FindModelCeilingSector(100 * U, 1), &sectors[2]);
  // The shortest lower (upper) texture around: the rooms' two-sided lines
  // carry their wall texture.
  fixed_t shortest = textureheight[R_TextureNumForName("WALL")];
  EXPECT_EQ(P_FindShortestTextureAround(1), shortest);
  EXPECT_EQ(P_FindShortestUpperAround(1), shortest);
}

// A sector without neighbours, and a line whose both sides face the same
// sector: no neighbour, except under the old model rules.
TEST_F(SpecTest, LonelySectorsAndSelfFacingLines)
{
  vornfix::MapBuilder b;
  int r = b.rect(0, 0, 256, 256);
  b.inner_line({128, 0}, {128, 256}, r);
  b.thing(64, 128, 1);
  start_level(b.build());
  line_t *inner = line_at(128, 0, 128, 256);
  struct Case {
    bool model;
    fixed_t highest_floor, lowest_ceiling, highest_ceiling;
    bool self;
  } cases[] = {
    {false, -32000 * U, 32000 * U, -32000 * U, false},
    {true,  0,          128 * U,   128 * U,    true},   // the sector is its own neighbour
  };
  for (const Case &c : cases) {
    comp[comp_model] = c.model;
    EXPECT_EQ(getNextSector(inner, &sectors[0]) == &sectors[0], c.self);
    EXPECT_EQ(P_FindHighestFloorSurrounding(&sectors[0]), c.highest_floor);
    EXPECT_EQ(P_FindLowestCeilingSurrounding(&sectors[0]), c.lowest_ceiling);
    EXPECT_EQ(P_FindHighestCeilingSurrounding(&sectors[0]), c.highest_ceiling);
  }
  comp[comp_model] = 0;
}

// ---------------------------------------------------------------------------
// Sector specials

// Damage by sector type, radiation suit and tic: only on every 32nd tic,
// only on the floor; the slime that burns through the suit draws a random
// number every tic the suit is worn.
TEST_F(SpecTest, SectorDamage)
{
  struct Case {
    int special;
    bool suit;
    int leveltime;
    bool nuke_off;
    int damage;
    bool draws;
  } cases[] = {
    {5,    false, 0,  false, 10, false},
    {5,    false, 1,  false, 0,  false},
    {5,    true,  0,  false, 0,  false},
    {5,    false, 0,  true,  0,  false},
    {7,    false, 32, false, 5,  false},
    {16,   false, 0,  false, 20, false},
    {16,   true,  3,  false, 0,  true},
    {4,    false, 0,  false, 20, false},   // made a 20-point sector at level start
    {0x20, false, 0,  false, 5,  false},
    {0x40, false, 0,  false, 10, false},
    {0x40, true,  0,  false, 0,  false},
    {0x60, false, 0,  false, 20, false},
    {0x60, true,  5,  false, 0,  true},
    {0x60, false, 0,  true,  0,  false},
    {11,   false, 0,  false, 20, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "special " << c.special << " suit " << c.suit
                                    << " tic " << c.leveltime);
    vornfix::SectorDef s;
    s.special = c.special;
    start_level(vornfix::single_room(256, 256, s));
    disable_nuke = c.nuke_off;
    p->powers[pw_ironfeet] = c.suit ? 100 : 0;
    leveltime = c.leveltime;
    int drawn = rng.rndindex;
    P_PlayerInSpecialSector(p);
    EXPECT_EQ(100 - p->health, c.damage);
    if (!c.damage) {   // damage draws numbers of its own
      EXPECT_EQ(rng.rndindex != drawn, c.draws);
    }

    // In the air nothing happens.
    p->health = mo->health = 100;
    mo->z += U;
    leveltime = 0;
    P_PlayerInSpecialSector(p);
    EXPECT_EQ(p->health, 100);
    SetUp();   // the next case starts afresh
  }
}

// The end-of-level sector: god mode is lost with the god switch, and the
// level ends once health is 10 or less.
TEST_F(SpecTest, EndLevelSector)
{
  vornfix::SectorDef s;
  s.special = 11;
  start_level(vornfix::single_room(256, 256, s));
  comp[comp_god] = 1;
  p->cheats |= CF_GODMODE;
  leveltime = 1;
  P_PlayerInSpecialSector(p);
  EXPECT_FALSE(p->cheats & CF_GODMODE);
  EXPECT_EQ(gameaction, ga_nothing);
  p->health = 10;
  P_PlayerInSpecialSector(p);
  EXPECT_EQ(gameaction, ga_completed);
}

// Secrets are counted at level start and found once; a generalized secret
// with damage keeps its damage.
TEST_F(SpecTest, Secrets)
{
  struct Case {
    int special;
    int total;
    int after;
  } cases[] = {{9, 1, 0}, {0x80, 1, 0}, {0xA0, 1, 0x20}, {0x89, 1, 0}, {5, 0, 5}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "special " << c.special);
    vornfix::SectorDef s;
    s.special = c.special;
    start_level(vornfix::single_room(256, 256, s));
    p->powers[pw_ironfeet] = 1000;
    EXPECT_EQ(totalsecret, c.total);
    EXPECT_TRUE(P_IsSecret(&sectors[0]) == (c.total > 0));
    P_PlayerInSpecialSector(p);
    P_PlayerInSpecialSector(p);
    EXPECT_EQ(p->secretcount, c.total);
    EXPECT_EQ(sectors[0].special, c.after);
    EXPECT_FALSE(P_IsSecret(&sectors[0]));
    EXPECT_EQ(P_WasSecret(&sectors[0]), c.total > 0);
    SetUp();   // the next case starts afresh
  }
}

// ---------------------------------------------------------------------------
// Level timer and frag limit

TEST_F(SpecTest, LevelTimerAndFragLimit)
{
  struct Case {
    std::vector<std::string> args;
    int deathmatch;
    int ends_after;   // tics, 0 never (within 3000)
  } cases[] = {
    {{"-timer", "1"}, 1, 2100},
    {{"-timer", "1"}, 0, 0},
    {{"-timer"},      1, 0},
    {{"-timer", "0"}, 1, 0},
    {{"-timer", "-3"}, 1, 0},
    {{"-avg"},        1, 42000},
  };
  start_level(vornfix::single_room());
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.args[0] << " deathmatch " << c.deathmatch);
    levelload::set_args(c.args);
    deathmatch = c.deathmatch;
    P_SpawnSpecials();
    gameaction = ga_nothing;
    int limit = c.ends_after ? c.ends_after : 3000;
    int ended = 0;
    for (int t = 1; t <= limit && !ended; t++) {
      P_UpdateSpecials();
      if (gameaction == ga_completed)
        ended = t;
    }
    EXPECT_EQ(ended, c.ends_after);
  }
  levelload::set_args({"-timer", "99999999"});
  deathmatch = 1;
  P_SpawnSpecials();
  EXPECT_TRUE(levelTimer);
  EXPECT_EQ(levelTimeCount, INT_MAX);

  // Frags: kills of others count, suicides count against.
  struct Frags {
    int frags0[2];   // player 1's frags of players 1 and 2
    bool ends;
  } frags[] = {{{0, 2}, true}, {{1, 2}, false}, {{0, 1}, false}};
  playeringame[1] = true;
  for (const Frags &f : frags) {
    levelload::set_args({"-frags", "2"});
    deathmatch = 1;
    P_SpawnSpecials();
    players[0].frags[0] = f.frags0[0];
    players[0].frags[1] = f.frags0[1];
    gameaction = ga_nothing;
    P_UpdateSpecials();
    EXPECT_EQ(gameaction == ga_completed, f.ends) << f.frags0[0] << " " << f.frags0[1];
  }
  playeringame[1] = false;
  levelload::set_args({});
}

// ---------------------------------------------------------------------------
// Animations and the start-up lumps

vornfix::Wad nukage_wad(const vornfix::Level &lv)
{
  vornfix::Wad wad = vornfix::map_pwad("MAP01", lv);
  vornfix::add_flats(wad, {{"NUKAGE1", vornfix::make_flat(1)},
                           {"NUKAGE2", vornfix::make_flat(2)},
                           {"NUKAGE3", vornfix::make_flat(3)}});
  return wad;
}

// One ANIMATED record.
vornfix::Bytes anim_record(int type, const std::string &end, const std::string &start, int speed)
{
  vornfix::Bytes b(23, 0);
  b[0] = (uint8_t)type;
  memcpy(&b[1], end.data(), std::min<size_t>(end.size(), 8));
  memcpy(&b[10], start.data(), std::min<size_t>(start.size(), 8));
  for (int i = 0; i < 4; i++)
    b[19 + i] = (uint8_t)((uint32_t)speed >> (8 * i));
  return b;
}

// The built-in animations cycle a flat's frames every 8 tics; animations
// of flats the game lacks are left out.
TEST_F(SpecTest, AnimatedFlatsCycle)
{
  start_wad(nukage_wad(vornfix::single_room()));
  int n1 = R_FlatNumForName("NUKAGE1");
  int n3 = R_FlatNumForName("NUKAGE3");
  ASSERT_EQ(n3 - n1, 2);
  // At the start the frames show a turn of the cycle; every 8 tics each
  // frame shows what its successor showed.
  P_UpdateSpecials();
  int base[3];
  for (int i = 0; i < 3; i++) {
    base[i] = flattranslation[n1 + i] - n1;
    EXPECT_EQ(base[i], (base[0] + i) % 3);
  }
  const int tics[] = {7, 8, 15, 16, 24, 800};
  for (int t : tics) {
    leveltime = t;
    P_UpdateSpecials();
    for (int i = 0; i < 3; i++)
      EXPECT_EQ(flattranslation[n1 + i] - n1, base[(i + t / 8) % 3]) << "tic " << t << " frame " << i;
  }
  int lava = R_FlatNumForName("LAVA");
  EXPECT_EQ(flattranslation[lava], lava);
}

// ANIMATED from a PWAD: short lumps end the list with a warning, a speed
// below one tic is left out, unknown start names are skipped.
TEST_F(SpecTest, AnimatedLumpFromPwad)
{
  struct Case {
    const char *what;
    vornfix::Bytes lump;
    bool animates;
  } cases[] = {
    {"one record and the end", {}, true},
    {"no end byte", {}, true},
    {"cut inside a record", {}, false},
    {"empty", {}, false},
    {"speed 0", {}, false},
    {"unknown start", {}, false},
  };
  vornfix::Bytes rec = anim_record(0, "NUKAGE3", "NUKAGE1", 8);
  cases[0].lump = rec;
  cases[0].lump.push_back(0xFF);
  cases[1].lump = rec;
  cases[2].lump.assign(rec.begin(), rec.begin() + 10);
  cases[4].lump = anim_record(0, "NUKAGE3", "NUKAGE1", 0);
  cases[4].lump.push_back(0xFF);
  cases[5].lump = anim_record(0, "NUKAGE3", "NOSUCH", 8);
  cases[5].lump.push_back(0xFF);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    vornfix::Wad wad = nukage_wad(vornfix::single_room());
    wad.add("ANIMATED", c.lump);
    start_wad(wad);
    int n1 = R_FlatNumForName("NUKAGE1");
    leveltime = 8;
    P_UpdateSpecials();
    EXPECT_EQ(flattranslation[n1] != n1, c.animates);
    SetUp();   // the next case starts afresh
  }
}

TEST_F(SpecTest, BadAnimationCycleIsFatal)
{
  vornfix::Wad wad = nukage_wad(vornfix::single_room());
  vornfix::Bytes lump = anim_record(0, "NUKAGE1", "NUKAGE2", 8);
  lump.push_back(0xFF);
  wad.add("ANIMATED", lump);
  EXPECT_EXIT(start_wad(wad), testing::ExitedWithCode(255),
              "P_InitPicAnims: bad cycle from NUKAGE2 to NUKAGE1");
}

// One SWITCHES record.
vornfix::Bytes switch_record(const std::string &off, const std::string &on, int episode)
{
  vornfix::Bytes b(20, 0);
  memcpy(&b[0], off.data(), std::min<size_t>(off.size(), 8));
  memcpy(&b[9], on.data(), std::min<size_t>(on.size(), 8));
  b[18] = (uint8_t)episode;
  b[19] = (uint8_t)(episode >> 8);
  return b;
}

// SWITCHES from a PWAD: a lump without its end record keeps the pairs read
// before the cut; a record of a later episode is skipped.
TEST_F(SpecTest, SwitchesLumpFromPwad)
{
  struct Case {
    const char *what;
    std::vector<vornfix::Bytes> records;
    int cut;          // bytes taken off the end
    bool flips;
  } cases[] = {
    {"pair and end",       {switch_record("SW1GRAY", "SW2GRAY", 1), switch_record("", "", 0)}, 0, true},
    {"no end record",      {switch_record("SW1GRAY", "SW2GRAY", 1)}, 0, true},
    {"cut inside the end", {switch_record("SW1GRAY", "SW2GRAY", 1), switch_record("", "", 0)}, 5, true},
    {"cut inside the pair",{switch_record("SW1GRAY", "SW2GRAY", 1)}, 3, false},
    {"later episode",      {switch_record("SW1GRAY", "SW2GRAY", 4), switch_record("", "", 0)}, 0, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    vornfix::Wad wad = vornfix::map_pwad("MAP01", switch_room(0, "SW1GRAY"));
    vornfix::Bytes lump;
    for (const vornfix::Bytes &r : c.records)
      lump.insert(lump.end(), r.begin(), r.end());
    lump.resize(lump.size() - c.cut);
    wad.add("SWITCHES", lump);
    start_wad(wad);
    line_t *line = line_at(256, 0, 256, 256);
    P_ChangeSwitchTexture(line, 0);
    EXPECT_EQ(texture_name(sides[line->sidenum[0]].midtexture), c.flips ? "SW2GRAY" : "SW1GRAY");
    SetUp();   // the next case starts afresh
  }
}

TEST_F(SpecTest, SwitchOfUnknownTextureIsFatal)
{
  vornfix::Wad wad = vornfix::map_pwad("MAP01", vornfix::single_room());
  vornfix::Bytes lump = switch_record("SW1NONE", "SW2NONE", 1);
  vornfix::Bytes end = switch_record("", "", 0);
  lump.insert(lump.end(), end.begin(), end.end());
  wad.add("SWITCHES", lump);
  EXPECT_EXIT(start_wad(wad), testing::ExitedWithCode(255), "SW1NONE not found");
}

}  // namespace
