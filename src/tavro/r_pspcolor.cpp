// The colour map of a weapon overlay: a shadow whenever the view player's
// invisibility shows (more than 128 tics left, or bit 3 of the count set
// in the last 128), else the forced colormap, full bright, or the light
// of the player's sector.
#include <d_player.h>
#include <info.h>
#include <r_draw.h>
#include <r_main.h>
#include <r_things.h>

const lighttable_t *R_PSpriteColormap(int frame, const lighttable_t *lit)
{
  const int invis = viewplayer->powers[pw_invisibility];
  if (invis > 128 || (invis & 8))
    return NULL;
  if (fixedcolormap)
    return fixedcolormap;
  if (frame & FF_FULLBRIGHT)
    return fullcolormap;
  return lit;
}
