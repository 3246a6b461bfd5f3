// Doors over the fixture's two rooms with a door between: how far each
// door type opens, how long it waits, turning a door round, keys, objects
// in the way, the timed sector doors
#include <gtest/gtest.h>

#include <string.h>

#include <d_deh.h>
#include <d_player.h>
#include <vorndef.h>
#include <info.h>
#include "mover_level.h"
#include <p_mobj.h>

using namespace movers;

namespace {

struct DoorTest : MoverTest {
  // The door rooms with the door sector (1) tagged; `open` starts the door
  // at its open height (4 below the rooms' ceilings of 128).
  void load_doors(bool open = false, bool player = false, int tag = 5)
  {
    vornfix::Level lv = vornfix::door_rooms();
    lv.sectors[1].tag = tag;
    if (open)
      lv.sectors[1].ceiling = 124;
    load_movers(lv, player);
  }

  // The door face whose front side is in room 0.
  static line_t *face()
  {
    for (int i = 0; i < numlines; i++)
      if (lines[i].backsector == &sectors[1] && lines[i].frontsector == &sectors[0])
        return &lines[i];
    return nullptr;
  }

  static vldoor_t *door() { return static_cast<vldoor_t *>(sectors[1].ceilingdata); }
};

TEST_F(DoorTest, ManualDoorOpensWaitsAndCloses)
{
  load_doors(false, true);
  ASSERT_NE(face(), nullptr);
  EXPECT_EQ(EV_VerticalDoor(face(), players[0].mo), 1);
  run(62);
  EXPECT_EQ(ch(1), 124);  // 4 below the lowest neighbouring ceiling
  run(1);
  ASSERT_NE(door(), nullptr);
  EXPECT_EQ(door()->direction, 0);
  run(149);
  EXPECT_EQ(door()->direction, 0);  // still waiting
  run(1);
  EXPECT_EQ(door()->direction, -1);
  EXPECT_EQ(run_until_idle(&sectors[1], true), 63);
  EXPECT_EQ(ch(1), 0);
}

TEST_F(DoorTest, TaggedDoorTypes)
{
  struct Case {
    const char *name;
    vldoor_e type;
    bool open;      // starts open
    int tics;       // until the door is gone
    int ceiling;    // where it ends
  } cases[] = {
      {"open, wait, close", normal, false, 63 + 150 + 63, 0},
      {"open and stay", doorOpen, false, 63, 124},
      {"blazing open, wait, close", blazeRaise, false, 16 + 150 + 16, 0},
      {"blazing open and stay", blazeOpen, false, 16, 124},
      {"close and stay", doorClose, true, 63, 0},
      {"blazing close", blazeClose, true, 16, 0},
      {"close, wait 30 seconds, open", close30ThenOpen, true, 63 + 1050 + 63, 124},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    load_doors(c.open);
    EXPECT_EQ(EV_DoDoor(tagged(5), c.type), 1);
    EXPECT_EQ(EV_DoDoor(tagged(5), c.type), 0);  // the ceiling is busy
    EXPECT_EQ(run_until_idle(&sectors[1], true), c.tics);
    EXPECT_EQ(ch(1), c.ceiling);
  }
}

// Using a manual door that is already moving.
TEST_F(DoorTest, UsingAMovingDoorTurnsItRound)
{
  struct Case {
    const char *name;
    int direction;  // of the door when it is used
    bool player;
    int result, after;
  } cases[] = {
      {"closing door goes up again", -1, true, 1, 1},
      {"a monster reopens a closing door", -1, false, 1, 1},
      {"opening door closes at once", 1, true, 1, -1},
      {"open door closes at once", 0, true, 1, -1},
      {"a monster cannot close an opening door", 1, false, 0, 1},
      {"a monster cannot close an open door", 0, false, 0, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    load_doors(false, true);
    mobj_t *monster = P_SpawnMobj(128 * U, 64 * U, ONFLOORZ, MT_POSSESSED);
    EXPECT_EQ(EV_VerticalDoor(face(), players[0].mo), 1);
    run(10);
    door()->direction = c.direction;
    EXPECT_EQ(EV_VerticalDoor(face(), c.player ? players[0].mo : monster), c.result);
    EXPECT_EQ(door()->direction, c.after);
    EXPECT_EQ(count_thinkers(reinterpret_cast<think_t>(T_VerticalDoor)), 1);
  }
}

// The one-time manual doors and ceilings that are not doors are never
// replaced by a second door.
TEST_F(DoorTest, BusyCeilingStartsNoSecondDoor)
{
  load_doors(false, true);
  face()->special = 31;
  EXPECT_EQ(EV_VerticalDoor(face(), players[0].mo), 1);
  EXPECT_EQ(face()->special, 0);  // used up
  face()->special = 31;
  EXPECT_EQ(EV_VerticalDoor(face(), players[0].mo), 0);
  EXPECT_EQ(count_thinkers(reinterpret_cast<think_t>(T_VerticalDoor)), 1);

  fresh();
  load_doors(true, true);
  EXPECT_EQ(EV_DoCeiling(tagged(5), lowerToFloor), 1);
  face()->special = 1;
  EXPECT_EQ(EV_VerticalDoor(face(), players[0].mo), 0);
  EXPECT_EQ(count_thinkers(reinterpret_cast<think_t>(T_VerticalDoor)), 0);
}

TEST_F(DoorTest, KeysForManualAndSwitchDoors)
{
  struct Case {
    const char *name;
    int special;
    bool manual;     // used directly, else through the locked switch
    int card;        // the player's key, -1 none
    int result;
    const char *const *message;
  } cases[] = {
      {"blue door without a key", 26, true, -1, 0, &s_PD_BLUEK},
      {"blue door with the card", 26, true, it_bluecard, 1, nullptr},
      {"blue door with the skull", 32, true, it_blueskull, 1, nullptr},
      {"yellow door with the red card", 27, true, it_redcard, 0, &s_PD_YELLOWK},
      {"red door with the red skull", 33, true, it_redskull, 1, nullptr},
      {"red door without", 28, true, -1, 0, &s_PD_REDK},
      {"blue switch without", 99, false, -1, 0, &s_PD_BLUEO},
      {"red switch with the skull", 134, false, it_redskull, 1, nullptr},
      {"yellow switch without", 137, false, -1, 0, &s_PD_YELLOWO},
      {"yellow switch with the card", 136, false, it_yellowcard, 1, nullptr},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    load_doors(false, true);
    player_t *p = &players[0];
    if (c.card >= 0)
      p->cards[c.card] = true;
    p->message = nullptr;
    line_t *ln = face();
    ln->special = (int16_t)c.special;
    ln->tag = 5;
    int r = c.manual ? EV_VerticalDoor(ln, p->mo) : EV_DoLockedDoor(ln, blazeOpen, p->mo);
    EXPECT_EQ(r, c.result);
    if (c.message)
      EXPECT_EQ(p->message, *c.message);
    else
      EXPECT_EQ(p->message, nullptr);
    EXPECT_EQ(sectors[1].ceilingdata != nullptr, c.result == 1);

    // monsters never open locked doors
    if (c.result == 1) {
      fresh();
      load_doors(false, true);
      mobj_t *monster = P_SpawnMobj(128 * U, 64 * U, ONFLOORZ, MT_POSSESSED);
      ln = face();
      ln->special = (int16_t)c.special;
      ln->tag = 5;
      EXPECT_EQ(c.manual ? EV_VerticalDoor(ln, monster) : EV_DoLockedDoor(ln, blazeOpen, monster),
                0);
    }
  }
}

// A door started by a line that a thing's death made up (it lives on the
// stack) keeps no pointer to it; a level line it keeps.
TEST_F(DoorTest, DoorKeepsOnlyALevelLine)
{
  load_doors();
  {
    line_t junk;
    memset(&junk, 0, sizeof(junk));
    junk.tag = 5;
    EXPECT_EQ(EV_DoDoor(&junk, blazeOpen), 1);
  }
  EXPECT_EQ(door()->line, nullptr);
  fresh();
  load_doors();
  face()->tag = 5;
  EXPECT_EQ(EV_DoDoor(face(), doorOpen), 1);
  EXPECT_EQ(door()->line, face());
}

TEST_F(DoorTest, OneSidedLineIsNoDoor)
{
  load_doors(false, true);
  line_t *wall = nullptr;
  for (int i = 0; i < numlines && !wall; i++)
    if (lines[i].sidenum[1] == -1)
      wall = &lines[i];
  ASSERT_NE(wall, nullptr);
  wall->special = 1;
  EXPECT_EQ(EV_VerticalDoor(wall, players[0].mo), 0);
  mobj_t *monster = P_SpawnMobj(128 * U, 64 * U, ONFLOORZ, MT_POSSESSED);
  EXPECT_EQ(EV_VerticalDoor(wall, monster), 0);
}

// A monster standing in the doorway while the door closes.
TEST_F(DoorTest, ObjectInTheDoorway)
{
  struct Case {
    const char *name;
    vldoor_e type;
    bool reopens;
  } cases[] = {
      {"a raising door goes back up", normal, true},
      {"a blazing door goes back up", blazeRaise, true},
      {"a closing door keeps pressing", doorClose, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    load_doors(true);
    mobj_t *mo = P_SpawnMobj(264 * U, 128 * U, ONFLOORZ, MT_POSSESSED);
    int health = mo->health;
    EXPECT_EQ(EV_DoDoor(tagged(5), c.type), 1);
    door()->direction = -1;  // closing now
    run(40);
    EXPECT_GE(ch(1), 56);  // never through the monster
    EXPECT_EQ(mo->health, health);  // and no harm done
    ASSERT_NE(door(), nullptr);
    if (c.reopens) {
      // it went up, and the next close meets the monster again
      EXPECT_NE(door()->direction, -1);
    } else {
      EXPECT_EQ(door()->direction, -1);
      EXPECT_EQ(ch(1), 56);
    }
  }
}

// Sector types 10 and 14 start their doors when the level starts.
TEST_F(DoorTest, TimedSectorDoors)
{
  // closes after 30 seconds and is gone
  vornfix::Level lv = vornfix::door_rooms();
  lv.sectors[1].ceiling = 124;
  lv.sectors[1].special = 10;
  load_movers(lv);
  EXPECT_EQ(sectors[1].special, 0);
  ASSERT_NE(door(), nullptr);
  EXPECT_EQ(door()->line, nullptr);
  run(1049);
  EXPECT_EQ(ch(1), 124);
  EXPECT_EQ(run_until_idle(&sectors[1], true), 1 + 63);
  EXPECT_EQ(ch(1), 0);

  // opens after 5 minutes, then behaves as a normal door
  fresh();
  lv = vornfix::door_rooms();
  lv.sectors[1].special = 14;
  load_movers(lv);
  EXPECT_EQ(sectors[1].special, 0);
  ASSERT_NE(door(), nullptr);
  run(10499);
  EXPECT_EQ(ch(1), 0);
  run(1);
  EXPECT_EQ(door()->type, normal);
  EXPECT_EQ(door()->direction, 1);
  EXPECT_EQ(run_until_idle(&sectors[1], true), 63 + 150 + 63);
  EXPECT_EQ(ch(1), 0);
}

}  // namespace
