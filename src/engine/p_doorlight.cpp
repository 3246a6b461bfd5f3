// How the lights of a door's tagged sectors follow it: they track how far
// the door is open, tic by tic.
#include <p_spec.h>
#include <m_fixed.h>
#include <r_defs.h>

void P_DoorLight(vldoor_t *door, result_e res)
{
  sector_t *sec = door->sector;
  if (door->lighttag && door->line && door->topheight != sec->floorheight)
    EV_LightTurnOnFraction(door->line, FixedDiv(sec->ceilingheight - sec->floorheight,
                                                door->topheight - sec->floorheight));
}
