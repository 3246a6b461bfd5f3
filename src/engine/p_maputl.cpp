// Geometric utilities of the play code: point and box sides, line openings,
// linking objects into sectors and blockmap cells, the blockmap object
// iterator and path traversal through sorted intercepts. The blockmap line
// walk is p_blocklines'.
#include <stdlib.h>

#include <vornstat.h>
#include <g_game.h>
#include <info.h>
#include <m_bbox.h>
#include <p_local.h>
#include <p_map.h>
#include <p_mobj.h>
#include <r_main.h>
#include <r_state.h>
#include <z_zone.h>

fixed_t opentop;
fixed_t openbottom;
fixed_t openrange;
fixed_t lowfloor;

divline_t    trace;
intercept_t *intercepts;
intercept_t *intercept_p;
int          num_intercepts;

fixed_t P_AproxDistance(fixed_t dx, fixed_t dy)
{
  dx = abs(dx);
  dy = abs(dy);
  if (dx < dy)
    return dx + dy - (dx >> 1);
  return dx + dy - (dy >> 1);
}

int P_PointOnLineSide(fixed_t x, fixed_t y, const line_t *line)
{
  if (!line->dx)
    return x <= line->v1->x ? line->dy > 0 : line->dy < 0;
  if (!line->dy)
    return y <= line->v1->y ? line->dx < 0 : line->dx > 0;
  return FixedMul(P_WrapSub(y, line->v1->y), line->dx >> FRACBITS) >=
         FixedMul(line->dy >> FRACBITS, P_WrapSub(x, line->v1->x));
}

int P_BoxOnLineSide(const fixed_t *tmbox, const line_t *ld)
{
  int p;
  switch (ld->slopetype) {
  case ST_VERTICAL:
    p = tmbox[BOXRIGHT] < ld->v1->x;
    return p == (tmbox[BOXLEFT] < ld->v1->x) ? p ^ (ld->dy < 0) : -1;
  case ST_POSITIVE:
    p = P_PointOnLineSide(tmbox[BOXLEFT], tmbox[BOXTOP], ld);
    return p == P_PointOnLineSide(tmbox[BOXRIGHT], tmbox[BOXBOTTOM], ld) ? p : -1;
  case ST_NEGATIVE:
    p = P_PointOnLineSide(tmbox[BOXRIGHT], tmbox[BOXTOP], ld);
    return p == P_PointOnLineSide(tmbox[BOXLEFT], tmbox[BOXBOTTOM], ld) ? p : -1;
  default:  // ST_HORIZONTAL
    p = tmbox[BOXTOP] > ld->v1->y;
    return p == (tmbox[BOXBOTTOM] > ld->v1->y) ? p ^ (ld->dx < 0) : -1;
  }
}

int P_PointOnDivlineSide(fixed_t x, fixed_t y, const divline_t *line)
{
  if (!line->dx)
    return x <= line->x ? line->dy > 0 : line->dy < 0;
  if (!line->dy)
    return y <= line->y ? line->dx < 0 : line->dx > 0;
  x = P_WrapSub(x, line->x);
  y = P_WrapSub(y, line->y);
  // When the signs alone decide, the products need not be formed.
  if ((line->dy ^ line->dx ^ x ^ y) < 0)
    return (line->dy ^ x) < 0;
  return FixedMul(y >> 8, line->dx >> 8) >= FixedMul(line->dy >> 8, x >> 8);
}

void P_MakeDivline(const line_t *li, divline_t *dl)
{
  dl->x = li->v1->x;
  dl->y = li->v1->y;
  dl->dx = li->dx;
  dl->dy = li->dy;
}

fixed_t P_InterceptVector(const divline_t *v2, const divline_t *v1)
{
  fixed_t den = P_WrapSub(FixedMul(v1->dy >> 8, v2->dx), FixedMul(v1->dx >> 8, v2->dy));
  if (!den)
    return 0;
  return FixedDiv(P_WrapAdd(FixedMul(P_WrapSub(v1->x, v2->x) >> 8, v1->dy),
                            FixedMul(P_WrapSub(v2->y, v1->y) >> 8, v1->dx)), den);
}

