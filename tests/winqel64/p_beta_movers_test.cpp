// WinQEL64's movers where its rules differ from programs without the beta
// emulation or without changing lights: lifts at a third of their speeds
// with the beta's rules, and the light that follows a tagged door.
#include <gtest/gtest.h>

#include <vornstat.h>
#include "mover_level.h"

using namespace movers;

namespace {

struct BetaMoverTest : MoverTest {
  static plat_t *plat(int s) { return static_cast<plat_t *>(sectors[s].floordata); }
};

// With the beta's rules a lift moves at a third of its speed: 87380 a tic
// for the 4 units of a lift, down in 49 tics, and the same for the
// generalized lift of speed 4.
TEST_F(BetaMoverTest, LiftsMoveAtAThirdWithTheBeta)
{
  beta_emulation = true;
  load_movers(room_row({room(0, 128), room(64, 128, 5), room(32, 128)}));
  ASSERT_EQ(EV_DoPlat(tagged(5), downWaitUpStay, 0), 1);
  EXPECT_EQ(plat(1)->speed, 87380);
  run(48);
  EXPECT_NE(plat(1)->status, waiting);
  run(1);
  EXPECT_EQ(fh(1), 0);
  EXPECT_EQ(plat(1)->status, waiting);

  fresh();
  beta_emulation = true;
  load_movers(room_row({room(0, 128), room(64, 128, 5), room(32, 128)}));
  line_t *line = tagged(5);
  line->special = (int16_t)(0x3400 | 0x08 | 0x40);
  ASSERT_EQ(EV_DoGenLift(line), 1);
  EXPECT_EQ(plat(1)->speed, 87380);
  EXPECT_EQ(plat(1)->wait, 105);
  beta_emulation = false;
}

// A tagged manual door brightens the tagged sectors as it opens and
// darkens them as it closes, unless the old rule is set. Here the door
// sector itself is tagged, between a bright and a dark room.
TEST_F(BetaMoverTest, LightFollowsATaggedManualDoor)
{
  for (bool compdoorlight : {false, true}) {
    SCOPED_TRACE(compdoorlight ? "old rule: no light" : "light follows");
    fresh();
    vornfix::Level lv = vornfix::door_rooms();
    lv.sectors[0].light = 200;
    lv.sectors[1].light = 100;
    lv.sectors[1].tag = 7;
    lv.sectors[2].light = 100;
    for (size_t l = 0; l < lv.lines.size(); l++)
      if (lv.lines[l].special == 1)
        lv.lines[l].tag = 7;
    load_movers(lv, true);
    comp[comp_doorlight] = compdoorlight;
    line_t *face = nullptr;
    for (int i = 0; i < numlines; i++)
      if (lines[i].backsector == &sectors[1] && lines[i].frontsector == &sectors[0])
        face = &lines[i];
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(EV_VerticalDoor(face, players[0].mo), 1);
    run(31);  // half open
    if (compdoorlight) {
      EXPECT_EQ(sectors[1].lightlevel, 100);
    } else {
      EXPECT_GT(sectors[1].lightlevel, 100);
      EXPECT_LT(sectors[1].lightlevel, 200);
    }
    run(32);
    EXPECT_EQ(sectors[1].lightlevel, compdoorlight ? 100 : 200);
    run_until_idle(&sectors[1], true);
    EXPECT_EQ(sectors[1].lightlevel, 100);
  }
}

}  // namespace
