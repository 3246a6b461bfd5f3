// Movement, collision and attacks: the position check, friction, sliding
// along walls, ledge tilting, hitscans, the use key, splash damage, the
// sector walks that re-fit objects when sectors move, and the lists of
// sectors each object touches. The tests these walks call, and the moves
// themselves, are p_move's.
//
// Position tests hand their results back through the tm* variables,
// floatok, felldown and the line pointers; a caller reads them right after
// the call that set them, since the next test overwrites them.
//
// Contact lists: every object's box is linked to each sector it overlaps
// by one msecnode_t, which sits in the object's list and in the sector's
// list at once. P_CreateSecNodeList rebuilds an object's list in place
// after a move: nodes of sectors still touched are kept (m_thing set
// again), new ones are pushed at the heads, and those left with a null
// m_thing are unlinked and put on the free list.
#include <stdint.h>
#include <stdlib.h>

#include <d_player.h>
#include <vornstat.h>
#include <g_game.h>
#include <i_system.h>
#include <info.h>
#include <m_bbox.h>
#include <m_random.h>
#include <p_enemy.h>
#include <p_inter.h>
#include <p_local.h>
#include <p_map.h>
#include <p_mobj.h>
#include <p_spec.h>
#include <p_tick.h>
#include <r_main.h>
#include <r_sky.h>
#include <r_state.h>
#include <s_sound.h>
#include <sounds.h>
#include <tables.h>
#include <z_zone.h>
#include <p_feature.h>

mobj_t  *tmthing;
uint32_t tmflags;
fixed_t  tmx, tmy;
fixed_t  tmbbox[4];
fixed_t  tmfloorz;
fixed_t  tmceilingz;
fixed_t  tmdropoffz;
line_t  *ceilingline;
line_t  *floorline;
line_t  *blockline;
boolean  tmunstuck;
boolean  floatok;
boolean  felldown;

line_t **spechit;
int      numspechit;

mobj_t  *linetarget;
fixed_t  attackrange;
fixed_t  aimslope;

msecnode_t *sector_list;
static msecnode_t *headsecnode;   // free nodes, linked through m_snext

#define OVERDRIVE       6    // the gear at which the push is unscaled
#define MORE_FRICTION_MOMENTUM 15000   // mud: the move factor grows above it
#define FRICTION_MASK   0x100          // sector special bit of ice and mud

// The box of an object of the given radius at (x, y), in tmbbox, and the
// cells it covers when widened by margin.
void P_SetBox(fixed_t x, fixed_t y, fixed_t radius, fixed_t margin,
                     int *xl, int *xh, int *yl, int *yh)
{
  int64_t r = radius;
  tmbbox[BOXTOP] = P_Wrap(y + r);
  tmbbox[BOXBOTTOM] = P_Wrap(y - r);
  tmbbox[BOXRIGHT] = P_Wrap(x + r);
  tmbbox[BOXLEFT] = P_Wrap(x - r);
  P_CellSpan(static_cast<int64_t>(x) - r - margin, static_cast<int64_t>(x) + r + margin,
             bmaporgx, bmapwidth, xl, xh);
  P_CellSpan(static_cast<int64_t>(y) - r - margin, static_cast<int64_t>(y) + r + margin,
             bmaporgy, bmapheight, yl, yh);
}

// True when the box does not overlap the line's box (touching edges do
// not overlap) or lies wholly on one side of it.
boolean P_BoxMissesLine(const fixed_t *box, const line_t *ld)
{
  return box[BOXRIGHT] <= ld->bbox[BOXLEFT] || box[BOXLEFT] >= ld->bbox[BOXRIGHT]
      || box[BOXTOP] <= ld->bbox[BOXBOTTOM] || box[BOXBOTTOM] >= ld->bbox[BOXTOP]
      || P_BoxOnLineSide(box, ld) != -1;
}

//
// Position tests
//

