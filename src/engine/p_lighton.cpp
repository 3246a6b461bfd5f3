// The light line that sets tagged sectors to a level, or to the brightest
// neighbour's.
#include <stdint.h>
#include <string.h>

#include <vornstat.h>
#include <g_game.h>
#include <m_fixed.h>
#include <m_random.h>
#include <p_spec.h>
#include <p_tick.h>
#include <r_defs.h>
#include <r_state.h>
#include <z_zone.h>
#include <p_feature.h>

int EV_LightTurnOn(line_t *line, int bright)
{
  for (int secnum = -1; (secnum = P_FindSectorFromLineTag(line, secnum)) >= 0;) {
    sector_t *sec = &sectors[secnum];
    int tbright = bright;
    // bright 0: the brightest neighbour
    if (!bright) {
      for (int i = 0; i < sec->linecount; i++) {
        sector_t *tsec = getNextSector(sec->lines[i], sec);
        if (tsec && tsec->lightlevel > tbright)
          tbright = tsec->lightlevel;
      }
    }
    sec->lightlevel = (int16_t)tbright;
    // the old rule: the first sector's value serves every later one
    if (P_ClassicRule(comp_model))
      bright = tbright;
  }
  return 1;
}
