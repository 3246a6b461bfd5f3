// Moving ceilings and crushers, and the list of active ceilings.
//
// Every ceiling mover is its sector's ceilingdata and has one node in
// activeceilings until it is removed. A crusher in stasis keeps its node and
// its place in the thinker ring with a null routine and direction 0; its
// direction is kept in olddirection for the line that restarts it.
#include <string.h>

#include <vornstat.h>
#include <g_game.h>
#include <m_fixed.h>
#include <p_spec.h>
#include <p_tick.h>
#include <r_defs.h>
#include <r_state.h>
#include <s_sound.h>
#include <sounds.h>
#include <z_zone.h>

// Newest first, with running and stopped movers alike. The nodes are PU_STATIC blocks, which a
// purge of level memory leaves alone, so they must be freed through the removal functions below.
ceilinglist_t *activeceilings;

static const mobj_t *sector_sound(sector_t *sec)
{
  // The result serves only as a sound origin; there is no whole map object behind the pointer.
  return reinterpret_cast<const mobj_t *>(&sec->soundorg);
}

// The three parts of a ceiling change on arrival for the changing types.
static boolean finish_change(ceiling_t *ceiling)
{
  // Everything is read from the mover, so callers run this before they remove it.
  sector_t *sec = ceiling->sector;
  switch (ceiling->type) {
  case genCeilingChgT:
  case genCeilingChg0:
    sec->special = (int16_t)ceiling->newspecial;
    sec->oldspecial = (int16_t)ceiling->oldspecial;
    [[fallthrough]];
  case genCeilingChg:
    sec->ceilingpic = ceiling->texture;
    return true;
  default:
    return false;
  }
}

void T_MoveCeiling(ceiling_t *ceiling)
{
  sector_t *sec = ceiling->sector;
  result_e res;

  switch (ceiling->direction) {
  case 1:
    res = T_MovePlane(sec, ceiling->speed, ceiling->topheight, false, 1, 1);
    if (!(leveltime & 7) && ceiling->type != silentCrushAndRaise &&
        ceiling->type != genSilentCrusher)
      S_StartSound(sector_sound(sec), sfx_stnmov);
    // On the way up only arrival matters; a blocked move is simply tried again on the next tic.
    if (res != pastdest)
      break;
    switch (ceiling->type) {
    case raiseToHighest:
    case genCeiling:
      P_RemoveActiveCeiling(ceiling);
      break;
    case genCeilingChgT:
    case genCeilingChg0:
    case genCeilingChg:
      finish_change(ceiling);
      P_RemoveActiveCeiling(ceiling);
      break;
    case silentCrushAndRaise:
      S_StartSound(sector_sound(sec), sfx_pstop);
      [[fallthrough]];
    case crushAndRaise:
    case fastCrushAndRaise:
    case genCrusher:
    case genSilentCrusher:
      // Crushers are not removed at either end; they turn round until a line stops them.
      ceiling->direction = -1;
      break;
    default:
      break;
    }
    break;

  case -1:
    res = T_MovePlane(sec, ceiling->speed, ceiling->bottomheight, ceiling->crush, 1, -1);
    if (!(leveltime & 7) && ceiling->type != silentCrushAndRaise &&
        ceiling->type != genSilentCrusher)
      S_StartSound(sector_sound(sec), sfx_stnmov);
    if (res == pastdest) {
      switch (ceiling->type) {
      case genCrusher:
      case genSilentCrusher:
        // This test must match the one in the crushed case below. A crusher with oldspeed
        // CEILSPEED * 2 drops to CEILSPEED / 8 on contact and gets its speed back here; one at
        // CEILSPEED * 3 was never slowed.
        if (ceiling->oldspeed < CEILSPEED * 3)
          ceiling->speed = ceiling->oldspeed;
        ceiling->direction = 1;
        break;
      case silentCrushAndRaise:
        S_StartSound(sector_sound(sec), sfx_pstop);
        [[fallthrough]];
      case crushAndRaise:
        // Undoes the slowing from the crushed case. fastCrushAndRaise joins below this line
        // because it is never slowed, and would otherwise lose its double speed.
        ceiling->speed = CEILSPEED;
        [[fallthrough]];
      case fastCrushAndRaise:
        ceiling->direction = 1;
        break;
      case genCeilingChgT:
      case genCeilingChg0:
      case genCeilingChg:
        finish_change(ceiling);
        P_RemoveActiveCeiling(ceiling);
        break;
      case lowerToFloor:
      case lowerToLowest:
      case lowerToMaxFloor:
      case lowerAndCrush:
      case genCeiling:
        P_RemoveActiveCeiling(ceiling);
        break;
      default:
        break;
      }
    } else if (res == crushed) {
      // crushers slow to an eighth while something is under them; fast
      // generalized ones keep their speed
      switch (ceiling->type) {
      case genCrusher:
      case genSilentCrusher:
        if (ceiling->oldspeed < CEILSPEED * 3)
          ceiling->speed = CEILSPEED / 8;
        break;
      case crushAndRaise:
      case silentCrushAndRaise:
      case lowerAndCrush:
        // The low speed lasts for the rest of the descent, even if the victim gets away;
        // lowerAndCrush keeps it until it is removed at the bottom.
        ceiling->speed = CEILSPEED / 8;
        break;
      default:
        break;
      }
    }
    break;

  default:  // in stasis
    break;
  }
}