boolean P_CheckPosition(mobj_t *thing, fixed_t x, fixed_t y)
{
  int xl, xh, yl, yh;

  tmthing = thing;
  tmflags = thing->flags;
  tmx = x;
  tmy = y;
  P_SetBox(x, y, thing->radius, MAXRADIUS, &xl, &xh, &yl, &yh);

  subsector_t *newsubsec = R_PointInSubsector(x, y);
  floorline = blockline = ceilingline = NULL;
  tmunstuck = thing->player && thing->player->mo == thing && P_StuckPlayerMayLeave();

  tmfloorz = tmdropoffz = newsubsec->sector->floorheight;
  tmceilingz = newsubsec->sector->ceilingheight;
  validcount++;
  numspechit = 0;

  if (tmflags & MF_NOCLIP)
    return true;

  // Objects first, in the cells widened by the largest radius since an
  // object is linked only in the cell of its centre.
  for (int bx = xl; bx <= xh; bx++)
    for (int by = yl; by <= yh; by++)
      if (!P_BlockThingsIterator(bx, by, PIT_CheckThing))
        return false;

  int lxl, lxh, lyl, lyh;
  P_CellSpan(static_cast<int64_t>(x) - thing->radius, static_cast<int64_t>(x) + thing->radius,
             bmaporgx, bmapwidth, &lxl, &lxh);
  P_CellSpan(static_cast<int64_t>(y) - thing->radius, static_cast<int64_t>(y) + thing->radius,
             bmaporgy, bmapheight, &lyl, &lyh);
  for (int bx = lxl; bx <= lxh; bx++)
    for (int by = lyl; by <= lyh; by++)
      if (!P_BlockLinesIterator(bx, by, PIT_CheckLine))
        return false;

  return true;
}

//
// Teleport moves
//

//
// Friction
//

int P_GetFriction(const mobj_t *mo, int *movefactor)
{
  int friction = ORIG_FRICTION;
  int factor = ORIG_FRICTION_FACTOR;

  if (!(mo->flags & (MF_NOCLIP | MF_NOGRAVITY))
      && (demo_version >= 203 || (mo->player && !compatibility))
      && variable_friction) {
    for (const msecnode_t *m = mo->touching_sectorlist; m; m = m->m_tnext) {
      const sector_t *sec = m->m_sector;
      if ((sec->special & FRICTION_MASK)
          && (sec->friction < friction || friction == ORIG_FRICTION)
          && (mo->z <= sec->floorheight
              || (demo_version >= 203 && sec->heightsec >= 0 && sec->heightsec < numsectors
                  && mo->z <= sectors[sec->heightsec].floorheight))) {
        friction = sec->friction;
        factor = sec->movefactor;
      }
    }
  }
  if (movefactor)
    *movefactor = factor;
  return friction;
}

int P_GetMoveFactor(const mobj_t *mo, int *frictionp)
{
  int movefactor;
  int friction = P_GetFriction(mo, &movefactor);

  // On mud the first steps are slow; the footing improves with speed.
  if (friction < ORIG_FRICTION) {
    int momentum = P_AproxDistance(mo->momx, mo->momy);
    if (momentum > MORE_FRICTION_MOMENTUM << 2)
      movefactor <<= 3;
    else if (momentum > MORE_FRICTION_MOMENTUM << 1)
      movefactor <<= 2;
    else if (momentum > MORE_FRICTION_MOMENTUM)
      movefactor <<= 1;
  }
  if (frictionp)
    *frictionp = friction;
  return movefactor;
}

//
// Sliding along walls
//

static fixed_t bestslidefrac;
static fixed_t secondslidefrac;
static line_t *bestslideline;
static line_t *secondslideline;
mobj_t        *slidemo;
fixed_t        tmxmove;
fixed_t        tmymove;

