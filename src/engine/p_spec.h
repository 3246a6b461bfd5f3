// Line and sector specials, animations and switches.
#ifndef P_SPEC_H
#define P_SPEC_H

#include <d_think.h>
#include <vorntype.h>
#include <m_fixed.h>

struct line_t;
struct mobj_t;
struct player_t;
struct sector_t;
struct side_t;
struct degenmobj_t;

void P_InitPicAnims(void);
void P_InitSwitchList(void);
// Forget the animations and the switch pairs read, as before the first
// P_InitPicAnims and P_InitSwitchList: their texture and flat numbers name
// a directory that a new start replaces.
void P_ForgetPicAnims(void);
void P_ForgetSwitchList(void);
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
// The lowest (highest) floor or ceiling among the neighbours of sec, or
// height when none is lower (higher); the nearest one past currentheight
// going up (down), or currentheight.
fixed_t P_SurroundingHeight(sector_t *sec, fixed_t height, boolean ceiling, boolean lowest);
fixed_t P_NextHeight(sector_t *sec, fixed_t currentheight, boolean ceiling, boolean up);
// Whether the dead player thing may not exit by a line it walked over or
// shot (used false) or used (used true).
boolean P_DeadPlayerBarred(const mobj_t *thing, boolean used);

// Sector type bits.
enum {
  DAMAGE_MASK   = 0x60,
  DAMAGE_SHIFT  = 5,
  SECRET_MASK   = 0x80,
};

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
// The first teleport destination standing in a sector tagged like the
// line: tagged sectors in chain order, the thinker ring from its start.
mobj_t *P_TeleportDestination(const line_t *line);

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

// The savegame stores this record, so the fields and their order are part
// of its format.
struct floormove_t {
  thinker_t thinker;
  floor_e   type;
  boolean   crush;
  sector_t *sector;
  int32_t   direction;        // 1 up, -1 down
  int32_t   newspecial;
  int32_t   oldspecial;
  int16_t   texture;          // flat set on arrival by the changing types
  fixed_t   floordestheight;
  fixed_t   speed;
};

void T_MoveFloor(floormove_t *floor);

// One step of a floor or ceiling towards dest; floorOrCeiling 0 moves the
// floor, 1 the ceiling; direction 1 up, -1 down.
enum result_e {
  ok,
  crushed,
  pastdest
};

result_e T_MovePlane(sector_t *sector, fixed_t speed, fixed_t dest, boolean crush,
                     int floorOrCeiling, int direction);

#define FLOORSPEED    FRACUNIT
#define ELEVATORSPEED (FRACUNIT * 4)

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

// Active ceiling list: crushers in stasis are found and restarted there.
void P_AddActiveCeiling(ceiling_t *ceiling);
int  P_ActivateInStasisCeiling(line_t *line);
void P_RemoveActiveCeiling(ceiling_t *ceiling);

#define CEILSPEED FRACUNIT

// Every ceiling mover is linked here (nodes PU_STATIC, freed explicitly).
struct ceilinglist_t {
  ceiling_t      *ceiling;
  ceilinglist_t  *next;
  ceilinglist_t **prev;       // the previous node's next, or the head
};

extern ceilinglist_t *activeceilings;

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

// The savegame stores this record, so the fields and their order are part
// of its format.
struct vldoor_t {
  thinker_t thinker;
  vldoor_e  type;
  sector_t *sector;
  fixed_t   topheight;        // the open height
  fixed_t   speed;
  int32_t   direction;        // 1 opening, -1 closing, 0 waiting, 2 waiting to start
  int32_t   topwait;          // tics to wait at the top
  int32_t   topcountdown;     // tics left
  line_t   *line;             // the line that started it, null for sector doors
  int32_t   lighttag;         // sectors whose light follows the door, 0 none
};

void T_VerticalDoor(vldoor_t *door);
// The lights' step of the door thinker, after each move (res as the plane
// mover gave it, the door's direction not yet changed).
void P_DoorLight(vldoor_t *door, result_e res);

#define VDOORSPEED (FRACUNIT * 2)
#define VDOORWAIT  150

