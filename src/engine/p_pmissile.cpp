// A player's projectile: aimed up or down at what lies ahead, passing
// friends over first.
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <d_player.h>
#include <vornstat.h>
#include <g_game.h>
#include <hu_stuff.h>
#include <i_system.h>
#include <info.h>
#include <m_random.h>
#include <p_inter.h>
#include <p_local.h>
#include <p_map.h>
#include <p_mobj.h>
#include <p_beta.h>
#include <p_dogs.h>
#include <p_pspr.h>
#include <p_setup.h>
#include <p_tick.h>
#include <r_main.h>
#include <r_sky.h>
#include <s_sound.h>
#include <sounds.h>
#include <st_stuff.h>
#include <tables.h>
#include <z_zone.h>

// Picks an angle and slope by autoaim, then launches the projectile along them from 32 units above
// the source's z. Without autoaim, or with no target found, it flies level in the direction the
// source faces.
void P_SpawnPlayerMissile(mobj_t *source, mobjtype_t type)
{
  angle_t an = source->angle;
  fixed_t slope = 0;

  if (!P_BetaRules() || autoaim) {
    // Prefer enemies: aim past friends first, then at anything.
    uint32_t mask = demo_version < 203 ? 0u : static_cast<uint32_t>(MF_FRIEND);
    // At most two passes: one with the friend mask, then one with mask 0 if nothing was found.
    for (;;) {
      slope = P_AimLineAttack(source, an, 16 * 64 * FRACUNIT, mask);
      // 1 << 26 is 5.625 degrees; taking off twice that next tries the same offset on the other
      // side.
      if (!linetarget)
        slope = P_AimLineAttack(source, an += 1 << 26, 16 * 64 * FRACUNIT, mask);
      if (!linetarget)
        slope = P_AimLineAttack(source, an -= 2 << 26, 16 * 64 * FRACUNIT, mask);
      if (!linetarget) {
        // Undoes the side offsets, so the second pass or the shot itself starts from the facing
        // angle.
        an = source->angle;
        slope = 0;
      }
      if (!mask || linetarget)
        break;
      mask = 0;
    }
  }

  mobj_t *th = P_SpawnMobj(source->x, source->y, source->z + 4 * 8 * FRACUNIT, type);
  if (th->info->seesound)
    S_StartSound(th, th->info->seesound);

  P_SetTarget(&th->target, source);
  th->angle = an;
  th->momx = FixedMul(th->info->speed, finecosine[an >> ANGLETOFINESHIFT]);
  th->momy = FixedMul(th->info->speed, finesine[an >> ANGLETOFINESHIFT]);
  th->momz = FixedMul(th->info->speed, slope);

  P_CheckMissileSpawn(th);
}