static boolean PTR_SlideTraverse(intercept_t *in)
{
  if (!in->isaline)
    I_Error("PTR_SlideTraverse: not a line?");

  line_t *li = in->d.line;

  if (!(li->flags & ML_TWOSIDED)) {
    if (P_PointOnLineSide(slidemo->x, slidemo->y, li))
      return true;   // the back side of a wall does not stop a slide
  } else {
    P_LineOpening(li);
    if (openrange >= slidemo->height && opentop - slidemo->z >= slidemo->height
        && openbottom - slidemo->z <= MAXSTEPHEIGHT)
      return true;   // passable
  }

  if (in->frac < bestslidefrac) {
    secondslidefrac = bestslidefrac;
    secondslideline = bestslideline;
    bestslidefrac = in->frac;
    bestslideline = li;
  }
  return false;
}

void P_SlideMove(mobj_t *mo)
{
  int hitcount = 3;
  slidemo = mo;

  do {
    if (!--hitcount)
      goto stairstep;   // two traced attempts at most

    {
      fixed_t leadx, leady, trailx, traily;
      fixed_t r = mo->radius;
      if (mo->momx > 0) {
        leadx = P_Wrap(static_cast<int64_t>(mo->x) + r);
        trailx = P_Wrap(static_cast<int64_t>(mo->x) - r);
      } else {
        leadx = P_Wrap(static_cast<int64_t>(mo->x) - r);
        trailx = P_Wrap(static_cast<int64_t>(mo->x) + r);
      }
      if (mo->momy > 0) {
        leady = P_Wrap(static_cast<int64_t>(mo->y) + r);
        traily = P_Wrap(static_cast<int64_t>(mo->y) - r);
      } else {
        leady = P_Wrap(static_cast<int64_t>(mo->y) - r);
        traily = P_Wrap(static_cast<int64_t>(mo->y) + r);
      }

      bestslidefrac = FRACUNIT + 1;
      bestslideline = NULL;

      P_PathTraverse(leadx, leady, P_Wrap(static_cast<int64_t>(leadx) + mo->momx),
                     P_Wrap(static_cast<int64_t>(leady) + mo->momy), PT_ADDLINES, PTR_SlideTraverse);
      P_PathTraverse(trailx, leady, P_Wrap(static_cast<int64_t>(trailx) + mo->momx),
                     P_Wrap(static_cast<int64_t>(leady) + mo->momy), PT_ADDLINES, PTR_SlideTraverse);
      P_PathTraverse(leadx, traily, P_Wrap(static_cast<int64_t>(leadx) + mo->momx),
                     P_Wrap(static_cast<int64_t>(traily) + mo->momy), PT_ADDLINES, PTR_SlideTraverse);
    }

    if (bestslidefrac == FRACUNIT + 1) {
      // The move hit the middle of the box: try each axis alone.
    stairstep:
      if (!P_TryMove(mo, mo->x, mo->y + mo->momy, true))
        if (!P_TryMove(mo, mo->x + mo->momx, mo->y, true))
          if (demo_version < 203 && !compatibility)
            mo->momx = mo->momy = 0;
      return;
    }

    // Up to the wall, less a small margin.
    if ((bestslidefrac -= 0x800) > 0) {
      fixed_t newx = FixedMul(mo->momx, bestslidefrac);
      fixed_t newy = FixedMul(mo->momy, bestslidefrac);
      if (!P_TryMove(mo, mo->x + newx, mo->y + newy, true))
        goto stairstep;
    }

    // Then the rest of the move, turned along the wall.
    bestslidefrac = FRACUNIT - (bestslidefrac + 0x800);
    if (bestslidefrac > FRACUNIT)
      bestslidefrac = FRACUNIT;
    if (bestslidefrac <= 0)
      return;

    tmxmove = FixedMul(mo->momx, bestslidefrac);
    tmymove = FixedMul(mo->momy, bestslidefrac);
    P_HitSlideLine(bestslideline);

    mo->momx = tmxmove;
    mo->momy = tmymove;

    // The bobbing of the main body follows the wall too.
    if (mo->player && mo->player->mo == mo) {
      if (abs(mo->player->momx) > abs(tmxmove))
        mo->player->momx = tmxmove;
      if (abs(mo->player->momy) > abs(tmymove))
        mo->player->momy = tmymove;
    }
  } while (!P_TryMove(mo, mo->x + tmxmove, mo->y + tmymove, true));
}

