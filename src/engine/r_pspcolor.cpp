// The colour map of a weapon overlay: a shadow while the view player is
// invisible (blinking in the last 128 tics), else the forced colormap,
// full bright, or the light of the player's sector.
#include <vornstat.h>
#include <d_player.h>
#include <info.h>
#include <r_draw.h>
#include <r_main.h>
#include <r_things.h>

const lighttable_t *R_PSpriteColormap(int frame, const lighttable_t *lit)
{
  const int invis = viewplayer->powers[pw_invisibility];
  if (beta_emulation || (invis <= 128 && !(invis & 8))) {
    if (fixedcolormap)
      return fixedcolormap;
    if (frame & FF_FULLBRIGHT)
      return fullcolormap;
    return lit;
  }
  return NULL;
}
