// Movement, collision and attacks: position tests, moves with step-up and
// drop-off rules, teleport moves, wall sliding, ledge tilting, friction,
// hitscan aim and shots, the use key, splash damage, re-fitting objects
// when a floor or ceiling moves, and the object-sector contact lists.
#ifndef P_MAP_H
#define P_MAP_H

#include <vorntype.h>
#include <m_fixed.h>
#include <p_local.h>
#include <tables.h>

struct line_t;
struct mobj_t;
struct player_t;
struct sector_t;

// One contact of an object with a sector. Each node is in two doubly
// linked lists at once: the object's (m_tprev/m_tnext, head
// mobj_t.touching_sectorlist) and the sector's (m_sprev/m_snext, head
// sector_t.touching_thinglist).
struct msecnode_t {
  sector_t   *m_sector;   // the sector touched
  mobj_t     *m_thing;    // null marks the node for deletion in a rebuild
  msecnode_t *m_tprev;    // the object's list
  msecnode_t *m_tnext;
  msecnode_t *m_sprev;    // the sector's list
  msecnode_t *m_snext;
  boolean     visited;    // mark of P_CheckSector
};

#define MAXSTEPHEIGHT   (24 * FRACUNIT)  // highest step an object climbs
#define MELEERANGE      (64 * FRACUNIT)
#define USERANGE        (64 * FRACUNIT)
#define MISSILERANGE    (32 * 64 * FRACUNIT)
#define ORIG_FRICTION_FACTOR 2048        // move factor on a normal floor
#define MAXGEAR         22               // slowest ledge push

// Results of the last position test, valid right after the call that set
// them.
extern mobj_t  *tmthing;
extern uint32_t tmflags;
extern fixed_t  tmx, tmy;
extern fixed_t  tmbbox[4];
extern fixed_t  tmfloorz;     // highest floor under the box
extern fixed_t  tmceilingz;   // lowest ceiling over it
extern fixed_t  tmdropoffz;   // lowest floor under it
extern line_t  *ceilingline;  // the line that gave tmceilingz
extern line_t  *floorline;    // the line that gave tmfloorz
extern line_t  *blockline;    // the last line that blocked or changed a limit
extern boolean  tmunstuck;    // the mover may leave a place it is stuck in
extern boolean  floatok;      // fits, but would have to change height
extern boolean  felldown;     // the move dropped more than a step

// Special lines touched by the last position test.
extern line_t **spechit;
extern int      numspechit;

// Results of aiming and shooting.
extern mobj_t  *linetarget;   // the object the last aim found, or null
extern fixed_t  attackrange;
extern fixed_t  aimslope;

// Node list carried from P_UnsetThingPosition to P_SetThingPosition.
extern msecnode_t *sector_list;

// What p_map's walks hand the tests of p_move: the slide being turned, the
// shooter and the height its shot starts at, the explosion, and the
// re-fitting after a sector moved.
extern mobj_t  *slidemo;
extern fixed_t  tmxmove, tmymove;
extern mobj_t  *shootthing;
extern fixed_t  shootz;
extern mobj_t  *bombspot;
extern mobj_t  *bombsource;
extern int      bombdamage;
extern boolean  crushchange;  // damage what does not fit
extern boolean  nofit;        // something did not fit

// The box of an object of the given radius at (x, y), in tmbbox, and the
// cells it covers when widened by margin.
void    P_SetBox(fixed_t x, fixed_t y, fixed_t radius, fixed_t margin,
                 int *xl, int *xh, int *yl, int *yh);
// True when the box misses the line's box or lies wholly on one side of it.
boolean P_BoxMissesLine(const fixed_t *box, const line_t *ld);
// The end of a trace distance >> 16 units along angle from the object.
void    P_TraceEnd(const mobj_t *t1, angle_t angle, fixed_t distance, fixed_t *x2, fixed_t *y2);

// The tests p_map's walks call (p_move).
boolean PIT_CheckLine(line_t *ld);
boolean PIT_CheckThing(mobj_t *thing);
void    P_HitSlideLine(line_t *ld);
boolean PIT_RadiusAttack(mobj_t *thing);
boolean PIT_ChangeSector(mobj_t *thing);

boolean P_CheckPosition(mobj_t *thing, fixed_t x, fixed_t y);
boolean P_TryMove(mobj_t *thing, fixed_t x, fixed_t y, int dropoff);
boolean P_TeleportMove(mobj_t *thing, fixed_t x, fixed_t y, boolean boss);
void    P_SlideMove(mobj_t *mo);
void    P_TiltOffLedge(mobj_t *mo);
boolean P_ThingHeightClip(mobj_t *thing);

int     P_GetFriction(const mobj_t *mo, int *movefactor);
int     P_GetMoveFactor(const mobj_t *mo, int *friction);

fixed_t P_AimLineAttack(mobj_t *t1, angle_t angle, fixed_t distance, uint32_t mask);
void    P_LineAttack(mobj_t *t1, angle_t angle, fixed_t distance, fixed_t slope, int damage);
void    P_UseLines(player_t *player);
void    P_RadiusAttack(mobj_t *spot, mobj_t *source, int damage);

boolean P_CheckSector(sector_t *sector, boolean crunch);
boolean P_ChangeSector(sector_t *sector, boolean crunch);

boolean Check_Sides(mobj_t *actor, int x, int y);

// Object-sector contact lists.
msecnode_t *P_GetSecnode(void);
void        P_PutSecnode(msecnode_t *node);
msecnode_t *P_AddSecnode(sector_t *s, mobj_t *thing, msecnode_t *nextnode);
msecnode_t *P_DelSecnode(msecnode_t *node);
void        P_DelSeclist(msecnode_t *node);
void        P_CreateSecNodeList(mobj_t *thing, fixed_t x, fixed_t y);
void        P_FreeSecNodeList(void);   // empties the free list at level load

#endif