//
// Ledges
//

static boolean PIT_LedgeTilt(line_t *ld)
{
  if (!ld->backsector || !ld->frontsector || P_BoxMissesLine(tmbbox, ld))
    return true;

  mobj_t *mo = tmthing;
  int64_t ldx = ld->dx >> FRACBITS;
  int64_t ldy = ld->dy >> FRACBITS;

  // Lever arm: the side of the line the centre is on, and how far.
  fixed_t dist = P_Wrap(ldx * (mo->y >> FRACBITS) - ldy * (mo->x >> FRACBITS)
                        - ldx * (ld->v1->y >> FRACBITS) + ldy * (ld->v1->x >> FRACBITS));

  boolean pivot = dist < 0
      ? ld->frontsector->floorheight < mo->z && ld->backsector->floorheight >= mo->z
      : ld->backsector->floorheight < mo->z && ld->frontsector->floorheight >= mo->z;
  if (!pivot)
    return true;

  fixed_t x = abs(ld->dx);
  fixed_t y = abs(ld->dy);
  if (y > x) {
    fixed_t t = x;
    x = y;
    y = t;
  }
  if (x <= 0)
    return true;   // a line of no length has no direction to push in

  // The sine of the line's slope, scaled by the gear.
  unsigned slope = static_cast<unsigned>(FixedDiv(y, x)) >> 5;
  if (slope > 2048)
    slope = 2048;
  y = finesine[(tantoangle[slope] + ANG90) >> ANGLETOFINESHIFT];

  int gear = P_Gear(mo) < 0 ? 0 : P_Gear(mo) > MAXGEAR ? MAXGEAR : P_Gear(mo);
  fixed_t scaled = gear < OVERDRIVE ? y << (OVERDRIVE - gear) : y >> (gear - OVERDRIVE);
  dist = FixedDiv(FixedMul(dist, scaled), x);

  // Push away from the pivot line, gearing down rather than jumping.
  x = FixedMul(ld->dy, dist);
  y = FixedMul(ld->dx, dist);
  int64_t speed = static_cast<int64_t>(FixedMul(x, x)) + FixedMul(y, y);
  while (speed > FRACUNIT * 4 && P_Gear(mo) < MAXGEAR) {
    P_SetGear(mo, P_Gear(mo) + 1);
    x >>= 1;
    y >>= 1;
    speed >>= 1;
  }
  mo->momx -= x;
  mo->momy += y;
  return true;
}

void P_TiltOffLedge(mobj_t *mo)
{
  int xl, xh, yl, yh;
  int flags = P_IntFlags(mo);   // to tell a fall that goes on from a new one

  P_SetBox(mo->x, mo->y, mo->radius, 0, &xl, &xh, &yl, &yh);
  tmthing = mo;
  validcount++;

  for (int bx = xl; bx <= xh; bx++)
    for (int by = yl; by <= yh; by++)
      P_BlockLinesIterator(bx, by, PIT_LedgeTilt);

  if (mo->momx | mo->momy)
    P_SetIntFlag(mo, MIF_FALLING);
  else
    P_ClearIntFlag(mo, MIF_FALLING);

  // A push that goes on gears down, so that the object settles.
  if (!((P_IntFlags(mo) | flags) & MIF_FALLING))
    P_SetGear(mo, 0);
  else if (P_Gear(mo) < MAXGEAR)
    P_SetGear(mo, P_Gear(mo) + 1);
}

//
// Aiming and shooting
//

mobj_t         *shootthing;
fixed_t         shootz;         // height the shot starts at
static int      la_damage;

// The end of a trace distance >> 16 units along angle from the object.
void P_TraceEnd(const mobj_t *t1, angle_t angle, fixed_t distance, fixed_t *x2, fixed_t *y2)
{
  angle >>= ANGLETOFINESHIFT;
  *x2 = P_Wrap(t1->x + static_cast<int64_t>(distance >> FRACBITS) * finecosine[angle]);
  *y2 = P_Wrap(t1->y + static_cast<int64_t>(distance >> FRACBITS) * finesine[angle]);
}

