// Line and sector specials, animations and switches.
#ifndef P_SPEC_H
#define P_SPEC_H

#include "d_think.h"
#include "doomtype.h"
#include "m_fixed.h"

struct line_t;
struct mobj_t;
struct player_t;
struct sector_t;

void P_InitPicAnims(void);
void P_InitSwitchList(void);
void P_SpawnSpecials(void);
void P_UpdateSpecials(void);

// The player stands in a sector with a special: damage, secrets.
void P_PlayerInSpecialSector(player_t *player);

// Line triggers: walking over a line (side is the side the object came
// from), shooting it, using it (side 1 is its back).
void    P_CrossSpecialLine(line_t *line, int side, mobj_t *thing);
void    P_ShootSpecialLine(mobj_t *thing, line_t *line);
boolean P_UseSpecialLine(mobj_t *thing, line_t *line, int side);

// The next line after number start whose tag is line's tag, or -1; start
// -1 begins the walk.
int P_FindLineFromLineTag(const line_t *line, int start);

// Floor movers.
enum floor_e {
  lowerFloor,            // 0
  lowerFloorToLowest,
  turboLower,
  raiseFloor,
  raiseFloorToNearest,
  lowerFloorToNearest,   // 5
  lowerFloor24,
  lowerFloor32Turbo,
  raiseToTexture,
  lowerAndChange,
  raiseFloor24,          // 10
  raiseFloor32Turbo,
  raiseFloor24AndChange,
  raiseFloorCrush,
  raiseFloorTurbo,
  donutRaise,            // 15
  raiseFloor512,
  genFloor,
  genFloorChg,
  genFloorChg0,
  genFloorChgT,          // 20
  buildStair,
  genBuildStair
};

int EV_DoFloor(line_t *line, floor_e floortype);

// Ceiling movers and crushers.
enum ceiling_e {
  lowerToFloor,          // 0
  raiseToHighest,
  lowerToLowest,
  lowerToMaxFloor,
  lowerAndCrush,
  crushAndRaise,         // 5
  fastCrushAndRaise,
  silentCrushAndRaise,
  genCeiling,
  genCeilingChg,
  genCeilingChg0,        // 10
  genCeilingChgT,
  genCrusher,
  genSilentCrusher
};

struct ceilinglist_t;

// The savegame stores this record, so the fields and their order are part
// of its format.
struct ceiling_t {
  thinker_t      thinker;
  ceiling_e      type;
  sector_t      *sector;
  fixed_t        bottomheight;
  fixed_t        topheight;
  fixed_t        speed;
  fixed_t        oldspeed;
  boolean        crush;
  int32_t        newspecial;
  int32_t        oldspecial;
  int16_t        texture;
  int32_t        direction;     // 1 up, -1 down, 0 in stasis
  int32_t        tag;
  int32_t        olddirection;  // the direction before stasis
  ceilinglist_t *list;
};

void T_MoveCeiling(ceiling_t *ceiling);

// Doors.
enum vldoor_e {
  normal,                // 0: open, wait, close
  close30ThenOpen,
  doorClose,
  doorOpen,
  raiseIn5Mins,
  blazeRaise,            // 5
  blazeOpen,
  blazeClose,
  genRaise,
  genBlazeRaise,
  genOpen,               // 10
  genBlazeOpen,
  genClose,
  genBlazeClose,
  genCdO,
  genBlazeCdO            // 15
};

int EV_DoDoor(line_t *line, vldoor_e type);

// Lifts.
struct plat_t;
void T_PlatRaise(plat_t *plat);

#endif
