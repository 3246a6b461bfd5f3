// Screen wipe: turns the captured old screen into the captured new one
// over several frames, by cross-fade or by melt.
//
// The old screen is captured into screen 2, the new one into screen 3; the
// wipe writes screen 0. The melt works on strips of two pixel columns: its
// set-up transposes both captures into column-major order of 16-bit units
// (one unit is a pair of horizontally adjacent pixels), so a strip is one
// run of `height` units. Its offset y[i] is a delay still to wait while
// negative, and from 0 up the number of rows of the strip already slid.
#include <string.h>

#include <f_wipe.h>
#include <i_video.h>
#include <m_random.h>
#include <v_video.h>
#include <z_zone.h>

static boolean go;             // a wipe is in progress

static byte *wipe_scr_start;   // capture of the old screen
static byte *wipe_scr_end;     // capture of the new screen
static byte *wipe_scr;         // the visible screen

static int *y;                 // melt offsets, one per strip

// ---------------------------------------------------------------------------
// Colour cross-fade

static int wipe_initColorXForm(int width, int height, int ticks)
{
  memcpy(wipe_scr, wipe_scr_start, (size_t)width * height);
  return 0;
}

static int wipe_doColorXForm(int width, int height, int ticks)
{
  boolean changed = false;
  byte *w = wipe_scr;
  const byte *e = wipe_scr_end;
  for (size_t n = (size_t)width * height; n; n--, w++, e++) {
    if (*w == *e)
      continue;
    if (*w > *e) {
      int v = *w - ticks;
      *w = (byte)(v < *e ? *e : v);
    } else {
      int v = *w + ticks;
      *w = (byte)(v > *e ? *e : v);
    }
    changed = true;
  }
  return !changed;
}

static int wipe_exitColorXForm(int width, int height, int ticks)
{
  return 0;
}

// ---------------------------------------------------------------------------
// Melt

// Rewrites array (height rows of width 16-bit units) so that unit (r, c)
// lies at c * height + r.
static void wipe_shittyColMajorXform(uint16_t *array, int width, int height)
{
  size_t size = (size_t)width * height;
  uint16_t *dest = (uint16_t *)Z_Malloc(size * sizeof *dest, PU_STATIC, 0);
  for (int r = 0; r < height; r++)
    for (int c = 0; c < width; c++)
      dest[(size_t)c * height + r] = array[(size_t)r * width + c];
  memcpy(array, dest, size * sizeof *dest);
  Z_Free(dest);
}

static int wipe_initMelt(int width, int height, int ticks)
{
  memcpy(wipe_scr, wipe_scr_start, (size_t)width * height);

  wipe_shittyColMajorXform((uint16_t *)wipe_scr_start, width / 2, height);
  wipe_shittyColMajorXform((uint16_t *)wipe_scr_end, width / 2, height);

  // Neighbouring strips start at most one step apart, so the old screen
  // tears into a ragged edge rather than into noise.
  y = (int *)Z_Malloc((size_t)width * sizeof *y, PU_STATIC, 0);
  y[0] = -(P_Random(pr_misc) % 16);
  for (int i = 1; i < width / 2; i++) {
    int r = (P_Random(pr_misc) % 3) - 1;
    y[i] = y[i - 1] + r;
    if (y[i] > 0)
      y[i] = 0;
    else if (y[i] == -16)
      y[i] = -15;
  }
  return 0;
}

static int wipe_doMelt(int width, int height, int ticks)
{
  boolean done = true;
  width /= 2;

  while (ticks--) {
    for (int i = 0; i < width; i++) {
      if (y[i] < 0) {
        y[i]++;
        done = false;
        continue;
      }
      if (y[i] >= height)
        continue;

      int dy = y[i] < 16 ? y[i] + 1 : 8;
      if (y[i] + dy >= height)
        dy = height - y[i];

      // The new screen shows through from the top of the strip...
      const uint16_t *s = (const uint16_t *)wipe_scr_end + (size_t)i * height + y[i];
      uint16_t *d = (uint16_t *)wipe_scr + (size_t)y[i] * width + i;
      for (int j = 0; j < dy; j++, d += width)
        *d = *s++;
      y[i] += dy;

      // ...and the old one slides down below it.
      s = (const uint16_t *)wipe_scr_start + (size_t)i * height;
      d = (uint16_t *)wipe_scr + (size_t)y[i] * width + i;
      for (int j = height - y[i]; j > 0; j--, d += width)
        *d = *s++;
      done = false;
    }
  }
  return done;
}

static int wipe_exitMelt(int width, int height, int ticks)
{
  Z_Free(y);
  y = NULL;
  return 0;
}

// ---------------------------------------------------------------------------
// Driver

typedef int (*wipefunc_t)(int width, int height, int ticks);

// Set-up, step and end of each wipe kind.
static const wipefunc_t wipes[wipe_NUMWIPES][3] = {
  {wipe_initColorXForm, wipe_doColorXForm, wipe_exitColorXForm},
  {wipe_initMelt,       wipe_doMelt,       wipe_exitMelt},
};

// Ends a wipe that cannot go on, releasing what its set-up took.
static int wipe_abort(void)
{
  if (go && y)
    wipe_exitMelt(0, 0, 0);
  go = false;
  return true;
}

void wipe_Forget(void)
{
  wipe_abort();
  wipe_scr_start = wipe_scr_end = wipe_scr = NULL;
}

int wipe_StartScreen(int x, int y, int width, int height)
{
  wipe_scr_start = screens[2];
  if (wipe_scr_start)
    I_ReadScreen(wipe_scr_start);
  return 0;
}

int wipe_EndScreen(int x, int y, int width, int height)
{
  wipe_scr_end = screens[3];
  if (wipe_scr_end)
    I_ReadScreen(wipe_scr_end);
  // The old screen stays on view until the wipe starts.
  if (screens[0] && wipe_scr_start == screens[2])
    memcpy(screens[0], wipe_scr_start, (size_t)V_ScreenWidth() * V_ScreenHeight());
  return 0;
}

int wipe_ScreenWipe(int wipeno, int x, int y, int width, int height, int ticks)
{
  // Captures that the buffers no longer hold (they were made again since)
  // are not read.
  if ((unsigned)wipeno >= wipe_NUMWIPES || !screens[0] || ticks < 0
      || !wipe_scr_start || wipe_scr_start != screens[2]
      || !wipe_scr_end || wipe_scr_end != screens[3])
    return wipe_abort();

  // In high resolution the routines work on physical pixels, and twice as
  // many steps pass per tic.
  int sw = V_ScreenWidth(), sh = V_ScreenHeight();
  if (sw >= 2 * width && sh >= 2 * height) {
    width *= 2;
    height *= 2;
    ticks *= 2;
  }
  // The routines take the buffers' pitch to be width: anything else would
  // read or write outside them.
  if (width != sw || height > sh || width <= 0 || height <= 0)
    return wipe_abort();

  if (!go) {
    go = true;
    wipe_scr = screens[0];
    wipes[wipeno][0](width, height, ticks);
  }
  if (wipes[wipeno][1](width, height, ticks)) {
    wipes[wipeno][2](width, height, ticks);
    go = false;
  }
  return !go;
}
