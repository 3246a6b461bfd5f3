// BSP walk: front-to-back traversal with solid-seg clipping, and the
// substitution of sectors by their height-transfer copies.
//
// The solid-seg list holds the screen column ranges already covered by
// solid walls, sorted, never overlapping and never touching (touching
// ranges merge), between two sentinels. So a view of n columns needs at
// most n / 2 + 1 ranges plus the sentinels, and the array cannot overflow.
#include <string.h>

#include <vorntype.h>
#include <vornstat.h>
#include <vornchecks.h>
#include <i_system.h>
#include <m_bbox.h>
#include <vorndata.h>
#include <d_player.h>
#include <p_mobj.h>
#include <p_feature.h>
#include <r_defs.h>
#include <r_state.h>
#include <r_main.h>
#include <r_plane.h>
#include <r_segs.h>
#include <r_sky.h>
#include <r_things.h>
#include <r_bsp.h>

// Decides which wall segs reach the screen for one view. R_ClearClipSegs and R_ClearDrawSegs reset
// the state, then R_RenderBSPNode descends the tree, drops far boxes that R_CheckBBox finds
// hidden, and hands the subsectors it reaches to R_Subsector. That sets frontsector and the two
// planes before R_AddLine projects the segs to columns and passes them to a clipper, which calls
// R_StoreWallRange for the uncovered parts. The globals carry the current seg's context between
// these steps, so the order matters.
seg_t    *curline;
side_t   *sidedef;
line_t   *linedef;
sector_t *frontsector;
sector_t *backsector;
boolean   doorclosed;
angle_t   rw_angle1;

struct cliprange_t {
  int16_t first, last;
};

// Ranges at the screen's edges merge into the sentinels, so separate ones lie strictly inside.
// With 320 columns they fit in 1..318, at most 159 single columns with gaps between, and the two
// sentinels make 161, which is 320 / 2 + 1.
#define MAXSEGS (MAX_SCREENWIDTH / 2 + 1)

static cliprange_t *newend;
static cliprange_t solidsegs[MAXSEGS];

void R_ClearDrawSegs(void)
{
  ds_p = drawsegs;
}

void R_ClearClipSegs(void)
{
  // The left sentinel ends at -1, so a wall starting at column 0 touches it and grows it. The
  // right one ends at 0x7fff, which stops every search through the list without a bounds test.
  solidsegs[0].first = -0x7fff;
  solidsegs[0].last = -1;
  solidsegs[1].first = (int16_t)viewwidth;
  solidsegs[1].last = 0x7fff;
  newend = solidsegs + 2;
}

// A solid wall hides everything behind its columns: draw the parts not yet
// covered and add the range to the list.
static void R_ClipSolidWallSegment(int first, int last)
{
  // Finds the first range that overlaps or touches the new one. With 10..20 in the list, a wall
  // 21..30 stops there because 20 < 20 fails, and the range becomes 10..30.
  cliprange_t *start = solidsegs;
  while (start->last < first - 1)
    start++;

  if (first < start->first) {
    if (last < start->first - 1) {
      R_StoreWallRange(first, last);
      // Everything from start on moves up one slot, the right sentinel included, so the list stays
      // sorted.
      memmove(start + 1, start, (newend - start) * sizeof(*start));
      newend++;
      start->first = (int16_t)first;
      start->last = (int16_t)last;
      return;
    }
    R_StoreWallRange(first, start->first - 1);
    start->first = (int16_t)first;
  }

  if (last <= start->last)
    return;

  // Fills each gap the wall spans while next moves right. Ranges never touch, so a gap has at
  // least one column. With 10..20 and 30..40, a wall 15..35 draws 21..29, and start becomes
  // 10..40.
  cliprange_t *next = start;
  while (last >= (next + 1)->first - 1) {
    R_StoreWallRange(next->last + 1, (next + 1)->first - 1);
    next++;
    if (last <= next->last) {
      start->last = next->last;
      goto crunch;
    }
  }
  R_StoreWallRange(next->last + 1, last);
  start->last = (int16_t)last;

crunch:
  if (next == start)
    return;
  // Remove the ranges the grown one swallowed.
  memmove(start + 1, next + 1, (newend - next - 1) * sizeof(*start));
  newend -= next - start;
}

// A two-sided wall: the uncovered parts are drawn, the list is unchanged.
static void R_ClipPassWallSegment(int first, int last)
{
  const cliprange_t *start = solidsegs;
  while (start->last < first - 1)
    start++;

  if (first < start->first) {
    if (last < start->first - 1) {
      R_StoreWallRange(first, last);
      return;
    }
    R_StoreWallRange(first, start->first - 1);
  }
  if (last <= start->last)
    return;
  // Same gap walk as for solid walls, but start itself may advance since nothing is written back.
  while (last >= (start + 1)->first - 1) {
    R_StoreWallRange(start->last + 1, (start + 1)->first - 1);
    start++;
    if (last <= start->last)
      return;
  }
  R_StoreWallRange(start->last + 1, last);
}

