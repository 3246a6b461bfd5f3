// How the lights of a door's tagged sectors follow it, by the TALV line's
// rules: never while the door moves. A manual door on a tagged line lights
// the tagged sectors when it has opened and darkens them when it has
// closed, except by the classic rules.
#include <stdint.h>

#include <g_game.h>
#include <p_spec.h>
#include <r_defs.h>

// Whether a line special is a manual door: a generalized door used from
// its side, or one of the classic manual doors.
static boolean manual_door(int special)
{
  if (special > 0x3800)
    return (special & 6) == 6;
  switch (special) {
  case 1: case 26: case 27: case 28: case 31: case 32: case 33: case 34:
  case 117: case 118:
    return true;
  default:
    return false;
  }
}

void P_DoorLight(vldoor_t *door, result_e res)
{
  line_t *line = door->line;
  if (res != pastdest || compatibility || !line || !line->tag
      || !manual_door((uint16_t)line->special))
    return;
  if (door->direction == 1)
    EV_LightTurnOn(line, 0);
  else
    EV_TurnTagLightsOff(line);
}
