// Play simulation declarations shared by the play units: map-unit sizes,
// the blockmap and REJECT state, the geometric utilities, the blockmap
// iterators, path traversal and line of sight.
#ifndef P_LOCAL_H
#define P_LOCAL_H

#include <vorntype.h>
#include <m_fixed.h>
#include <r_defs.h>

struct mobj_t;

// Blockmap cells are 128 map units square.
#define MAPBLOCKUNITS  128
#define MAPBLOCKSIZE   (MAPBLOCKUNITS * FRACUNIT)
#define MAPBLOCKSHIFT  (FRACBITS + 7)
#define MAPBMASK       (MAPBLOCKSIZE - 1)
#define MAPBTOFRAC     (MAPBLOCKSHIFT - FRACBITS)

// The largest radius of any thing; a sector's cell range is widened by it
// so that every object that can touch the sector is found.
#define MAXRADIUS      (32 * FRACUNIT)

// Sums, differences and products of 32-bit values that wrap like the
// machine arithmetic the play rules were written for (map coordinates far
// apart overflow 32 bits in fixed point), without the undefined behaviour
// of signed overflow.
inline int32_t P_WrapAdd(int32_t a, int32_t b) { return (int32_t)((uint32_t)a + (uint32_t)b); }
inline int32_t P_WrapSub(int32_t a, int32_t b) { return (int32_t)((uint32_t)a - (uint32_t)b); }
inline int32_t P_WrapMul(int32_t a, int32_t b) { return (int32_t)((uint32_t)a * (uint32_t)b); }

//
// Geometric utilities (p_maputl)
//

// A directed line.
struct divline_t {
  fixed_t x, y, dx, dy;
};

// One line or object crossed by a traced path.
struct intercept_t {
  fixed_t frac;        // along the trace: 0 at its start, FRACUNIT at its end
  boolean isaline;
  union {
    mobj_t *thing;
    line_t *line;
  } d;
};

typedef boolean (*traverser_t)(intercept_t *in);

// P_PathTraverse flags.
#define PT_ADDLINES    1
#define PT_ADDTHINGS   2

fixed_t P_AproxDistance(fixed_t dx, fixed_t dy);
int     P_PointOnLineSide(fixed_t x, fixed_t y, const line_t *line);
int     P_PointOnDivlineSide(fixed_t x, fixed_t y, const divline_t *line);
void    P_MakeDivline(const line_t *li, divline_t *dl);
fixed_t P_InterceptVector(const divline_t *v2, const divline_t *v1);
int     P_BoxOnLineSide(const fixed_t *tmbox, const line_t *ld);

// Results of P_LineOpening, read right after the call.
extern fixed_t opentop;      // lower of the two ceilings
extern fixed_t openbottom;   // higher of the two floors
extern fixed_t openrange;    // opentop - openbottom; 0 for a one-sided line
extern fixed_t lowfloor;     // lower of the two floors

void P_LineOpening(const line_t *linedef);

void P_UnsetThingPosition(mobj_t *thing);
void P_SetThingPosition(mobj_t *thing);

// The blockmap cells [*first, *last] that [lo, hi] overlaps on one axis
// of origin org and cells wide; an empty span when it misses them all.
void    P_CellSpan(int64_t lo, int64_t hi, fixed_t org, int cells, int *first, int *last);
boolean P_BlockLinesIterator(int x, int y, boolean (*func)(line_t *));
boolean P_BlockThingsIterator(int x, int y, boolean (*func)(mobj_t *));

extern divline_t    trace;           // the path of the current traversal
extern intercept_t *intercepts;      // grows, never shrinks
extern intercept_t *intercept_p;     // fill pointer
extern int          num_intercepts;  // capacity

boolean PIT_AddLineIntercepts(line_t *ld);
boolean PIT_AddThingIntercepts(mobj_t *thing);
boolean P_TraverseIntercepts(traverser_t func, fixed_t maxfrac);
boolean P_PathTraverse(fixed_t x1, fixed_t y1, fixed_t x2, fixed_t y2,
                       int flags, boolean (*trav)(intercept_t *));
boolean ThingIsOnLine(const mobj_t *t, const line_t *l);

//
// Line of sight (p_sight)
//

int     P_DivlineSide(fixed_t x, fixed_t y, const divline_t *node);
fixed_t P_InterceptVector2(const divline_t *v2, const divline_t *v1);
boolean P_CheckSight(mobj_t *t1, mobj_t *t2);

//
// Blockmap and REJECT (loaded by p_setup)
//

extern int      bmapwidth;      // in cells
extern int      bmapheight;
extern fixed_t  bmaporgx;       // origin of the bottom-left cell
extern fixed_t  bmaporgy;
extern int32_t *blockmaplump;   // header words, cell offsets, then lists
extern int32_t *blockmap;       // blockmaplump + 4: the cell offsets
extern int      blockmapsize;   // words in blockmaplump
extern mobj_t **blocklinks;     // head of each cell's object chain
extern byte    *rejectmatrix;   // numsectors x numsectors bits
extern int      rejectsize;     // bytes of rejectmatrix; bits past it are 0

#endif
