// Generalized lifts: the target, wait and speed fields of the special,
// and a plat on each sector the line acts on.
#include <stdint.h>
#include <string.h>

#include <p_beta.h>
#include <p_spec.h>
#include <p_genfield.h>
#include <d_deh.h>
#include <d_player.h>
#include <vornstat.h>
#include <g_game.h>
#include <m_random.h>
#include <p_tick.h>
#include <r_defs.h>
#include <r_state.h>
#include <s_sound.h>
#include <sounds.h>
#include <z_zone.h>

static const fixed_t lift_speeds[4]     = {2 * FRACUNIT, 4 * FRACUNIT, 8 * FRACUNIT, 16 * FRACUNIT};
// Each entry is a third of the lift_speeds entry at the same index, rounded down at the first and
// doubled from there: 131072 / 3 gives 43690, then 87380.
static const fixed_t beta_lift_speeds[4] = {43690, 87380, 174760, 349520};
// Waits in tics, 35 to the second: 1, 3, 5 and 10 seconds.
static const int     lift_delays[4]     = {35, 105, 175, 350};

// Lifts

int EV_DoGenLift(line_t *line)
{
  int target = gen_field(line, LiftTarget, LiftTargetShift);
  int delay  = gen_field(line, LiftDelay, LiftDelayShift);
  int speed  = gen_field(line, LiftSpeed, LiftSpeedShift);
  boolean manual = gen_manual(line);
  int rtn = 0;

  // A perpetual lift stopped by a stop line starts again.
  if (target == 3)
    P_ActivateInStasis(line->tag);

  for (int secnum = -1; (secnum = gen_next_sector(line, manual, secnum)) >= 0;) {
    sector_t *sec = &sectors[secnum];
    // A floor that already has a mover is passed over and does not count towards rtn.
    if (P_SectorActive(floor_special, sec))
      continue;
    rtn = 1;

    plat_t *plat = (plat_t *)Z_Malloc(sizeof *plat, PU_LEVSPEC, NULL);
    // Cleared before P_AddThinker links the block into the thinker list; clearing it later would
    // wipe the links.
    memset(plat, 0, sizeof *plat);
    P_AddThinker(&plat->thinker);
    plat->sector = sec;
    sec->floordata = plat;
    plat->thinker.function = (think_t)T_PlatRaise;
    plat->crush = 0;
    plat->tag = line->tag;
    plat->type = genLift;
    plat->high = sec->floorheight;
    plat->status = down;

    switch (target) {
    case 0:
      plat->low = P_FindLowestFloorSurrounding(sec);
      // Low never ends above the present floor, so a lift with no lower neighbour stays put
      // instead of being sent up.
      if (plat->low > sec->floorheight)
        plat->low = sec->floorheight;
      break;
    case 1:
      plat->low = P_FindNextLowestFloor(sec, sec->floorheight);
      break;
    case 2:
      plat->low = P_FindLowestCeilingSurrounding(sec);
      if (plat->low > sec->floorheight)
        plat->low = sec->floorheight;
      break;
    default:
      // Both limits are widened to take in the present floor height, since this lift may start
      // either way. The random draw happens for this target alone; moving it out of the branch
      // would shift the sequence that demos replay.
      plat->type = genPerpetual;
      plat->low = P_FindLowestFloorSurrounding(sec);
      if (plat->low > sec->floorheight)
        plat->low = sec->floorheight;
      plat->high = P_FindHighestFloorSurrounding(sec);
      if (plat->high < sec->floorheight)
        plat->high = sec->floorheight;
      plat->status = (plat_e)(P_Random(pr_genlift) & 1);
      break;
    }

    plat->speed = P_BetaRules() ? beta_lift_speeds[speed] : lift_speeds[speed];
    plat->wait = lift_delays[delay];
    gen_sound(sec, sfx_pstart);
    // The list of active plats is where P_ActivateInStasis looks for a stopped lift by its tag, so
    // the tag has to be set by now.
    P_AddActivePlat(plat);
  }
  return rtn;
}
