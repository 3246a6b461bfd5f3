// Loads fixture levels for the map object and movement tests: a
// commercial game's MAP01 after an IWAD with the rooms' textures and flats.
#ifndef PLAY_LEVEL_H
#define PLAY_LEVEL_H

#include <gtest/gtest.h>

#include <string.h>
#include <unistd.h>

#include <string>

#include "d_player.h"
#include "doomstat.h"
#include "g_game.h"
#include "m_argv.h"
#include "p_local.h"
#include "p_map.h"
#include "p_setup.h"
#include "r_data.h"
#include "r_sky.h"
#include "vornfix.h"
#include "w_wad.h"
#include "z_zone.h"

struct PlayLevelTest : testing::Test {
  void SetUp() override
  {
    myargc = 0;
    myargv = nullptr;
    Z_Init();
    nomonsters = false;
    dogs = 0;
  }
  void TearDown() override
  {
    // Arrays that live in the heap past a level go with it here, so that
    // the next test in the same process starts them afresh.
    P_FreeSecNodeList();
    Z_FreeTags(PU_CACHE, PU_CACHE);   // tells the editor-number table it is gone
    intercepts = intercept_p = nullptr;
    num_intercepts = 0;
    Z_Close();
    if (!path.empty())
      unlink(path.c_str());
  }

  // Loads the level as MAP01 of a commercial game, after an IWAD with the
  // textures and flats of the fixture rooms. With `player`, player 1 is in
  // the game and spawns at the level's start.
  void load(const vornfix::Level &lv, bool player = false) { load_as(lv, sk_medium, player); }

  void load_as(const vornfix::Level &lv, skill_t skill, bool player = false)
  {
    gamemode = commercial;
    gameskill = skill;
    deathmatch = 0;
    netgame = false;
    respawnmonsters = false;
    demo_version = 203;
    compatibility = 0;
    memset(comp, 0, sizeof(comp));
    variable_friction = 1;
    monkeys = 0;
    consoleplayer = 0;
    precache = 0;
    memset(players, 0, sizeof(players));
    for (int i = 0; i < MAXPLAYERS; i++)
      playeringame[i] = false;
    playeringame[0] = player;
    players[0].playerstate = PST_LIVE;
    players[0].health = 100;

    vornfix::IwadOptions opt;
    opt.mode = vornfix::MODE_COMMERCIAL;
    opt.maps = false;
    opt.graphics = false;
    vornfix::Wad wad = vornfix::minimal_iwad(opt);
    wad.append(vornfix::map_pwad("MAP01", lv));
    const testing::TestInfo *info = testing::UnitTest::GetInstance()->current_test_info();
    // The process id keeps runs of other builds and worktrees apart.
    path = testing::TempDir() + "playb_" + info->test_suite_name() + "_" + info->name() + "_" +
           std::to_string(getpid()) + ".wad";
    wad.write(path);
    char *files[] = {path.data(), nullptr};
    W_InitMultipleFiles(files);
    general_translucency = 0;
    R_InitData();
    skyflatnum = R_FlatNumForName("F_SKY1");

    P_FreeSecNodeList();
    P_SetupLevel(1, 1, 0, skill);
  }

  std::string path;
};

#endif
