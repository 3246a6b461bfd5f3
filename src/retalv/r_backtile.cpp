// ReTALV's ground of the view border: the border flat tiles only the 168
// rows of the back screen above the status bar, each row the flat's
// matching 64-byte row five times; the bar's rows keep what they hold.
#include <string.h>

#include <vorntype.h>
#include <i_system.h>
#include <z_zone.h>
#include <w_wad.h>
#include <v_video.h>
#include <r_data.h>
#include <r_draw.h>

// The rows above the status bar: the bar draws its own 32.
#define BORDERROWS (SCREENHEIGHT - 32)

void R_TileBackScreen(const char *flat)
{
  const int lump = firstflat + R_FlatNumForName(flat);
  if (W_LumpLength(lump) < 64 * 64)
    I_Error("R_FillBackScreen: flat %.8s holds %d bytes, not 4096", flat, W_LumpLength(lump));
  const byte *src = (const byte *)W_CacheLumpNum(lump, PU_CACHE);
  for (int y = 0; y < BORDERROWS; y++) {
    const byte *row = src + (y & 63) * 64;
    byte *dest = screens[1] + y * SCREENWIDTH;
    for (int x = 0; x < SCREENWIDTH; x += 64)
      memcpy(dest + x, row, 64);
  }
}
