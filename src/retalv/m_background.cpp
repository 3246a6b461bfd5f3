// ReTALV's menu background: its screens are 320x200 only, so the 64x64
// flat is tiled row by row, flat row y mod 64 five times across, whatever
// the hires setting says. Every menu, setup and finale caller gives the
// main screen; the view border tiles its own back screen.
#include <string.h>

#include <i_system.h>
#include <m_menu.h>
#include <r_data.h>
#include <v_video.h>
#include <w_wad.h>
#include <z_zone.h>

void M_DrawBackground(const char *patchname, byte *back_dest)
{
  const int lump = firstflat + R_FlatNumForName(patchname);
  if (W_LumpLength(lump) < 64 * 64)
    I_Error("M_DrawBackground: flat %.8s holds %d bytes, not 4096", patchname, W_LumpLength(lump));
  const byte *src = (const byte *)W_CacheLumpNum(lump, PU_CACHE);
  for (int y = 0; y < SCREENHEIGHT; y++) {
    const byte *row = src + (y & 63) * 64;
    byte *dest = back_dest + y * SCREENWIDTH;
    for (int x = 0; x < SCREENWIDTH; x += 64)
      memcpy(dest + x, row, 64);
  }
}
