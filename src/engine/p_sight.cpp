// Line of sight between two map objects: the REJECT table, fake floors,
// then a walk of the BSP tree along the sight line that narrows a window of
// visible slopes at every two-sided line it crosses.
#include <vorndata.h>
#include <vornchecks.h>
#include <i_system.h>
#include <m_bbox.h>
#include <p_local.h>
#include <p_mobj.h>
#include <r_main.h>
#include <r_state.h>

// State of one check; slopes are heights per unit of trace fraction,
// relative to the eye.
struct los_t {
  fixed_t   sightzstart;   // eye height of the looker
  fixed_t   t2x, t2y;      // the point looked at
  divline_t strace;        // from the looker to the target
  fixed_t   topslope, bottomslope;
  fixed_t   bbox[4];       // of the trace
};

static los_t los;

int P_DivlineSide(fixed_t x, fixed_t y, const divline_t *node)
{
  if (!node->dx)
    return x == node->x ? 2 : x <= node->x ? node->dy > 0 : node->dy < 0;

  // The point's x is compared with the line's y here; sight in old demos
  // depends on it.
  if (!node->dy)
    return x == node->y ? 2 : y <= node->y ? node->dx < 0 : node->dx > 0;

  // Whole-unit products that wrap at 32 bits, as they always have.
  fixed_t left = P_WrapMul(node->dy >> FRACBITS, P_WrapSub(x, node->x) >> FRACBITS);
  fixed_t right = P_WrapMul(P_WrapSub(y, node->y) >> FRACBITS, node->dx >> FRACBITS);
  return right < left ? 0 : right == left ? 2 : 1;
}

fixed_t P_InterceptVector2(const divline_t *v2, const divline_t *v1)
{
  return P_InterceptVector(v2, v1);
}

static boolean P_CrossSubsector(int num)
{
  if (num < 0 || num >= numsubsectors) {
    if (RANGECHECK)
      I_Error("P_CrossSubsector: ss %i with numss = %i", num, numsubsectors);
    return false;   // no sight through what is not there
  }

  const subsector_t *sub = &subsectors[num];
  const seg_t *seg = &segs[sub->firstline];

  for (int count = sub->numlines; count; seg++, count--) {
    line_t *line = seg->linedef;

    if (line->validcount == validcount)
      continue;
    line->validcount = validcount;

    if (line->bbox[BOXLEFT] > los.bbox[BOXRIGHT] ||
        line->bbox[BOXRIGHT] < los.bbox[BOXLEFT] ||
        line->bbox[BOXBOTTOM] > los.bbox[BOXTOP] ||
        line->bbox[BOXTOP] < los.bbox[BOXBOTTOM])
      continue;

    const vertex_t *v1 = line->v1;
    const vertex_t *v2 = line->v2;
    if (P_DivlineSide(v1->x, v1->y, &los.strace) == P_DivlineSide(v2->x, v2->y, &los.strace))
      continue;

    divline_t divl = {v1->x, v1->y, P_WrapSub(v2->x, v1->x), P_WrapSub(v2->y, v1->y)};
    if (P_DivlineSide(los.strace.x, los.strace.y, &divl) == P_DivlineSide(los.t2x, los.t2y, &divl))
      continue;

    // The sight line crosses this line: a wall stops it.
    if (!(line->flags & ML_TWOSIDED) || !seg->backsector)
      return false;

    const sector_t *front = seg->frontsector;
    const sector_t *back = seg->backsector;

    if (front->floorheight == back->floorheight &&
        front->ceilingheight == back->ceilingheight)
      continue;

    fixed_t opentop = front->ceilingheight < back->ceilingheight ? front->ceilingheight
                                                                 : back->ceilingheight;
    fixed_t openbottom = front->floorheight > back->floorheight ? front->floorheight
                                                                : back->floorheight;
    if (openbottom >= opentop)
      return false;  // closed, like a shut door

    fixed_t frac = P_InterceptVector2(&los.strace, &divl);

    if (front->floorheight != back->floorheight) {
      fixed_t slope = FixedDiv(P_WrapSub(openbottom, los.sightzstart), frac);
      if (slope > los.bottomslope)
        los.bottomslope = slope;
    }
    if (front->ceilingheight != back->ceilingheight) {
      fixed_t slope = FixedDiv(P_WrapSub(opentop, los.sightzstart), frac);
      if (slope < los.topslope)
        los.topslope = slope;
    }
    if (los.topslope <= los.bottomslope)
      return false;
  }
  return true;
}

