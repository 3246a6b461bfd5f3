// Loads fixture levels for the map object and movement tests: a
// commercial game's MAP01 after an IWAD with the rooms' textures and flats.
#ifndef PLAY_LEVEL_H
#define PLAY_LEVEL_H

#include <gtest/gtest.h>

#include <d_player.h>
#include <vornstat.h>
#include "level_load.h"
#include <p_setup.h>
#include <r_data.h>
#include <r_sky.h>
#include "vornfix.h"
#include <z_zone.h>

struct PlayLevelTest : testing::Test {
  void SetUp() override { levelload::fresh_zone(); }

  // Loads the level as MAP01 of a commercial game, after an IWAD with the
  // textures and flats of the fixture rooms. With `player`, player 1 is in
  // the game and spawns at the level's start.
  void load(const vornfix::Level &lv, bool player = false) { load_as(lv, sk_medium, player); }

  void load_as(const vornfix::Level &lv, skill_t skill, bool player = false)
  {
    levelload::reset_game(skill);
    playeringame[0] = player;
    players[0].playerstate = PST_LIVE;
    players[0].health = 100;

    levelload::open_wad(vornfix::map_pwad("MAP01", lv));
    skyflatnum = R_FlatNumForName("F_SKY1");

    P_SetupLevel(1, 1, 0, skill);
  }
};

#endif
