// The platform thinker: a plat moves up or down, waits at either end,
// backs off what blocks it, and leaves the active list when it is done.
#include <string.h>

#include <vornstat.h>
#include <g_game.h>
#include <m_fixed.h>
#include <m_random.h>
#include <p_spec.h>
#include <p_tick.h>
#include <r_defs.h>
#include <r_state.h>
#include <s_sound.h>
#include <sounds.h>
#include <z_zone.h>
#include <p_feature.h>

static const mobj_t *sector_sound(sector_t *sec)
{
  return reinterpret_cast<const mobj_t *>(&sec->soundorg);
}

// At either end: a toggle floor goes into stasis at once and silently,
// every other plat waits.
static void plat_end(plat_t *plat)
{
  if (plat->type == toggleUpDn) {
    plat->oldstatus = plat->status;
    plat->status = in_stasis;
  } else {
    plat->count = plat->wait;
    plat->status = waiting;
    S_StartSound(sector_sound(plat->sector), sfx_pstop);
  }
}

void T_PlatRaise(plat_t *plat)
{
  sector_t *sec = plat->sector;
  result_e res;

  switch (plat->status) {
  case up:
    res = T_MovePlane(sec, plat->speed, plat->high, plat->crush, 0, 1);
    if ((plat->type == raiseAndChange || plat->type == raiseToNearestAndChange) &&
        !(leveltime & 7))
      S_StartSound(sector_sound(sec), sfx_stnmov);
    if (res == crushed && !plat->crush) {
      // backs off whatever is in the way
      plat->count = plat->wait;
      plat->status = down;
      S_StartSound(sector_sound(sec), sfx_pstart);
    } else if (res == pastdest) {
      plat_end(plat);
      switch (plat->type) {
      case blazeDWUS:
      case downWaitUpStay:
      case raiseAndChange:
      case raiseToNearestAndChange:
      case genLift:
        P_RemoveActivePlat(plat);
        break;
      default:
        break;
      }
    }
    break;

  case down:
    res = T_MovePlane(sec, plat->speed, plat->low, false, 0, -1);
    if (res == pastdest) {
      plat_end(plat);
      // a raising plat pushed back down by an obstacle ends at the bottom
      if (P_LowPlatEndsChanger()) {
        if (plat->type == raiseAndChange || plat->type == raiseToNearestAndChange)
          P_RemoveActivePlat(plat);
      }
    }
    break;

  case waiting:
    if (!--plat->count) {
      plat->status = sec->floorheight == plat->low ? up : down;
      S_StartSound(sector_sound(sec), sfx_pstart);
    }
    break;

  case in_stasis:
  default:
    break;
  }
}
