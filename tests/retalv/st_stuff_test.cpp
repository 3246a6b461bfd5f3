// ReTALV's status-bar palette: red for damage and a fading berserk pack,
// gold for pickups, green for the radiation suit blinking in its last 128
// tics; no setting (the old beta variable among them) turns a tint off.
#include <gtest/gtest.h>

#include <string.h>
#include <vector>

#include <d_player.h>
#include <vornstat.h>
#include "level_load.h"
#include <p_beta.h>
#include <st_stuff.h>
#include <v_video.h>
#include "vornfix.h"

namespace {

struct RetalvStatusBar : testing::Test {
  std::vector<byte> frame;
  byte *saved[NUMSCREENS];

  void SetUp() override
  {
    memcpy(saved, screens, sizeof saved);
    levelload::reset_engine();
    levelload::open_file(vornfix::minimal_iwad());
    V_ForgetCheckedPatches();
    V_Init();
    V_InitColorTranslation();
    frame.assign(SCREENWIDTH * SCREENHEIGHT, 0);
    screens[0] = frame.data();
    screens[4] = nullptr;
    ST_Init();
    automapactive = false;
    displayplayer = consoleplayer = 0;
    playeringame[0] = true;
    players[0].health = 100;
    players[0].readyweapon = wp_pistol;
    players[0].weaponowned[wp_pistol] = true;
  }
  void TearDown() override
  {
    ST_unloadData();
    memcpy(screens, saved, sizeof saved);
    beta_emulation = false;
  }
};

}  // namespace

TEST_F(RetalvStatusBar, TintsFollowDamageBerserkPickupsAndTheSuitAlways)
{
  struct {
    int damage, bonus, strength, ironfeet;
    int palette;
  } cases[] = {
    {0, 0, 0, 0, 0},
    {1, 0, 0, 0, 2},       // (1 + 7) >> 3 = 1, palette 1 + 1
    {9, 0, 0, 0, 3},
    {100, 0, 0, 0, 8},     // at most the seventh red step
    {0, 1, 0, 0, 10},
    {0, 100, 0, 0, 12},    // at most the third gold step
    {20, 100, 0, 0, 4},    // red before gold
    {0, 0, 1, 0, 3},       // berserk just taken: a count of 12
    {0, 0, 64 * 5, 0, 2},  // 12 - 5 = 7
    {0, 0, 767, 0, 2},     // 12 - 11 = 1
    {0, 0, 768, 0, 0},     // faded
    {50, 0, 1, 0, 8},      // the larger of damage and berserk
    {0, 0, 0, 129, 13},
    {0, 0, 0, 128, 0},     // the last 128 tics blink: bit 3 clear
    {0, 0, 0, 120, 13},    // and set
    {0, 0, 0, 8, 13},
    {0, 0, 0, 7, 0},
    {0, 1, 0, 500, 10},    // gold before green
  };
  for (const auto &c : cases) {
    for (bool beta : {false, true}) {
      SCOPED_TRACE(testing::Message() << "damage " << c.damage << " bonus " << c.bonus << " berserk "
                                      << c.strength << " suit " << c.ironfeet << " beta " << beta);
      player_t *p = &players[0];
      p->damagecount = c.damage;
      p->bonuscount = c.bonus;
      p->powers[pw_strength] = c.strength;
      p->powers[pw_ironfeet] = c.ironfeet;
      beta_emulation = beta;
      ST_Start();
      ST_Drawer(true, true);
      EXPECT_EQ(st_palette, c.palette);
    }
  }
}