int EV_VerticalDoor(line_t *line, mobj_t *thing);
int EV_DoLockedDoor(line_t *line, vldoor_e type, mobj_t *thing);
// Whether the player holds the card or the skull of a colour; else the
// message and the grunt.
boolean P_HasDoorKey(player_t *player, int card, int skull, const char *message);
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

// An elevator is both the floordata and the ceilingdata of its sector.
struct elevator_t {
  thinker_t  thinker;
  elevator_e type;
  sector_t  *sector;
  int32_t    direction;
  fixed_t    floordestheight;
  fixed_t    ceilingdestheight;
  fixed_t    speed;
};

void T_MoveElevator(elevator_t *elevator);

// Ceilings.
int  EV_DoCeiling(line_t *line, ceiling_e type);
int  EV_CeilingCrushStop(line_t *line);
void P_RemoveAllActiveCeilings(void);

// Lifts.
enum plat_e {
  up,                    // 0
  down,
  waiting,
  in_stasis
};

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

struct platlist_t;

// The savegame stores this record, so the fields and their order are part
// of its format.
struct plat_t {
  thinker_t   thinker;
  sector_t   *sector;
  fixed_t     speed;
  fixed_t     low;
  fixed_t     high;
  int32_t     wait;           // tics at an end
  int32_t     count;          // tics left
  plat_e      status;
  plat_e      oldstatus;
  boolean     crush;
  int32_t     tag;
  plattype_e  type;
  platlist_t *list;
};

void T_PlatRaise(plat_t *plat);
void P_AddActivePlat(plat_t *plat);
void P_ActivateInStasis(int tag);
int  EV_DoPlat(line_t *line, plattype_e type, int amount);
int  EV_StopPlat(line_t *line);
void P_RemoveAllActivePlats(void);
void P_RemoveActivePlat(plat_t *plat);

#define PLATWAIT 3             // seconds at an end
// The basic lift speed: a third with the beta's rules (needs vornstat.h).
#define PLATSPEED (P_BetaRules() ? FRACUNIT / 3 : FRACUNIT)

// Every live plat is linked here (nodes PU_STATIC, freed explicitly).
struct platlist_t {
  plat_t      *plat;
  platlist_t  *next;
  platlist_t **prev;          // the previous node's next, or the head
};

extern platlist_t *activeplats;

// Lighting.
void P_SpawnFireFlicker(sector_t *sector);
void P_SpawnLightFlash(sector_t *sector);
void P_SpawnStrobeFlash(sector_t *sector, int fastOrSlow, int inSync);
void P_SpawnGlowingLight(sector_t *sector);
int  EV_StartLightStrobing(line_t *line);
int  EV_TurnTagLightsOff(line_t *line);
int  EV_LightTurnOn(line_t *line, int bright);
// Sets the tagged sectors' lights level (0 to FRACUNIT) of the way from
// their darkest to their brightest neighbour.
int  EV_LightTurnOnFraction(line_t *line, fixed_t level);

#define GLOWSPEED    8
#define STROBEBRIGHT 5
#define FASTDARK     15
#define SLOWDARK     35

struct fireflicker_t {
  thinker_t thinker;
  sector_t *sector;
  int32_t   count;
  int32_t   maxlight;
  int32_t   minlight;
};

struct lightflash_t {
  thinker_t thinker;
  sector_t *sector;
  int32_t   count;
  int32_t   maxlight;
  int32_t   minlight;
  int32_t   maxtime;
  int32_t   mintime;
};

struct strobe_t {
  thinker_t thinker;
  sector_t *sector;
  int32_t   count;
  int32_t   minlight;
  int32_t   maxlight;
  int32_t   darktime;
  int32_t   brighttime;
};

struct glow_t {
  thinker_t thinker;
  sector_t *sector;
  int32_t   minlight;
  int32_t   maxlight;
  int32_t   direction;
};

void T_FireFlicker(fireflicker_t *flick);
void T_LightFlash(lightflash_t *flash);
void T_StrobeFlash(strobe_t *flash);
void T_Glow(glow_t *g);

