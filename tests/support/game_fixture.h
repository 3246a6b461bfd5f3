// A whole game over a fixture IWAD for the game-flow and demo tests: the
// IWAD of an edition (every map a start room) plus optional extra lumps,
// opened as the only data, with the play rules and the game state reset.
#ifndef GAME_FIXTURE_H
#define GAME_FIXTURE_H

#include <gtest/gtest.h>

#include <string.h>
#include <unistd.h>

#include <string>
#include <vector>

#include <d_main.h>
#include <d_net.h>
#include <d_player.h>
#include <vornstat.h>
#include <g_game.h>
#include <i_system.h>
#include "level_load.h"
#include <m_argv.h>
#include <m_random.h>
#include <p_local.h>
#include <p_map.h>
#include <p_setup.h>
#include <p_tick.h>
#include <r_data.h>
#include "vornfix.h"
#include <w_wad.h>
#include <z_zone.h>
#include <d_title.h>

// A tic clock the tests move by hand.
inline int fake_now;
inline int FakeTime(void)
{
  return fake_now;
}

struct GameFixture : testing::Test {
  bool opened = false;   // open() has made the heap and the directory

  static void set_args(const std::vector<std::string> &args) { levelload::set_args(args); }

  // The edition's IWAD without sprites or sounds (the pictures stay for
  // the intermission), with the extra lumps after it.
  static vornfix::Wad game_wad(vornfix::IwadMode mode)
  {
    vornfix::IwadOptions opt;
    opt.mode = mode;
    opt.sprites = false;
    opt.sounds = false;
    return vornfix::minimal_iwad(opt);
  }

  void open(const vornfix::Wad &wad, GameMode_t mode, const std::vector<std::string> &args = {})
  {
    set_args(args);
    Z_Close();   // a fresh heap from the next block on
    opened = true;
    gamemode = mode;
    hasbraklevels = mode == commercial;
    levelload::open_file(wad);
    general_translucency = 0;
    R_InitData();
    reset_game();
  }

  // A single-player game with the configured rules, nothing pending.
  static void reset_game()
  {
    netgame = false;
    deathmatch = 0;
    startskill = sk_medium;
    clnomonsters = clrespawnparm = clfastparm = false;
    default_dogs = 0;
    G_ReloadDefaults();
    rngseed = 1993;
    playeringame[0] = true;
    memset(players, 0, sizeof players);
    gameaction = ga_nothing;
    gamestate = GS_DEMOSCREEN;
    gametic = basetic = 0;
    paused = 0;
    menuactive = automapactive = false;
    demorecording = demoplayback = singledemo = timingdemo = fastdemo = false;
    advancedemo = false;
    secretexit = false;
    precache = 0;
    bodyquesize = 32;
    ticdup = 1;
    fake_now = 0;
    I_GetTime = FakeTime;
    D_ResetNet();
  }


  // Runs the intermission to its end, pressing use on every other tic as a
  // player who wants to go on; stops at the first tic in another state.
  static void skip_intermission(int max_tics = 400)
  {
    ticcmd_t use = {};
    use.buttons = BT_USE;
    for (int i = 0; i < max_tics && gamestate == GS_INTERMISSION; i++)
      tic(i & 1 ? ticcmd_t() : use);
  }

  // Runs one game tic with the command cmd for every player in game.
  static void tic(const ticcmd_t &cmd = ticcmd_t())
  {
    for (int i = 0; i < MAXPLAYERS; i++)
      netcmds[i][(gametic / ticdup) % BACKUPTICS] = cmd;
    G_Ticker();
    gametic++;
  }
};

#endif
