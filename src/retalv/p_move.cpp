// The TALV line's position tests and moves: the line and object tests of
// a position check, moves with their step and drop-off rules, teleport
// moves, the turn of a slide along a wall, aiming, the splash-damage test
// and re-fitting objects when a sector moves.
//
// Two rule switches decide between the first engine's behaviour and the
// TALV line's: compatibility (the classic rules) and demo_version (the
// engine that recorded the game). No object here bounces, is touchy, is
// a friend or falls off a ledge, and a teleport kills what stands in its
// way only for a player or on map 30.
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
#include <r_state.h>
#include <s_sound.h>
#include <sounds.h>
#include <tables.h>

static int spechit_max;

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

// Whether the thing's box and tmthing's box at (tmx, tmy) are apart.
static boolean P_MissesTmthing(const mobj_t *thing)
{
  int64_t blockdist = static_cast<int64_t>(thing->radius) + tmthing->radius;
  return P_Abs64(static_cast<int64_t>(thing->x) - tmx) >= blockdist
         || P_Abs64(static_cast<int64_t>(thing->y) - tmy) >= blockdist;
}

//
// Position tests
//

boolean PIT_CheckLine(line_t *ld)
{
  if (P_BoxMissesLine(tmbbox, ld))
    return true;

  if (!ld->backsector)
    return false;   // one-sided: nothing passes

  if (!(tmthing->flags & MF_MISSILE)) {
    if (ld->flags & ML_BLOCKING)
      return false;
    if (!tmthing->player && (ld->flags & ML_BLOCKMONSTERS))
      return false;
  }

  P_LineOpening(ld);
  if (opentop < tmceilingz) {
    tmceilingz = opentop;
    ceilingline = ld;
  }
  if (openbottom > tmfloorz)
    tmfloorz = openbottom;
  if (lowfloor < tmdropoffz)
    tmdropoffz = lowfloor;

  if (ld->special)
    P_AddSpecHit(ld);
  return true;
}

boolean PIT_CheckThing(mobj_t *thing)
{
  if (!(thing->flags & (MF_SOLID | MF_SPECIAL | MF_SHOOTABLE)))
    return true;
  if (P_MissesTmthing(thing))
    return true;
  if (thing == tmthing)
    return true;

  // A charging lost soul slams into it and stops.
  if (tmthing->flags & MF_SKULLFLY) {
    int damage = ((P_Random(pr_skullfly) % 8) + 1) * tmthing->info->damage;
    P_DamageMobj(thing, tmthing, tmthing, damage);
    tmthing->flags &= ~MF_SKULLFLY;
    tmthing->momx = tmthing->momy = tmthing->momz = 0;
    P_SetMobjState(tmthing, static_cast<statenum_t>(tmthing->info->spawnstate));
    return false;
  }

  if (tmthing->flags & MF_MISSILE) {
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

  // A non-solid mover passes through solid things, except in the first
  // engine's demos.
  return !(thing->flags & MF_SOLID) || (thing->flags & MF_NOCLIP)
      || (!(tmthing->flags & MF_SOLID) && demo_version >= 200);
}

// Puts the object at (x, y) with the limits of the last position test.
static void P_MoveTo(mobj_t *thing, fixed_t x, fixed_t y)
{
  P_UnsetThingPosition(thing);
  thing->floorz = tmfloorz;
  thing->ceilingz = tmceilingz;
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
    if (static_cast<int64_t>(tmceilingz) - tmfloorz < thing->height)
      return false;   // does not fit
    floatok = true;
    if (!(thing->flags & MF_TELEPORT)) {
      if (static_cast<int64_t>(tmceilingz) - thing->z < thing->height)
        return false;   // would hit its head
      if (static_cast<int64_t>(tmfloorz) - thing->z > MAXSTEPHEIGHT)
        return false;   // too high a step
    }
    // Momentum may carry an object over a ledge, except by the classic
    // rules.
    if ((compatibility || !dropoff) && !(thing->flags & (MF_DROPOFF | MF_FLOAT))
        && static_cast<int64_t>(tmfloorz) - tmdropoffz > MAXSTEPHEIGHT)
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

// The boss argument of the shared form is not read: a player always
// telefrags, any mover does on map 30 (the boss spawner's cubes), and
// elsewhere a monster's teleport is refused by what stands there.
boolean P_TeleportMove(mobj_t *thing, fixed_t x, fixed_t y, boolean boss)
{
  int xl, xh, yl, yh;

  telefrag = thing->player || gamemap == 30;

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
// Sliding along walls
//

void P_HitSlideLine(line_t *ld)
{
  // On ice a steep hit bounces back at half speed; never by the classic
  // rules.
  boolean icyfloor = !compatibility && P_AproxDistance(tmxmove, tmymove) > 4 * FRACUNIT
                  && variable_friction && slidemo->z <= slidemo->floorz
                  && P_GetFriction(slidemo, NULL) > ORIG_FRICTION;

  if (ld->slopetype == ST_HORIZONTAL) {
    if (icyfloor && abs(tmymove) > abs(tmxmove)) {
      S_StartSound(slidemo, sfx_oof);
      tmxmove /= 2;
      tmymove = -tmymove / 2;
    } else {
      tmymove = 0;
    }
    return;
  }

  if (ld->slopetype == ST_VERTICAL) {
    if (icyfloor && abs(tmxmove) > abs(tmymove)) {
      S_StartSound(slidemo, sfx_oof);
      tmxmove = -tmxmove / 2;
      tmymove /= 2;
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
    S_StartSound(slidemo, sfx_oof);
    moveangle = (lineangle - deltaangle) >> ANGLETOFINESHIFT;
    movelen /= 2;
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

//
// Aiming
//

static fixed_t topslope;   // aim window
static fixed_t bottomslope;

static boolean PTR_AimTraverse(intercept_t *in)
{
  if (in->isaline) {
    line_t *li = in->d.line;
    if (!(li->flags & ML_TWOSIDED) || !li->backsector || !li->frontsector)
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

  // Every shootable object is a candidate.
  mobj_t *th = in->d.thing;
  if (th == shootthing || !(th->flags & MF_SHOOTABLE))
    return true;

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

// The mask of the shared form is not read: there are no friends to pass.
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

  P_PathTraverse(t1->x, t1->y, x2, y2, PT_ADDLINES | PT_ADDTHINGS, PTR_AimTraverse);
  return linetarget ? aimslope : 0;
}

//
// Splash damage
//

boolean PIT_RadiusAttack(mobj_t *thing)
{
  if (!(thing->flags & MF_SHOOTABLE))
    return true;
  if (thing->type == MT_CYBORG || thing->type == MT_SPIDER)
    return true;   // the bosses shrug off explosions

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

//
// Moving sectors
//

boolean P_ThingHeightClip(mobj_t *thing)
{
  boolean onfloor = thing->z == thing->floorz;

  P_CheckPosition(thing, thing->x, thing->y);
  thing->floorz = tmfloorz;
  thing->ceilingz = tmceilingz;

  if (onfloor)
    thing->z = thing->floorz;   // walking things rise and fall with the floor
  else if (static_cast<int64_t>(thing->z) + thing->height > thing->ceilingz)
    thing->z = thing->ceilingz - thing->height;

  return static_cast<int64_t>(thing->ceilingz) - thing->floorz >= thing->height;
}

boolean PIT_ChangeSector(mobj_t *thing)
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

boolean P_CheckSector(sector_t *sector, boolean crunch)
{
  if (demo_version < 200)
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