static boolean PTR_ShootTraverse(intercept_t *in)
{
  if (in->isaline) {
    line_t *li = in->d.line;

    if (li->special)
      P_ShootSpecialLine(shootthing, li);

    if ((li->flags & ML_TWOSIDED) && li->backsector && li->frontsector) {
      P_LineOpening(li);
      fixed_t dist = FixedMul(attackrange, in->frac);
      if ((li->frontsector->floorheight == li->backsector->floorheight
           || FixedDiv(openbottom - shootz, dist) <= aimslope)
          && (li->frontsector->ceilingheight == li->backsector->ceilingheight
              || FixedDiv(opentop - shootz, dist) >= aimslope))
        return true;   // the shot goes through
    }

    // Hit the wall, a little in front of it.
    fixed_t frac = in->frac - FixedDiv(4 * FRACUNIT, attackrange);
    fixed_t x = trace.x + FixedMul(trace.dx, frac);
    fixed_t y = trace.y + FixedMul(trace.dy, frac);
    fixed_t z = shootz + FixedMul(aimslope, FixedMul(frac, attackrange));

    // No puffs on the sky.
    if (li->frontsector && li->frontsector->ceilingpic == skyflatnum) {
      if (z > li->frontsector->ceilingheight)
        return false;
      if (li->backsector && li->backsector->ceilingpic == skyflatnum
          && (demo_version < 200 || li->backsector->ceilingheight < z))
        return false;
    }

    P_SpawnPuff(x, y, z);
    return false;
  }

  mobj_t *th = in->d.thing;
  if (th == shootthing || !(th->flags & MF_SHOOTABLE))
    return true;

  fixed_t dist = FixedMul(attackrange, in->frac);
  fixed_t thingtopslope = FixedDiv(th->z + th->height - shootz, dist);
  if (thingtopslope < aimslope)
    return true;   // over it
  fixed_t thingbottomslope = FixedDiv(th->z - shootz, dist);
  if (thingbottomslope > aimslope)
    return true;   // under it

  fixed_t frac = in->frac - FixedDiv(10 * FRACUNIT, attackrange);
  fixed_t x = trace.x + FixedMul(trace.dx, frac);
  fixed_t y = trace.y + FixedMul(trace.dy, frac);
  fixed_t z = shootz + FixedMul(aimslope, FixedMul(frac, attackrange));

  if (th->flags & MF_NOBLOOD)
    P_SpawnPuff(x, y, z);
  else
    P_SpawnBlood(x, y, z, la_damage);

  if (la_damage)
    P_DamageMobj(th, shootthing, shootthing, la_damage);
  return false;
}

void P_LineAttack(mobj_t *t1, angle_t angle, fixed_t distance, fixed_t slope, int damage)
{
  fixed_t x2, y2;
  P_TraceEnd(t1, angle, distance, &x2, &y2);

  shootthing = t1;
  la_damage = damage;
  shootz = t1->z + (t1->height >> 1) + 8 * FRACUNIT;
  attackrange = distance;
  aimslope = slope;

  P_PathTraverse(t1->x, t1->y, x2, y2, PT_ADDLINES | PT_ADDTHINGS, PTR_ShootTraverse);
}

//
// The use key
//

static mobj_t *usething;

static boolean PTR_UseTraverse(intercept_t *in)
{
  line_t *li = in->d.line;

  if (!li->special) {
    P_LineOpening(li);
    if (openrange <= 0) {
      S_StartSound(usething, sfx_noway);
      return false;   // cannot use through a wall
    }
    return true;
  }

  int side = P_PointOnLineSide(usething->x, usething->y, li) == 1 ? 1 : 0;
  P_UseSpecialLine(usething, li, side);

  // A line may let the use go on to the next special behind it.
  return demo_version >= 200 && (li->flags & ML_PASSUSE);
}

