// Map objects: every monster, player body, projectile, pickup, decoration
// and effect of a level, with its creation, removal and state machine.
//
// An object is linked, while it exists, into the thinker ring (it begins
// with a thinker_t whose routine is P_MobjThinker), into the chain of the
// sector holding its centre (snext/sprev), into one blockmap cell (bnext/
// bprev, unless MF_NOBLOCKMAP) and into the touching lists of every sector
// its box overlaps (touching_sectorlist). Every change of x or y is
// bracketed by P_UnsetThingPosition and P_SetThingPosition so that these
// links stay true. P_RemoveMobj unlinks it; its memory lasts until no
// counted pointer (P_SetTarget) holds it.
#ifndef P_MOBJ_H
#define P_MOBJ_H

#include <d_think.h>
#include <vorndata.h>
#include <vorntype.h>
#include <info.h>
#include <m_fixed.h>
#include <tables.h>

struct msecnode_t;
struct player_t;
struct subsector_t;

// Spawn heights meaning "on the floor" and "hanging from the ceiling".
#define ONFLOORZ    MININT
#define ONCEILINGZ  MAXINT

#define MAXMOVE        (30 * FRACUNIT)  // largest momentum per axis per tic
#define STOPSPEED      0x1000           // below this an idle object stops
#define ORIG_FRICTION  0xE800           // normal floor friction
#define GRAVITY        FRACUNIT         // fall acceleration per tic
#define FLOATSPEED     (4 * FRACUNIT)   // height change of floaters per tic
#define VIEWHEIGHT     (41 * FRACUNIT)  // eye height above the body's z
#define ITEMQUESIZE    128              // deathmatch item respawn slots

// Internal flags (mobj_t.intflags); never taken from the tables.
enum {
  MIF_FALLING  = 1,  // being pushed off a ledge
  MIF_ARMED    = 2,  // a touchy object has come to rest and is live
  MIF_LINEDONE = 4   // a once-only line action from a state has fired
};

// The savegame stores this record with its pointers replaced by indices,
// so the fields and their order are part of the savegame format.
struct mobj_t {
  thinker_t     thinker;

  fixed_t       x, y, z;             // z is the bottom of the object

  mobj_t       *snext;               // next object in the sector's chain
  mobj_t      **sprev;               // the link that points to this object

  angle_t       angle;               // facing
  int           sprite;              // copied from the state
  int           frame;               // bit 0x8000 full bright

  mobj_t       *bnext;               // next object in the blockmap cell
  mobj_t      **bprev;               // null when in no cell

  subsector_t  *subsector;           // holds the centre

  fixed_t       floorz;              // highest floor under the whole box
  fixed_t       ceilingz;            // lowest ceiling over it
  fixed_t       dropoffz;            // lowest floor under it (ledge tests)

  fixed_t       radius;              // half-width of the box
  fixed_t       height;

  fixed_t       momx, momy, momz;    // momentum per tic

  int           validcount;          // visit mark

  mobjtype_t    type;
  mobjinfo_t   *info;                // &mobjinfo[type]

  int           tics;                // left in the state; -1 forever
  state_t      *state;
  uint32_t      flags;               // MF_ bits
  int           intflags;            // MIF_ bits
  int           health;

  int16_t       movedir;             // monster movement direction
  int16_t       movecount;           // steps left; dead-tic count for respawn
  int16_t       strafecount;

  mobj_t       *target;              // counted: chased, or who fired it

  int16_t       reactiontime;        // tics before attacking; frozen player
  int16_t       threshold;           // tics to keep the current target
  int16_t       pursuecount;         // tics to the next target check
  int16_t       gear;                // steps of the ledge push so far

  player_t     *player;              // owner of a player body, else null

  int16_t       lastlook;            // player slot to search from next

  mapthing_t    spawnpoint;          // the map thing it came from

  mobj_t       *tracer;              // counted: homing target
  mobj_t       *lastenemy;           // counted: previous target
  mobj_t       *above_thing;         // always null
  mobj_t       *below_thing;         // always null

  msecnode_t   *touching_sectorlist; // sectors the box touches
};

// Deathmatch item respawn queue: the map things of picked-up items and the
// leveltime of each removal. iquehead is the next slot to fill, iquetail
// the oldest entry; the queue is empty when they are equal.
extern mapthing_t itemrespawnque[ITEMQUESIZE];
extern int        itemrespawntime[ITEMQUESIZE];
extern int        iquehead;
extern int        iquetail;

// The thing type with an editor number, or NUMMOBJTYPES when none has it.
int     P_LookupVornednum(int vornednum);

mobj_t *P_SpawnMobj(fixed_t x, fixed_t y, fixed_t z, mobjtype_t type);
void    P_RemoveMobj(mobj_t *mobj);
boolean P_SetMobjState(mobj_t *mobj, int state);  // a state number
void    P_MobjThinker(mobj_t *mobj);

void    P_XYMovement(mobj_t *mo);
void    P_ZMovement(mobj_t *mo);
void    P_NightmareRespawn(mobj_t *mobj);
void    P_RespawnSpecials(void);

void    P_SpawnMapThing(const mapthing_t *mthing);
void    P_SpawnPlayer(const mapthing_t *mthing);

void    P_SpawnPuff(fixed_t x, fixed_t y, fixed_t z);
void    P_SpawnBlood(fixed_t x, fixed_t y, fixed_t z, int damage);

void    P_ExplodeMissile(mobj_t *mo);
void    P_CheckMissileSpawn(mobj_t *th);
mobj_t *P_SpawnMissile(mobj_t *source, mobj_t *dest, mobjtype_t type);
void    P_SpawnPlayerMissile(mobj_t *source, mobjtype_t type);

#endif
