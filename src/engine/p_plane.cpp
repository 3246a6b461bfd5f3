// The plane step every sector mover takes: a floor or ceiling moved by
// its speed towards a destination, put back when something no longer fits.
#include <limits.h>
#include <string.h>

#include <vorndata.h>
#include <vornstat.h>
#include <g_game.h>
#include <m_fixed.h>
#include <p_map.h>
#include <p_spec.h>
#include <p_tick.h>
#include <r_data.h>
#include <r_defs.h>
#include <r_state.h>
#include <s_sound.h>
#include <sounds.h>
#include <z_zone.h>
#include <p_feature.h>

// Sets the plane to h; when something no longer fits there, puts it back
// (and lets the objects settle again). Gives whether it stayed at h.
static boolean move_to(sector_t *sector, fixed_t *plane, fixed_t h, boolean crush)
{
  fixed_t lastpos = *plane;
  *plane = h;
  if (P_CheckSector(sector, crush)) {
    *plane = lastpos;
    P_CheckSector(sector, crush);
    return false;
  }
  return true;
}

result_e T_MovePlane(sector_t *sector, fixed_t speed, fixed_t dest, boolean crush,
                     int floorOrCeiling, int direction)
{
  if (floorOrCeiling == 0) {
    if (direction == -1) {
      if (sector->floorheight - speed < dest) {
        move_to(sector, &sector->floorheight, dest, crush);
        return pastdest;
      }
      sector->floorheight -= speed;
      P_CheckSector(sector, crush);
      return ok;
    }
    if (direction == 1) {
      // A floor never rises through its own ceiling.
      if (P_FloorStopsAtCeiling() && dest > sector->ceilingheight)
        dest = sector->ceilingheight;
      if (sector->floorheight + speed > dest) {
        move_to(sector, &sector->floorheight, dest, crush);
        return pastdest;
      }
      fixed_t lastpos = sector->floorheight;
      sector->floorheight += speed;
      if (P_CheckSector(sector, crush)) {
        if (!crush || !P_CrushingFloorStays()) {
          sector->floorheight = lastpos;
          P_CheckSector(sector, crush);
        }
        return crushed;
      }
      return ok;
    }
    return ok;
  }

  if (direction == -1) {
    // A ceiling never drops through its own floor.
    if (P_CeilingStopsAtFloor() && dest < sector->floorheight)
      dest = sector->floorheight;
    if (sector->ceilingheight - speed < dest) {
      move_to(sector, &sector->ceilingheight, dest, crush);
      return pastdest;
    }
    fixed_t lastpos = sector->ceilingheight;
    sector->ceilingheight -= speed;
    if (P_CheckSector(sector, crush)) {
      if (!crush) {
        sector->ceilingheight = lastpos;
        P_CheckSector(sector, crush);
      }
      return crushed;
    }
    return ok;
  }
  if (direction == 1) {
    if (sector->ceilingheight + speed > dest) {
      move_to(sector, &sector->ceilingheight, dest, crush);
      return pastdest;
    }
    sector->ceilingheight += speed;
    P_CheckSector(sector, crush);
    return ok;
  }
  return ok;
}
