// A player in a fixture level for the player think and weapon tests: the
// level is loaded with player 1 in the game, the play rules are reset, and
// helpers run the player's tics from tic commands.
#ifndef PLAYER_LEVEL_H
#define PLAYER_LEVEL_H

#include <gtest/gtest.h>

#include <string.h>

#include <d_items.h>
#include <d_player.h>
#include <vornstat.h>
#include <g_game.h>
#include <info.h>
#include <m_random.h>
#include <p_mobj.h>
#include <p_pspr.h>
#include <p_tick.h>
#include <p_user.h>
#include "play_level.h"
#include <r_main.h>

struct PlayerLevelTest : PlayLevelTest {
  player_t *p = nullptr;
  mobj_t *mo = nullptr;

  void SetUp() override
  {
    PlayLevelTest::SetUp();
    player_bobbing = 1;
    weapon_recoil = 0;
    classic_bfg = 0;
    beta_emulation = false;
    autoaim = 0;
    demo_insurance = 0;
    bfgcells = 40;
    gametic = 0;
    paused = 0;
    menuactive = false;
  }

  // Loads the level with player 1 at its start holding fist and pistol.
  void start(const vornfix::Level &lv)
  {
    load(lv, true);
    p = &players[0];
    mo = p->mo;
    ASSERT_NE(mo, nullptr);
    leveltime = 0;
    p->weaponowned[wp_fist] = p->weaponowned[wp_pistol] = true;
    p->ammo[am_clip] = 50;
    onground = true;
  }

  // Gives the weapon and makes it the ready one, raised to the top.
  void ready(weapontype_t w)
  {
    p->weaponowned[w] = true;
    p->readyweapon = w;
    P_SetupPsprites(p);
    for (int i = 0; i < 100 && p->psprites[ps_weapon].state != &states[weaponinfo[w].readystate]; i++)
      P_MovePsprites(p);
    ASSERT_EQ(p->psprites[ps_weapon].state, &states[weaponinfo[w].readystate]);
  }

  // The player's own tics, without the other thinkers.
  void think(const ticcmd_t &cmd, int tics = 1)
  {
    for (int i = 0; i < tics; i++) {
      p->cmd = cmd;
      P_PlayerThink(p);
      leveltime++;
    }
  }

  // Whole play tics: the player, then every thinker.
  void tick(const ticcmd_t &cmd, int tics = 1)
  {
    for (int i = 0; i < tics; i++) {
      p->cmd = cmd;
      P_Ticker();
      gametic++;
    }
  }

  // The weapon overlay's state number, or -1 when it is off.
  int weapon_state() const
  {
    const state_t *st = p->psprites[ps_weapon].state;
    return st ? static_cast<int>(st - states) : -1;
  }

  // Map objects of the type in the level.
  int count_type(mobjtype_t type) const
  {
    return static_cast<int>(levelload::objects_of(type).size());
  }

  mobj_t *find_type(mobjtype_t type) const
  {
    std::vector<mobj_t *> v = levelload::objects_of(type);
    return v.empty() ? nullptr : v.front();
  }
};

inline ticcmd_t command(int forward = 0, int side = 0, int turn = 0, int buttons = 0)
{
  ticcmd_t cmd = {};
  cmd.forwardmove = static_cast<int8_t>(forward);
  cmd.sidemove = static_cast<int8_t>(side);
  cmd.angleturn = static_cast<int16_t>(turn);
  cmd.buttons = static_cast<uint8_t>(buttons);
  return cmd;
}

#endif
