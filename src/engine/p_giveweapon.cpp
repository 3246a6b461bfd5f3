// Giving a weapon: the weapon with its ammunition, or in a network game
// the weapon stays for the others.
#include <stdint.h>

#include <p_inter.h>
#include <p_beta.h>
#include <am_map.h>
#include <d_deh.h>
#include <d_items.h>
#include <d_player.h>
#include <vornstat.h>
#include <g_game.h>
#include <i_system.h>
#include <info.h>
#include <m_random.h>
#include <p_mobj.h>
#include <p_pspr.h>
#include <p_tick.h>
#include <r_defs.h>
#include <r_main.h>
#include <s_sound.h>
#include <sounds.h>
#include <tables.h>
#include <p_feature.h>

boolean P_GiveWeapon(player_t *player, weapontype_t weapon, boolean dropped)
{
  ammotype_t ammo = static_cast<ammotype_t>(weaponinfo[weapon].ammo);

  // Weapons placed in the map stay in network games (other than the
  // alternative deathmatch) so that every player can have one.
  if (netgame && deathmatch != 2 && !dropped) {
    if (player->weaponowned[weapon])
      return false;
    player->bonuscount += BONUSADD;
    player->weaponowned[weapon] = true;
    P_GiveAmmo(player, ammo, deathmatch ? 5 : 2);
    player->pendingweapon = weapon;
    S_StartSound(player->mo, sfx_wpnup);
    return false;
  }

  // One clip with a dropped weapon, two with a found one.
  boolean gaveammo = false;
  if (ammo != am_noammo)
    gaveammo = P_GiveAmmo(player, ammo, dropped ? 1 : 2);

  if (player->weaponowned[weapon])
    return gaveammo;
  player->weaponowned[weapon] = true;
  player->pendingweapon = weapon;
  return true;
}
