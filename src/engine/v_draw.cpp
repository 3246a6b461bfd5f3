// Screen buffers and the drawing primitives for pictures, rectangles and
// blocks, on a logical 320x200 screen whatever the physical resolution.
//
// Rules kept here:
// - Screens 1 to 3 are one zeroed zone block of three buffers, in that
//   order; V_Init frees the previous block before it makes a new one.
// - Every primitive works in logical coordinates. In high resolution each
//   logical pixel is the 2x2 block at physical (2x, 2y), row stride 640.
// - The resolution the primitives draw in is the one the buffers were last
//   made for (V_Init), so a change of the `hires` flag never makes them
//   write past a buffer before the video layer has rebuilt it.
// - Pictures are drawn whole or not at all; posts are cut at the picture's
//   declared height, so a picture that fits never writes outside the screen.
#include <string.h>

#include <vorntype.h>
#include <vornchecks.h>
#include <i_system.h>
#include <v_video.h>
#include <d_program.h>
#include <z_zone.h>

byte *screens[NUMSCREENS];

// Resolution of the buffers made by the last V_Init: 0 low, 1 high.
static int v_hires;

// The block that holds screens 1 to 3.
static byte *v_block;

int V_ScreenWidth(void)  { return SCREENWIDTH << v_hires; }
int V_ScreenHeight(void) { return SCREENHEIGHT << v_hires; }

void V_Init(void)
{
  // The resolution is settled here and where the video layer makes the
  // mode, by the same rule: a program without the doubled screen (its
  // identity says so), or whose largest buffer is the logical screen, stays
  // in low resolution whatever the setting or -hires said. Everything that
  // draws reads `hires` from then on.
  if (!vornprogram.hires || !V_HIRES_AVAILABLE)
    hires = 0;
  v_hires = hires;

  size_t size = (size_t)V_ScreenWidth() * V_ScreenHeight();

  if (v_block)
    Z_Free(v_block);
  v_block = (byte *)Z_Malloc(size * 3, PU_STATIC, (void **)&v_block);
  memset(v_block, 0, size * 3);
  for (int i = 0; i < 3; i++)
    screens[i + 1] = v_block + i * size;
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

// Copies one column's posts downwards from dest, in the buffer's
// resolution, each pixel through trans when one is given.
static void DrawColumn(const byte *column, byte *dest, int height, int pitch,
                       const byte *trans)
{
  while (column[0] != POST_END) {
    int top = column[0];
    int length = column[1];
    const byte *src = column + 3;
    column += length + 4;

    if (top >= height)
      continue;
    int count = top + length > height ? height - top : length;

    if (!v_hires) {
      byte *d = dest + top * pitch;
      if (trans) {
        for (int i = 0; i < count; i++, d += pitch)
          *d = trans[src[i]];
      } else {
        for (int i = 0; i < count; i++, d += pitch)
          *d = src[i];
      }
    } else {
      byte *d = dest + 2 * top * pitch;
      for (int i = 0; i < count; i++, d += 2 * pitch) {
        byte p = trans ? trans[src[i]] : src[i];
        d[0] = d[1] = d[pitch] = d[pitch + 1] = p;
      }
    }
  }
}

static void DrawPatch(int x, int y, int scrn, const patch_t *patch,
                      boolean flipped, const byte *trans)
{
  if (!patch)
    return;
  const byte *base = (const byte *)patch;
  int width = ReadShort(base + 0);
  int height = ReadShort(base + 2);

  x -= ReadShort(base + 4);
  y -= ReadShort(base + 6);

  if (x < 0 || x + width > SCREENWIDTH || y < 0 || y + height > SCREENHEIGHT
      || (unsigned)scrn >= NUMSCREENS || !screens[scrn] || height <= 0)
    return;

  int pitch = V_ScreenWidth();
  byte *desttop = screens[scrn] + ((y * pitch + x) << v_hires);

  for (int col = 0; col < width; col++) {
    int srccol = flipped ? width - 1 - col : col;
    const byte *column = base + ReadLong(base + PATCH_HEADER_SIZE + 4 * srccol);
    DrawColumn(column, desttop + (col << v_hires), height, pitch, trans);
  }
}

void V_DrawPatchGeneral(int x, int y, int scrn, const patch_t *patch, boolean flipped)
{
  DrawPatch(x, y, scrn, patch, flipped, NULL);
}

void V_DrawPatchTranslated(int x, int y, int scrn, const patch_t *patch, const byte *outr)
{
  // The font is drawn in red: translating to red changes nothing wanted.
  if (outr == cr_red)
    outr = NULL;
  DrawPatch(x, y, scrn, patch, 0, outr);
}

void V_Shutdown(void)
{
  V_ForgetCheckedPatches();
  v_hires = 0;
}

//
// Rectangles and blocks
//

static boolean RectOnScreen(int x, int y, int width, int height)
{
  return x >= 0 && y >= 0 && width >= 0 && height >= 0
      && x <= SCREENWIDTH - width && y <= SCREENHEIGHT - height;
}

static boolean ScreenExists(int scrn)
{
  return (unsigned)scrn < NUMSCREENS && screens[scrn];
}

void V_CopyRect(int srcx, int srcy, int srcscrn, int width, int height,
                int destx, int desty, int destscrn)
{
  if (!RectOnScreen(srcx, srcy, width, height)
      || !RectOnScreen(destx, desty, width, height)
      || !ScreenExists(srcscrn) || !ScreenExists(destscrn)) {
    if (RANGECHECK)
      I_Error("Bad V_CopyRect");
    return;
  }

  int pitch = V_ScreenWidth();
  int s = v_hires;
  const byte *src = screens[srcscrn] + (((srcy << s) * pitch) + (srcx << s));
  byte *dest = screens[destscrn] + (((desty << s) * pitch) + (destx << s));

  for (int row = 0; row < height << s; row++, src += pitch, dest += pitch)
    memmove(dest, src, (size_t)width << s);
}

void V_DrawBlock(int x, int y, int scrn, int width, int height, const byte *src)
{
  if (!RectOnScreen(x, y, width, height) || !ScreenExists(scrn)) {
    if (RANGECHECK)
      I_Error("Bad V_DrawBlock");
    return;
  }

  int pitch = V_ScreenWidth();
  if (!v_hires) {
    byte *dest = screens[scrn] + y * pitch + x;
    for (int row = 0; row < height; row++, src += width, dest += pitch)
      memcpy(dest, src, width);
  } else {
    byte *dest = screens[scrn] + 2 * y * pitch + 2 * x;
    for (int row = 0; row < height; row++, src += width, dest += 2 * pitch) {
      for (int i = 0; i < width; i++) {
        byte *d = dest + 2 * i;
        d[0] = d[1] = d[pitch] = d[pitch + 1] = src[i];
      }
    }
  }
}

void V_GetBlock(int x, int y, int scrn, int width, int height, byte *dest)
{
  if (!RectOnScreen(x, y, width, height) || !ScreenExists(scrn)) {
    if (RANGECHECK)
      I_Error("Bad V_GetBlock");
    return;
  }

  int pitch = V_ScreenWidth();
  int s = v_hires;
  const byte *src = screens[scrn] + (((y << s) * pitch) + (x << s));
  for (int row = 0; row < height << s; row++, src += pitch, dest += width << s)
    memcpy(dest, src, (size_t)width << s);
}