void P_LineOpening(const line_t *linedef)
{
  // a one-sided line opens nowhere; the heights of the last opening stay,
  // as old demos expect of it
  if (linedef->sidenum[1] == -1) {
    openrange = 0;
    return;
  }
  // A line kept without one of its sectors is closed at the floor of the
  // other: its opening must not be whatever the last line left behind.
  if (!linedef->backsector || !linedef->frontsector) {
    const sector_t *s = linedef->frontsector ? linedef->frontsector : linedef->backsector;
    opentop = openbottom = lowfloor = s ? s->floorheight : 0;
    openrange = 0;
    return;
  }
  const sector_t *front = linedef->frontsector;
  const sector_t *back = linedef->backsector;

  opentop = front->ceilingheight < back->ceilingheight ? front->ceilingheight
                                                       : back->ceilingheight;
  if (front->floorheight > back->floorheight) {
    openbottom = front->floorheight;
    lowfloor = back->floorheight;
  } else {
    openbottom = back->floorheight;
    lowfloor = front->floorheight;
  }
  openrange = P_WrapSub(opentop, openbottom);
}

void P_UnsetThingPosition(mobj_t *thing)
{
  if (!(thing->flags & MF_NOSECTOR)) {
    mobj_t **sprev = thing->sprev;
    mobj_t *snext = thing->snext;
    if ((*sprev = snext))
      snext->sprev = sprev;

    // The node list is kept so that P_SetThingPosition can reuse its nodes.
    sector_list = thing->touching_sectorlist;
    thing->touching_sectorlist = NULL;
  }

  if (!(thing->flags & MF_NOBLOCKMAP)) {
    mobj_t **bprev = thing->bprev;
    mobj_t *bnext = thing->bnext;
    if (bprev && (*bprev = bnext))
      bnext->bprev = bprev;
  }
}

void P_SetThingPosition(mobj_t *thing)
{
  subsector_t *ss = thing->subsector = R_PointInSubsector(thing->x, thing->y);

  if (!(thing->flags & MF_NOSECTOR)) {
    mobj_t **link = &ss->sector->thinglist;
    mobj_t *snext = *link;
    if ((thing->snext = snext))
      snext->sprev = &thing->snext;
    thing->sprev = link;
    *link = thing;

    P_CreateSecNodeList(thing, thing->x, thing->y);
    thing->touching_sectorlist = sector_list;
    sector_list = NULL;
  }

  if (!(thing->flags & MF_NOBLOCKMAP)) {
    // A point left of or below the origin is outside.
    fixed_t dx = P_WrapSub(thing->x, bmaporgx);
    fixed_t dy = P_WrapSub(thing->y, bmaporgy);
    uint32_t blockx = (uint32_t)dx >> MAPBLOCKSHIFT;
    uint32_t blocky = (uint32_t)dy >> MAPBLOCKSHIFT;
    if (dx >= 0 && dy >= 0 && blockx < (uint32_t)bmapwidth && blocky < (uint32_t)bmapheight) {
      mobj_t **link = &blocklinks[blocky * bmapwidth + blockx];
      mobj_t *bnext = *link;
      if ((thing->bnext = bnext))
        bnext->bprev = &thing->bnext;
      thing->bprev = link;
      *link = thing;
    } else {
      thing->bnext = NULL;
      thing->bprev = NULL;
    }
  }
}

// The blockmap cells overlapping [lo, hi] on one axis, clamped to the
// blockmap: cells outside it hold nothing, so leaving them out changes no
// result, and a huge box does not turn into a long loop.
void P_CellSpan(int64_t lo, int64_t hi, fixed_t org, int cells, int *first, int *last)
{
  int64_t a = (lo - org) >> MAPBLOCKSHIFT;
  int64_t b = (hi - org) >> MAPBLOCKSHIFT;
  if (a < 0)
    a = 0;
  if (a > cells)
    a = cells;
  if (b > cells - 1)
    b = cells - 1;
  if (b < a - 1)
    b = a - 1;   // an empty span
  *first = static_cast<int>(a);
  *last = static_cast<int>(b);
}

boolean P_BlockThingsIterator(int x, int y, boolean (*func)(mobj_t *))
{
  if (x < 0 || y < 0 || x >= bmapwidth || y >= bmapheight)
    return true;

  for (mobj_t *mobj = blocklinks[y * bmapwidth + x]; mobj; mobj = mobj->bnext)
    if (!func(mobj))
      return false;
  return true;
}