// Stops at what would block the user: the test that makes the "oof" of a
// use against a plain wall also work through two-sided lines.
static boolean PTR_NoWayTraverse(intercept_t *in)
{
  line_t *ld = in->d.line;
  if (ld->special)
    return true;
  if (ld->flags & ML_BLOCKING)
    return false;
  P_LineOpening(ld);
  return !(openrange <= 0 || openbottom > usething->z + MAXSTEPHEIGHT
           || opentop < usething->z + usething->height);
}

void P_UseLines(player_t *player)
{
  if (!player->mo)
    return;

  usething = player->mo;
  fixed_t x1 = usething->x;
  fixed_t y1 = usething->y;
  fixed_t x2, y2;
  P_TraceEnd(usething, usething->angle, USERANGE, &x2, &y2);

  if (P_PathTraverse(x1, y1, x2, y2, PT_ADDLINES, PTR_UseTraverse))
    if (!P_PathTraverse(x1, y1, x2, y2, PT_ADDLINES, PTR_NoWayTraverse))
      S_StartSound(usething, sfx_noway);
}

//
// Splash damage
//

mobj_t *bombspot;
mobj_t *bombsource;
int     bombdamage;

void P_RadiusAttack(mobj_t *spot, mobj_t *source, int damage)
{
  // The reach is the damage in map units; the cell range is not widened
  // by the largest radius.
  int64_t dist = static_cast<int64_t>(damage) << FRACBITS;
  int xl, xh, yl, yh;
  P_CellSpan(spot->x - dist, spot->x + dist, bmaporgx, bmapwidth, &xl, &xh);
  P_CellSpan(spot->y - dist, spot->y + dist, bmaporgy, bmapheight, &yl, &yh);

  bombspot = spot;
  bombsource = source;
  bombdamage = damage;

  for (int y = yl; y <= yh; y++)
    for (int x = xl; x <= xh; x++)
      P_BlockThingsIterator(x, y, PIT_RadiusAttack);
}

//
// Moving sectors
//

boolean crushchange;   // damage what does not fit
boolean nofit;         // something did not fit

boolean P_ChangeSector(sector_t *sector, boolean crunch)
{
  nofit = false;
  crushchange = crunch;

  for (int x = sector->blockbox[BOXLEFT]; x <= sector->blockbox[BOXRIGHT]; x++)
    for (int y = sector->blockbox[BOXBOTTOM]; y <= sector->blockbox[BOXTOP]; y++)
      P_BlockThingsIterator(x, y, PIT_ChangeSector);

  return nofit;
}

//
// Lines between two points (the pain elemental's spawn test)
//

static fixed_t pe_x, pe_y;   // start and end of the trajectory
static fixed_t ls_x, ls_y;

static boolean PIT_CrossLine(line_t *ld)
{
  if (!(ld->flags & ML_TWOSIDED) || (ld->flags & (ML_BLOCKING | ML_BLOCKMONSTERS)))
    if (!(tmbbox[BOXLEFT] > ld->bbox[BOXRIGHT] || tmbbox[BOXRIGHT] < ld->bbox[BOXLEFT]
          || tmbbox[BOXTOP] < ld->bbox[BOXBOTTOM] || tmbbox[BOXBOTTOM] > ld->bbox[BOXTOP]))
      if (P_PointOnLineSide(pe_x, pe_y, ld) != P_PointOnLineSide(ls_x, ls_y, ld))
        return false;   // blocks the trajectory
  return true;
}

boolean Check_Sides(mobj_t *actor, int x, int y)
{
  pe_x = actor->x;
  pe_y = actor->y;
  ls_x = x;
  ls_y = y;

  tmbbox[BOXLEFT] = pe_x < x ? pe_x : x;
  tmbbox[BOXRIGHT] = pe_x > x ? pe_x : x;
  tmbbox[BOXTOP] = pe_y > y ? pe_y : y;
  tmbbox[BOXBOTTOM] = pe_y < y ? pe_y : y;

  int xl, xh, yl, yh;
  P_CellSpan(tmbbox[BOXLEFT], tmbbox[BOXRIGHT], bmaporgx, bmapwidth, &xl, &xh);
  P_CellSpan(tmbbox[BOXBOTTOM], tmbbox[BOXTOP], bmaporgy, bmapheight, &yl, &yh);

  validcount++;
  for (int bx = xl; bx <= xh; bx++)
    for (int by = yl; by <= yh; by++)
      if (!P_BlockLinesIterator(bx, by, PIT_CrossLine))
        return true;
  return false;
}

