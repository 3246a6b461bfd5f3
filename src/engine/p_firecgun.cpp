// The chaingun's shot: each of its two firing frames shows a flash frame
// of its own.
#include <stdio.h>
#include <string.h>

#include <p_pspr.h>
#include <p_beta.h>
#include <d_items.h>
#include <d_player.h>
#include <vornstat.h>
#include <g_game.h>
#include <i_system.h>
#include <info.h>
#include <m_menu.h>
#include <m_random.h>
#include <p_action.h>
#include <p_enemy.h>
#include <p_inter.h>
#include <p_map.h>
#include <p_mobj.h>
#include <p_tick.h>
#include <p_user.h>
#include <r_main.h>
#include <s_sound.h>
#include <sounds.h>
#include <tables.h>

#define BETACGUNY     (48 * FRACUNIT)                // full-screen beta chaingun

void A_FireCGun(player_t *player, pspdef_t *psp)
{
  S_StartSound(player->mo, sfx_pistol);

  const int *ammo = P_ReadyAmmo(player);
  if (ammo && !*ammo)
    return;

  // The beta drew the chaingun lower on the full screen.
  if (P_BetaRules() && screenblocks > 10)
    player->psprites[ps_weapon].sy = BETACGUNY;

  P_SetMobjState(player->mo, S_PLAY_ATK2);
  P_SubtractAmmo(player, 1);
  // Each of the two firing frames has a flash of its own.
  A_FireSomething(player, static_cast<int>(psp->state - &states[S_CHAIN1]));
  P_BulletSlope(player->mo);
  P_GunShot(player->mo, !player->refire);
}
