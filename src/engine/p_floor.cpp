// The floor line actions: floor movers, stairs and donuts. The plane step
// is p_plane's, the floor thinker p_floormove's.
//
// A floor mover is its sector's floordata from its start until it arrives;
// while it is set no other floor action starts there.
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
  fixed_t minsize = P_ClassicRule(comp_model) ? INT_MAX : 32000 << FRACBITS;
  for (int i = 0; i < sec->linecount; i++) {
    if (!twoSided(secnum, i))
      continue;
    for (int s = 0; s < 2; s++) {
      side_t *side = getSide(secnum, i, s);
      if (!side)
        continue;
      int tex = side->bottomtexture;
      if (tex < 0 || tex >= numtextures || (tex == 0 && !P_ClassicRule(comp_model)))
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
      if (P_ClassicRule(comp_model)) {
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

    if (P_StairsResumeAfterFirst())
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
    if (!P_ClassicRule(comp_floors) && P_SectorActive(floor_special, s2))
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