//
// Object-sector contact lists
//

msecnode_t *P_GetSecnode(void)
{
  msecnode_t *node;
  if (headsecnode) {
    node = headsecnode;
    headsecnode = headsecnode->m_snext;
  } else {
    node = static_cast<msecnode_t *>(Z_Malloc(sizeof(*node), PU_LEVEL, NULL));
  }
  return node;
}

void P_PutSecnode(msecnode_t *node)
{
  node->m_snext = headsecnode;
  headsecnode = node;
}

void P_FreeSecNodeList(void)
{
  // the nodes go with the level's blocks
  headsecnode = NULL;
  sector_list = NULL;
}

msecnode_t *P_AddSecnode(sector_t *s, mobj_t *thing, msecnode_t *nextnode)
{
  for (msecnode_t *node = nextnode; node; node = node->m_tnext) {
    if (node->m_sector == s) {
      node->m_thing = thing;   // still touched: keep it
      return nextnode;
    }
  }

  msecnode_t *node = P_GetSecnode();
  node->visited = false;
  node->m_sector = s;
  node->m_thing = thing;

  node->m_tprev = NULL;
  node->m_tnext = nextnode;
  if (nextnode)
    nextnode->m_tprev = node;

  node->m_sprev = NULL;
  node->m_snext = s->touching_thinglist;
  if (s->touching_thinglist)
    node->m_snext->m_sprev = node;
  s->touching_thinglist = node;
  return node;
}

msecnode_t *P_DelSecnode(msecnode_t *node)
{
  if (!node)
    return NULL;

  msecnode_t *tp = node->m_tprev;
  msecnode_t *tn = node->m_tnext;
  if (tp)
    tp->m_tnext = tn;
  if (tn)
    tn->m_tprev = tp;

  msecnode_t *sp = node->m_sprev;
  msecnode_t *sn = node->m_snext;
  if (sp)
    sp->m_snext = sn;
  else
    node->m_sector->touching_thinglist = sn;
  if (sn)
    sn->m_sprev = sp;

  P_PutSecnode(node);
  return tn;
}

void P_DelSeclist(msecnode_t *node)
{
  while (node)
    node = P_DelSecnode(node);
}

static boolean PIT_GetSectors(line_t *ld)
{
  if (P_BoxMissesLine(tmbbox, ld) || !ld->frontsector)
    return true;

  sector_list = P_AddSecnode(ld->frontsector, tmthing, sector_list);
  if (ld->backsector && ld->backsector != ld->frontsector)
    sector_list = P_AddSecnode(ld->backsector, tmthing, sector_list);
  return true;
}

void P_CreateSecNodeList(mobj_t *thing, fixed_t x, fixed_t y)
{
  // Mark every node for deletion; the ones still touched are kept below.
  for (msecnode_t *node = sector_list; node; node = node->m_tnext)
    node->m_thing = NULL;

  int xl, xh, yl, yh;
  tmthing = thing;
  tmflags = thing->flags;
  tmx = x;
  tmy = y;
  P_SetBox(x, y, thing->radius, 0, &xl, &xh, &yl, &yh);

  validcount++;
  for (int bx = xl; bx <= xh; bx++)
    for (int by = yl; by <= yh; by++)
      P_BlockLinesIterator(bx, by, PIT_GetSectors);

  // The sector of the centre, which no line may cross.
  sector_list = P_AddSecnode(thing->subsector->sector, thing, sector_list);

  msecnode_t *node = sector_list;
  while (node) {
    if (!node->m_thing) {
      if (node == sector_list)
        sector_list = node->m_tnext;
      node = P_DelSecnode(node);
    } else {
      node = node->m_tnext;
    }
  }
}
