// Raising the pending weapon from the bottom of the screen.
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
#include <p_feature.h>

// Sprite y grows downward, so the added two units start the weapon lower.
#define FRESHBOTTOM   (WEAPONBOTTOM + 2 * FRACUNIT)  // a new weapon starts here

void P_BringUpWeapon(player_t *player)
{
  // The value indexes weaponinfo below, so one outside the table falls back to the ready weapon,
  // which is then raised again.
  if (player->pendingweapon < 0 || player->pendingweapon >= NUMWEAPONS)
    player->pendingweapon = player->readyweapon;

  if (player->pendingweapon == wp_chainsaw)
    S_StartSound(player->mo, sfx_sawup);

  int newstate = weaponinfo[player->pendingweapon].upstate;
  // Cleared only after the lookup above, which still needs the chosen weapon.
  player->pendingweapon = wp_nochange;
  player->psprites[ps_weapon].sy = P_FreshWeaponStartsLower() ? FRESHBOTTOM : WEAPONBOTTOM;
  // Entered last, so the state begins with its height set and no change pending.
  P_SetPsprite(player, ps_weapon, newstate);
}
