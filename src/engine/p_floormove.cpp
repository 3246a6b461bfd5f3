// Floor and elevator thinkers, and the line actions that change a floor's
// texture and type or start an elevator.
//
// A floor mover is its sector's floordata from its start until it arrives;
// while it is set no other floor action starts there. An elevator is both
// the floordata and the ceilingdata. Stair steps started by the generalized
// builder carry stairlock -2 while they move; the chain of steps (prevsec,
// nextsec) is unlocked when its last moving step arrives.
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

static const mobj_t *sector_sound(sector_t *sec)
{
  return reinterpret_cast<const mobj_t *>(&sec->soundorg);
}

// When the last moving step of a stair chain arrives, the whole chain may
// be built again. The walks are bounded by the sector count, so a chain
// that loops (a corrupt savegame, say) cannot hang the tic.
static void unlock_stairs(sector_t *arrived)
{
  arrived->stairlock = -1;
  sector_t *sec = arrived;
  int n = 0;
  while (sec->prevsec >= 0 && sec->prevsec < numsectors &&
         sectors[sec->prevsec].stairlock != -2 && n++ < numsectors)
    sec = &sectors[sec->prevsec];
  if (sec->prevsec != -1)
    return;
  sec = arrived;
  n = 0;
  while (sec->nextsec >= 0 && sec->nextsec < numsectors &&
         sectors[sec->nextsec].stairlock != -2 && n++ < numsectors)
    sec = &sectors[sec->nextsec];
  if (sec->nextsec != -1)
    return;
  n = 0;
  while (sec->prevsec >= 0 && sec->prevsec < numsectors && n++ < numsectors) {
    sec->stairlock = 0;
    sec = &sectors[sec->prevsec];
  }
  sec->stairlock = 0;
}

// The texture and type a floor leaves on arrival. The generalized change
// floors change either way; a rising donut floor takes the type but keeps
// the old one, a lowering change floor takes both.
static void finish_change(sector_t *sec, const floormove_t *floor)
{
  switch (floor->type) {
  case donutRaise:
    if (floor->direction == 1) {
      sec->special = (int16_t)floor->newspecial;
      sec->floorpic = floor->texture;
    }
    break;
  case lowerAndChange:
    if (floor->direction != -1)
      break;
    [[fallthrough]];
  case genFloorChgT:
  case genFloorChg0:
    sec->special = (int16_t)floor->newspecial;
    sec->oldspecial = (int16_t)floor->oldspecial;
    [[fallthrough]];
  case genFloorChg:
    sec->floorpic = floor->texture;
    break;
  default:
    break;
  }
}

void T_MoveFloor(floormove_t *floor)
{
  sector_t *sec = floor->sector;
  result_e res = T_MovePlane(sec, floor->speed, floor->floordestheight, floor->crush, 0,
                             floor->direction);

  if (!(leveltime & 7))
    S_StartSound(sector_sound(sec), sfx_stnmov);

  if (res != pastdest)
    return;  // a blocked floor tries again next tic

  if (floor->direction == 1 || floor->direction == -1)
    finish_change(sec, floor);

  sec->floordata = nullptr;
  P_RemoveThinker(&floor->thinker);
  if (sec->stairlock == -2)
    unlock_stairs(sec);
  S_StartSound(sector_sound(sec), sfx_pstop);
}

void T_MoveElevator(elevator_t *elevator)
{
  sector_t *sec = elevator->sector;
  result_e res;

  // Going down the ceiling leads, going up the floor, so the two planes
  // never cross.
  if (elevator->direction < 0) {
    res = T_MovePlane(sec, elevator->speed, elevator->ceilingdestheight, 0, 1,
                      elevator->direction);
    if (res == ok || res == pastdest)
      T_MovePlane(sec, elevator->speed, elevator->floordestheight, 0, 0, elevator->direction);
  } else {
    res = T_MovePlane(sec, elevator->speed, elevator->floordestheight, 0, 0,
                      elevator->direction);
    if (res == ok || res == pastdest)
      T_MovePlane(sec, elevator->speed, elevator->ceilingdestheight, 0, 1,
                  elevator->direction);
  }

  if (!(leveltime & 7))
    S_StartSound(sector_sound(sec), sfx_stnmov);

  if (res == pastdest) {
    sec->floordata = nullptr;
    sec->ceilingdata = nullptr;
    P_RemoveThinker(&elevator->thinker);
    S_StartSound(sector_sound(sec), sfx_pstop);
  }
}

int EV_DoChange(line_t *line, change_e changetype)
{
  int rtn = 0;
  for (int secnum = -1; (secnum = P_FindSectorFromLineTag(line, secnum)) >= 0;) {
    sector_t *sec = &sectors[secnum];
    rtn = 1;
    sector_t *model = nullptr;
    if (changetype == trigChangeOnly)
      model = line->frontsector;
    else if (changetype == numChangeOnly)
      model = P_FindModelFloorSector(sec->floorheight, secnum);
    if (model) {
      sec->floorpic = model->floorpic;
      sec->special = model->special;
      sec->oldspecial = model->oldspecial;
    }
  }
  return rtn;
}

int EV_DoElevator(line_t *line, elevator_e elevtype)
{
  int rtn = 0;
  for (int secnum = -1; (secnum = P_FindSectorFromLineTag(line, secnum)) >= 0;) {
    sector_t *sec = &sectors[secnum];
    if (sec->floordata || sec->ceilingdata)
      continue;

    rtn = 1;
    elevator_t *elevator = (elevator_t *)Z_Malloc(sizeof(*elevator), PU_LEVSPEC, 0);
    memset(elevator, 0, sizeof(*elevator));
    P_AddThinker(&elevator->thinker);
    sec->floordata = elevator;
    sec->ceilingdata = elevator;
    elevator->thinker.function = reinterpret_cast<think_t>(T_MoveElevator);
    elevator->type = elevtype;
    elevator->sector = sec;
    elevator->speed = ELEVATORSPEED;

    switch (elevtype) {
    case elevateDown:
      elevator->direction = -1;
      elevator->floordestheight = P_FindNextLowestFloor(sec, sec->floorheight);
      break;
    case elevateUp:
      elevator->direction = 1;
      elevator->floordestheight = P_FindNextHighestFloor(sec, sec->floorheight);
      break;
    case elevateCurrent:
    default:
      // a line without a front sector leaves the floor where it is
      elevator->floordestheight =
          line->frontsector ? line->frontsector->floorheight : sec->floorheight;
      elevator->direction = elevator->floordestheight > sec->floorheight ? 1 : -1;
      break;
    }
    elevator->ceilingdestheight =
        elevator->floordestheight + sec->ceilingheight - sec->floorheight;
  }
  return rtn;
}
