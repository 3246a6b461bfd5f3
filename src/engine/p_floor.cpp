// Moving floors: the plane step shared by every mover, floor movers,
// stairs, donuts, texture changes and elevators.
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
  boolean modern = demo_version >= 203 && !comp[comp_floors];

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
      if (modern && dest > sector->ceilingheight)
        dest = sector->ceilingheight;
      if (sector->floorheight + speed > dest) {
        move_to(sector, &sector->floorheight, dest, crush);
        return pastdest;
      }
      fixed_t lastpos = sector->floorheight;
      sector->floorheight += speed;
      if (P_CheckSector(sector, crush)) {
        if (modern || crush != 1) {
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
    if (!comp[comp_floors] && dest < sector->floorheight)
      dest = sector->floorheight;
    if (sector->ceilingheight - speed < dest) {
      move_to(sector, &sector->ceilingheight, dest, crush);
      return pastdest;
    }
    fixed_t lastpos = sector->ceilingheight;
    sector->ceilingheight -= speed;
    if (P_CheckSector(sector, crush)) {
      if (crush != 1) {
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

// A new floor mover, linked as the sector's floordata.
static floormove_t *new_floor(sector_t *sec)
{
  floormove_t *floor = (floormove_t *)Z_Malloc(sizeof(*floor), PU_LEVSPEC, 0);
  memset(floor, 0, sizeof(*floor));
  P_AddThinker(&floor->thinker);
  sec->floordata = floor;
  floor->thinker.function = reinterpret_cast<think_t>(T_MoveFloor);
  floor->sector = sec;
  return floor;
}

// The height of the shortest lower texture around the sector, for
// raiseToTexture.
static fixed_t shortest_lower(int secnum)
{
  sector_t *sec = &sectors[secnum];
  fixed_t minsize = comp[comp_model] ? INT_MAX : 32000 << FRACBITS;
  for (int i = 0; i < sec->linecount; i++) {
    if (!twoSided(secnum, i))
      continue;
    for (int s = 0; s < 2; s++) {
      side_t *side = getSide(secnum, i, s);
      if (!side)
        continue;
      int tex = side->bottomtexture;
      if (tex < 0 || tex >= numtextures || (tex == 0 && !comp[comp_model]))
        continue;
      if (textureheight[tex] < minsize)
        minsize = textureheight[tex];
    }
  }
  return minsize;
}

int EV_DoFloor(line_t *line, floor_e floortype)
{
  int rtn = 0;
  for (int secnum = -1; (secnum = P_FindSectorFromLineTag(line, secnum)) >= 0;) {
    sector_t *sec = &sectors[secnum];
    if (P_SectorActive(floor_special, sec))
      continue;

    rtn = 1;
    floormove_t *floor = new_floor(sec);
    floor->type = floortype;
    floor->crush = false;
    floor->speed = FLOORSPEED;

    switch (floortype) {
    case lowerFloor:
      floor->direction = -1;
      floor->floordestheight = P_FindHighestFloorSurrounding(sec);
      break;
    case lowerFloorToLowest:
      floor->direction = -1;
      floor->floordestheight = P_FindLowestFloorSurrounding(sec);
      break;
    case turboLower:
      floor->direction = -1;
      floor->speed = FLOORSPEED * 4;
      floor->floordestheight = P_FindHighestFloorSurrounding(sec);
      if (floor->floordestheight != sec->floorheight)
        floor->floordestheight += 8 * FRACUNIT;
      break;
    case raiseFloorCrush:
    case raiseFloor:
      floor->direction = 1;
      floor->floordestheight = P_FindLowestCeilingSurrounding(sec);
      if (floor->floordestheight > sec->ceilingheight)
        floor->floordestheight = sec->ceilingheight;
      if (floortype == raiseFloorCrush) {
        floor->floordestheight -= 8 * FRACUNIT;
        floor->crush = true;
      }
      break;
    case raiseFloorTurbo:
      floor->direction = 1;
      floor->speed = FLOORSPEED * 4;
      floor->floordestheight = P_FindNextHighestFloor(sec, sec->floorheight);
      break;
    case raiseFloorToNearest:
      floor->direction = 1;
      floor->floordestheight = P_FindNextHighestFloor(sec, sec->floorheight);
      break;
    case lowerFloorToNearest:
      floor->direction = -1;
      floor->floordestheight = P_FindNextLowestFloor(sec, sec->floorheight);
      break;
    case raiseFloor24:
      floor->direction = 1;
      floor->floordestheight = sec->floorheight + 24 * FRACUNIT;
      break;
    case raiseFloor512:
      floor->direction = 1;
      floor->floordestheight = sec->floorheight + 512 * FRACUNIT;
      break;
    case raiseFloor24AndChange:
      floor->direction = 1;
      floor->floordestheight = sec->floorheight + 24 * FRACUNIT;
      // a line made up by a thing's death has no sides to copy from
      if (line->frontsector) {
        sec->floorpic = line->frontsector->floorpic;
        sec->special = line->frontsector->special;
        sec->oldspecial = line->frontsector->oldspecial;
      }
      break;
    case raiseToTexture: {
      floor->direction = 1;
      fixed_t minsize = shortest_lower(secnum);
      if (comp[comp_model]) {
        floor->floordestheight =
            (fixed_t)((uint32_t)sec->floorheight + (uint32_t)minsize);
      } else {
        int h = (sec->floorheight >> FRACBITS) + (minsize >> FRACBITS);
        if (h > 32000)
          h = 32000;
        floor->floordestheight = h << FRACBITS;
      }
      break;
    }
    case lowerAndChange: {
      floor->direction = -1;
      floor->floordestheight = P_FindLowestFloorSurrounding(sec);
      floor->texture = sec->floorpic;
      floor->newspecial = sec->special;
      floor->oldspecial = sec->oldspecial;
      sector_t *model = P_FindModelFloorSector(floor->floordestheight, secnum);
      if (model) {
        floor->texture = model->floorpic;
        floor->newspecial = model->special;
        floor->oldspecial = model->oldspecial;
      }
      break;
    }
    default:
      // the types no line starts: lower to the floor itself
      floor->direction = -1;
      floor->floordestheight = sec->floorheight;
      break;
    }
  }
  return rtn;
}

// A stair step mover of the builder's speed and crush rule.
static void new_step(sector_t *sec, fixed_t speed, fixed_t height, stair_e type)
{
  floormove_t *floor = new_floor(sec);
  floor->direction = 1;
  floor->type = buildStair;
  floor->speed = speed;
  floor->floordestheight = height;
  // The oldest rules left the flag unset; it starts clear here.
  floor->crush = demo_version >= 200 && type == turbo16;
}

int EV_BuildStairs(line_t *line, stair_e type)
{
  int rtn = 0;
  for (int secnum = -1; (secnum = P_FindSectorFromLineTag(line, secnum)) >= 0;) {
    sector_t *sec = &sectors[secnum];
    if (P_SectorActive(floor_special, sec))
      continue;

    rtn = 1;
    fixed_t speed = FRACUNIT / 4, stairsize = 8 * FRACUNIT;
    if (type == turbo16) {
      speed = FLOORSPEED * 4;
      stairsize = 16 * FRACUNIT;
    }
    fixed_t height = sec->floorheight + stairsize;
    new_step(sec, speed, height, type);
    int16_t texture = sec->floorpic;
    int osecnum = secnum;

    // Each step is the first neighbour over a line facing out of the last
    // step with the same flat. Every built step is busy, so the walk ends.
    boolean found;
    do {
      found = false;
      for (int i = 0; i < sec->linecount; i++) {
        line_t *ln = sec->lines[i];
        if (!(ln->flags & ML_TWOSIDED) || ln->frontsector != sec || !ln->backsector)
          continue;
        sector_t *tsec = ln->backsector;
        if (tsec->floorpic != texture)
          continue;
        height += stairsize;
        if (P_SectorActive(floor_special, tsec))
          continue;
        sec = tsec;
        secnum = (int)(tsec - sectors);
        new_step(sec, speed, height, type);
        found = true;
        break;
      }
    } while (found);

    if (!comp[comp_stairs])
      secnum = osecnum;
  }
  return rtn;
}

int EV_DoDonut(line_t *line)
{
  int rtn = 0;
  for (int secnum = -1; (secnum = P_FindSectorFromLineTag(line, secnum)) >= 0;) {
    sector_t *s1 = &sectors[secnum];
    if (P_SectorActive(floor_special, s1) || s1->linecount < 1)
      continue;
    sector_t *s2 = getNextSector(s1->lines[0], s1);
    if (!s2)
      continue;
    if (!comp[comp_floors] && P_SectorActive(floor_special, s2))
      continue;

    for (int i = 0; i < s2->linecount; i++) {
      sector_t *s3 = s2->lines[i]->backsector;
      if (!s3 || s3 == s1)
        continue;
      rtn = 1;

      // the ring rises to the outer floor and takes its flat
      floormove_t *floor = new_floor(s2);
      floor->type = donutRaise;
      floor->crush = false;
      floor->direction = 1;
      floor->speed = FLOORSPEED / 2;
      floor->texture = s3->floorpic;
      floor->newspecial = 0;
      floor->floordestheight = s3->floorheight;

      // the pillar sinks to the same height
      floor = new_floor(s1);
      floor->type = lowerFloor;
      floor->crush = false;
      floor->direction = -1;
      floor->speed = FLOORSPEED / 2;
      floor->floordestheight = s3->floorheight;
      break;
    }
  }
  return rtn;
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
