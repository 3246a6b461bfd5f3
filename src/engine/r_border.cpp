// The view border: the back screen tiled with the border flat (r_backtile),
// framed with the border patches, and the border area copied from it around a
// reduced view.
#include <string.h>

#include <vorntype.h>
#include <vorndef.h>
#include <vornstat.h>
#include <z_zone.h>
#include <v_video.h>
#include <r_main.h>
#include <r_draw.h>

void R_FillBackScreen(void)
{
  if (viewwindowwidth == SCREENWIDTH)
    return;

  R_TileBackScreen(gamemode == commercial ? "GRNROCK" : "FLOOR7_2");

  const int x = viewwindowx >> hires;
  const int y = viewwindowy >> hires;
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
  if (!hires) {
    memcpy(screens[0] + ofs, screens[1] + ofs, count);
    return;
  }
  // Logical (x, y) is the top-left of a 2x2 block at physical (2x, 2y).
  unsigned phys = 4 * ofs - 2 * (ofs % SCREENWIDTH);
  memcpy(screens[0] + phys, screens[1] + phys, 2 * count);
  memcpy(screens[0] + phys + 2 * SCREENWIDTH, screens[1] + phys + 2 * SCREENWIDTH, 2 * count);
}

void R_DrawViewBorder(void)
{
  if (viewwindowwidth == SCREENWIDTH)
    return;
  const int top = viewwindowy >> hires;
  const int side = viewwindowx >> hires;
  unsigned ofs = 0;

  // Whole bands go row by row: in high resolution a call covers one
  // logical row only.
  for (int i = 0; i < top; i++, ofs += SCREENWIDTH)
    R_VideoErase(ofs, SCREENWIDTH);
  for (int i = 0; i < viewwindowheight; i++) {
    R_VideoErase(ofs, side);
    R_VideoErase(ofs + SCREENWIDTH - side, side);
    ofs += SCREENWIDTH;
  }
  for (int i = 0; i < top; i++, ofs += SCREENWIDTH)
    R_VideoErase(ofs, SCREENWIDTH);
}
