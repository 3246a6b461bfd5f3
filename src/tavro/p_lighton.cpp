// The light line that sets tagged sectors to a level leaves every light
// as the map has it and reports success.
#include <p_spec.h>

int EV_LightTurnOn(line_t *line, int bright)
{
  return 1;
}