// A shut sector counts as solid only if the upper and lower walls it would expose have textures;
// otherwise the view must stay open through it. Two sky ceilings also keep it open. Needs curline,
// frontsector and backsector already set.
static boolean R_DoorClosed(void)
{
  return backsector->ceilingheight <= backsector->floorheight &&
         (backsector->ceilingheight >= frontsector->ceilingheight || curline->sidedef->toptexture) &&
         (backsector->floorheight <= frontsector->floorheight || curline->sidedef->bottomtexture) &&
         (backsector->ceilingpic != skyflatnum || frontsector->ceilingpic != skyflatnum);
}

// A light sector of -1 means the sector lights that surface itself.
static void LightLevels(const sector_t *s, int *floorlightlevel, int *ceilinglightlevel)
{
  if (floorlightlevel)
    *floorlightlevel = s->floorlightsec == -1 ? s->lightlevel : sectors[s->floorlightsec].lightlevel;
  if (ceilinglightlevel)
    *ceilinglightlevel = s->ceilinglightsec == -1 ? s->lightlevel : sectors[s->ceilinglightsec].lightlevel;
}

sector_t *R_FakeFlat(sector_t *sec, sector_t *tempsec, int *floorlightlevel,
                     int *ceilinglightlevel, boolean back)
{
  LightLevels(sec, floorlightlevel, ceilinglightlevel);
  if (sec->heightsec == -1)
    return sec;

  const sector_t *s = &sectors[sec->heightsec];
  // Whether the view is underwater depends on the sector the player stands in, not on the sector
  // being drawn.
  const int heightsec = viewplayer->mo->subsector->sector->heightsec;
  const boolean underwater = heightsec != -1 && viewz <= sectors[heightsec].floorheight;

  *tempsec = *sec;
  tempsec->floorheight = s->floorheight;
  tempsec->ceilingheight = s->ceilingheight;

  // Leaves the slab from the real floor to one fixed-point step below the fake floor. Back sectors
  // get these heights too, so that R_AddLine compares like with like.
  if (underwater) {
    tempsec->floorheight = sec->floorheight;
    tempsec->ceilingheight = s->floorheight - 1;
  }
  // Seen from below the fake floor: its pictures and light.
  if ((underwater && !back) || (R_FakeFloorsFromAnySector() && viewz <= s->floorheight)) {
    tempsec->floorpic = s->floorpic;
    tempsec->floor_xoffs = s->floor_xoffs;
    tempsec->floor_yoffs = s->floor_yoffs;
    if (underwater) {
      if (s->ceilingpic == skyflatnum) {
        // Puts the floor one step above the ceiling on purpose. R_Subsector still makes a floor
        // plane then, through its test for a sky ceiling in the height sector.
        tempsec->floorheight = tempsec->ceilingheight + 1;
        tempsec->ceilingpic = tempsec->floorpic;
        tempsec->ceiling_xoffs = tempsec->floor_xoffs;
        tempsec->ceiling_yoffs = tempsec->floor_yoffs;
      } else {
        tempsec->ceilingpic = s->ceilingpic;
        tempsec->ceiling_xoffs = s->ceiling_xoffs;
        tempsec->ceiling_yoffs = s->ceiling_yoffs;
      }
    }
    tempsec->lightlevel = s->lightlevel;
    LightLevels(s, floorlightlevel, ceilinglightlevel);
    return tempsec;
  }
  if (heightsec != -1 && viewz >= sectors[heightsec].ceilingheight &&
      sec->ceilingheight > s->ceilingheight) {
    // The view is above the fake ceiling.
    tempsec->ceilingheight = s->ceilingheight;
    // The floor again starts one step above the ceiling. That inverted pair stays when the height
    // sector's floor is sky; otherwise the real ceiling is restored below, which leaves the space
    // above the fake ceiling.
    tempsec->floorheight = s->ceilingheight + 1;
    tempsec->floorpic = tempsec->ceilingpic = s->ceilingpic;
    tempsec->floor_xoffs = tempsec->ceiling_xoffs = s->ceiling_xoffs;
    tempsec->floor_yoffs = tempsec->ceiling_yoffs = s->ceiling_yoffs;
    if (s->floorpic != skyflatnum) {
      tempsec->ceilingheight = sec->ceilingheight;
      tempsec->floorpic = s->floorpic;
      tempsec->floor_xoffs = s->floor_xoffs;
      tempsec->floor_yoffs = s->floor_yoffs;
    }
    tempsec->lightlevel = s->lightlevel;
    LightLevels(s, floorlightlevel, ceilinglightlevel);
  }
  return tempsec;
}

