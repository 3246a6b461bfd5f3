// The vertical aim of the hitscan weapons.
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

fixed_t bulletslope;

// The slope of a bullet: straight ahead, a little left, a little right;
// from version 203 on friends are passed over until nothing else is in
// reach, and the second round starts where the first one ended.
void P_BulletSlope(mobj_t *mo)
{
  angle_t an = mo->angle;
  uint32_t mask = demo_version < 203 ? 0u : static_cast<uint32_t>(MF_FRIEND);

  for (;;) {
    bulletslope = P_AimLineAttack(mo, an, AIMRANGE, mask);
    if (!linetarget)
      bulletslope = P_AimLineAttack(mo, an += 1 << 26, AIMRANGE, mask);
    if (!linetarget)
      bulletslope = P_AimLineAttack(mo, an -= 2 << 26, AIMRANGE, mask);
    if (!mask || linetarget)
      break;
    mask = 0;
  }
}
