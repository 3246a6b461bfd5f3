// The kick a shot gives the shooter.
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

// Pushes the shooter opposite to the way they face, with 2048 times the ready weapon's recoil
// value, unless MF_NOCLIP is set or weapon_recoil is off; below demo_version 203, compatibility
// also turns the kick off.
void P_WeaponRecoil(player_t *player)
{
  if (!(player->mo->flags & MF_NOCLIP) && weapon_recoil
      && (demo_version >= 203 || !compatibility))
    P_Thrust(player, ANG180 + player->mo->angle,
             2048 * recoil_values[player->readyweapon]);
}
