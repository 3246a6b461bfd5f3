// ReTALV's level start: the sky of episode 2 and -pistolstart, which gives
// every level of a single-player game a freshly reborn player and refuses
// demos and network games without leaving a demo file behind.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

#include "game_fixture.h"
#include <r_sky.h>

using namespace vornfix;

struct RetalvLevelStartTest : GameFixture {
  void close_game() { ResetEngineState(); }

  // Plays on to the next level through the intermission.
  static void next_level()
  {
    G_ExitLevel();
    tic();
    skip_intermission();
  }
};

TEST_F(RetalvLevelStartTest, EpisodeTwoHasTheSecondSky)
{
  open(game_wad(MODE_RETAIL), retail);
  beta_emulation = 1;   // no beta sky in this program
  struct {
    int episode;
    const char *sky;
  } cases[] = {{1, "SKY1"}, {2, "SKY2"}, {3, "SKY3"}, {4, "SKY4"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.episode);
    G_InitNew(sk_medium, c.episode, 1);
    EXPECT_EQ(skytexture, R_TextureNumForName(c.sky));
  }
}

// What the player carries into the second level, with and without the
// option: a new life has 100 health, no armour, the fist and the pistol
// with 50 bullets.
TEST_F(RetalvLevelStartTest, PistolStartRebornsThePlayerEachLevel)
{
  struct {
    const char *what;
    std::vector<std::string> args;
    int health, armor, bullets, shells;
    bool shotgun;
    weapontype_t weapon;
  } cases[] = {
    {"-pistolstart", {"-pistolstart"}, 100, 0, 50, 0, false, wp_pistol},
    {"carried over", {}, 60, 50, 120, 20, true, wp_shotgun},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    open(game_wad(MODE_COMMERCIAL), commercial, c.args);
    G_InitNew(sk_medium, 1, 1);
    ASSERT_EQ(gamestate, GS_LEVEL);
    player_t *p = &players[0];
    p->health = p->mo->health = 60;
    p->armorpoints = 50;
    p->armortype = 1;
    p->ammo[am_clip] = 120;
    p->ammo[am_shell] = 20;
    p->weaponowned[wp_shotgun] = true;
    p->readyweapon = p->pendingweapon = wp_shotgun;
    p->killcount = 7;
    next_level();
    ASSERT_EQ(gamestate, GS_LEVEL);
    EXPECT_EQ(gamemap, 2);
    EXPECT_EQ(p->health, c.health);
    EXPECT_EQ(p->armorpoints, c.armor);
    EXPECT_EQ(p->ammo[am_clip], c.bullets);
    EXPECT_EQ(p->ammo[am_shell], c.shells);
    EXPECT_EQ((bool)p->weaponowned[wp_shotgun], c.shotgun);
    EXPECT_TRUE(p->weaponowned[wp_pistol]);
    EXPECT_EQ(p->readyweapon, c.weapon);
    EXPECT_EQ(p->playerstate, PST_LIVE);
    close_game();
  }
}

TEST_F(RetalvLevelStartTest, PistolStartRefusesDemosAndNetworkGames)
{
  const char *message = "The -pistolstart option is not supported for demos and\n network play.";
  std::string out = testing::TempDir() + "pistol_" + std::to_string(getpid());
  Demo d;
  d.talv_signature = true;
  d.tics.resize(3);
  Wad wad = game_wad(MODE_COMMERCIAL);
  wad.add("PLAYED", make_demo(d));

  open(wad, commercial, {"-pistolstart"});
  auto record = [&] {
    G_RecordDemo(out.c_str());
    G_InitNew(sk_medium, 1, 1);
    G_BeginRecording();
  };
  EXPECT_EXIT(record(), testing::ExitedWithCode(255), message);
  struct stat sb;
  EXPECT_NE(stat((out + ".lmp").c_str(), &sb), 0) << "no demo file is left behind";
  close_game();

  open(wad, commercial, {"-pistolstart"});
  singledemo = true;
  G_DeferedPlayDemo("played");
  EXPECT_EXIT(tic(), testing::ExitedWithCode(255), message);
  close_game();

  open(wad, commercial, {"-pistolstart"});
  netgame = true;
  EXPECT_EXIT(G_InitNew(sk_medium, 1, 1), testing::ExitedWithCode(255), message);
}
