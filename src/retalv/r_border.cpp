// ReTALV's view border. The back screen of a reduced view is the border
// flat tiled over the 168 rows above the status bar, framed with the
// border patches; the border area goes back to screen 0 in 320-wide rows.
// The screen is always 320x200, so logical and physical pixels are one.
#include <string.h>

#include <vorntype.h>
#include <vorndef.h>
#include <vornstat.h>
#include <i_system.h>
#include <z_zone.h>
#include <w_wad.h>
#include <v_video.h>
#include <r_data.h>
#include <r_main.h>
#include <r_draw.h>

// The rows above the status bar: the bar draws its own 32.
#define BORDERROWS (SCREENHEIGHT - 32)

// Each row of the back screen above the bar is the flat's matching 64-byte
// row, five times.
static void TileBorderFlat(const char *name)
{
  const int lump = firstflat + R_FlatNumForName(name);
  if (W_LumpLength(lump) < 64 * 64)
    I_Error("R_FillBackScreen: flat %.8s holds %d bytes, not 4096", name, W_LumpLength(lump));
  const byte *src = (const byte *)W_CacheLumpNum(lump, PU_CACHE);
  for (int y = 0; y < BORDERROWS; y++) {
    const byte *row = src + (y & 63) * 64;
    byte *dest = screens[1] + y * SCREENWIDTH;
    for (int x = 0; x < SCREENWIDTH; x += 64)
      memcpy(dest + x, row, 64);
  }
}

void R_FillBackScreen(void)
{
  if (viewwindowwidth == SCREENWIDTH)
    return;

  TileBorderFlat(gamemode == commercial ? "GRNROCK" : "FLOOR7_2");

  const int x = viewwindowx, y = viewwindowy;
  const int w = viewwindowwidth, h = viewwindowheight;
  patch_t *p;

  p = V_CachePatchName("brdr_t", PU_CACHE);
  for (int i = 0; i < w; i += 8)
    V_DrawPatch(x + i, y - 8, 1, p);
  p = V_CachePatchName("brdr_b", PU_CACHE);
  for (int i = 0; i < w; i += 8)
    V_DrawPatch(x + i, y + h, 1, p);
  p = V_CachePatchName("brdr_l", PU_CACHE);
  for (int j = 0; j < h; j += 8)
    V_DrawPatch(x - 8, y + j, 1, p);
  p = V_CachePatchName("brdr_r", PU_CACHE);
  for (int j = 0; j < h; j += 8)
    V_DrawPatch(x + w, y + j, 1, p);

  V_DrawPatch(x - 8, y - 8, 1, V_CachePatchName("brdr_tl", PU_CACHE));
  V_DrawPatch(x + w, y - 8, 1, V_CachePatchName("brdr_tr", PU_CACHE));
  V_DrawPatch(x - 8, y + h, 1, V_CachePatchName("brdr_bl", PU_CACHE));
  V_DrawPatch(x + w, y + h, 1, V_CachePatchName("brdr_br", PU_CACHE));
}

// A span that would leave the screen is not copied at all: the HUD's erase
// passes spans it works out from the view window.
void R_VideoErase(unsigned ofs, int count)
{
  if (count <= 0 || ofs > (unsigned)(SCREENWIDTH * SCREENHEIGHT - count))
    return;
  memcpy(screens[0] + ofs, screens[1] + ofs, count);
}

void R_DrawViewBorder(void)
{
  if (viewwindowwidth == SCREENWIDTH)
    return;
  const int top = viewwindowy, side = viewwindowx;
  unsigned ofs = 0;

  for (int i = 0; i < top; i++, ofs += SCREENWIDTH)
    R_VideoErase(ofs, SCREENWIDTH);
  for (int i = 0; i < viewwindowheight; i++, ofs += SCREENWIDTH) {
    R_VideoErase(ofs, side);
    R_VideoErase(ofs + SCREENWIDTH - side, side);
  }
  for (int i = 0; i < top; i++, ofs += SCREENWIDTH)
    R_VideoErase(ofs, SCREENWIDTH);
}
