// Position tests and moves: the line and object tests of a position check,
// moves with their step-up and drop-off rules, teleport moves, the turn of
// a slide along a wall, aiming, the splash-damage test and re-fitting
// objects when a sector moves. p_map keeps the rest of the movement code
// and the variables these routines hand their results back through; a
// program whose collision rules differ brings its own form of this unit.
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
#include <p_feature.h>

static int spechit_max;

static boolean P_Sentient(const mobj_t *mo)
{
  return mo->health > 0 && mo->info->seestate;
}

//
// Position tests
//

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

boolean PIT_CheckLine(line_t *ld)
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

boolean PIT_CheckThing(mobj_t *thing)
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
      && (P_HasIntFlag(thing, MIF_ARMED) || P_Sentient(thing))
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

// Puts the object at (x, y) with the limits of the last position test.
static void P_MoveTo(mobj_t *thing, fixed_t x, fixed_t y)
{
  P_UnsetThingPosition(thing);
  thing->floorz = tmfloorz;
  thing->ceilingz = tmceilingz;
  P_SetDropoffZ(thing, tmdropoffz);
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
    boolean blocked = P_MoveSum(static_cast<int64_t>(tmceilingz) - tmfloorz) < thing->height;   // does not fit
    if (!blocked) {
      floatok = true;
      blocked = (!(thing->flags & MF_TELEPORT)
                 && P_MoveSum(static_cast<int64_t>(tmceilingz) - thing->z) < thing->height)
             || (!(thing->flags & MF_TELEPORT)
                 && P_MoveSum(static_cast<int64_t>(tmfloorz) - thing->z) > MAXSTEPHEIGHT);
    }
    if (blocked) {
      // A player may leave a place it is already stuck in.
      return tmunstuck
          && !(ceilingline && P_LineNotTouched(ceilingline))
          && !(floorline && P_LineNotTouched(floorline));
    }

    if (!(thing->flags & (MF_DROPOFF | MF_FLOAT))) {
      if (P_ClassicRule(comp_dropoff)) {
        if (P_MoveSum(static_cast<int64_t>(tmfloorz) - tmdropoffz) > MAXSTEPHEIGHT)
          return false;
      } else if (dropoff == 1
                 || (dropoff == 2 && tmfloorz - tmdropoffz <= 128 * FRACUNIT
                     && thing->target && thing->target->z <= tmdropoffz)) {
        felldown = !(thing->flags & MF_NOGRAVITY) && thing->z - tmfloorz > MAXSTEPHEIGHT;
      } else if (P_MonstersClimbSteps()) {
        if (thing->floorz - tmfloorz > MAXSTEPHEIGHT
            || P_DropoffZ(thing) - tmdropoffz > MAXSTEPHEIGHT)
          return false;
      } else if (P_MoveSum(static_cast<int64_t>(tmfloorz) - tmdropoffz) > MAXSTEPHEIGHT) {
        return false;
      }
    }

    // Bouncers under gravity climb only small steps.
    if ((thing->flags & MF_BOUNCES) && !(thing->flags & (MF_MISSILE | MF_NOGRAVITY))
        && !P_Sentient(thing) && tmfloorz - thing->z > 16 * FRACUNIT)
      return false;

    // An object pushed off a ledge does not climb back up.
    if (P_HasIntFlag(thing, MIF_FALLING)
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

  telefrag = thing->player || (P_TelefragByMap() ? gamemap == 30 : boss);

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
  boolean icyfloor = P_SlideMayBounce(P_AproxDistance(tmxmove, tmymove) > 4 * FRACUNIT)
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

//
// Aiming
//

static fixed_t  topslope;       // aim window
static fixed_t  bottomslope;
static uint32_t aim_flags_mask; // shared flags that make an object no target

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

//
// Splash damage
//

boolean PIT_RadiusAttack(mobj_t *thing)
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

//
// Moving sectors
//

boolean P_ThingHeightClip(mobj_t *thing)
{
  boolean onfloor = thing->z == thing->floorz;

  P_CheckPosition(thing, thing->x, thing->y);
  thing->floorz = tmfloorz;
  thing->ceilingz = tmceilingz;
  P_SetDropoffZ(thing, tmdropoffz);

  if (onfloor) {
    // Walking monsters rise and fall with the floor.
    thing->z = thing->floorz;
    if (P_HasIntFlag(thing, MIF_FALLING) && P_Gear(thing) >= MAXGEAR)
      P_SetGear(thing, 0);
  } else if (P_MoveSum(static_cast<int64_t>(thing->z) + thing->height) > thing->ceilingz) {
    thing->z = thing->ceilingz - thing->height;
  }

  return P_MoveSum(static_cast<int64_t>(thing->ceilingz) - thing->floorz) >= thing->height;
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

  if ((thing->flags & MF_TOUCHY) && (P_HasIntFlag(thing, MIF_ARMED) || P_Sentient(thing))) {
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

boolean P_CheckSector(sector_t *sector, boolean crunch)
{
  if (P_SectorCheckWalksBlockmap())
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
