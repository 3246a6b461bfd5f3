// The power cheat: a power given for good, or taken back.

#include <stdio.h>

#include <d_player.h>
#include <d_texts.h>
#include <g_game.h>
#include <info.h>
#include <m_cheat.h>
#include <p_action.h>
#include <p_feature.h>
#include <p_inter.h>
#include <p_mobj.h>
#include <p_tick.h>
#include <vornstat.h>

#define plr (&players[consoleplayer])

void cheat_pw(int power)
{
  if (power < 0 || power >= NUMPOWERS)
    return;
  if (plr->powers[power]) {
    // strength and the full map have no count-down; the others end next tic
    plr->powers[power] = power != pw_strength && power != pw_allmap;
  } else {
    P_GivePower(plr, power);
    if (power != pw_strength && M_CheatPowerLasts())
      plr->powers[power] = -1;   // lasts
  }
  plr->message = s_STSTR_BEHOLDX;
}
