// Generalized line types over fixture levels: the special's bit fields
// decoded to the movers they start, stairs built along a row of rooms,
// and the keys a generalized locked door asks for.
#include <gtest/gtest.h>

#include <string.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include <d_deh.h>
#include <d_player.h>
#include <vornstat.h>
#include <g_game.h>
#include <info.h>
#include <p_mobj.h>
#include <p_spec.h>
#include <p_tick.h>
#include "play_level.h"
#include <r_data.h>
#include <r_defs.h>
#include <r_state.h>
#include "vornfix.h"

namespace {

// Heights and speeds are 16.16 fixed-point numbers, so 24 * U is 24 map units and U / 4 a quarter
// of a unit.
const fixed_t U = FRACUNIT;

// Room 0 holds the lines' front sides; rooms 1, 2 and 3 lie in a row east
// of it, tagged 1, 2 and 3, floors 0, ceilings 128; room 1's flat differs
// from the others' (a stair that matches flats stops before it).
vornfix::Level row_of_rooms(const char *room1_flat = "FLOOR")
{
  // Sectors are numbered in the order of the rect calls, so each room's index equals its tag. The
  // tests address sectors[1] to sectors[3] directly, and a rectangle inserted earlier would shift
  // all of them.
  vornfix::MapBuilder b;
  b.rect(0, 0, 256, 256);
  vornfix::SectorDef s;
  s.tag = 1;
  s.floorpic = room1_flat;
  b.rect(256, 0, 320, 256, s);
  s.floorpic = "FLOOR";
  s.tag = 2;
  b.rect(320, 0, 384, 256, s);
  s.tag = 3;
  b.rect(384, 0, 448, 256, s);
  // Thing type 1 is the player 1 start. It stands in room 0, which has no tag of its own, so the
  // player is not standing on the floors that move.
  b.thing(128, 128, 1);
  return b.build();
}

// A line that is not in the map: its special and tag are all the
// generalized routines read, with the map's room 0 as its front.
struct FakeLine {
  line_t line;
  FakeLine(int special, int tag, sector_t *front, sector_t *back = nullptr)
  {
    memset(&line, 0, sizeof line);
    // Specials from 0x8000 up turn negative here: 0xFFF8 is stored as -8. The low 16 bits survive,
    // so masking a field out of the number still gives the same bits.
    line.special = (int16_t)special;
    line.tag = (int16_t)tag;
    line.frontsector = front;
    line.backsector = back;
    line.sidenum[0] = 0;
    // sidenum[1] has to agree with backsector: -1 marks the line as one-sided, and a two-sided
    // line simply reuses side 0 for its back.
    line.sidenum[1] = back ? 0 : -1;
  }
};

// The empty derived fixture gives these tests a suite name of their own while load() and the level
// handling come from PlayLevelTest.
struct GenLinTest : PlayLevelTest {};

TEST_F(GenLinTest, FloorFieldsDecoded)
{
  // Bits 3-4 pick the speed (1, 2, 4 or 8 units), 0x40 means up, bits 7-9 pick the target and
  // 0x1000 crushes. So 0x6000 | 0x18 | 0x380 has speed row 3, no up bit and target 7: 32 down at 8
  // units, from floor 0 to -32. Target 6 is 24 units and target 4 the sector's own ceiling, 128.
  struct {
    const char *name;
    unsigned special;
    fixed_t speed;
    int direction;
    fixed_t dest;
    boolean crush;
  } cases[] = {
    {"up 24 at 1 unit", 0x6000 | 0x40 | 0x300, 1 * U, 1, 24 * U, 0},
    {"down 32 at 8 units", 0x6000 | 0x18 | 0x380, 8 * U, -1, -32 * U, 0},
    {"up to own ceiling at 4 units, crushing", 0x6000 | 0x10 | 0x40 | 0x200 | 0x1000, 4 * U, 1, 128 * U, 1},
    {"up 32 at 2 units, switch trigger", 0x6000 | 0x02 | 0x08 | 0x40 | 0x380, 2 * U, 1, 32 * U, 0},
    {"the top of the range: every field bit", 0xFFF8, 8 * U, 1, 32 * U, 1},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs a fresh level, because the mover of the case before would still occupy room
    // 1's floordata and the next call would skip the sector.
    load(row_of_rooms());
    FakeLine fl(c.special, 1, &sectors[0]);
    ASSERT_EQ(EV_DoGenFloor(&fl.line), 1);
    auto *floor = static_cast<floormove_t *>(sectors[1].floordata);
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(floor->thinker.function, (think_t)T_MoveFloor);
    EXPECT_EQ(floor->speed, c.speed);
    EXPECT_EQ(floor->direction, c.direction);
    EXPECT_EQ(floor->floordestheight, c.dest);
    EXPECT_EQ(floor->crush, c.crush);
    EXPECT_EQ(floor->sector, &sectors[1]);
    EXPECT_EQ(sectors[2].floordata, nullptr) << "only the tagged sector moves";
  }
}

TEST_F(GenLinTest, FloorChangeFromTheTriggerModel)
{
  // Change bits 10-11 with the trigger model: texture and type come from
  // the line's front sector.
  struct {
    const char *name;
    int change;
    floor_e type;
    int newspecial;
  } cases[] = {
    {"no change", 0, genFloor, 0},
    {"texture, type zeroed", 1, genFloorChg0, 0},
    {"texture only", 2, genFloorChg, 0},
    {"texture and type", 3, genFloorChgT, 9},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    // Room 1 gets a flat of its own so that a texture taken from room 0 can be told from one left
    // alone.
    load(row_of_rooms("LAVA"));
    // Type 9 in front against type 0 in the target means that a newspecial of 9 can only have come
    // from the line's front sector.
    sectors[0].special = 9;
    sectors[1].special = 0;
    // With 0x20 clear the model is the trigger line. Shifting by 10 turns change 1, 2 and 3 into
    // 0x400, 0x800 and 0xC00.
    FakeLine fl(0x6000 | 0x40 | 0x300 | (c.change << 10), 1, &sectors[0]);
    ASSERT_EQ(EV_DoGenFloor(&fl.line), 1);
    auto *floor = static_cast<floormove_t *>(sectors[1].floordata);
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(floor->type, c.type);
    EXPECT_EQ(floor->texture, c.change ? sectors[0].floorpic : sectors[1].floorpic);
    EXPECT_EQ(floor->newspecial, c.newspecial);
  }
}

TEST_F(GenLinTest, FloorTargetsAndTheNumericModel)
{
  // Room 1 (tag 1, floor 0) between room 0 (floor -16) and room 2
  // (floor 24, special 7, flat LAVA); the numeric model takes texture and
  // type from the neighbour whose floor is at the destination.
  struct {
    const char *name;
    unsigned special;
    fixed_t dest;
    floor_e type;
    bool lava;            // the texture to set is room 2's
    int newspecial;
  } cases[] = {
    {"up to the highest neighbour floor", 0x6000 | 0x40, 24 * U, genFloor, false, 0},
    {"down to the lowest neighbour floor", 0x6000 | 0x80, -16 * U, genFloor, false, 0},
    {"up to the next floor", 0x6000 | 0x40 | 0x100, 24 * U, genFloor, false, 0},
    {"down to the next floor", 0x6000 | 0x100, -16 * U, genFloor, false, 0},
    {"up 24, numeric model found: texture and type", 0x6000 | 0x20 | 0x40 | 0x300 | 0xC00, 24 * U,
     genFloorChgT, true, 7},
    {"up 24, numeric model found: type zeroed", 0x6000 | 0x20 | 0x40 | 0x300 | 0x400, 24 * U,
     genFloorChg0, true, 0},
    {"up 32, no neighbour there: nothing changes", 0x6000 | 0x20 | 0x40 | 0x380 | 0xC00, 32 * U,
     genFloor, false, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    load(row_of_rooms());
    // The heights go in after the load and before the call, since the destination and the model
    // sector are worked out when the mover starts.
    sectors[0].floorheight = -16 * U;
    sectors[2].floorheight = 24 * U;
    sectors[2].special = 7;
    sectors[2].floorpic = (int16_t)R_FlatNumForName("LAVA");
    // If both names gave the same flat, the texture check below would pass whichever sector had
    // been the model.
    ASSERT_NE(sectors[2].floorpic, sectors[1].floorpic);
    FakeLine fl(c.special, 1, &sectors[0]);
    ASSERT_EQ(EV_DoGenFloor(&fl.line), 1);
    auto *floor = static_cast<floormove_t *>(sectors[1].floordata);
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(floor->floordestheight, c.dest);
    EXPECT_EQ(floor->type, c.type);
    EXPECT_EQ(floor->texture, c.lava ? sectors[2].floorpic : sectors[1].floorpic);
    EXPECT_EQ(floor->newspecial, c.newspecial);
  }
}

TEST_F(GenLinTest, CeilingFieldsDecoded)
{
  // Bits 7-9 are the target again: 4 is the floor, 6 is 24 units and 7 is 32. From a ceiling at
  // 128, down 24 gives bottomheight 104 and up 32 gives topheight 160. In the first case the
  // bottom is 0 because the floor is at 0.
  struct {
    const char *name;
    unsigned special;
    fixed_t speed;
    int direction;
    fixed_t top, bottom;   // the end the ceiling moves to; the other stays 0
  } cases[] = {
    {"down to the floor at 1 unit", 0x4000 | 0x200, 1 * U, -1, 0, 0},
    {"down 24 at 2 units", 0x4000 | 0x08 | 0x300, 2 * U, -1, 0, 104 * U},
    {"up 32 at 8 units", 0x4000 | 0x18 | 0x40 | 0x380, 8 * U, 1, 160 * U, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    load(row_of_rooms());
    FakeLine fl(c.special, 2, &sectors[0]);
    ASSERT_EQ(EV_DoGenCeiling(&fl.line), 1);
    auto *ceiling = static_cast<ceiling_t *>(sectors[2].ceilingdata);
    ASSERT_NE(ceiling, nullptr);
    EXPECT_EQ(ceiling->thinker.function, (think_t)T_MoveCeiling);
    EXPECT_EQ(ceiling->type, genCeiling);
    EXPECT_EQ(ceiling->speed, c.speed);
    EXPECT_EQ(ceiling->direction, c.direction);
    EXPECT_EQ(ceiling->topheight, c.top);
    EXPECT_EQ(ceiling->bottomheight, c.bottom);
    EXPECT_EQ(ceiling->tag, 2);
  }
}

TEST_F(GenLinTest, DoorFieldsDecoded)
{
  // Bits 3-4 give 2 units for row 0, 8 for row 2 and 16 for row 3. Bits 5-6 give the kind:
  // open-wait-close, open, close-wait-open, close. Bits 8-9 give a wait of 35, 150, 300 or 1050
  // tics. So 0x3C00 | 0x40 | 0x200 is kind 2 with wait row 2: it closes, waits 300 and opens. The
  // 8 and 16 unit rows expect the blazing types.
  struct {
    const char *name;
    unsigned special;
    vldoor_e type;
    fixed_t speed;
    int topwait, direction;
  } cases[] = {
    {"open, wait, close at 2 units", 0x3C00, genRaise, 2 * U, 35, 1},
    {"open and stay at 8 units: blazing", 0x3C00 | 0x10 | 0x20, genBlazeOpen, 8 * U, 35, 1},
    {"close, wait 300, open", 0x3C00 | 0x40 | 0x200, genCdO, 2 * U, 300, -1},
    {"close and stay at 16 units, wait 1050", 0x3C00 | 0x18 | 0x60 | 0x300, genBlazeClose, 16 * U, 1050, -1},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    load(row_of_rooms());
    FakeLine fl(c.special, 3, &sectors[0]);
    ASSERT_EQ(EV_DoGenDoor(&fl.line), 1);
    auto *door = static_cast<vldoor_t *>(sectors[3].ceilingdata);
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->thinker.function, (think_t)T_VerticalDoor);
    EXPECT_EQ(door->type, c.type);
    EXPECT_EQ(door->speed, c.speed);
    // The wait is decoded even for doors that open or close and stay, so it is checked in those
    // cases too.
    EXPECT_EQ(door->topwait, c.topwait);
    EXPECT_EQ(door->direction, c.direction);
    // The door holds a pointer to the line on this test's stack, so anyone adding tics here must
    // keep fl alive while the door runs.
    EXPECT_EQ(door->line, &fl.line);
    EXPECT_EQ(door->lighttag, 0) << "only manual doors drive lights";
  }
}

TEST_F(GenLinTest, ManualLinesActOnTheSectorBehind)
{
  // Trigger 6 (manual once) ignores the tag and takes the back sector;
  // with no back sector nothing happens.
  struct {
    const char *name;
    int (*routine)(line_t *);
    unsigned special;
    bool floor;   // the mover is floordata, else ceilingdata
  } cases[] = {
    {"door", EV_DoGenDoor, 0x3C00 | 6, false},
    {"locked door", EV_DoGenLockedDoor, 0x3800 | 6, false},
    {"floor", EV_DoGenFloor, 0x6000 | 6 | 0x40 | 0x300, true},
    {"ceiling", EV_DoGenCeiling, 0x4000 | 6 | 0x300, false},
    {"lift", EV_DoGenLift, 0x3400 | 6, true},
    {"crusher", EV_DoGenCrusher, 0x2F80 | 6, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    load(row_of_rooms());
    // The line carries tag 1, which names a real room, so a routine that fell back to the tag
    // search would return 1 and fail the check.
    FakeLine one_sided(c.special, 1, &sectors[0]);
    EXPECT_EQ(c.routine(&one_sided.line), 0);
    for (int s = 0; s < numsectors; s++)
      EXPECT_TRUE(!sectors[s].floordata && !sectors[s].ceilingdata) << "sector " << s;

    // The level can be used again because the one-sided call started nothing. Now the tag names
    // room 1 and the back sector is room 2, which shows which of the two the routine follows.
    FakeLine two_sided(c.special, 1, &sectors[0], &sectors[2]);
    EXPECT_EQ(c.routine(&two_sided.line), 1);
    void *mover = c.floor ? sectors[2].floordata : sectors[2].ceilingdata;
    EXPECT_NE(mover, nullptr);
    EXPECT_EQ(sectors[1].floordata, nullptr) << "the tagged sector is not touched";
    EXPECT_EQ(sectors[1].ceilingdata, nullptr);
  }
}

TEST_F(GenLinTest, ManualDoorLightsFollowUnlessTheOldRule)
{
  struct {
    const char *name;
    int doorlight;
    int lighttag;
  } cases[] = {
    {"lights follow the door", 0, 7},
    {"old rule: doors leave lights", 1, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    load(row_of_rooms());
    int saved = comp[comp_doorlight];
    comp[comp_doorlight] = c.doorlight;
    // On a manual line the tag does not choose the door, which is the back sector, room 1. Tag 7
    // is passed on as the door's lighttag when comp_doorlight is 0, and lighttag stays 0 when it
    // is 1.
    FakeLine fl(0x3C00 | 7, 7, &sectors[0], &sectors[1]);
    ASSERT_EQ(EV_DoGenDoor(&fl.line), 1);
    EXPECT_EQ(static_cast<vldoor_t *>(sectors[1].ceilingdata)->lighttag, c.lighttag);
    comp[comp_doorlight] = saved;
  }
}

TEST_F(GenLinTest, BusySectorsAreSkipped)
{
  load(row_of_rooms());
  FakeLine fl(0x6000 | 0x40 | 0x300, 1, &sectors[0]);
  ASSERT_EQ(EV_DoGenFloor(&fl.line), 1);
  // Comparing the pointer afterwards shows that the refused call left the first mover in place
  // instead of putting another over it.
  void *first = sectors[1].floordata;
  EXPECT_EQ(EV_DoGenFloor(&fl.line), 0) << "the floor already moves";
  EXPECT_EQ(sectors[1].floordata, first);
  FakeLine lift(0x3400, 1, &sectors[0]);
  EXPECT_EQ(EV_DoGenLift(&lift.line), 0) << "a lift is a floor mover too";
  // Floor movers and ceiling movers have separate slots, floordata and ceilingdata, so a sector
  // whose floor is moving can still start a door.
  FakeLine door(0x3C00, 1, &sectors[0]);
  EXPECT_EQ(EV_DoGenDoor(&door.line), 1) << "the ceiling is free";
}

TEST_F(GenLinTest, TagsThatNameNoSectorStartNothing)
{
  load(row_of_rooms());
  int (*routines[])(line_t *) = {EV_DoGenFloor, EV_DoGenCeiling, EV_DoGenDoor, EV_DoGenLockedDoor,
                                 EV_DoGenLift, EV_DoGenStairs, EV_DoGenCrusher};
  for (auto r : routines) {
    // The low three bits of 0x6000 are 0, not a manual trigger, so each routine has to look for
    // tag 99 and finds no sector. As nothing starts, one level serves all seven routines.
    FakeLine fl(0x6000, 99, &sectors[0]);
    EXPECT_EQ(r(&fl.line), 0);
  }
  for (int s = 0; s < numsectors; s++)
    EXPECT_TRUE(!sectors[s].floordata && !sectors[s].ceilingdata) << "sector " << s;
}

TEST_F(GenLinTest, EverySpecialDecodesToATableRow)
{
  // Any 16-bit number handed to any routine (the dispatch picks by range,
  // but a patch or a bad map can bring anything): a manual trigger on a
  // line into room 1 starts a mover whose speed and wait are rows of the
  // tables.
  struct {
    const char *name;
    int (*routine)(line_t *);
    bool floor;
  } routines[] = {
    {"floor", EV_DoGenFloor, true},      {"ceiling", EV_DoGenCeiling, false},
    {"door", EV_DoGenDoor, false},       {"locked door", EV_DoGenLockedDoor, false},
    {"lift", EV_DoGenLift, true},        {"stairs", EV_DoGenStairs, true},
    {"crusher", EV_DoGenCrusher, false},
  };
  // These are the rows of all the routines together: the quarter and half units belong to stairs,
  // 16 units to doors and lifts. The check shows that a value is some table's row, not that it is
  // the right row for the special.
  const fixed_t speeds[] = {U / 4, U / 2, U, 2 * U, 4 * U, 8 * U, 16 * U};
  const int waits[] = {0, 35, 105, 150, 175, 300, 350, 1050};
  load(row_of_rooms());
  for (const auto &r : routines) {
    SCOPED_TRACE(r.name);
    // Because 41 is odd, its multiples run through all 1024 patterns of the low ten bits within
    // the 1599 steps, so bits 3-9 take each combination while the higher bits are sampled.
    for (unsigned v = 0; v <= 0xFFFF; v += 41) {
      // The trigger bits are replaced by 6, so v = 41 (0x29) becomes 0x2E. A manual trigger uses
      // the back sector, which is why tag 0 does no harm.
      FakeLine fl((int)((v & ~7u) | 6), 0, &sectors[0], &sectors[1]);
      ASSERT_EQ(r.routine(&fl.line), 1) << "special " << v;
      void *mover = r.floor ? sectors[1].floordata : sectors[1].ceilingdata;
      ASSERT_NE(mover, nullptr) << "special " << v;
      fixed_t speed;
      // Floors, stairs, ceilings and crushers have no wait read below, so this stays 0 for them,
      // and 0 is therefore in the list of waits.
      int wait = 0;
      // The slots are untyped, so the cast must follow the routine. The lift has to be tested
      // before r.floor, because a plat_t also sits in floordata and would otherwise be read as a
      // floormove_t.
      if (r.routine == EV_DoGenDoor || r.routine == EV_DoGenLockedDoor) {
        speed = static_cast<vldoor_t *>(mover)->speed;
        wait = static_cast<vldoor_t *>(mover)->topwait;
      } else if (r.routine == EV_DoGenLift) {
        speed = static_cast<plat_t *>(mover)->speed;
        wait = static_cast<plat_t *>(mover)->wait;
      } else if (r.floor) {
        speed = static_cast<floormove_t *>(mover)->speed;
      } else {
        speed = static_cast<ceiling_t *>(mover)->speed;
      }
      EXPECT_NE(std::find(std::begin(speeds), std::end(speeds), speed), std::end(speeds))
          << "special " << v << " speed " << speed;
      EXPECT_NE(std::find(std::begin(waits), std::end(waits), wait), std::end(waits))
          << "special " << v << " wait " << wait;
      // Free the sector for the next number; the idle movers stay until
      // the level goes.
      P_RemoveThinker(static_cast<thinker_t *>(mover));
      // A slot that is not null counts as busy, and the next special would then return 0 and fail
      // the assertion above.
      sectors[1].floordata = sectors[1].ceilingdata = nullptr;
      sectors[1].stairlock = 0;
      // A stair started in room 1 can run on into rooms 2 and 3, so their slots and locks have to
      // be cleared as well or later stairs would find them taken.
      sectors[2].floordata = sectors[3].floordata = nullptr;
      sectors[2].stairlock = sectors[3].stairlock = 0;
    }
  }
}

TEST_F(GenLinTest, LiftFieldsDecoded)
{
  // Bits 3-4 give the speed: 2 units for row 0, 8 for row 2, 16 for row 3. Bits 6-7 give the wait:
  // 0x80 is row 2, 175 tics, and 0xC0 is row 3, 350 tics. Both bits of 0x300 set make the lift
  // perpetual.
  struct {
    const char *name;
    unsigned special;
    fixed_t speed;
    int wait;
    plattype_e type;
    bool beta;
  } cases[] = {
    {"slowest, 35 tics", 0x3400, 2 * U, 35, genLift, false},
    {"8 units, 175 tics", 0x3400 | 0x10 | 0x80, 8 * U, 175, genLift, false},
    {"16 units, 350 tics, perpetual", 0x3400 | 0x18 | 0xC0 | 0x300, 16 * U, 350, genPerpetual, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    load(row_of_rooms());
    beta_emulation = c.beta;
    FakeLine fl(c.special, 1, &sectors[0]);
    EXPECT_EQ(EV_DoGenLift(&fl.line), 1);
    beta_emulation = false;
    auto *plat = static_cast<plat_t *>(sectors[1].floordata);
    ASSERT_NE(plat, nullptr);
    EXPECT_EQ(plat->thinker.function, (think_t)T_PlatRaise);
    EXPECT_EQ(plat->speed, c.speed);
    EXPECT_EQ(plat->wait, c.wait);
    EXPECT_EQ(plat->type, c.type);
    EXPECT_EQ(plat->tag, 1);
    // Whatever the target, the lift's range has to include the height the floor starts from.
    EXPECT_LE(plat->low, sectors[1].floorheight);
    EXPECT_GE(plat->high, sectors[1].floorheight);
  }
}

TEST_F(GenLinTest, CrusherFieldsDecoded)
{
  // The low seven bits carry the fields: trigger in bits 0-2, speed in bits 3-4, silence in 0x40.
  // 0x18 is speed row 3, 8 units.
  struct {
    const char *name;
    unsigned special;
    ceiling_e type;
    fixed_t speed;
  } cases[] = {
    {"crusher at 1 unit", 0x2F80 | 2, genCrusher, 1 * U},
    {"silent at 8 units", 0x2F80 | 2 | 0x18 | 0x40, genSilentCrusher, 8 * U},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    load(row_of_rooms());
    FakeLine fl(c.special, 2, &sectors[0]);
    EXPECT_EQ(EV_DoGenCrusher(&fl.line), 1);
    auto *ceiling = static_cast<ceiling_t *>(sectors[2].ceilingdata);
    ASSERT_NE(ceiling, nullptr);
    EXPECT_EQ(ceiling->type, c.type);
    EXPECT_EQ(ceiling->speed, c.speed);
    // oldspeed keeps the speed the line asked for, apart from the speed in use, so at the start
    // the two must be equal.
    EXPECT_EQ(ceiling->oldspeed, c.speed);
    EXPECT_EQ(ceiling->crush, 1);
    EXPECT_EQ(ceiling->direction, -1);
    EXPECT_EQ(ceiling->topheight, 128 * U);
    // The crusher stops 8 units above the floor: 0 + 8. Its top is the height the ceiling had when
    // it started.
    EXPECT_EQ(ceiling->bottomheight, 8 * U);
  }
}

TEST_F(GenLinTest, StairsBuildAlongTheRowAndTurnRound)
{
  // Rooms 1, 2, 3 in a row; the stair starts at room 1 (tag 1). Each
  // line between two rooms faces out of the western one.
  struct {
    const char *name;
    unsigned special;
    const char *room1_flat;
    std::vector<fixed_t> dests;   // of rooms 1, 2, 3; 0 for no mover
  } cases[] = {
    {"up by 8", 0x3000 | 0x40 | 0x100, "FLOOR", {8 * U, 16 * U, 24 * U}},
    {"down by 24", 0x3000 | 0xC0, "FLOOR", {-24 * U, -48 * U, -72 * U}},
    {"flats must match: a lone step", 0x3000 | 0x100, "LAVA", {4 * U, 0, 0}},
    {"flats ignored", 0x3000 | 0x100 | 0x200, "LAVA", {4 * U, 8 * U, 12 * U}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    // With LAVA in room 1 the next room's FLOOR does not match the flat the stair began with, so
    // it ends after one step unless 0x200 is set.
    load(row_of_rooms(c.room1_flat));
    FakeLine fl(c.special, 1, &sectors[0]);
    ASSERT_EQ(EV_DoGenStairs(&fl.line), 1);
    for (int i = 0; i < 3; i++) {
      auto *floor = static_cast<floormove_t *>(sectors[1 + i].floordata);
      // Zero can stand for "no mover" because no step in the table has a destination of 0.
      if (!c.dests[i]) {
        EXPECT_EQ(floor, nullptr) << "room " << 1 + i;
        continue;
      }
      ASSERT_NE(floor, nullptr) << "room " << 1 + i;
      EXPECT_EQ(floor->type, genBuildStair);
      EXPECT_EQ(floor->floordestheight, c.dests[i]) << "room " << 1 + i;
      // -2 marks a step whose stair is still being built. The lock is separate from floordata and
      // returns to 0 once the stair has arrived.
      EXPECT_EQ(sectors[1 + i].stairlock, -2);
    }
    // The special is a signed 16-bit field, so it is cast before the comparison. The first case
    // goes from 0x3140 to 0x3040, which builds down next time.
    EXPECT_EQ((uint16_t)fl.line.special, c.special ^ 0x100) << "the next build goes the other way";

    // A second activation while the steps are locked does nothing, and
    // the direction bit stays.
    EXPECT_EQ(EV_DoGenStairs(&fl.line), 0);
    EXPECT_EQ((uint16_t)fl.line.special, c.special ^ 0x100);
  }
}

TEST_F(GenLinTest, LockedDoorKeys)
{
  enum { R = 1 << it_redcard, B = 1 << it_bluecard, Y = 1 << it_yellowcard,
         RS = 1 << it_redskull, BS = 1 << it_blueskull, YS = 1 << it_yellowskull };
  struct {
    const char *name;
    int lock;
    bool skull;
    int cards;
    bool opens;
    // The table holds the address of the message variable, so the text is read when the check runs
    // and follows whatever the variable then points to.
    const char *const *message;
  } cases[] = {
    {"any key, none held", 0, false, 0, false, &s_PD_ANY},
    {"any key, a yellow skull", 0, false, YS, true, nullptr},
    {"red card, held", 1, false, R, true, nullptr},
    {"red card, only the skull", 1, false, RS, false, &s_PD_REDC},
    {"red card or skull, the skull", 1, true, RS, true, nullptr},
    {"red card or skull, blue held", 1, true, B, false, &s_PD_REDK},
    {"blue skull, only the card", 5, false, B, false, &s_PD_BLUES},
    {"blue skull or card, the card", 5, true, B, true, nullptr},
    {"yellow card, none", 3, false, 0, false, &s_PD_YELLOWC},
    {"all six, five held", 7, false, R | B | Y | RS | BS, false, &s_PD_ALL6},
    {"all six, all held", 7, false, R | B | Y | RS | BS | YS, true, nullptr},
    {"all three colours, one of each", 7, true, RS | B | YS, true, nullptr},
    {"all three colours, two", 7, true, R | RS | B | BS, false, &s_PD_ALL3},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    player_t player;
    // Zeroing the player makes message null, so a null afterwards means that the check set no
    // message.
    memset(&player, 0, sizeof player);
    for (int k = 0; k < NUMCARDS; k++)
      player.cards[k] = (c.cards >> k) & 1;
    // The lock number fills bits 6-8, and 0x200 lets a card and a skull of one colour stand for
    // each other. Lock 5 with that bit is 0x3800 | 0x140 | 0x200 = 0x3B40, blue skull or card. For
    // lock 7 it lowers the demand from six keys to one of each colour, so four keys in red and
    // blue still fail.
    FakeLine fl(0x3800 | (c.lock << 6) | (c.skull ? 0x200 : 0), 0, nullptr);
    EXPECT_EQ(P_CanUnlockGenDoor(&fl.line, &player), c.opens);
    if (c.message)
      EXPECT_STREQ(player.message, *c.message);
    else
      EXPECT_EQ(player.message, nullptr);
  }
  FakeLine any(0x3800, 0, nullptr);
  EXPECT_FALSE(P_CanUnlockGenDoor(&any.line, nullptr)) << "no player, no keys";
}

TEST_F(GenLinTest, LockedDoorOpensAndStays)
{
  struct {
    const char *name;
    unsigned special;
    vldoor_e type;
    fixed_t speed;
  } cases[] = {
    {"open, wait, close", 0x3800, genRaise, 2 * U},
    {"open and stay, fast", 0x3800 | 0x20 | 0x18, genBlazeOpen, 16 * U},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    load(row_of_rooms());
    FakeLine fl(c.special, 3, &sectors[0]);
    // The routine receives only the line, so it opens the door without asking for keys; that
    // question is P_CanUnlockGenDoor's alone.
    ASSERT_EQ(EV_DoGenLockedDoor(&fl.line), 1);
    auto *door = static_cast<vldoor_t *>(sectors[3].ceilingdata);
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->type, c.type);
    EXPECT_EQ(door->speed, c.speed);
    // The lock and the skull flag take the bits where other doors keep their wait, so a locked
    // door has a fixed wait of 150 tics.
    EXPECT_EQ(door->topwait, 150);
    EXPECT_EQ(door->direction, 1);
  }
}

void run_tics(int n)
{
  for (int i = 0; i < n; i++)
    P_RunThinkers();
}

TEST_F(GenLinTest, GeneralizedFloorsMoveByTheirTargetAndSpeed)
{
  struct {
    const char *name;
    unsigned special;
    // The first case repeats 24 to show that the floor does not overshoot. The second ends at -16,
    // halfway to its destination, after four tics of 4 units.
    std::vector<fixed_t> heights;   // of room 1 after each tic
  } cases[] = {
    {"up 24 at 8 units", 0x6000 | 0x18 | 0x40 | 0x300, {8 * U, 16 * U, 24 * U, 24 * U}},
    {"down 32 at 4 units", 0x6000 | 0x10 | 0x380, {-4 * U, -8 * U, -12 * U, -16 * U}},
    {"up 24 at 1 unit", 0x6000 | 0x40 | 0x300, {1 * U, 2 * U, 3 * U}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    load(row_of_rooms());
    FakeLine fl(c.special, 1, &sectors[0]);
    ASSERT_EQ(EV_DoGenFloor(&fl.line), 1);
    for (size_t t = 0; t < c.heights.size(); t++) {
      run_tics(1);
      EXPECT_EQ(sectors[1].floorheight, c.heights[t]) << "tic " << t + 1;
    }
  }
}

TEST_F(GenLinTest, ArrivingFloorMakesItsChange)
{
  // Up 24 at 8 units with the trigger model's texture and type: room 1
  // takes room 0's flat and special when it arrives, not before.
  load(row_of_rooms("LAVA"));
  sectors[0].special = 9;
  int16_t flat0 = sectors[0].floorpic, flat1 = sectors[1].floorpic;
  ASSERT_NE(flat0, flat1);
  FakeLine fl(0x6000 | 0x18 | 0x40 | 0x300 | 0xC00, 1, &sectors[0]);
  ASSERT_EQ(EV_DoGenFloor(&fl.line), 1);
  // Three tics of 8 units bring the floor to exactly 24, which does not yet count as having gone
  // past the destination.
  run_tics(3);
  EXPECT_EQ(sectors[1].floorheight, 24 * U);
  EXPECT_EQ(sectors[1].floorpic, flat1) << "at the height, the mover still runs";
  // This tic would take the floor to 32, past 24, so it is held at 24, and only now does the mover
  // make its change and free the sector.
  run_tics(1);
  EXPECT_EQ(sectors[1].floorpic, flat0);
  EXPECT_EQ(sectors[1].special, 9);
  EXPECT_EQ(sectors[1].floordata, nullptr);
}

TEST_F(GenLinTest, StairBuiltAgainAfterItArrivesGoesTheOtherWay)
{
  // Steps of 4 at 2 units a tic, up: rooms 1, 2, 3 to 4, 8, 12.
  load(row_of_rooms());
  FakeLine fl(0x3000 | 0x10 | 0x100, 1, &sectors[0]);
  ASSERT_EQ(EV_DoGenStairs(&fl.line), 1);
  run_tics(2);
  EXPECT_EQ(EV_DoGenStairs(&fl.line), 0) << "still moving";
  // Room 3 has the longest way, 12 units at 2 a tic, which is 6 tics. Twelve in all leave time for
  // the last step to finish and the locks to be released.
  run_tics(10);
  const fixed_t up[] = {4 * U, 8 * U, 12 * U};
  for (int i = 0; i < 3; i++) {
    EXPECT_EQ(sectors[1 + i].floorheight, up[i]) << "room " << 1 + i;
    EXPECT_EQ(sectors[1 + i].stairlock, 0) << "room " << 1 + i;
  }
  ASSERT_EQ(EV_DoGenStairs(&fl.line), 1) << "arrived: builds again";
  // The first step is 4 below room 1's present floor of 4, and the others count on from there, not
  // from their own heights. Room 3 goes from 12 to -8, 20 units or 10 tics, well within these 20.
  run_tics(20);
  // Down from room 1's floor: 0, -4, -8.
  const fixed_t down[] = {0, -4 * U, -8 * U};
  for (int i = 0; i < 3; i++)
    EXPECT_EQ(sectors[1 + i].floorheight, down[i]) << "room " << 1 + i;
}

TEST_F(GenLinTest, StoppedMoversStartAgain)
{
  // A perpetual lift stopped by a stop line goes on when its line is used
  // again; a crusher stopped likewise counts its restart as a success.
  load(row_of_rooms());
  // Raising room 2 gives the lift somewhere to go: its high end becomes the highest neighbouring
  // floor, 64. With all floors at 0 it would have no range.
  sectors[2].floorheight = 64 * U;
  FakeLine lift(0x3400 | 0x300, 1, &sectors[0]);
  ASSERT_EQ(EV_DoGenLift(&lift.line), 1);
  auto *plat = static_cast<plat_t *>(sectors[1].floordata);
  ASSERT_NE(plat, nullptr);
  EXPECT_EQ(plat->type, genPerpetual);
  EXPECT_EQ(plat->high, 64 * U);
  // The stop works by tag, so the line that started the lift can also stop it. The mover stays in
  // floordata in stasis, which is what lets the next use wake it.
  EV_StopPlat(&lift.line);
  EXPECT_EQ(plat->status, in_stasis);
  fixed_t stopped = sectors[1].floorheight;
  run_tics(3);
  EXPECT_EQ(sectors[1].floorheight, stopped);
  EV_DoGenLift(&lift.line);
  EXPECT_NE(plat->status, in_stasis);
  EXPECT_EQ(plat->thinker.function, (think_t)T_PlatRaise);
  EXPECT_EQ(sectors[1].floordata, plat) << "the same lift, not a second one";

  FakeLine crusher(0x2F80 | 2, 2, &sectors[0]);
  ASSERT_EQ(EV_DoGenCrusher(&crusher.line), 1);
  // At 1 unit a tic the ceiling comes down from 128 to 125. The woken lift runs in the same tics
  // but belongs to room 1, so it does not affect this.
  run_tics(3);
  EXPECT_LT(sectors[2].ceilingheight, 128 * U);
  EV_CeilingCrushStop(&crusher.line);
  fixed_t held = sectors[2].ceilingheight;
  run_tics(3);
  EXPECT_EQ(sectors[2].ceilingheight, held);
  EXPECT_EQ(EV_DoGenCrusher(&crusher.line), 1) << "restarted";
  run_tics(1);
  EXPECT_LT(sectors[2].ceilingheight, held);
}

TEST_F(GenLinTest, WalkTriggersThroughTheLineDispatch)
{
  // A line inside room 0 tagged 1 is crossed by the player or a monster;
  // the floor of room 1 rises 24 when the trigger rules let it.
  struct {
    const char *name;
    unsigned special;
    bool player;
    bool moves;
    bool used_up;
  } cases[] = {
    {"walk once, player", 0x6000 | 0x40 | 0x300, true, true, true},
    {"walk many, player", 0x6000 | 0x01 | 0x40 | 0x300, true, true, false},
    {"walk once, monster without the monster bit", 0x6000 | 0x40 | 0x300, false, false, false},
    {"walk once, monster with it", 0x6000 | 0x20 | 0x40 | 0x300, false, true, true},
    {"a switch line is not walked", 0x6000 | 0x02 | 0x40 | 0x300, true, false, false},
    {"crushers are never walked", 0x2F80 | 0x20, true, false, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    vornfix::MapBuilder b;
    int room = b.rect(0, 0, 256, 256);
    vornfix::SectorDef s;
    s.tag = 1;
    b.rect(256, 0, 320, 256, s);
    // Both sides of this line are in room 0, so crossing it changes no sector, and room 1 can only
    // be reached through the tag.
    b.inner_line({128, 0}, {128, 256}, room);
    b.thing(64, 128, 1);
    vornfix::Level lv = b.build();
    int trigger = lv.lines_on({128, 0}, {128, 256}).at(0);
    // The special is written into the map before loading, so the dispatch works on a real entry of
    // lines[] and can clear it there, which a FakeLine could not show.
    lv.lines[trigger].special = (int)c.special;
    lv.lines[trigger].tag = 1;
    load(lv, true);
    mobj_t *mo = c.player ? players[0].mo : P_SpawnMobj(64 * U, 128 * U, ONFLOORZ, MT_POSSESSED);
    ASSERT_NE(mo, nullptr);
    P_CrossSpecialLine(&lines[trigger], 0, mo);
    EXPECT_EQ(sectors[1].floordata != nullptr, c.moves);
    // A line that works once has its special set to 0 after it succeeds. A repeatable line keeps
    // it, and so does one whose trigger was refused.
    EXPECT_EQ(lines[trigger].special == 0, c.used_up);
  }
}

}  // namespace