// Generalized line types: the special's bits describe the action. Each
// class starts at its base and runs to the next class's base; the floor
// class runs to 0xFFFF, so specials are read as unsigned 16-bit numbers.
enum {
  GenFloorBase   = 0x6000,
  GenCeilingBase = 0x4000,
  GenDoorBase    = 0x3C00,
  GenLockedBase  = 0x3800,
  GenLiftBase    = 0x3400,
  GenStairsBase  = 0x3000,
  GenCrusherBase = 0x2F80
};

// Fields common to every class.
enum {
  TriggerType      = 0x0007,  // walk, switch, gun, manual; once or repeatable
  TriggerTypeShift = 0
};

// Floors and ceilings.
enum {
  FloorCrush       = 0x1000,
  FloorChange      = 0x0C00,  FloorChangeShift    = 10,
  FloorTarget      = 0x0380,  FloorTargetShift    = 7,
  FloorDirection   = 0x0040,  FloorDirectionShift = 6,
  FloorModel       = 0x0020,  FloorModelShift     = 5,
  FloorSpeed       = 0x0018,  FloorSpeedShift     = 3,
  CeilingCrush     = 0x1000,
  CeilingChange    = 0x0C00,  CeilingChangeShift    = 10,
  CeilingTarget    = 0x0380,  CeilingTargetShift    = 7,
  CeilingDirection = 0x0040,  CeilingDirectionShift = 6,
  CeilingModel     = 0x0020,  CeilingModelShift     = 5,
  CeilingSpeed     = 0x0018,  CeilingSpeedShift     = 3
};

// Lifts.
enum {
  LiftTarget   = 0x0300,  LiftTargetShift  = 8,
  LiftDelay    = 0x00C0,  LiftDelayShift   = 6,
  LiftMonster  = 0x0020,  LiftMonsterShift = 5,
  LiftSpeed    = 0x0018,  LiftSpeedShift   = 3
};

// Stairs.
enum {
  StairIgnore    = 0x0200,  StairIgnoreShift    = 9,
  StairDirection = 0x0100,  StairDirectionShift = 8,
  StairStep      = 0x00C0,  StairStepShift      = 6,
  StairMonster   = 0x0020,  StairMonsterShift   = 5,
  StairSpeed     = 0x0018,  StairSpeedShift     = 3
};

// Crushers.
enum {
  CrusherSilent  = 0x0040,  CrusherSilentShift  = 6,
  CrusherMonster = 0x0020,  CrusherMonsterShift = 5,
  CrusherSpeed   = 0x0018,  CrusherSpeedShift   = 3
};

// Doors.
enum {
  DoorDelay   = 0x0300,  DoorDelayShift   = 8,
  DoorMonster = 0x0080,  DoorMonsterShift = 7,
  DoorKind    = 0x0060,  DoorKindShift    = 5,
  DoorSpeed   = 0x0018,  DoorSpeedShift   = 3
};

// Locked doors.
enum {
  LockedNKeys = 0x0200,  LockedNKeysShift = 9,  // 1: card and skull count alike
  LockedKey   = 0x01C0,  LockedKeyShift   = 6,
  LockedKind  = 0x0020,  LockedKindShift  = 5,
  LockedSpeed = 0x0018,  LockedSpeedShift = 3
};

enum keykind_e {
  AnyKey,                // 0
  RCard,
  BCard,
  YCard,
  RSkull,
  BSkull,                // 5
  YSkull,
  AllKeys
};

// Each starts the movers its line's bits describe; 1 when at least one
// mover started or restarted, else 0.
int EV_DoGenFloor(line_t *line);
int EV_DoGenCeiling(line_t *line);
int EV_DoGenDoor(line_t *line);
int EV_DoGenLockedDoor(line_t *line);
int EV_DoGenLift(line_t *line);
int EV_DoGenStairs(line_t *line);
int EV_DoGenCrusher(line_t *line);

// Whether the player holds the keys a generalized locked door asks for;
// when not, tells the player which.
boolean P_CanUnlockGenDoor(line_t *line, player_t *player);

// Scrollers, friction and pushers, started at level start.
void P_SpawnScrollers(void);
void P_SpawnFriction(void);
void P_SpawnPushers(void);

#endif
