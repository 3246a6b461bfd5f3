// The kick a shot gives the shooter, by the TALV line's one switch: never
// by the classic rules, so never in the first engine's demos, whatever the
// recoil setting says.
#include <p_pspr.h>
#include <d_items.h>
#include <d_player.h>
#include <vornstat.h>
#include <g_game.h>
#include <info.h>
#include <p_mobj.h>
#include <p_user.h>
#include <tables.h>

void P_WeaponRecoil(player_t *player)
{
  if (weapon_recoil && !compatibility && !(player->mo->flags & MF_NOCLIP))
    P_Thrust(player, ANG180 + player->mo->angle, 2048 * recoil_values[player->readyweapon]);
}
