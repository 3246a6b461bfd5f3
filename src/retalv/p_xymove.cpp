// A map object's horizontal move under momentum, by the TALV line's rules:
// the friction is that of where the object starts, and one that could not
// move at all (pressed against a wall) feels the normal floor, not ice.
// Only moves above 15 units a tic the positive way go in half steps, and
// a blocked object that is neither a player nor a missile just stops.
#include <d_player.h>
#include <vornstat.h>
#include <g_game.h>
#include <info.h>
#include <p_local.h>
#include <p_map.h>
#include <p_mobj.h>
#include <r_sky.h>
#include <r_state.h>

// A player's object in one of the four running states.
static boolean P_Running(const mobj_t *mo)
{
  return mo->state >= &states[S_PLAY_RUN1] && mo->state < &states[S_PLAY_RUN1] + 4;
}

void P_XYMovement(mobj_t *mo)
{
  player_t *player = mo->player;
  fixed_t friction = P_GetFriction(mo, NULL);
  fixed_t startx = mo->x, starty = mo->y;

  if (!(mo->momx | mo->momy)) {
    if (mo->flags & MF_SKULLFLY) {
      // The charge ended against something.
      mo->flags &= ~MF_SKULLFLY;
      mo->momx = mo->momy = mo->momz = 0;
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

  fixed_t xmove = mo->momx;
  fixed_t ymove = mo->momy;

  // Long moves go in half steps so that nothing is jumped over; the test
  // looks at positive moves only, so a fast move west or south is taken
  // whole.
  do {
    fixed_t ptryx, ptryy;
    if (xmove > MAXMOVE / 2 || ymove > MAXMOVE / 2) {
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

    if (player) {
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

  if (player && (player->cheats & CF_NOMOMENTUM)) {
    mo->momx = mo->momy = 0;
    return;
  }

  if (mo->flags & (MF_MISSILE | MF_SKULLFLY))
    return;   // no friction for projectiles and charging souls
  if (mo->z > mo->floorz)
    return;   // no friction in the air

  // A corpse hanging over a step keeps sliding off it.
  if ((mo->flags & MF_CORPSE)
      && (mo->momx > FRACUNIT / 4 || mo->momx < -FRACUNIT / 4
          || mo->momy > FRACUNIT / 4 || mo->momy < -FRACUNIT / 4)
      && mo->floorz != mo->subsector->sector->floorheight)
    return;

  if (mo->momx > -STOPSPEED && mo->momx < STOPSPEED
      && mo->momy > -STOPSPEED && mo->momy < STOPSPEED
      && (!player || !(player->cmd.forwardmove | player->cmd.sidemove))) {
    // Stop. Any of the player's bodies stopping ends the running
    // animation of the player's own.
    if (player && player->mo && P_Running(player->mo))
      P_SetMobjState(player->mo, S_PLAY);
    mo->momx = mo->momy = 0;
    if (player && player->mo == mo)
      player->momx = player->momy = 0;
  } else {
    if (mo->x == startx && mo->y == starty)
      friction = ORIG_FRICTION;
    mo->momx = FixedMul(mo->momx, friction);
    mo->momy = FixedMul(mo->momy, friction);

    // The bobbing momentum always feels a normal floor.
    if (player && player->mo == mo) {
      player->momx = FixedMul(player->momx, ORIG_FRICTION);
      player->momy = FixedMul(player->momy, ORIG_FRICTION);
    }
  }
}
