// Routines and variables of units that are not written yet, so that the
// program links while the engine grows. Each entry moves to its own unit
// when that unit is written; entries are grouped by the unit they belong to.
#include "doomtype.h"
#include "g_game.h"
#include "i_sound.h"
#include "m_misc.h"

// g_game
boolean G_CheckDemoStatus(void) { return false; }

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

// z_zone
#include "z_zone.h"
void *(Z_Malloc)(size_t size, int tag, void **user, const char *file, int line)
{
  void *p = calloc(1, size ? size : 1);
  if (!p)
    I_Error("Z_Malloc: Failure trying to allocate %lu bytes", (unsigned long)size);
  if (user)
    *user = p;
  return p;
}
void (Z_Free)(void *p, const char *file, int line) { free(p); }
