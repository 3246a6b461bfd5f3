// Routines and variables of units that are not written yet, so that the
// program links while the engine grows. Each entry moves to its own unit
// when that unit is written; entries are grouped by the unit they belong to.
#include "doomtype.h"
#include "g_game.h"
#include "i_sound.h"
#include "m_misc.h"

// g_game
#include <stdarg.h>
#include <stdio.h>
boolean G_CheckDemoStatus(void) { return false; }
int demo_version = 203;
int demo_insurance;
void vorn_printf(const char *fmt, ...)
{
  va_list ap;
  va_start(ap, fmt);
  vprintf(fmt, ap);
  va_end(ap);
  putchar('\n');
}

// i_sound
void I_InitSound(void) {}

// m_misc
void M_SaveDefaults(void) {}

// w_wad
#include <stdlib.h>
#include "i_system.h"
#include "w_wad.h"
lumpinfo_t *lumpinfo;
int numlumps;
int W_GetNumForName(const char *name) { I_Error("W_GetNumForName: %.8s not found!", name); }
int W_LumpLength(int lump) { I_Error("W_LumpLength: %i >= numlumps", lump); }
void *W_CacheLumpNum(int lump, int tag) { I_Error("W_CacheLumpNum: %i >= numlumps", lump); }

// i_video
#include "i_video.h"
void I_BeginRead(void) {}
void I_EndRead(void) {}
