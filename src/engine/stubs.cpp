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

// g_game
#include "g_game.h"
player_t players[MAXPLAYERS];
wbstartstruct_t wminfo;
int bodyqueslot;
int precache = 1;
void G_DeathMatchSpawnPlayer(int playernum) {}

// r_main
#include "r_main.h"
#include "r_state.h"
int validcount = 1;
int R_PointOnSide(fixed_t x, fixed_t y, const node_t *node)
{
  if (!node->dx)
    return x <= node->x ? node->dy > 0 : node->dy < 0;
  if (!node->dy)
    return y <= node->y ? node->dx < 0 : node->dx > 0;
  x -= node->x;
  y -= node->y;
  if ((node->dy ^ node->dx ^ x ^ y) < 0)
    return (node->dy ^ x) < 0;
  return FixedMul(y, node->dx >> FRACBITS) >= FixedMul(node->dy >> FRACBITS, x);
}
subsector_t *R_PointInSubsector(fixed_t x, fixed_t y)
{
  int nodenum = numnodes - 1;
  if (nodenum < 0)
    return subsectors;
  while (!(nodenum & 0x8000))
    nodenum = nodes[nodenum].children[R_PointOnSide(x, y, &nodes[nodenum])];
  return &subsectors[nodenum & ~0x8000];
}

// r_data
#include <strings.h>
#include "r_data.h"
int R_FlatNumForName(const char *name) { return 0; }
int R_TextureNumForName(const char *name) { return 0; }
int R_CheckTextureNumForName(const char *name) { return 0; }
int R_ColormapNumForName(const char *name) { return strncasecmp(name, "COLORMAP", 8) ? -1 : 0; }
void R_PrecacheLevel(void) {}

// r_things
#include "r_things.h"
void R_InitSprites(const char *const *namelist) {}

// s_sound
#include "s_sound.h"
void S_Start(void) {}

// p_spec
#include "p_spec.h"
void P_InitPicAnims(void) {}
void P_InitSwitchList(void) {}
void P_SpawnSpecials(void) {}
void P_UpdateSpecials(void) {}

// p_user
#include "p_user.h"
void P_PlayerThink(player_t *player) {}

// p_enemy
#include "p_enemy.h"
void P_SpawnBrainTargets(void) {}

// p_map
#include "p_map.h"
msecnode_t *sector_list;
void P_CreateSecNodeList(mobj_t *thing, fixed_t x, fixed_t y) {}

// p_mobj
#include "p_mobj.h"
mapthing_t itemrespawnque[ITEMQUESIZE];
int itemrespawntime[ITEMQUESIZE];
int iquehead;
int iquetail;
void P_MobjThinker(mobj_t *mobj) {}
void P_SpawnMapThing(const mapthing_t *mthing) {}
void P_RespawnSpecials(void) {}

// info
#include "info.h"
const char *sprnames[] = {NULL};

// w_wad
int W_CheckNumForName(const char *name, int li_namespace) { return -1; }
