// The BFG ball's spray of forty rays from its shooter on impact.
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

// The angle whose tangent is slope, for slopes of either sign.
void A_BFGSpray(mobj_t *mo)
{
  mobj_t *shooter = mo->target;

  // A ball with no shooter (spawned by a patch, or its shooter gone) has
  // nobody to aim from.
  if (!shooter)
    return;

  for (int i = 0; i < 40; i++) {
    angle_t an = mo->angle - ANG90 / 2 + ANG90 / 40 * i;

    if (demo_version < 203 || (P_AimLineAttack(shooter, an, AIMRANGE, MF_FRIEND), !linetarget))
      P_AimLineAttack(shooter, an, AIMRANGE, 0);
    if (!linetarget)
      continue;

    mobj_t *target = linetarget;
    P_SpawnMobj(target->x, target->y, target->z + (target->height >> 2), MT_EXTRABFG);

    int damage = 0;
    for (int j = 0; j < 15; j++)
      damage += (P_Random(pr_bfg) & 7) + 1;
    P_DamageMobj(target, shooter, shooter, damage);
  }
}
