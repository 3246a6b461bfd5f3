// Column and span drawers, the view window's place on the screen and the
// player colour translations. The view border is r_border.
//
// The drawers are the innermost loops of the renderer: they take their
// inputs from module variables, address the screen through ylookup and
// columnofs, and step texture coordinates in fixed point. Column ranges are
// checked against the largest screen; the span drawer trusts its caller.
#include <string.h>

#include <vorntype.h>
#include <vorndef.h>
#include <vornstat.h>
#include <vornchecks.h>
#include <i_system.h>
#include <z_zone.h>
#include <w_wad.h>
#include <v_video.h>
#include <m_menu.h>
#include <r_main.h>
#include <r_draw.h>

int           dc_x, dc_yl, dc_yh;
fixed_t       dc_iscale, dc_texturemid;
int           dc_texheight;
const byte   *dc_source;
const lighttable_t *dc_colormap;
const byte   *dc_translation;
const byte   *tranmap;

void (*colfunc)(void) = R_DrawColumn;

int           ds_y, ds_x1, ds_x2;
fixed_t       ds_xfrac, ds_yfrac, ds_xstep, ds_ystep;
const lighttable_t *ds_colormap;
const byte   *ds_source;

int   rowstride = SCREENWIDTH;
int   viewwindowx, viewwindowy;
int   columnofs[MAX_SCREENWIDTH];
byte *ylookup[MAX_SCREENHEIGHT];

byte *translationtables;
lighttable_t *fullcolormap;

// Logical view size of the window placed by R_InitBuffer; the border code
// needs it and must not depend on the renderer's set-up unit.
int viewwindowwidth = SCREENWIDTH, viewwindowheight = SCREENHEIGHT;

// A reduced view is centred in the screen above the status bar.
#define VIEWMAXHEIGHT (SCREENHEIGHT - 32)

// False when the column leaves the screen; the caller then draws nothing.
static inline boolean ColumnOnScreen(const char *who)
{
  if ((unsigned)dc_x < MAX_SCREENWIDTH && dc_yl >= 0 && dc_yh < MAX_SCREENHEIGHT)
    return true;
  if (RANGECHECK)
    I_Error("%s: %i to %i at %i", who, dc_yl, dc_yh, dc_x);
  return false;
}

// Shared by the plain and the translucent column: `mix` combines the lit
// texel with the pixel underneath.
template <bool translucent>
static inline void DrawColumnGeneric(void)
{
  int count = dc_yh - dc_yl + 1;
  if (count <= 0)
    return;
  if (!ColumnOnScreen("R_DrawColumn"))
    return;

  byte *dest = ylookup[dc_yl] + columnofs[dc_x];
  const fixed_t fracstep = dc_iscale;
  fixed_t frac = dc_texturemid + (dc_yl - centery) * fracstep;
  const byte *source = dc_source;
  const lighttable_t *colormap = dc_colormap;
  const int stride = rowstride;

  auto put = [&](byte texel) {
    if (translucent)
      *dest = tranmap[(*dest << 8) + colormap[texel]];
    else
      *dest = colormap[texel];
    dest += stride;
  };

  int height = dc_texheight;
  if (height & (height - 1)) {
    // Not a power of two: keep frac inside the column explicitly.
    const fixed_t h = height << FRACBITS;
    if (frac < 0)
      while ((frac += h) < 0)
        ;
    else
      while (frac >= h)
        frac -= h;
    // Stepping by the step's remainder keeps one subtraction enough for
    // any scale, so the read never leaves the column.
    const fixed_t step = fracstep % h;
    do {
      put(source[frac >> FRACBITS]);
      if ((frac += step) >= h)
        frac -= h;
    } while (--count);
  } else {
    const int mask = height - 1;   // all ones when height is 0: no wrapping
    while ((count -= 2) >= 0) {
      put(source[(frac >> FRACBITS) & mask]);
      frac += fracstep;
      put(source[(frac >> FRACBITS) & mask]);
      frac += fracstep;
    }
    if (count & 1)
      put(source[(frac >> FRACBITS) & mask]);
  }
}

void R_DrawColumn(void)   { DrawColumnGeneric<false>(); }
void R_DrawTLColumn(void) { DrawColumnGeneric<true>(); }