// Makes room for one more intercept: the array doubles when full. It
// outlives levels in the heap, which clears its pointer when a heap is
// made again; the array then starts again at 128.
static void check_intercept(void)
{
  if (!intercepts)
    intercept_p = NULL, num_intercepts = 0;
  size_t offset = intercept_p - intercepts;
  if (offset >= (size_t)num_intercepts) {
    num_intercepts = num_intercepts ? num_intercepts * 2 : 128;
    intercepts = (intercept_t *)Z_Realloc(intercepts, sizeof(*intercepts) * num_intercepts,
                                          PU_STATIC, (void **)&intercepts);
    intercept_p = intercepts + offset;
  }
}

boolean PIT_AddLineIntercepts(line_t *ld)
{
  int s1, s2;

  // A short trace is tested against the line, a long one the other way
  // round, which keeps the products in range.
  if (trace.dx > FRACUNIT * 16 || trace.dy > FRACUNIT * 16 ||
      trace.dx < -FRACUNIT * 16 || trace.dy < -FRACUNIT * 16) {
    s1 = P_PointOnDivlineSide(ld->v1->x, ld->v1->y, &trace);
    s2 = P_PointOnDivlineSide(ld->v2->x, ld->v2->y, &trace);
  } else {
    s1 = P_PointOnLineSide(trace.x, trace.y, ld);
    s2 = P_PointOnLineSide(P_WrapAdd(trace.x, trace.dx), P_WrapAdd(trace.y, trace.dy), ld);
  }
  if (s1 == s2)
    return true;

  divline_t dl;
  P_MakeDivline(ld, &dl);
  fixed_t frac = P_InterceptVector(&trace, &dl);
  if (frac < 0)
    return true;  // behind the start

  check_intercept();
  intercept_p->frac = frac;
  intercept_p->isaline = true;
  intercept_p->d.line = ld;
  intercept_p++;
  return true;
}

boolean PIT_AddThingIntercepts(mobj_t *thing)
{
  fixed_t x1, y1, x2, y2;

  // The diagonal of the object's square that lies across the trace.
  if ((trace.dx ^ trace.dy) > 0) {
    x1 = P_WrapSub(thing->x, thing->radius);
    y1 = P_WrapAdd(thing->y, thing->radius);
    x2 = P_WrapAdd(thing->x, thing->radius);
    y2 = P_WrapSub(thing->y, thing->radius);
  } else {
    x1 = P_WrapSub(thing->x, thing->radius);
    y1 = P_WrapSub(thing->y, thing->radius);
    x2 = P_WrapAdd(thing->x, thing->radius);
    y2 = P_WrapAdd(thing->y, thing->radius);
  }

  if (P_PointOnDivlineSide(x1, y1, &trace) == P_PointOnDivlineSide(x2, y2, &trace))
    return true;

  divline_t dl = {x1, y1, P_WrapSub(x2, x1), P_WrapSub(y2, y1)};
  fixed_t frac = P_InterceptVector(&trace, &dl);
  if (frac < 0)
    return true;

  check_intercept();
  intercept_p->frac = frac;
  intercept_p->isaline = false;
  intercept_p->d.thing = thing;
  intercept_p++;
  return true;
}

boolean P_TraverseIntercepts(traverser_t func, fixed_t maxfrac)
{
  for (intercept_t *done = intercepts; done < intercept_p; done++) {
    // Selection: of equal fractions the first collected wins.
    intercept_t *in = NULL;
    fixed_t dist = MAXINT;
    for (intercept_t *scan = intercepts; scan < intercept_p; scan++)
      if (scan->frac < dist) {
        dist = scan->frac;
        in = scan;
      }
    if (dist > maxfrac || !in)
      return true;
    if (!func(in))
      return false;
    in->frac = MAXINT;
  }
  return true;
}

