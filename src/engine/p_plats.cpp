// Platforms: lifts and rising floors, and the list of active plats.
//
// A plat is its sector's floordata and has one node in activeplats until
// it is removed. A plat stopped by a stop line stays in the thinker ring
// with a null routine and status in_stasis, its status kept in oldstatus
// for the line that starts it again.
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

platlist_t *activeplats;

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
      if ((demo_version >= 203 && !comp[comp_floors]) ||
          (demo_version >= 200 && demo_version <= 202)) {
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

int EV_DoPlat(line_t *line, plattype_e type, int amount)
{
  int rtn = 0;

  // plats of this tag in stasis start again first
  switch (type) {
  case perpetualRaise:
    P_ActivateInStasis(line->tag);
    break;
  case toggleUpDn:
    P_ActivateInStasis(line->tag);
    rtn = 1;
    break;
  default:
    break;
  }

  for (int secnum = -1; (secnum = P_FindSectorFromLineTag(line, secnum)) >= 0;) {
    sector_t *sec = &sectors[secnum];
    if (P_SectorActive(floor_special, sec))
      continue;

    rtn = 1;
    plat_t *plat = (plat_t *)Z_Malloc(sizeof(*plat), PU_LEVSPEC, 0);
    memset(plat, 0, sizeof(*plat));
    P_AddThinker(&plat->thinker);
    plat->type = type;
    plat->sector = sec;
    sec->floordata = plat;
    plat->thinker.function = reinterpret_cast<think_t>(T_PlatRaise);
    plat->crush = false;
    plat->tag = line->tag;
    plat->low = sec->floorheight;

    switch (type) {
    case raiseToNearestAndChange:
      plat->speed = PLATSPEED / 2;
      if (line->frontsector)
        sec->floorpic = line->frontsector->floorpic;
      plat->high = P_FindNextHighestFloor(sec, sec->floorheight);
      plat->wait = 0;
      plat->status = up;
      sec->special = 0;
      sec->oldspecial = 0;
      S_StartSound(sector_sound(sec), sfx_stnmov);
      break;
    case raiseAndChange:
      plat->speed = PLATSPEED / 2;
      if (line->frontsector)
        sec->floorpic = line->frontsector->floorpic;
      plat->high = sec->floorheight + amount * FRACUNIT;
      plat->wait = 0;
      plat->status = up;
      S_StartSound(sector_sound(sec), sfx_stnmov);
      break;
    case downWaitUpStay:
    case blazeDWUS:
      plat->speed = PLATSPEED * (type == blazeDWUS ? 8 : 4);
      plat->low = P_FindLowestFloorSurrounding(sec);
      if (plat->low > sec->floorheight)
        plat->low = sec->floorheight;
      plat->high = sec->floorheight;
      plat->wait = TICRATE * PLATWAIT;
      plat->status = down;
      S_StartSound(sector_sound(sec), sfx_pstart);
      break;
    case perpetualRaise:
      plat->speed = PLATSPEED;
      plat->low = P_FindLowestFloorSurrounding(sec);
      if (plat->low > sec->floorheight)
        plat->low = sec->floorheight;
      plat->high = P_FindHighestFloorSurrounding(sec);
      if (plat->high < sec->floorheight)
        plat->high = sec->floorheight;
      plat->wait = TICRATE * PLATWAIT;
      plat->status = (plat_e)(P_Random(pr_plats) & 1);
      S_StartSound(sector_sound(sec), sfx_pstart);
      break;
    case toggleUpDn:
      plat->speed = PLATSPEED;
      plat->wait = TICRATE * PLATWAIT;
      plat->crush = true;
      plat->low = sec->ceilingheight;
      plat->high = sec->floorheight;
      plat->status = down;
      break;
    default:
      // the generalized lifts are set up by their own starter
      plat->speed = PLATSPEED;
      plat->high = sec->floorheight;
      plat->wait = TICRATE * PLATWAIT;
      plat->status = down;
      break;
    }
    P_AddActivePlat(plat);
  }
  return rtn;
}

void P_ActivateInStasis(int tag)
{
  for (platlist_t *pl = activeplats; pl; pl = pl->next) {
    plat_t *plat = pl->plat;
    if (plat->tag == tag && plat->status == in_stasis) {
      if (plat->type == toggleUpDn)
        plat->status = plat->oldstatus == up ? down : up;
      else
        plat->status = plat->oldstatus;
      plat->thinker.function = reinterpret_cast<think_t>(T_PlatRaise);
    }
  }
}

int EV_StopPlat(line_t *line)
{
  for (platlist_t *pl = activeplats; pl; pl = pl->next) {
    plat_t *plat = pl->plat;
    if (plat->status != in_stasis && plat->tag == line->tag) {
      plat->oldstatus = plat->status;
      plat->status = in_stasis;
      plat->thinker.function = nullptr;
    }
  }
  return 1;
}

void P_AddActivePlat(plat_t *plat)
{
  platlist_t *list = (platlist_t *)Z_Malloc(sizeof(*list), PU_STATIC, 0);
  list->plat = plat;
  plat->list = list;
  list->next = activeplats;
  if (list->next)
    list->next->prev = &list->next;
  list->prev = &activeplats;
  activeplats = list;
}

void P_RemoveActivePlat(plat_t *plat)
{
  platlist_t *list = plat->list;
  plat->sector->floordata = nullptr;
  P_RemoveThinker(&plat->thinker);
  if (list) {
    *list->prev = list->next;
    if (list->next)
      list->next->prev = list->prev;
    Z_Free(list);
    plat->list = nullptr;
  }
}

void P_RemoveAllActivePlats(void)
{
  while (activeplats) {
    platlist_t *next = activeplats->next;
    Z_Free(activeplats);
    activeplats = next;
  }
}
