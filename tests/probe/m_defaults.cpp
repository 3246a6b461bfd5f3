// The probe program's defaults table: settings whose variables the shared
// configuration machinery defines, so that it links without the shared table.
#include <m_defaults.h>
#include <m_misc.h>
#include <v_video.h>

// Each macro fills the integer member: N with a variable's address, so that a parsed setting lands
// in the variable itself, and DI with a plain number.
#define N(v)    {.i = &(v)}
#define NOCUR   {.i = nullptr}
#define DI(n)   {.i = (n)}

// The row with the null name ends a walk over the table, so it stays last. The limits {0, 0} of
// hires put "hires 1" out of range, and the variable keeps its 0.
default_t defaults[] = {
  {"config_help",    N(config_help),    NOCUR, DI(1),   {0, 1},   0, ss_none, 0, "1 to show help strings about each variable in config file"},
  {"screenshot_pcx", N(screenshot_pcx), NOCUR, DI(1),   {0, 1},   0, ss_none, 0, "1 to take a screenshot in PCX format, 0 for BMP"},
  {"key_fire",       N(key_fire),       NOCUR, DI(157), {0, 255}, 0, ss_keys, 0, "key to fire the current weapon"},
  {"key_use",        N(key_use),        NOCUR, DI(32),  {0, 255}, 0, ss_keys, 0, "key to open a door or use a switch"},
  {"mouseb_fire",    N(mouseb_fire),    NOCUR, DI(0),   {-1, 2},  0, ss_keys, 0, "mouse button number to use for fire"},
  {"hires",          N(hires),          NOCUR, DI(0),   {0, 0},   0, ss_none, 0, "this program has no high resolution"},
  {nullptr}
};

// Six settings and the end row make 7; a new row needs NUMDEFAULTS raised with it.
static_assert(sizeof defaults / sizeof *defaults == NUMDEFAULTS + 1, "one row per setting and the end row");

#undef N
#undef NOCUR
#undef DI
