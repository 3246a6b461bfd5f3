// The push of a point pusher or puller on one object: who it moves, how
// hard and which way.
#include <stdint.h>

#include <p_scroll.h>
#include <vornstat.h>
#include <g_game.h>
#include <info.h>
#include <p_local.h>
#include <p_mobj.h>
#include <r_main.h>
#include <tables.h>
#include <p_feature.h>

#define PUSH_FACTOR  7        // wind and current: whole units << (16 - this)

boolean PIT_PushThing(mobj_t *thing)
{
  boolean eligible;
  if (demo_version >= 203)
    eligible = ((P_PushesLivingMonsters() && thing->health > 0 && mobjinfo[thing->type].seestate)
                || (thing->flags & MF_SHOOTABLE))
               && !(thing->flags & MF_NOCLIP);
  else
    eligible = thing->player && !(thing->flags & (MF_NOCLIP | MF_NOGRAVITY));
  if (!eligible)
    return true;

  fixed_t sx = tmpusher->x, sy = tmpusher->y;
  fixed_t speed = (tmpusher->magnitude - (P_AproxDistance(thing->x - sx, thing->y - sy) >> (FRACBITS + 1)))
                  << (FRACBITS - PUSH_FACTOR - 1);

  // The force falls off with the square of the distance.
  if (speed > 0 && demo_version >= 203) {
    int32_t x = (thing->x - sx) >> FRACBITS;
    int32_t y = (thing->y - sy) >> FRACBITS;
    uint32_t d = (uint32_t)x * (uint32_t)x + (uint32_t)y * (uint32_t)y + 1u;
    if (d == 0)
      return true;
    speed = (fixed_t)(uint32_t)(((uint64_t)(uint32_t)tmpusher->magnitude << 23) / d);
  }

  if (speed > 0 && P_CheckSight(thing, tmpusher->source)) {
    angle_t pushangle = R_PointToAngle2(thing->x, thing->y, sx, sy);
    if (tmpusher->source->type == MT_PUSH)
      pushangle += ANG180;   // away from a push source, toward a pull
    pushangle >>= ANGLETOFINESHIFT;
    thing->momx += FixedMul(speed, finecosine[pushangle]);
    thing->momy += FixedMul(speed, finesine[pushangle]);
  }
  return true;
}
