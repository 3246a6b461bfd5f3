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
struct side_t;
struct degenmobj_t;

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

// Whether the line may act with its tag (tag 0 acts only for the types
// that need none, or with comp_zerotags).
int P_CheckTag(const line_t *line);

// Tag hash chains, rebuilt at each level start. The next sector (line)
// after number start whose tag is line's tag, or -1; start -1 begins the
// walk.
void P_InitTagLists(void);
int  P_FindSectorFromLineTag(const line_t *line, int start);
int  P_FindLineFromLineTag(const line_t *line, int start);

// Neighbour searches for the movers' target heights.
sector_t *getNextSector(line_t *line, sector_t *sec);
side_t   *getSide(int currentSector, int line, int side);
sector_t *getSector(int currentSector, int line, int side);
int       twoSided(int sector, int line);
fixed_t   P_FindLowestFloorSurrounding(sector_t *sec);
fixed_t   P_FindHighestFloorSurrounding(sector_t *sec);
fixed_t   P_FindNextHighestFloor(sector_t *sec, int currentheight);
fixed_t   P_FindNextLowestFloor(sector_t *sec, int currentheight);
fixed_t   P_FindLowestCeilingSurrounding(sector_t *sec);
fixed_t   P_FindHighestCeilingSurrounding(sector_t *sec);
fixed_t   P_FindNextLowestCeiling(sector_t *sec, int currentheight);
fixed_t   P_FindNextHighestCeiling(sector_t *sec, int currentheight);
fixed_t   P_FindShortestTextureAround(int secnum);
fixed_t   P_FindShortestUpperAround(int secnum);
sector_t *P_FindModelFloorSector(fixed_t floordestheight, int secnum);
sector_t *P_FindModelCeilingSector(fixed_t ceildestheight, int secnum);
int       P_FindMinSurroundingLight(sector_t *sector, int max);

// Which mover a sector may already have.
enum special_e {
  floor_special,
  ceiling_special,
  lighting_special
};
boolean P_SectorActive(special_e t, const sector_t *sec);
boolean P_IsSecret(const sector_t *sec);
boolean P_WasSecret(const sector_t *sec);

// Level timer and frag limit, set from the command line at level start.
extern boolean levelTimer;
extern int     levelTimeCount;
extern boolean levelFragLimit;
extern int     levelFragLimitCount;
extern boolean disable_nuke;           // no sector deals damage

// Switches and buttons: a repeatable switch stays on BUTTONTIME tics.
enum bwhere_e {
  top,
  middle,
  bottom
};

struct button_t {
  line_t      *line;
  bwhere_e     where;
  int32_t      btexture;              // texture put back when the time is up
  int32_t      btimer;                // tics left, 0 = free slot
  degenmobj_t *soundorg;
};

#define MAXBUTTONS 16
#define BUTTONTIME 35
extern button_t buttonlist[MAXBUTTONS];

void P_ChangeSwitchTexture(line_t *line, int useAgain);
void P_StartButton(line_t *line, bwhere_e w, int texture, int time);

// Teleporters; each gives 1 when the thing was moved.
int EV_Teleport(line_t *line, int side, mobj_t *thing);
int EV_SilentTeleport(line_t *line, int side, mobj_t *thing);
int EV_SilentLineTeleport(line_t *line, int side, mobj_t *thing, boolean reverse);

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

int EV_VerticalDoor(line_t *line, mobj_t *thing);
int EV_DoLockedDoor(line_t *line, vldoor_e type, mobj_t *thing);
void P_SpawnDoorCloseIn30(sector_t *sec);
void P_SpawnDoorRaiseIn5Mins(sector_t *sec, int secnum);

// Stairs, donuts, floor changes and elevators.
enum stair_e {
  build8,                // slow, 8-unit steps
  turbo16                // fast, 16-unit steps
};

enum elevator_e {
  elevateUp,
  elevateDown,
  elevateCurrent
};

enum change_e {
  trigChangeOnly,
  numChangeOnly
};

int EV_BuildStairs(line_t *line, stair_e type);
int EV_DoDonut(line_t *line);
int EV_DoChange(line_t *line, change_e changetype);
int EV_DoElevator(line_t *line, elevator_e type);

// Ceilings.
int  EV_DoCeiling(line_t *line, ceiling_e type);
int  EV_CeilingCrushStop(line_t *line);
void P_RemoveAllActiveCeilings(void);

// Lifts.
enum plattype_e {
  perpetualRaise,        // 0
  downWaitUpStay,
  raiseAndChange,
  raiseToNearestAndChange,
  blazeDWUS,
  genLift,               // 5
  genPerpetual,
  toggleUpDn
};

struct plat_t;
void T_PlatRaise(plat_t *plat);
int  EV_DoPlat(line_t *line, plattype_e type, int amount);
int  EV_StopPlat(line_t *line);
void P_RemoveAllActivePlats(void);

// Lighting.
void P_SpawnFireFlicker(sector_t *sector);
void P_SpawnLightFlash(sector_t *sector);
void P_SpawnStrobeFlash(sector_t *sector, int fastOrSlow, int inSync);
void P_SpawnGlowingLight(sector_t *sector);
int  EV_StartLightStrobing(line_t *line);
int  EV_TurnTagLightsOff(line_t *line);
int  EV_LightTurnOn(line_t *line, int bright);

// Generalized line types: the bits of the special describe the action.
int     EV_DoGenFloor(line_t *line);
int     EV_DoGenCeiling(line_t *line);
int     EV_DoGenDoor(line_t *line);
int     EV_DoGenLockedDoor(line_t *line);
int     EV_DoGenLift(line_t *line);
int     EV_DoGenStairs(line_t *line);
int     EV_DoGenCrusher(line_t *line);
boolean P_CanUnlockGenDoor(line_t *line, player_t *player);

// Scrollers, friction and pushers, started at level start.
void P_SpawnScrollers(void);
void P_SpawnFriction(void);
void P_SpawnPushers(void);

#endif