boolean P_PathTraverse(fixed_t x1, fixed_t y1, fixed_t x2, fixed_t y2,
                       int flags, boolean (*trav)(intercept_t *))
{
  validcount++;
  intercept_p = intercepts;

  // A trace along a cell edge would miss the lines of one of the cells.
  if (!(P_WrapSub(x1, bmaporgx) & (MAPBLOCKSIZE - 1)))
    x1 = P_WrapAdd(x1, FRACUNIT);
  if (!(P_WrapSub(y1, bmaporgy) & (MAPBLOCKSIZE - 1)))
    y1 = P_WrapAdd(y1, FRACUNIT);

  trace.x = x1;
  trace.y = y1;
  trace.dx = P_WrapSub(x2, x1);
  trace.dy = P_WrapSub(y2, y1);

  x1 = P_WrapSub(x1, bmaporgx);
  y1 = P_WrapSub(y1, bmaporgy);
  int xt1 = x1 >> MAPBLOCKSHIFT;
  int yt1 = y1 >> MAPBLOCKSHIFT;
  x2 = P_WrapSub(x2, bmaporgx);
  y2 = P_WrapSub(y2, bmaporgy);
  int xt2 = x2 >> MAPBLOCKSHIFT;
  int yt2 = y2 >> MAPBLOCKSHIFT;

  int mapxstep, mapystep;
  fixed_t partial, xstep, ystep;

  if (xt2 > xt1) {
    mapxstep = 1;
    partial = FRACUNIT - ((x1 >> MAPBTOFRAC) & (FRACUNIT - 1));
    ystep = FixedDiv(P_WrapSub(y2, y1), D_abs(P_WrapSub(x2, x1)));
  } else if (xt2 < xt1) {
    mapxstep = -1;
    partial = (x1 >> MAPBTOFRAC) & (FRACUNIT - 1);
    ystep = FixedDiv(P_WrapSub(y2, y1), D_abs(P_WrapSub(x2, x1)));
  } else {
    mapxstep = 0;
    partial = FRACUNIT;
    ystep = 256 * FRACUNIT;
  }
  fixed_t yintercept = P_WrapAdd(y1 >> MAPBTOFRAC, FixedMul(partial, ystep));

  if (yt2 > yt1) {
    mapystep = 1;
    partial = FRACUNIT - ((y1 >> MAPBTOFRAC) & (FRACUNIT - 1));
    xstep = FixedDiv(P_WrapSub(x2, x1), D_abs(P_WrapSub(y2, y1)));
  } else if (yt2 < yt1) {
    mapystep = -1;
    partial = (y1 >> MAPBTOFRAC) & (FRACUNIT - 1);
    xstep = FixedDiv(P_WrapSub(x2, x1), D_abs(P_WrapSub(y2, y1)));
  } else {
    mapystep = 0;
    partial = FRACUNIT;
    xstep = 256 * FRACUNIT;
  }
  fixed_t xintercept = P_WrapAdd(x1 >> MAPBTOFRAC, FixedMul(partial, xstep));

  // Step through the cells the trace crosses, at most 64 of them.
  int mapx = xt1;
  int mapy = yt1;
  for (int count = 0; count < 64; count++) {
    if (flags & PT_ADDLINES)
      if (!P_BlockLinesIterator(mapx, mapy, PIT_AddLineIntercepts))
        return false;
    if (flags & PT_ADDTHINGS)
      if (!P_BlockThingsIterator(mapx, mapy, PIT_AddThingIntercepts))
        return false;

    if (mapx == xt2 && mapy == yt2)
      break;

    if ((yintercept >> FRACBITS) == mapy) {
      yintercept = P_WrapAdd(yintercept, ystep);
      mapx += mapxstep;
    } else if ((xintercept >> FRACBITS) == mapx) {
      xintercept = P_WrapAdd(xintercept, xstep);
      mapy += mapystep;
    }
  }

  return P_TraverseIntercepts(trav, FRACUNIT);
}

boolean ThingIsOnLine(const mobj_t *t, const line_t *l)
{
  int32_t r = t->radius >> FRACBITS;
  int32_t ldx = l->dx >> FRACBITS;
  int32_t ldy = l->dy >> FRACBITS;
  int32_t ox = (l->v1->x >> FRACBITS) - (t->x >> FRACBITS);
  int32_t oy = (l->v1->y >> FRACBITS) - (t->y >> FRACBITS);

  // The boxes of the line and of the square do not overlap.
  if (r * 2 < abs(ox * 2 + ldx) - abs(ldx) || r * 2 < abs(oy * 2 + ldy) - abs(ldy))
    return false;

  // Otherwise the line touches the square when two opposite corners of it
  // lie on different sides of the line.
  int32_t h = P_WrapSub(P_WrapMul(ldy, ox), P_WrapMul(ldx, oy));
  int32_t a = P_WrapMul(r, ldx + ldy);
  if ((P_WrapSub(h, a) ^ P_WrapAdd(h, a)) < 0)
    return true;
  int32_t b = P_WrapMul(r, ldy - ldx);
  return (P_WrapAdd(h, b) ^ P_WrapSub(h, b)) < 0;
}
