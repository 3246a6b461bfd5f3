// Fuzz target: a mutated picture lump through the picture check and the
// picture drawers. A picture the check accepts is drawn at a position,
// mirrored or not, translated or not, in either resolution, onto a buffer of
// exactly one screen's size; any memory fault, or any pixel written outside
// the picture's rectangle, is a finding. With flag 8 the picture is drawn
// column by column as the end scroll draws it instead, from column x on.
#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <vector>

#include "fuzz_common.h"
#include <f_finale.h>
#include <v_video.h>

// The first bytes of an input choose how the picture is drawn; the rest is
// the picture.
enum {
  CTL_X,        // two bytes: x, -40..359
  CTL_Y = 2,    // two bytes: y, -40..239
  CTL_FLAGS = 4,
  CTL_SCREEN,   // screen number -1..5
  CTL_SIZE
};

static const byte BG = 0xEE;

static int Position(const uint8_t *p, int range)
{
  return (int)((p[0] | p[1] << 8) % range) - 40;
}

static int16_t Short(const uint8_t *p)
{
  return (int16_t)(p[0] | p[1] << 8);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
  if (size < CTL_SIZE)
    return 0;
  const uint8_t *pic = data + CTL_SIZE;
  int picsize = (int)(size - CTL_SIZE);
  if (V_CheckPatch(pic, picsize))
    return 0;

  int x = Position(data + CTL_X, SCREENWIDTH + 80);
  int y = Position(data + CTL_Y, SCREENHEIGHT + 80);
  int flags = data[CTL_FLAGS];
  int scrn = data[CTL_SCREEN] % (NUMSCREENS + 2) - 1;

  static int made_hires = -1;
  static std::vector<byte> screen0, screen4;
  int hi = (flags & 2) && V_HIRES_AVAILABLE;
  try {
    if (hi != made_hires) {
      hires = hi;
      V_Init();
      made_hires = hi;
      // Exactly one screen each, so a byte beyond is caught.
      screen0.assign((size_t)V_ScreenWidth() * V_ScreenHeight(), BG);
      screen4.assign((size_t)V_ScreenWidth() * V_ScreenHeight(), BG);
    }
  } catch (const fuzz_error_t &) {
    abort();   // making the screens never fails
  }
  byte *bufs[NUMSCREENS] = {screen0.data(), screens[1], screens[2], screens[3], screen4.data()};
  for (int i = 0; i < NUMSCREENS; i++) {
    memset(bufs[i], BG, (size_t)V_ScreenWidth() * V_ScreenHeight());
    screens[i] = bufs[i];
  }

  byte table[256];
  for (int i = 0; i < 256; i++)
    table[i] = (byte)(i * 7 + 3);

  const patch_t *patch = (const patch_t *)pic;
  if (flags & 8) {
    // columns past the picture's width are skipped, rows below the screen
    // cut; only screen 0 may change
    for (int sx = 0; sx < SCREENWIDTH; sx++)
      F_DrawPatchCol(sx, patch, sx + x);
    for (int i = 1; i < NUMSCREENS; i++)
      for (size_t b = 0; b < (size_t)V_ScreenWidth() * V_ScreenHeight(); b++)
        if (bufs[i][b] != BG)
          abort();
    return 0;
  }
  if (flags & 4)
    V_DrawPatchTranslated(x, y, scrn, patch, table);
  else
    V_DrawPatchGeneral(x, y, scrn, patch, flags & 1);

  // Nothing may change outside the picture's logical rectangle, and
  // nothing at all on a screen that was not named.
  int left = x - Short(pic + 4), top = y - Short(pic + 6);
  int right = left + Short(pic + 0), bottom = top + Short(pic + 2);
  int w = V_ScreenWidth(), h = V_ScreenHeight(), s = hi;
  static std::vector<byte> blank;
  blank.assign(w, BG);
  auto untouched = [&](const byte *row, int from, int to) {
    from = from < 0 ? 0 : from > w ? w : from;
    to = to < from ? from : to > w ? w : to;
    return memcmp(row + from, blank.data(), to - from) == 0;
  };
  for (int i = 0; i < NUMSCREENS; i++) {
    for (int py = 0; py < h; py++) {
      const byte *row = bufs[i] + (size_t)py * w;
      int ly = py >> s;
      if (i != scrn || ly < top || ly >= bottom) {
        if (!untouched(row, 0, w))
          abort();
      } else if (!untouched(row, 0, left << s) || !untouched(row, right << s, w)) {
        abort();
      }
    }
  }
  return 0;
}