// Clips the angles of a span seen from the view point (relative to the
// view direction) to the field of view; false when none of it is inside.
static boolean ClipToView(angle_t *angle1, angle_t *angle2, angle_t span)
{
  // Unsigned angles wrap, so one compare covers both sides. With clipangle 45 degrees and a span
  // from 60 to 30, tspan is 105, 15 over the limit; 15 is less than the span of 30, so angle1 is
  // cut to 45. A span from 80 to 50 is 35 over and is rejected.
  angle_t tspan = *angle1 + clipangle;
  if (tspan > 2 * clipangle) {
    tspan -= 2 * clipangle;
    if (tspan >= span)
      return false;
    *angle1 = clipangle;
  }
  tspan = clipangle - *angle2;
  if (tspan > 2 * clipangle) {
    tspan -= 2 * clipangle;
    if (tspan >= span)
      return false;
    *angle2 = 0u - clipangle;
  }
  return true;
}

static void R_AddLine(seg_t *line)
{
  // Separate from the buffer in R_Subsector, which frontsector may point to; sharing one would
  // overwrite the front sector while the two are compared.
  static sector_t tempsec;

  curline = line;
  angle_t angle1 = R_PointToAngle(line->v1->x, line->v1->y);
  angle_t angle2 = R_PointToAngle(line->v2->x, line->v2->y);
  angle_t span = angle1 - angle2;
  // Seen from the front, v1 lies to the left of v2. From behind, the difference wraps: 80 - 100
  // degrees gives 340, and the seg is skipped.
  if (span >= ANG180)
    return;
  // Kept before viewangle is subtracted and before clipping, so it is the absolute angle to v1.
  rw_angle1 = angle1;
  angle1 -= viewangle;
  angle2 -= viewangle;

  if (!ClipToView(&angle1, &angle2, span))
    return;

  int x1 = viewangletox[(angle1 + ANG90) >> ANGLETOFINESHIFT];
  // x2 is exclusive: 10 and 14 cover columns 10..13, and a neighbour starting at 14 does not
  // overlap.
  int x2 = viewangletox[(angle2 + ANG90) >> ANGLETOFINESHIFT];
  if (x1 >= x2)
    return;

  if (!line->backsector) {
    // The wall code tells one-sided walls by a null backsector: the one of
    // the last two-sided line must not linger.
    backsector = NULL;
    R_ClipSolidWallSegment(x1, x2 - 1);
    return;
  }

  backsector = R_FakeFlat(line->backsector, &tempsec, NULL, NULL, true);
  // R_DoorClosed runs only when the two height tests fail, so doorclosed stays 0 for walls that
  // those tests already make solid.
  doorclosed = 0;
  if (backsector->ceilingheight <= frontsector->floorheight ||
      backsector->floorheight >= frontsector->ceilingheight ||
      (doorclosed = R_DoorClosed())) {
    R_ClipSolidWallSegment(x1, x2 - 1);
    return;
  }

  // With both sides alike and no middle texture the seg shows nothing. Any difference in height,
  // picture, offset or light must still be drawn, so a new sector property that affects drawing
  // belongs in this test.
  if (backsector->ceilingheight == frontsector->ceilingheight &&
      backsector->floorheight == frontsector->floorheight &&
      backsector->ceilingpic == frontsector->ceilingpic &&
      backsector->floorpic == frontsector->floorpic &&
      backsector->lightlevel == frontsector->lightlevel &&
      backsector->floor_xoffs == frontsector->floor_xoffs &&
      backsector->floor_yoffs == frontsector->floor_yoffs &&
      backsector->ceiling_xoffs == frontsector->ceiling_xoffs &&
      backsector->ceiling_yoffs == frontsector->ceiling_yoffs &&
      backsector->floorlightsec == frontsector->floorlightsec &&
      backsector->ceilinglightsec == frontsector->ceilinglightsec &&
      !curline->sidedef->midtexture)
    return;

  R_ClipPassWallSegment(x1, x2 - 1);
}

// Silhouette corners of a box for each position of the view point.
static const int checkcoord[12][4] = {
  {3, 0, 2, 1},
  {3, 0, 2, 0},
  {3, 1, 2, 0},
  {0, 0, 0, 0},
  {2, 0, 2, 1},
  {0, 0, 0, 0},
  {3, 1, 3, 0},
  {0, 0, 0, 0},
  {2, 0, 3, 1},
  {2, 1, 3, 1},
  {2, 1, 3, 0},
  {0, 0, 0, 0},
};

