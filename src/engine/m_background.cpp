// The menus' background: a 64x64 flat tiled over a whole screen buffer,
// the setup screens', help page's, finale text's and view border's ground.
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

  if (!hires) {
    for (int y = 0; y < SCREENHEIGHT; y++) {
      const byte *row = src + (y & 63) * 64;
      byte *dest = back_dest + y * SCREENWIDTH;
      for (int x = 0; x < SCREENWIDTH; x += 64)
        memcpy(dest + x, row, 64);
    }
    return;
  }
  // every flat pixel fills a 2x2 block of the doubled buffer
  const int width = SCREENWIDTH * 2;
  for (int y = 0; y < SCREENHEIGHT * 2; y++) {
    const byte *row = src + ((y >> 1) & 63) * 64;
    byte *dest = back_dest + y * width;
    for (int x = 0; x < width; x++)
      dest[x] = row[(x >> 1) & 63];
  }
}