// One row below (1) or above (0) for each fuzz pixel.
static const int fuzzoffset[] = {
  1, 0, 1, 0, 1, 1, 0, 1, 1, 0, 1, 1, 1, 0, 1, 1, 1, 0, 0, 0, 0, 1, 0, 0, 1,
  1, 1, 1, 0, 1, 0, 1, 1, 0, 0, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1, 0, 1, 1, 0, 1
};
#define FUZZTABLE ((int)(sizeof fuzzoffset / sizeof *fuzzoffset))

int fuzzpos;

void R_DrawFuzzColumn(void)
{
  // The neighbour rows read by the effect must exist.
  if (!dc_yl)
    dc_yl = 1;
  if (dc_yh == viewheight - 1)
    dc_yh = viewheight - 2;
  int count = dc_yh - dc_yl;
  if (count < 0)
    return;
  if (!ColumnOnScreen("R_DrawFuzzColumn"))
    return;

  byte *dest = ylookup[dc_yl] + columnofs[dc_x];
  const lighttable_t *shade = fullcolormap + 6 * 256;
  do {
    *dest = shade[dest[fuzzoffset[fuzzpos] ? rowstride : -rowstride]];
    if (++fuzzpos == FUZZTABLE)
      fuzzpos = 0;
    dest += rowstride;
  } while (count--);
}

void R_DrawTranslatedColumn(void)
{
  int count = dc_yh - dc_yl;
  if (count < 0)
    return;
  if (!ColumnOnScreen("R_DrawColumn"))
    return;

  byte *dest = ylookup[dc_yl] + columnofs[dc_x];
  const fixed_t fracstep = dc_iscale;
  fixed_t frac = dc_texturemid + (dc_yl - centery) * fracstep;
  do {
    *dest = dc_colormap[dc_translation[dc_source[frac >> FRACBITS]]];
    dest += rowstride;
    frac += fracstep;
  } while (count--);
}

void R_DrawSpan(void)
{
  // x and y of the flat with 10 fraction bits each, packed so one addition
  // steps both.
  uint32_t position = ((uint32_t)(ds_xfrac >> 6) << 16) | ((uint32_t)(ds_yfrac >> 6) & 0xffff);
  uint32_t step = ((uint32_t)(ds_xstep >> 6) << 16) | ((uint32_t)(ds_ystep >> 6) & 0xffff);
  const byte *source = ds_source;
  const lighttable_t *colormap = ds_colormap;
  byte *dest = ylookup[ds_y] + columnofs[ds_x1];
  int count = ds_x2 - ds_x1 + 1;

#define SPANPIXEL() \
  *dest++ = colormap[source[(position >> 26) | ((position >> 4) & 0xfc0)]]; \
  position += step;

  while (count >= 4) {
    SPANPIXEL() SPANPIXEL() SPANPIXEL() SPANPIXEL()
    count -= 4;
  }
  while (count-- > 0) {
    SPANPIXEL()
  }
#undef SPANPIXEL
}

void R_InitTranslationTables(void)
{
  translationtables = (byte *)Z_Malloc(256 * 3, PU_STATIC, NULL);
  for (int i = 0; i < 256; i++) {
    if (i >= 0x70 && i <= 0x7f) {
      // The green ramp of the player colour becomes gray, brown or red.
      translationtables[i]       = 0x60 + (i & 0xf);
      translationtables[i + 256] = 0x40 + (i & 0xf);
      translationtables[i + 512] = 0x20 + (i & 0xf);
    } else {
      translationtables[i] = translationtables[i + 256] = translationtables[i + 512] = (byte)i;
    }
  }
}

void R_InitBuffer(int width, int height)
{
  viewwindowwidth = width;
  viewwindowheight = height;
  rowstride = SCREENWIDTH << hires;
  viewwindowx = hires ? SCREENWIDTH - width : (SCREENWIDTH - width) >> 1;
  for (int i = 0; i < width << hires; i++)
    columnofs[i] = viewwindowx + i;
  viewwindowy = width == SCREENWIDTH ? 0 : (VIEWMAXHEIGHT - height) >> 1;
  viewwindowy <<= hires;
  for (int i = 0; i < height << hires; i++)
    ylookup[i] = screens[0] + (i + viewwindowy) * rowstride;
}
