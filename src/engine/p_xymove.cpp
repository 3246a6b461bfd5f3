// A map object's horizontal move under momentum: half steps for long
// moves, what a blocked object does, and friction.
#include <stdint.h>

#include <d_player.h>
#include <vornstat.h>
#include <g_game.h>
#include <info.h>
#include <p_enemy.h>
#include <p_local.h>
#include <p_map.h>
#include <p_mobj.h>
#include <p_spec.h>
#include <r_sky.h>
#include <r_state.h>
#include <p_feature.h>

void P_XYMovement(mobj_t *mo)
{
  player_t *player = mo->player;

  if (!(mo->momx | mo->momy)) {
    if (mo->flags & MF_SKULLFLY) {
      // The charge ended against something.
      mo->flags &= ~MF_SKULLFLY;
      mo->momz = 0;
      P_SetMobjState(mo, mo->info->spawnstate);
    }
    return;
  }

  if (mo->momx > MAXMOVE)
    mo->momx = MAXMOVE;
  else if (mo->momx < -MAXMOVE)
    mo->momx = -MAXMOVE;
  if (mo->momy > MAXMOVE)
    mo->momy = MAXMOVE;
  else if (mo->momy < -MAXMOVE)
    mo->momy = -MAXMOVE;

  // A program whose friction is that of where the move starts takes it
  // now; P_GetFriction reads nothing the checks above changed.
  fixed_t startfriction = P_FrictionFromStart() ? P_GetFriction(mo, NULL) : ORIG_FRICTION;
  fixed_t startx = mo->x, starty = mo->y;

  fixed_t xmove = mo->momx;
  fixed_t ymove = mo->momy;

  // Long moves go in half steps so that nothing is jumped over.
  do {
    fixed_t ptryx, ptryy;

    if (xmove > MAXMOVE / 2 || ymove > MAXMOVE / 2
        || ((xmove < -MAXMOVE / 2 || ymove < -MAXMOVE / 2) && P_HalvesNegativeMoves())) {
      ptryx = mo->x + xmove / 2;
      ptryy = mo->y + ymove / 2;
      xmove >>= 1;
      ymove >>= 1;
    } else {
      ptryx = mo->x + xmove;
      ptryy = mo->y + ymove;
      xmove = ymove = 0;
    }

    if (P_TryMove(mo, ptryx, ptryy, true))
      continue;

    if (!(mo->flags & MF_MISSILE) && P_WallsThrowBack()
        && ((mo->flags & MF_BOUNCES)
            || (!player && blockline && variable_friction && mo->z <= mo->floorz
                && P_GetFriction(mo, NULL) > ORIG_FRICTION))) {
      // Reflect off the blocking wall: r is the projection of the
      // momentum on the line, in whole line lengths.
      int32_t ldx = blockline ? blockline->dx >> FRACBITS : 0;
      int32_t ldy = blockline ? blockline->dy >> FRACBITS : 0;
      int32_t den = P_Wrap(static_cast<int64_t>(ldx) * ldx + static_cast<int64_t>(ldy) * ldy);
      if (blockline && den != 0 && den != -1) {
        int32_t num = P_Wrap(static_cast<int64_t>(ldx) * mo->momx
                             + static_cast<int64_t>(ldy) * mo->momy);
        fixed_t r = num / den;
        fixed_t x = FixedMul(r, blockline->dx);
        fixed_t y = FixedMul(r, blockline->dy);
        mo->momx = P_Wrap(2 * static_cast<int64_t>(x) - mo->momx);
        mo->momy = P_Wrap(2 * static_cast<int64_t>(y) - mo->momy);
        if (!(mo->flags & MF_NOGRAVITY)) {
          mo->momx = P_Wrap((static_cast<int64_t>(mo->momx) + x) / 2);
          mo->momy = P_Wrap((static_cast<int64_t>(mo->momy) + y) / 2);
        }
      } else {
        // No wall to reflect off (or one shorter than a map unit).
        mo->momx = mo->momy = 0;
      }
    } else if (player) {
      P_SlideMove(mo);
    } else if (mo->flags & MF_MISSILE) {
      // A projectile that flew into a sky does not explode.
      if (ceilingline && ceilingline->backsector
          && ceilingline->backsector->ceilingpic == skyflatnum
          && (demo_version < 200 || mo->z > ceilingline->backsector->ceilingheight)) {
        P_RemoveMobj(mo);
        return;
      }
      P_ExplodeMissile(mo);
    } else {
      mo->momx = mo->momy = 0;
    }
  } while (xmove | ymove);

  if (P_NoMomentumCheatStops() && player && (player->cheats & CF_NOMOMENTUM)) {
    mo->momx = mo->momy = 0;
    return;
  }

  if (mo->flags & (MF_MISSILE | MF_SKULLFLY))
    return;   // no friction for projectiles and charging souls
  if (mo->z > mo->floorz)
    return;   // no friction in the air

  // Hanging over a step: keep sliding off it.
  if (((mo->flags & MF_BOUNCES && mo->z > P_DropoffZ(mo))
       || (mo->flags & MF_CORPSE) || P_HasIntFlag(mo, MIF_FALLING))
      && (mo->momx > FRACUNIT / 4 || mo->momx < -FRACUNIT / 4
          || mo->momy > FRACUNIT / 4 || mo->momy < -FRACUNIT / 4)
      && mo->floorz != mo->subsector->sector->floorheight)
    return;

  if (mo->momx > -STOPSPEED && mo->momx < STOPSPEED
      && mo->momy > -STOPSPEED && mo->momy < STOPSPEED
      && (!player || !(player->cmd.forwardmove | player->cmd.sidemove)
          || (player->mo != mo && P_DollRestsAlone()))) {
    // Stop. A body that stops leaves the running animation; in older
    // demos any of the player's bodies stopping does this.
    if (player && player->mo && (player->mo == mo || !P_DollRestsAlone())
        && player->mo->state >= &states[S_PLAY_RUN1]
        && player->mo->state < &states[S_PLAY_RUN1] + 4)
      P_SetMobjState(player->mo, S_PLAY);

    mo->momx = mo->momy = 0;
    if (player && player->mo == mo)
      player->momx = player->momy = 0;
  } else {
    fixed_t friction;
    if (!P_FrictionFromStart())
      friction = P_GetFriction(mo, NULL);
    else if (mo->x == startx && mo->y == starty)
      friction = ORIG_FRICTION;   // it could not move: pressed against a wall
    else
      friction = startfriction;
    mo->momx = FixedMul(mo->momx, friction);
    mo->momy = FixedMul(mo->momy, friction);

    // The bobbing momentum always feels a normal floor.
    if (player && player->mo == mo) {
      player->momx = FixedMul(player->momx, ORIG_FRICTION);
      player->momy = FixedMul(player->momy, ORIG_FRICTION);
    }
  }
}
