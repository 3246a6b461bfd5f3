// ReTALV's screens and drawing primitives, on the 320x200 screen only.
//
// Rules kept here:
// - Screen 0 is the video layer's surface; screens 1 to 3 are one zeroed
//   zone block of three 64000-byte buffers, in that order, made anew by
//   each V_Init.
// - A picture is clipped to the screen: the part of it inside is drawn,
//   the rest left out. Its column offsets and posts were checked against
//   its lump when it was cached, so nothing past the lump is read.
// - A rectangle or block that leaves the screen is refused: fatal in the
//   build with range checks (as the shared engine's messages), dropped in
//   the other, so nothing outside a screen is written or read. A block
//   read (V_GetBlock) is refused by the same test and message as a block
//   drawn.
#include <string.h>

#include <vorntype.h>
#include <vornchecks.h>
#include <i_system.h>
#include <v_video.h>
#include <z_zone.h>

byte *screens[NUMSCREENS];

// The block that holds screens 1 to 3.
static byte *v_block;

int V_ScreenWidth(void)  { return SCREENWIDTH; }
int V_ScreenHeight(void) { return SCREENHEIGHT; }

void V_Init(void)
{
  hires = 0;   // there is no doubled screen, whatever a setting says
  const size_t size = (size_t)SCREENWIDTH * SCREENHEIGHT;
  if (v_block)
    Z_Free(v_block);
  v_block = (byte *)Z_Malloc(size * 3, PU_STATIC, (void **)&v_block);
  memset(v_block, 0, size * 3);
  for (int i = 0; i < 3; i++)
    screens[i + 1] = v_block + i * size;
}

void V_Shutdown(void)
{
  V_ForgetCheckedPatches();
}

//
// Pictures
//

static int16_t ReadShort(const byte *p)
{
  return (int16_t)(p[0] | (p[1] << 8));
}

static int32_t ReadLong(const byte *p)
{
  return (int32_t)((uint32_t)p[0] | ((uint32_t)p[1] << 8)
                   | ((uint32_t)p[2] << 16) | ((uint32_t)p[3] << 24));
}

// The picture's top-left corner at (x - left offset, y - top offset); its
// columns left to right, or right to left when flipped, each post copied
// downwards from its top delta, each pixel through trans when one is given.
static void DrawPatch(int x, int y, int scrn, const patch_t *patch,
                      boolean flipped, const byte *trans)
{
  if (!patch || (unsigned)scrn >= NUMSCREENS || !screens[scrn])
    return;
  const byte *base = (const byte *)patch;
  const int width = ReadShort(base + 0);
  x -= ReadShort(base + 4);
  y -= ReadShort(base + 6);
  byte *const screen = screens[scrn];

  for (int col = 0; col < width; col++) {
    const int sx = x + col;
    if (sx < 0 || sx >= SCREENWIDTH)
      continue;
    const int srccol = flipped ? width - 1 - col : col;
    const byte *column = base + ReadLong(base + PATCH_HEADER_SIZE + 4 * srccol);
    for (; column[0] != POST_END; column += column[1] + 4) {
      const byte *src = column + 3;
      int first = y + column[0], last = first + column[1];   // rows [first, last)
      if (first < 0) {
        src -= first;
        first = 0;
      }
      if (last > SCREENHEIGHT)
        last = SCREENHEIGHT;
      byte *d = screen + first * SCREENWIDTH + sx;
      if (trans) {
        for (int row = first; row < last; row++, d += SCREENWIDTH)
          *d = trans[*src++];
      } else {
        for (int row = first; row < last; row++, d += SCREENWIDTH)
          *d = *src++;
      }
    }
  }
}

void V_DrawPatchGeneral(int x, int y, int scrn, const patch_t *patch, boolean flipped)
{
  DrawPatch(x, y, scrn, patch, flipped, NULL);
}

void V_DrawPatchTranslated(int x, int y, int scrn, const patch_t *patch, const byte *outr)
{
  DrawPatch(x, y, scrn, patch, 0, outr);
}

//
// Rectangles and blocks
//

static boolean RectOnScreen(int x, int y, int width, int height, int scrn)
{
  return x >= 0 && y >= 0 && width >= 0 && height >= 0
      && x <= SCREENWIDTH - width && y <= SCREENHEIGHT - height
      && (unsigned)scrn < NUMSCREENS && screens[scrn];
}

void V_CopyRect(int srcx, int srcy, int srcscrn, int width, int height,
                int destx, int desty, int destscrn)
{
  if (!RectOnScreen(srcx, srcy, width, height, srcscrn)
      || !RectOnScreen(destx, desty, width, height, destscrn)) {
    if (RANGECHECK)
      I_Error("Bad V_CopyRect");
    return;
  }
  const byte *src = screens[srcscrn] + srcy * SCREENWIDTH + srcx;
  byte *dest = screens[destscrn] + desty * SCREENWIDTH + destx;
  for (int row = 0; row < height; row++, src += SCREENWIDTH, dest += SCREENWIDTH)
    memmove(dest, src, width);
}

void V_DrawBlock(int x, int y, int scrn, int width, int height, const byte *src)
{
  if (!RectOnScreen(x, y, width, height, scrn)) {
    if (RANGECHECK)
      I_Error("Bad V_DrawBlock");
    return;
  }
  byte *dest = screens[scrn] + y * SCREENWIDTH + x;
  for (int row = 0; row < height; row++, src += width, dest += SCREENWIDTH)
    memcpy(dest, src, width);
}

void V_GetBlock(int x, int y, int scrn, int width, int height, byte *dest)
{
  if (!RectOnScreen(x, y, width, height, scrn)) {
    if (RANGECHECK)
      I_Error("Bad V_DrawBlock");
    return;
  }
  const byte *src = screens[scrn] + y * SCREENWIDTH + x;
  for (int row = 0; row < height; row++, src += SCREENWIDTH, dest += width)
    memcpy(dest, src, width);
}