static boolean R_CheckBBox(const fixed_t *bspcoord)
{
  int boxx = viewx <= bspcoord[BOXLEFT] ? 0 : viewx < bspcoord[BOXRIGHT] ? 1 : 2;
  int boxy = viewy >= bspcoord[BOXTOP] ? 0 : viewy > bspcoord[BOXBOTTOM] ? 1 : 2;
  // Row of checkcoord: 5 is inside the box. A view to the left and level with it gives 4, whose
  // two corners are the ends of the left side.
  int boxpos = (boxy << 2) + boxx;
  if (boxpos == 5)
    return true;

  const int *cc = checkcoord[boxpos];
  angle_t angle1 = R_PointToAngle(bspcoord[cc[0]], bspcoord[cc[1]]) - viewangle;
  angle_t angle2 = R_PointToAngle(bspcoord[cc[2]], bspcoord[cc[3]]) - viewangle;
  angle_t span = angle1 - angle2;
  // No usable span from here, so the box counts as visible; a wrong "hidden" would lose its whole
  // subtree.
  if (span >= ANG180)
    return true;

  if (!ClipToView(&angle1, &angle2, span))
    return false;

  int sx1 = viewangletox[(angle1 + ANG90) >> ANGLETOFINESHIFT];
  int sx2 = viewangletox[(angle2 + ANG90) >> ANGLETOFINESHIFT];
  if (sx1 == sx2)
    return false;
  sx2--;

  // One range must hold the whole box. With 20..99 and 101..150 covered, a box over 90..110 still
  // shows through column 100.
  const cliprange_t *start = solidsegs;
  while (start->last < sx2)
    start++;
  return !(sx1 >= start->first && sx2 <= start->last);
}

static void R_Subsector(int num)
{
  static sector_t tempsec;   // the front sector's substitute for this subsector
  int floorlightlevel, ceilinglightlevel;

  if (num < 0 || num >= numsubsectors) {
    if (RANGECHECK)
      I_Error("R_Subsector: ss %i with numss = %i", num, numsubsectors);
    return;
  }

  subsector_t *sub = &subsectors[num];
  // Both light levels are set on every path, as R_FakeFlat fills them before its first return.
  frontsector = R_FakeFlat(sub->sector, &tempsec, &floorlightlevel, &ceilinglightlevel, false);

  const sector_t *hs = frontsector->heightsec != -1 ? &sectors[frontsector->heightsec] : NULL;

  floorplane = frontsector->floorheight < viewz || (hs && hs->ceilingpic == skyflatnum)
    ? R_FindPlane(frontsector->floorheight,
                  P_HasSkyTransfers() && frontsector->floorpic == skyflatnum && frontsector->sky < 0
                    ? frontsector->sky : frontsector->floorpic,
                  floorlightlevel, frontsector->floor_xoffs, frontsector->floor_yoffs)
    : NULL;

  ceilingplane = frontsector->ceilingheight > viewz || frontsector->ceilingpic == skyflatnum ||
                 (hs && hs->floorpic == skyflatnum)
    ? R_FindPlane(frontsector->ceilingheight,
                  P_HasSkyTransfers() && frontsector->ceilingpic == skyflatnum && frontsector->sky < 0
                    ? frontsector->sky : frontsector->ceilingpic,
                  ceilinglightlevel, frontsector->ceiling_xoffs, frontsector->ceiling_yoffs)
    : NULL;

  // Takes the real sector, not the substitute, with the mean of the two light levels.
  R_AddSprites(sub->sector, (floorlightlevel + ceilinglightlevel) / 2);

  seg_t *line = &segs[sub->firstline];
  for (int count = sub->numlines; count--; line++)
    R_AddLine(line);
}

void R_RenderBSPNode(int bspnum)
{
  while (!(bspnum & NF_SUBSECTOR)) {
    const node_t *bsp = &nodes[bspnum];
    int side = R_PointOnSide(viewx, viewy, bsp);
    // The near side goes first, so its solid walls are in the list when the far box is tested.
    // Only the near side recurses; the far side continues the loop.
    R_RenderBSPNode(bsp->children[side]);
    if (!R_CheckBBox(bsp->bbox[side ^ 1]))
      return;
    bspnum = bsp->children[side ^ 1];
  }
  // -1 has every bit set, so it ends the loop at once; it stands for a tree without nodes, whose
  // single subsector is 0.
  R_Subsector(bspnum == -1 ? 0 : bspnum & ~NF_SUBSECTOR);
}
