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

#include <mobj_rec.h>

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
