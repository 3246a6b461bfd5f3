// Movement, collision and attacks: where a map object may stand and how
// it gets there, hitscans, the use key, splash damage, re-fitting objects
// when sectors move, and the lists of sectors each object touches.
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
static int spechit_max;

mobj_t  *linetarget;
fixed_t  attackrange;
fixed_t  aimslope;

msecnode_t *sector_list;
static msecnode_t *headsecnode;   // free nodes, linked through m_snext

#define MAXGEAR         22   // slowest ledge push
#define OVERDRIVE       6    // the gear at which the push is unscaled
#define MORE_FRICTION_MOMENTUM 15000   // mud: the move factor grows above it
#define FRICTION_MASK   0x100          // sector special bit of ice and mud

static int32_t P_Wrap(int64_t v)
{
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v)));
}

static int64_t P_Abs64(int64_t v)
{
  return v < 0 ? -v : v;
}

static boolean P_Sentient(const mobj_t *mo)
{
  return mo->health > 0 && mo->info->seestate;
}

// The box of an object of the given radius at (x, y), in tmbbox, and the
// cells it covers when widened by margin.
static void P_SetBox(fixed_t x, fixed_t y, fixed_t radius, fixed_t margin,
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
static boolean P_BoxMissesLine(const fixed_t *box, const line_t *ld)
{
  return box[BOXRIGHT] <= ld->bbox[BOXLEFT] || box[BOXLEFT] >= ld->bbox[BOXRIGHT]
      || box[BOXTOP] <= ld->bbox[BOXBOTTOM] || box[BOXBOTTOM] >= ld->bbox[BOXTOP]
      || P_BoxOnLineSide(box, ld) != -1;
}

// True unless tmthing, where it stands now, is already in contact with
// the line.
static boolean P_LineNotTouched(const line_t *ld)
{
  fixed_t box[4];
  int64_t r = tmthing->radius;
  box[BOXTOP] = P_Wrap(tmthing->y + r);
  box[BOXBOTTOM] = P_Wrap(tmthing->y - r);
  box[BOXRIGHT] = P_Wrap(tmthing->x + r);
  box[BOXLEFT] = P_Wrap(tmthing->x - r);
  return P_BoxMissesLine(box, ld);
}

static void P_AddSpecHit(line_t *ld)
{
  if (numspechit >= spechit_max) {
    int n = spechit_max ? spechit_max * 2 : 8;
    line_t **grown = static_cast<line_t **>(realloc(spechit, n * sizeof(*grown)));
    if (!grown)
      I_Error("P_CheckPosition: no memory for %d special lines", n);
    spechit = grown;
    spechit_max = n;
  }
  spechit[numspechit++] = ld;
}

//
// Position tests
//

static boolean PIT_CheckLine(line_t *ld)
{
  if (P_BoxMissesLine(tmbbox, ld))
    return true;

  // A one-sided line: only a player stuck in it may step out of it, and
  // only towards its front.
  if (!ld->backsector) {
    blockline = ld;
    return tmunstuck && !P_LineNotTouched(ld)
        && FixedMul(tmx - tmthing->x, ld->dy) > FixedMul(tmy - tmthing->y, ld->dx);
  }

  if (!(tmthing->flags & (MF_MISSILE | MF_BOUNCES))) {
    if (ld->flags & ML_BLOCKING)
      return tmunstuck && !P_LineNotTouched(ld);
    if (!((tmthing->flags & MF_FRIEND) || tmthing->player) && (ld->flags & ML_BLOCKMONSTERS))
      return false;
  }

  // The opening of the line narrows the limits of the position.
  P_LineOpening(ld);
  if (opentop < tmceilingz) {
    tmceilingz = opentop;
    ceilingline = ld;
    blockline = ld;
  }
  if (openbottom > tmfloorz) {
    tmfloorz = openbottom;
    floorline = ld;
    blockline = ld;
  }
  if (lowfloor < tmdropoffz)
    tmdropoffz = lowfloor;

  if (ld->special)
    P_AddSpecHit(ld);
  return true;
}

// Whether the thing's box and tmthing's box at (tmx, tmy) are apart.
static boolean P_MissesTmthing(const mobj_t *thing)
{
  int64_t blockdist = static_cast<int64_t>(thing->radius) + tmthing->radius;
  return P_Abs64(static_cast<int64_t>(thing->x) - tmx) >= blockdist
         || P_Abs64(static_cast<int64_t>(thing->y) - tmy) >= blockdist;
}

static boolean PIT_CheckThing(mobj_t *thing)
{
  if (!(thing->flags & (MF_SOLID | MF_SPECIAL | MF_SHOOTABLE | MF_TOUCHY)))
    return true;

  if (P_MissesTmthing(thing))
    return true;

  if (thing == tmthing)
    return true;

  // Touchy objects die when something solid of another kind touches them;
  // pain elementals and lost souls count as one kind.
  if ((thing->flags & MF_TOUCHY) && (tmthing->flags & MF_SOLID) && thing->health > 0
      && ((thing->intflags & MIF_ARMED) || P_Sentient(thing))
      && (thing->type != tmthing->type || thing->type == MT_PLAYER)
      && static_cast<int64_t>(thing->z) + thing->height >= tmthing->z
      && static_cast<int64_t>(tmthing->z) + tmthing->height >= thing->z
      && !(thing->type == MT_PAIN && tmthing->type == MT_SKULL)
      && !(thing->type == MT_SKULL && tmthing->type == MT_PAIN)) {
    P_DamageMobj(thing, NULL, NULL, thing->health);
    return true;
  }

  // A charging lost soul slams into it and stops.
  if (tmthing->flags & MF_SKULLFLY) {
    int damage = ((P_Random(pr_skullfly) % 8) + 1) * tmthing->info->damage;
    P_DamageMobj(thing, tmthing, tmthing, damage);
    tmthing->flags &= ~MF_SKULLFLY;
    tmthing->momx = tmthing->momy = tmthing->momz = 0;
    P_SetMobjState(tmthing, tmthing->info->spawnstate);
    return false;
  }

  if ((tmthing->flags & MF_MISSILE)
      || ((tmthing->flags & MF_BOUNCES) && !(tmthing->flags & MF_SOLID))) {
    if (tmthing->z > static_cast<int64_t>(thing->z) + thing->height)
      return true;   // over it
    if (static_cast<int64_t>(tmthing->z) + tmthing->height < thing->z)
      return true;   // under it

    // Monsters do not hurt their own kind with projectiles; barons and
    // hell knights are one kind.
    mobj_t *src = tmthing->target;
    if (src && (src->type == thing->type
                || (src->type == MT_KNIGHT && thing->type == MT_BRUISER)
                || (src->type == MT_BRUISER && thing->type == MT_KNIGHT))) {
      if (thing == src)
        return true;
      if (thing->type != MT_PLAYER)
        return false;   // explodes, no damage
    }

    // A bouncer that is not a projectile does no damage; a solid object
    // throws it back.
    if (!(tmthing->flags & MF_MISSILE)) {
      if (!(thing->flags & MF_SOLID))
        return true;
      tmthing->momx = -tmthing->momx;
      tmthing->momy = -tmthing->momy;
      if (!(tmthing->flags & MF_NOGRAVITY)) {
        tmthing->momx >>= 2;
        tmthing->momy >>= 2;
      }
      return false;
    }

    if (!(thing->flags & MF_SHOOTABLE))
      return !(thing->flags & MF_SOLID);

    int damage = ((P_Random(pr_damage) % 8) + 1) * tmthing->info->damage;
    P_DamageMobj(thing, tmthing, tmthing->target, damage);
    return false;
  }

  if (thing->flags & MF_SPECIAL) {
    boolean solid = (thing->flags & MF_SOLID) != 0;
    if (tmthing->flags & MF_PICKUP)
      P_TouchSpecialThing(thing, tmthing);   // may remove it
    return !solid;
  }

  return !(thing->flags & MF_SOLID) || (thing->flags & MF_NOCLIP)
      || (demo_version >= 200 && !(tmthing->flags & MF_SOLID));
}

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
  tmunstuck = thing->player && thing->player->mo == thing && demo_version >= 203;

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

// Puts the object at (x, y) with the limits of the last position test.
static void P_MoveTo(mobj_t *thing, fixed_t x, fixed_t y)
{
  P_UnsetThingPosition(thing);
  thing->floorz = tmfloorz;
  thing->ceilingz = tmceilingz;
  thing->dropoffz = tmdropoffz;
  thing->x = x;
  thing->y = y;
  P_SetThingPosition(thing);
}

boolean P_TryMove(mobj_t *thing, fixed_t x, fixed_t y, int dropoff)
{
  felldown = floatok = false;

  if (!P_CheckPosition(thing, x, y))
    return false;

  if (!(thing->flags & MF_NOCLIP)) {
    boolean blocked = tmceilingz - tmfloorz < thing->height;   // does not fit
    if (!blocked) {
      floatok = true;
      blocked = (!(thing->flags & MF_TELEPORT) && tmceilingz - thing->z < thing->height)
             || (!(thing->flags & MF_TELEPORT) && tmfloorz - thing->z > MAXSTEPHEIGHT);
    }
    if (blocked) {
      // A player may leave a place it is already stuck in.
      return tmunstuck
          && !(ceilingline && P_LineNotTouched(ceilingline))
          && !(floorline && P_LineNotTouched(floorline));
    }

    if (!(thing->flags & (MF_DROPOFF | MF_FLOAT))) {
      if (comp[comp_dropoff]) {
        if (tmfloorz - tmdropoffz > MAXSTEPHEIGHT)
          return false;
      } else if (dropoff == 1
                 || (dropoff == 2 && tmfloorz - tmdropoffz <= 128 * FRACUNIT
                     && thing->target && thing->target->z <= tmdropoffz)) {
        felldown = !(thing->flags & MF_NOGRAVITY) && thing->z - tmfloorz > MAXSTEPHEIGHT;
      } else if (monkeys && demo_version >= 203) {
        if (thing->floorz - tmfloorz > MAXSTEPHEIGHT
            || thing->dropoffz - tmdropoffz > MAXSTEPHEIGHT)
          return false;
      } else if (tmfloorz - tmdropoffz > MAXSTEPHEIGHT) {
        return false;
      }
    }

    // Bouncers under gravity climb only small steps.
    if ((thing->flags & MF_BOUNCES) && !(thing->flags & (MF_MISSILE | MF_NOGRAVITY))
        && !P_Sentient(thing) && tmfloorz - thing->z > 16 * FRACUNIT)
      return false;

    // An object pushed off a ledge does not climb back up.
    if ((thing->intflags & MIF_FALLING)
        && static_cast<int64_t>(tmfloorz) - thing->z
           > static_cast<int64_t>(FixedMul(thing->momx, thing->momx))
             + FixedMul(thing->momy, thing->momy))
      return false;
  }

  fixed_t oldx = thing->x;
  fixed_t oldy = thing->y;
  P_MoveTo(thing, x, y);

  // Trigger the special lines crossed. A line action may start another
  // position test (a teleport), which empties the list and ends this walk.
  if (!(thing->flags & (MF_TELEPORT | MF_NOCLIP))) {
    while (numspechit > 0) {
      line_t *ld = spechit[--numspechit];
      if (ld->special) {
        int oldside = P_PointOnLineSide(oldx, oldy, ld);
        if (oldside != P_PointOnLineSide(thing->x, thing->y, ld))
          P_CrossSpecialLine(ld, oldside, thing);
      }
    }
  }
  return true;
}

//
// Teleport moves
//

static boolean telefrag;   // the teleport kills what stands in the way

static boolean PIT_StompThing(mobj_t *thing)
{
  if (!(thing->flags & MF_SHOOTABLE))
    return true;

  if (P_MissesTmthing(thing))
    return true;

  if (thing == tmthing)
    return true;

  if (!telefrag)
    return false;

  P_DamageMobj(thing, tmthing, tmthing, 10000);
  return true;
}

boolean P_TeleportMove(mobj_t *thing, fixed_t x, fixed_t y, boolean boss)
{
  int xl, xh, yl, yh;

  telefrag = thing->player
          || ((comp[comp_telefrag] || demo_version < 203) ? gamemap == 30 : boss);

  tmthing = thing;
  tmflags = thing->flags;
  tmx = x;
  tmy = y;
  P_SetBox(x, y, thing->radius, MAXRADIUS, &xl, &xh, &yl, &yh);

  subsector_t *newsubsec = R_PointInSubsector(x, y);
  ceilingline = NULL;
  tmfloorz = tmdropoffz = newsubsec->sector->floorheight;
  tmceilingz = newsubsec->sector->ceilingheight;
  validcount++;
  numspechit = 0;

  for (int bx = xl; bx <= xh; bx++)
    for (int by = yl; by <= yh; by++)
      if (!P_BlockThingsIterator(bx, by, PIT_StompThing))
        return false;

  P_MoveTo(thing, x, y);
  return true;
}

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
static mobj_t *slidemo;
static fixed_t tmxmove;
static fixed_t tmymove;

static void P_HitSlideLine(line_t *ld)
{
  boolean icyfloor =
      (demo_version >= 203 ? P_AproxDistance(tmxmove, tmymove) > 4 * FRACUNIT : !compatibility)
      && variable_friction && slidemo->z <= slidemo->floorz
      && P_GetFriction(slidemo, NULL) > ORIG_FRICTION;

  if (ld->slopetype == ST_HORIZONTAL) {
    if (icyfloor && abs(tmymove) > abs(tmxmove)) {
      // On ice a steep hit bounces and loses half the momentum.
      tmxmove /= 2;
      tmymove = -tmymove / 2;
      S_StartSound(slidemo, sfx_oof);
    } else {
      tmymove = 0;
    }
    return;
  }

  if (ld->slopetype == ST_VERTICAL) {
    if (icyfloor && abs(tmxmove) > abs(tmymove)) {
      tmxmove = -tmxmove / 2;
      tmymove /= 2;
      S_StartSound(slidemo, sfx_oof);
    } else {
      tmxmove = 0;
    }
    return;
  }

  int side = P_PointOnLineSide(slidemo->x, slidemo->y, ld);
  angle_t lineangle = R_PointToAngle2(0, 0, ld->dx, ld->dy);
  if (side == 1)
    lineangle += ANG180;

  angle_t moveangle = R_PointToAngle2(0, 0, tmxmove, tmymove);
  if (demo_version >= 200)
    moveangle += 10;   // keeps rounding from reversing the path

  angle_t deltaangle = moveangle - lineangle;
  fixed_t movelen = P_AproxDistance(tmxmove, tmymove);

  if (icyfloor && deltaangle > ANG45 && deltaangle < ANG90 + ANG45) {
    moveangle = lineangle - deltaangle;
    movelen /= 2;
    S_StartSound(slidemo, sfx_oof);
    moveangle >>= ANGLETOFINESHIFT;
    tmxmove = FixedMul(movelen, finecosine[moveangle]);
    tmymove = FixedMul(movelen, finesine[moveangle]);
  } else {
    if (deltaangle > ANG180)
      deltaangle += ANG180;
    lineangle >>= ANGLETOFINESHIFT;
    deltaangle >>= ANGLETOFINESHIFT;
    fixed_t newlen = FixedMul(movelen, finecosine[deltaangle]);
    tmxmove = FixedMul(newlen, finecosine[lineangle]);
    tmymove = FixedMul(newlen, finesine[lineangle]);
  }
}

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

  int gear = mo->gear < 0 ? 0 : mo->gear > MAXGEAR ? MAXGEAR : mo->gear;
  fixed_t scaled = gear < OVERDRIVE ? y << (OVERDRIVE - gear) : y >> (gear - OVERDRIVE);
  dist = FixedDiv(FixedMul(dist, scaled), x);

  // Push away from the pivot line, gearing down rather than jumping.
  x = FixedMul(ld->dy, dist);
  y = FixedMul(ld->dx, dist);
  int64_t speed = static_cast<int64_t>(FixedMul(x, x)) + FixedMul(y, y);
  while (speed > FRACUNIT * 4 && mo->gear < MAXGEAR) {
    ++mo->gear;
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
  int flags = mo->intflags;   // to tell a fall that goes on from a new one

  P_SetBox(mo->x, mo->y, mo->radius, 0, &xl, &xh, &yl, &yh);
  tmthing = mo;
  validcount++;

  for (int bx = xl; bx <= xh; bx++)
    for (int by = yl; by <= yh; by++)
      P_BlockLinesIterator(bx, by, PIT_LedgeTilt);

  if (mo->momx | mo->momy)
    mo->intflags |= MIF_FALLING;
  else
    mo->intflags &= ~MIF_FALLING;

  // A push that goes on gears down, so that the object settles.
  if (!((mo->intflags | flags) & MIF_FALLING))
    mo->gear = 0;
  else if (mo->gear < MAXGEAR)
    mo->gear++;
}

//
// Aiming and shooting
//

static mobj_t  *shootthing;
static fixed_t  shootz;         // height the shot starts at
static int      la_damage;
static fixed_t  topslope;       // aim window
static fixed_t  bottomslope;
static uint32_t aim_flags_mask; // shared flags that make an object no target

static boolean PTR_AimTraverse(intercept_t *in)
{
  if (in->isaline) {
    line_t *li = in->d.line;
    if (!(li->flags & ML_TWOSIDED) || !li->backsector)
      return false;

    // The opening narrows the window.
    P_LineOpening(li);
    if (openbottom >= opentop)
      return false;

    fixed_t dist = FixedMul(attackrange, in->frac);
    if (li->frontsector->floorheight != li->backsector->floorheight) {
      fixed_t slope = FixedDiv(openbottom - shootz, dist);
      if (slope > bottomslope)
        bottomslope = slope;
    }
    if (li->frontsector->ceilingheight != li->backsector->ceilingheight) {
      fixed_t slope = FixedDiv(opentop - shootz, dist);
      if (slope < topslope)
        topslope = slope;
    }
    return topslope > bottomslope;
  }

  mobj_t *th = in->d.thing;
  if (th == shootthing || !(th->flags & MF_SHOOTABLE))
    return true;
  if ((th->flags & shootthing->flags & aim_flags_mask) && !th->player)
    return true;   // friends pass over friends, at least at first

  fixed_t dist = FixedMul(attackrange, in->frac);
  fixed_t thingtopslope = FixedDiv(th->z + th->height - shootz, dist);
  if (thingtopslope < bottomslope)
    return true;   // over it
  fixed_t thingbottomslope = FixedDiv(th->z - shootz, dist);
  if (thingbottomslope > topslope)
    return true;   // under it

  if (thingtopslope > topslope)
    thingtopslope = topslope;
  if (thingbottomslope < bottomslope)
    thingbottomslope = bottomslope;

  aimslope = (thingtopslope + thingbottomslope) / 2;
  linetarget = th;
  return false;
}

// The end of a trace distance >> 16 units along angle from the object.
static void P_TraceEnd(const mobj_t *t1, angle_t angle, fixed_t distance, fixed_t *x2, fixed_t *y2)
{
  angle >>= ANGLETOFINESHIFT;
  *x2 = P_Wrap(t1->x + static_cast<int64_t>(distance >> FRACBITS) * finecosine[angle]);
  *y2 = P_Wrap(t1->y + static_cast<int64_t>(distance >> FRACBITS) * finesine[angle]);
}

fixed_t P_AimLineAttack(mobj_t *t1, angle_t angle, fixed_t distance, uint32_t mask)
{
  fixed_t x2, y2;
  P_TraceEnd(t1, angle, distance, &x2, &y2);

  shootthing = t1;
  shootz = t1->z + (t1->height >> 1) + 8 * FRACUNIT;
  topslope = 100 * FRACUNIT / 160;   // the view's vertical reach
  bottomslope = -100 * FRACUNIT / 160;
  attackrange = distance;
  linetarget = NULL;
  aim_flags_mask = mask;

  P_PathTraverse(t1->x, t1->y, x2, y2, PT_ADDLINES | PT_ADDTHINGS, PTR_AimTraverse);
  return linetarget ? aimslope : 0;
}

static boolean PTR_ShootTraverse(intercept_t *in)
{
  if (in->isaline) {
    line_t *li = in->d.line;

    if (li->special)
      P_ShootSpecialLine(shootthing, li);

    if ((li->flags & ML_TWOSIDED) && li->backsector) {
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
    if (li->frontsector->ceilingpic == skyflatnum) {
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

static mobj_t *bombspot;
static mobj_t *bombsource;
static int     bombdamage;

static boolean PIT_RadiusAttack(mobj_t *thing)
{
  if (!(thing->flags & (MF_SHOOTABLE | MF_BOUNCES)))
    return true;

  // The bosses shrug off explosions; a bouncing bomb hurts everyone but
  // a cyberdemon hit by a cyberdemon's.
  if (bombspot->flags & MF_BOUNCES
      ? thing->type == MT_CYBORG && bombsource && bombsource->type == MT_CYBORG
      : thing->type == MT_CYBORG || thing->type == MT_SPIDER)
    return true;

  int64_t dx = P_Abs64(static_cast<int64_t>(thing->x) - bombspot->x);
  int64_t dy = P_Abs64(static_cast<int64_t>(thing->y) - bombspot->y);
  int64_t dist = ((dx > dy ? dx : dy) - thing->radius) >> FRACBITS;
  if (dist < 0)
    dist = 0;
  if (dist >= bombdamage)
    return true;

  if (P_CheckSight(thing, bombspot))
    P_DamageMobj(thing, bombspot, bombsource, bombdamage - static_cast<int>(dist));
  return true;
}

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

static boolean crushchange;   // damage what does not fit
static boolean nofit;         // something did not fit

boolean P_ThingHeightClip(mobj_t *thing)
{
  boolean onfloor = thing->z == thing->floorz;

  P_CheckPosition(thing, thing->x, thing->y);
  thing->floorz = tmfloorz;
  thing->ceilingz = tmceilingz;
  thing->dropoffz = tmdropoffz;

  if (onfloor) {
    // Walking monsters rise and fall with the floor.
    thing->z = thing->floorz;
    if ((thing->intflags & MIF_FALLING) && thing->gear >= MAXGEAR)
      thing->gear = 0;
  } else if (thing->z + thing->height > thing->ceilingz) {
    thing->z = thing->ceilingz - thing->height;
  }

  return thing->ceilingz - thing->floorz >= thing->height;
}

static boolean PIT_ChangeSector(mobj_t *thing)
{
  if (P_ThingHeightClip(thing))
    return true;

  // Crushed bodies become gibs.
  if (thing->health <= 0) {
    P_SetMobjState(thing, S_GIBS);
    thing->flags &= ~MF_SOLID;
    thing->height = 0;
    thing->radius = 0;
    return true;
  }

  if (thing->flags & MF_DROPPED) {
    P_RemoveMobj(thing);
    return true;
  }

  if ((thing->flags & MF_TOUCHY) && ((thing->intflags & MIF_ARMED) || P_Sentient(thing))) {
    P_DamageMobj(thing, NULL, NULL, thing->health);
    return true;
  }

  if (!(thing->flags & MF_SHOOTABLE))
    return true;   // gibs and the like

  nofit = true;

  if (crushchange && !(leveltime & 3)) {
    P_DamageMobj(thing, NULL, NULL, 10);

    // Blood sprays in a random direction.
    mobj_t *mo = P_SpawnMobj(thing->x, thing->y, thing->z + thing->height / 2, MT_BLOOD);
    int t = P_Random(pr_crush);
    mo->momx = (t - P_Random(pr_crush)) << 12;
    t = P_Random(pr_crush);
    mo->momy = (t - P_Random(pr_crush)) << 12;
  }
  return true;
}

boolean P_ChangeSector(sector_t *sector, boolean crunch)
{
  nofit = false;
  crushchange = crunch;

  for (int x = sector->blockbox[BOXLEFT]; x <= sector->blockbox[BOXRIGHT]; x++)
    for (int y = sector->blockbox[BOXBOTTOM]; y <= sector->blockbox[BOXTOP]; y++)
      P_BlockThingsIterator(x, y, PIT_ChangeSector);

  return nofit;
}

boolean P_CheckSector(sector_t *sector, boolean crunch)
{
  if (comp[comp_floors] && (demo_version >= 203 || demo_version < 200))
    return P_ChangeSector(sector, crunch);

  nofit = false;
  crushchange = crunch;

  // Scan from the head for the first unvisited node, process it, and
  // start over: objects added or removed meanwhile cannot derail the walk.
  msecnode_t *n;
  for (n = sector->touching_thinglist; n; n = n->m_snext)
    n->visited = false;
  do {
    for (n = sector->touching_thinglist; n; n = n->m_snext) {
      if (!n->visited) {
        n->visited = true;
        if (!(n->m_thing->flags & MF_NOBLOCKMAP))
          PIT_ChangeSector(n->m_thing);
        break;
      }
    }
  } while (n);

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