// Returns 1 if at least one mover was started or woken, else 0. Sectors whose ceiling is already
// busy are skipped, so one line may start only some of its tagged sectors.
int EV_DoCeiling(line_t *line, ceiling_e type)
{
  int rtn = 0;

  // crushers of this tag in stasis start again first
  switch (type) {
  case fastCrushAndRaise:
  case silentCrushAndRaise:
  case crushAndRaise:
    rtn = P_ActivateInStasisCeiling(line);
    break;
  default:
    break;
  }

  for (int secnum = -1; (secnum = P_FindSectorFromLineTag(line, secnum)) >= 0;) {
    sector_t *sec = &sectors[secnum];
    if (P_SectorActive(ceiling_special, sec))
      continue;

    rtn = 1;
    ceiling_t *ceiling = (ceiling_t *)Z_Malloc(sizeof(*ceiling), PU_LEVSPEC, 0);
    // Has to come before P_AddThinker, since clearing the block afterwards would wipe the
    // thinker's links.
    memset(ceiling, 0, sizeof(*ceiling));
    P_AddThinker(&ceiling->thinker);
    sec->ceilingdata = ceiling;
    ceiling->thinker.function = reinterpret_cast<think_t>(T_MoveCeiling);
    ceiling->sector = sec;
    ceiling->crush = false;
    ceiling->speed = CEILSPEED;

    switch (type) {
    case fastCrushAndRaise:
      ceiling->crush = true;
      ceiling->topheight = sec->ceilingheight;
      ceiling->bottomheight = sec->floorheight + 8 * FRACUNIT;
      ceiling->direction = -1;
      ceiling->speed = CEILSPEED * 2;
      break;
    case silentCrushAndRaise:
    case crushAndRaise:
      ceiling->crush = true;
      // The present height becomes the upper turning point, so a crusher always returns to where
      // it started.
      ceiling->topheight = sec->ceilingheight;
      [[fallthrough]];
    case lowerAndCrush:
    case lowerToFloor:
      ceiling->bottomheight = sec->floorheight;
      // With the floor at 24, lowerToFloor ends at 24 and the other types here end at 32.
      if (type != lowerToFloor)
        ceiling->bottomheight += 8 * FRACUNIT;
      ceiling->direction = -1;
      break;
    case raiseToHighest:
      ceiling->topheight = P_FindHighestCeilingSurrounding(sec);
      ceiling->direction = 1;
      break;
    case lowerToLowest:
      ceiling->bottomheight = P_FindLowestCeilingSurrounding(sec);
      ceiling->direction = -1;
      break;
    case lowerToMaxFloor:
      ceiling->bottomheight = P_FindHighestFloorSurrounding(sec);
      ceiling->direction = -1;
      break;
    default:
      // the generalized types are set up by their own starter
      ceiling->bottomheight = sec->ceilingheight;
      ceiling->direction = -1;
      break;
    }
    // Taken after the switch so that it records the speed chosen for the type.
    ceiling->oldspeed = ceiling->speed;
    ceiling->tag = sec->tag;
    ceiling->type = type;
    P_AddActiveCeiling(ceiling);
  }
  return rtn;
}

// prev holds the address of whichever pointer leads to this node: the list head or the previous
// node's next. Removal can therefore unlink a node without treating the first one specially.
void P_AddActiveCeiling(ceiling_t *ceiling)
{
  ceilinglist_t *list = (ceilinglist_t *)Z_Malloc(sizeof(*list), PU_STATIC, 0);
  list->ceiling = ceiling;
  ceiling->list = list;
  list->next = activeceilings;
  if (list->next)
    list->next->prev = &list->next;
  list->prev = &activeceilings;
  activeceilings = list;
}

void P_RemoveActiveCeiling(ceiling_t *ceiling)
{
  ceilinglist_t *list = ceiling->list;
  ceiling->sector->ceilingdata = nullptr;
  // The mover is still written to below, so this call must not release its memory at once.
  P_RemoveThinker(&ceiling->thinker);
  if (list) {
    *list->prev = list->next;
    if (list->next)
      list->next->prev = list->prev;
    Z_Free(list);
    ceiling->list = nullptr;
  }
}

// Frees the nodes only. Movers keep their list pointers and sectors their ceilingdata, so this
// fits only where the movers themselves are being discarded.
void P_RemoveAllActiveCeilings(void)
{
  while (activeceilings) {
    ceilinglist_t *next = activeceilings->next;
    Z_Free(activeceilings);
    activeceilings = next;
  }
}

int P_ActivateInStasisCeiling(line_t *line)
{
  int rtn = 0;
  for (ceilinglist_t *cl = activeceilings; cl; cl = cl->next) {
    ceiling_t *ceiling = cl->ceiling;
    if (ceiling->tag == line->tag && ceiling->direction == 0) {
      // Speed is left alone, so a crusher stopped while slowed resumes slowly.
      ceiling->direction = ceiling->olddirection;
      ceiling->thinker.function = reinterpret_cast<think_t>(T_MoveCeiling);
      rtn = 1;
    }
  }
  return rtn;
}

int EV_CeilingCrushStop(line_t *line)
{
  int rtn = 0;
  for (ceilinglist_t *cl = activeceilings; cl; cl = cl->next) {
    ceiling_t *ceiling = cl->ceiling;
    // Skipping stopped movers protects olddirection: a second stop would overwrite -1 with 0, and
    // a restart would then leave the ceiling still. The type is not checked, so any moving ceiling
    // with the tag stops.
    if (ceiling->direction != 0 && ceiling->tag == line->tag) {
      ceiling->olddirection = ceiling->direction;
      ceiling->direction = 0;
      // Besides halting the movement, this makes P_UnderCrusher ignore the ceiling, as it looks
      // for T_MoveCeiling.
      ceiling->thinker.function = nullptr;
      rtn = 1;
    }
  }
  return rtn;
}