// Children of a node always have smaller numbers (checked when the nodes
// are loaded), so the walk ends.
static boolean P_CrossBSPNode(int bspnum)
{
  while (!(bspnum & NF_SUBSECTOR)) {
    const divline_t *part = (const divline_t *)&nodes[bspnum];
    int side = P_DivlineSide(los.strace.x, los.strace.y, part) & 1;
    if (side == P_DivlineSide(los.t2x, los.t2y, part)) {
      bspnum = nodes[bspnum].children[side];  // stays on one side
    } else {
      if (!P_CrossBSPNode(nodes[bspnum].children[side]))
        return false;
      bspnum = nodes[bspnum].children[side ^ 1];
    }
  }
  return P_CrossSubsector(bspnum == -1 ? 0 : bspnum & ~NF_SUBSECTOR);
}

// Whether the REJECT table marks sector s2 as unseen from s1; a table too
// short for the level reads as all visible past its end.
static boolean P_Rejected(int s1, int s2)
{
  int64_t pnum = (int64_t)s1 * numsectors + s2;
  int64_t bytenum = pnum >> 3;
  if (!rejectmatrix || bytenum >= rejectsize)
    return false;
  return (rejectmatrix[bytenum] >> (pnum & 7)) & 1;
}

boolean P_CheckSight(mobj_t *t1, mobj_t *t2)
{
  const sector_t *sec1 = t1->subsector->sector;
  const sector_t *sec2 = t2->subsector->sector;

  if (P_Rejected((int)(sec1 - sectors), (int)(sec2 - sectors)))
    return false;

  // A fake floor or ceiling between the two hides them from each other.
  if (sec1->heightsec != -1) {
    const sector_t *h = &sectors[sec1->heightsec];
    if ((t1->z + t1->height <= h->floorheight && t2->z >= h->floorheight) ||
        (t1->z >= h->ceilingheight && t2->z + t1->height <= h->ceilingheight))
      return false;
  }
  if (sec2->heightsec != -1) {
    const sector_t *h = &sectors[sec2->heightsec];
    if ((t2->z + t2->height <= h->floorheight && t1->z >= h->floorheight) ||
        (t2->z >= h->ceilingheight && t1->z + t2->height <= h->ceilingheight))
      return false;
  }

  if (t1->subsector == t2->subsector)
    return true;

  validcount++;

  los.sightzstart = P_WrapSub(P_WrapAdd(t1->z, t1->height), t1->height >> 2);
  los.bottomslope = P_WrapSub(t2->z, los.sightzstart);
  los.topslope = P_WrapAdd(los.bottomslope, t2->height);

  los.strace.x = t1->x;
  los.strace.y = t1->y;
  los.t2x = t2->x;
  los.t2y = t2->y;
  los.strace.dx = P_WrapSub(t2->x, t1->x);
  los.strace.dy = P_WrapSub(t2->y, t1->y);

  if (t1->x > t2->x) {
    los.bbox[BOXRIGHT] = t1->x;
    los.bbox[BOXLEFT] = t2->x;
  } else {
    los.bbox[BOXRIGHT] = t2->x;
    los.bbox[BOXLEFT] = t1->x;
  }
  if (t1->y > t2->y) {
    los.bbox[BOXTOP] = t1->y;
    los.bbox[BOXBOTTOM] = t2->y;
  } else {
    los.bbox[BOXTOP] = t2->y;
    los.bbox[BOXBOTTOM] = t1->y;
  }

  return P_CrossBSPNode(numnodes - 1);
}
