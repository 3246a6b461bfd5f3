// Starting platforms: lifts and rising floors of the line types, each
// set up by its type and put on the list of active plats.
#include <string.h>

#include <vornstat.h>
#include <g_game.h>
#include <m_fixed.h>
#include <m_random.h>
#include <p_beta.h>
#include <p_spec.h>
#include <p_tick.h>
#include <r_defs.h>
#include <r_state.h>
#include <s_sound.h>
#include <sounds.h>
#include <z_zone.h>

// Gives each idle sector with the line's tag a plat thinker whose limits, speed, wait and first
// status depend on the type; T_PlatRaise then moves the floor by those fields. The sector's
// floordata marks it as taken, and the active list lets a stop line or a later start find the plat
// by tag. Plats in stasis are woken before new ones are made.
static const mobj_t *sector_sound(sector_t *sec)
{
  return reinterpret_cast<const mobj_t *>(&sec->soundorg);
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
    // A toggle counts as done even when the loop below starts no new plat.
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
    // Clearing must come before P_AddThinker, or it would wipe the links that tie the thinker into
    // the ring.
    memset(plat, 0, sizeof(*plat));
    P_AddThinker(&plat->thinker);
    plat->type = type;
    plat->sector = sec;
    sec->floordata = plat;
    plat->thinker.function = reinterpret_cast<think_t>(T_PlatRaise);
    plat->crush = false;
    plat->tag = line->tag;
    // The raising types keep this low, so one that backs off an obstacle returns to its starting
    // height.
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
      // Low must not lie above the floor: with the floor at 0 and low at 16, the first downward
      // step would find 0 - speed < 16 and jump up to 16.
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
      // One random draw per new plat picks status 0 or 1; changing the number or order of draws
      // would put demos out of step.
      plat->status = (plat_e)(P_Random(pr_plats) & 1);
      S_StartSound(sector_sound(sec), sfx_pstart);
      break;
    case toggleUpDn:
      plat->speed = PLATSPEED;
      plat->wait = TICRATE * PLATWAIT;
      plat->crush = true;
      // Low is the ceiling here, so the first "down" step overshoots at once and sets the floor to
      // the ceiling height, if everything fits. The plat then rests in stasis until the next use
      // flips its direction.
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
