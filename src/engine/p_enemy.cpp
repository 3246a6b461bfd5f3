// Monster AI: attack decisions, stepping and the choice of direction, the
// search for targets, looking and chasing, the refire tests, the lost-soul
// launcher, the arch-vile's search for corpses and the boss brain's cubes.
// The other action routines of monsters are in p_actions; hearing, facing
// and the helpers every form of the AI shares are in p_aicommon.
//
// A monster's whole mind is in its mobj_t: target, lastenemy and threshold
// say whom it fights and how stubbornly, movedir and movecount where it
// walks, strafecount how long it keeps backing off while facing its target.
// Sleeping monsters run A_Look, awake ones A_Chase; both are called from the
// state table. Every random number drawn here is part of demo playback, so
// each draw happens only under the conditions written beside it, and the
// second operand of an "and" is never evaluated when the first fails.
//
// Friends (MF_FRIEND) and enemies live in two class rings of the thinkers;
// searches for a monster of the other side walk the nearby blockmap cells
// first and then a slice of the other side's ring, rotating the ring so
// that the next search goes on where this one stopped.

#include <vector>

#include <vornstat.h>
#include <g_game.h>
#include <i_system.h>
#include <m_bbox.h>
#include <m_random.h>
#include <p_action.h>
#include <p_enemy.h>
#include <p_dogs.h>
#include <p_inter.h>
#include <p_map.h>
#include <p_mobj.h>
#include <p_spec.h>
#include <p_tick.h>
#include <r_main.h>
#include <r_state.h>
#include <s_sound.h>
#include <sounds.h>
#include <p_feature.h>

//
// Attack decisions
//

boolean P_CheckMeleeRange(mobj_t *actor)
{
  mobj_t *pl = actor->target;
  if (!pl || P_BothFriends(actor, pl))
    return false;
  int64_t reach = static_cast<int64_t>(MELEERANGE) - 20 * FRACUNIT + pl->info->radius;
  return P_MonsterDistance(actor, pl) < reach && P_CheckSight(actor, pl);
}

boolean P_FriendInFireLine(mobj_t *actor)
{
  mobj_t *t = actor->target;
  if (!t)
    return false;
  P_AimLineAttack(actor, R_PointToAngle2(actor->x, actor->y, t->x, t->y),
                  P_DistanceTo(actor, t), 0);
  return linetarget && linetarget != t && !P_OtherSide(linetarget, actor);
}

// A friend's check before every shot: the one that keeps it from shooting
// through another friend.
static boolean P_FriendBlocksShot(mobj_t *actor)
{
  return (actor->flags & MF_FRIEND) && P_FriendInFireLine(actor);
}

boolean P_CheckMissileRange(mobj_t *actor)
{
  mobj_t *t = actor->target;
  if (!t || !P_CheckSight(actor, t))
    return false;

  if (actor->flags & MF_JUSTHIT) {
    // Just hurt: fight back, though friends spare corpses and are slow to
    // turn on each other.
    actor->flags &= ~MF_JUSTHIT;
    if (!(actor->flags & MF_FRIEND))
      return true;
    if (t->health <= 0)
      return false;
    if (!(t->flags & MF_FRIEND))
      return true;
    if (t->player)
      return monster_infighting || P_Random(pr_defect) > 128;
    return !(t->flags & MF_JUSTHIT) && P_Random(pr_defect) > 128;
  }

  if (P_BothFriends(actor, t))
    return false;
  if (actor->reactiontime)
    return false;   // not yet

  int64_t dist = static_cast<int64_t>(P_MonsterDistance(actor, t)) - 64 * FRACUNIT;
  if (!actor->info->meleestate)
    dist -= 128 * FRACUNIT;   // no melee attack, so fire more often
  int32_t d = P_Wrap(dist) >> FRACBITS;

  if (actor->type == MT_VILE && d > 14 * 64)
    return false;   // too far away to start the fire
  if (actor->type == MT_UNDEAD) {
    if (d < 196)
      return false;   // close enough for the fist
    d >>= 1;
  }
  if (actor->type == MT_CYBORG || actor->type == MT_SPIDER || actor->type == MT_SKULL)
    d >>= 1;

  if (d > 200)
    d = 200;
  if (actor->type == MT_CYBORG && d > 160)
    d = 160;

  if (P_Random(pr_missrange) < d)
    return false;
  if (P_FriendBlocksShot(actor))
    return false;
  return true;
}

//
// Hazards
//

boolean P_ThingOnLift(const mobj_t *thing)
{
  const sector_t *sec = thing->subsector->sector;
  if (sec->floordata && static_cast<const thinker_t *>(sec->floordata)->function
                            == reinterpret_cast<think_t>(T_PlatRaise))
    return true;   // an active lift

  if (sec->tag) {
    line_t junk;
    memset(&junk, 0, sizeof(junk));
    junk.tag = sec->tag;
    for (int l = -1; (l = P_FindLineFromLineTag(&junk, l)) >= 0;) {
      switch (lines[l].special) {
        case 10: case 14: case 15: case 20: case 21: case 22: case 47: case 53:
        case 62: case 66: case 67: case 68: case 87: case 88: case 95: case 120:
        case 121: case 122: case 123: case 143: case 144: case 148: case 149:
        case 162: case 163: case 181: case 182: case 211: case 227: case 228:
        case 231: case 232: case 235: case 236:
          return true;
        default:
          break;
      }
    }
  }
  return false;
}

int P_UnderCrusher(const mobj_t *actor)
{
  int dir = 0;
  for (const msecnode_t *n = actor->touching_sectorlist; n; n = n->m_tnext) {
    const ceiling_t *cl = static_cast<const ceiling_t *>(n->m_sector->ceilingdata);
    if (cl && cl->thinker.function == reinterpret_cast<think_t>(T_MoveCeiling))
      dir |= cl->direction;
  }
  return dir;
}

//
// Stepping
//

boolean P_Move(mobj_t *actor, int dropoff)
{
  if (actor->movedir == DI_NODIR)
    return false;
  if (static_cast<uint16_t>(actor->movedir) >= 8)
    I_Error("Weird actor->movedir!");

  int friction = ORIG_FRICTION;
  int movefactor = ORIG_FRICTION_FACTOR;
  if (P_MonsterFriction())
    movefactor = P_GetMoveFactor(actor, &friction);

  int64_t speed = actor->info->speed;
  if (friction < ORIG_FRICTION) {
    // Sludge slows the step, but never to a standstill.
    speed = (ORIG_FRICTION_FACTOR - (ORIG_FRICTION_FACTOR - movefactor) / 2) * speed
            / ORIG_FRICTION_FACTOR;
    if (speed < 1)
      speed = 1;
  }

  fixed_t deltax = P_Wrap(speed * xspeed[actor->movedir]);
  fixed_t deltay = P_Wrap(speed * yspeed[actor->movedir]);
  fixed_t tryx = P_Wrap(static_cast<int64_t>(actor->x) + deltax);
  fixed_t tryy = P_Wrap(static_cast<int64_t>(actor->y) + deltay);

  boolean try_ok;
  if (friction > ORIG_FRICTION) {
    // On ice the step becomes a push: the monster goes back where it was
    // and momentum carries it instead.
    fixed_t origx = actor->x, origy = actor->y;
    fixed_t origfloorz = actor->floorz, origceilingz = actor->ceilingz;
    fixed_t origdropoffz = P_DropoffZ(actor);
    try_ok = P_TryMove(actor, tryx, tryy, dropoff);
    if (try_ok) {
      P_UnsetThingPosition(actor);
      actor->x = origx;
      actor->y = origy;
      actor->floorz = origfloorz;
      actor->ceilingz = origceilingz;
      P_SetDropoffZ(actor, origdropoffz);
      P_SetThingPosition(actor);
      int32_t push = P_Wrap(static_cast<int64_t>(movefactor) * 8);
      actor->momx = P_Wrap(static_cast<int64_t>(actor->momx) + FixedMul(deltax, push));
      actor->momy = P_Wrap(static_cast<int64_t>(actor->momy) + FixedMul(deltay, push));
    }
  } else {
    try_ok = P_TryMove(actor, tryx, tryy, dropoff);
  }

  if (try_ok) {
    actor->flags &= ~MF_INFLOAT;
    // A monster that stepped off a ledge falls under gravity.
    if (!(actor->flags & MF_FLOAT) && (!felldown || demo_version < 203))
      actor->z = actor->floorz;
    return true;
  }

  if ((actor->flags & MF_FLOAT) && floatok) {
    if (actor->z < tmfloorz)
      actor->z = P_Wrap(static_cast<int64_t>(actor->z) + FLOATSPEED);
    else
      actor->z = P_Wrap(static_cast<int64_t>(actor->z) - FLOATSPEED);
    actor->flags |= MF_INFLOAT;
    return true;
  }

  if (!numspechit)
    return false;

  // Try to open what is in the way. A line action may run a position test
  // of its own, which refills spechit, so the lines are copied first.
  actor->movedir = DI_NODIR;
  std::vector<line_t *> hit(spechit, spechit + numspechit);
  line_t *blocker = blockline;
  numspechit = 0;
  int good = 0;
  for (size_t i = hit.size(); i-- > 0;)
    if (P_UseSpecialLine(actor, hit[i], 0))
      good |= hit[i] == blocker ? 1 : 2;

  if (!good)
    return false;
  // So that monsters do not stand in door tracks, a use may not count as
  // the step.
  switch (P_UsedLineStep()) {
    case USEDLINE_STEPS:
      return true;
    case USEDLINE_THREE_IN_FOUR:
      return (P_Random(pr_trywalk) & 3) != 0;
    default:
      // Opening the line in the way counts nine times in ten; opening
      // another line while still blocked only one time in ten.
      return (P_Random(pr_opendoor) >= 230) != ((good & 1) != 0);
  }
}

boolean P_MoveCarefully(mobj_t *actor)
{
  if (!P_MonstersStepWithCare())
    return P_Move(actor, 0);

  mobj_t *target = actor->target;

  boolean on_lift = !comp[comp_staylift] && target && target->health > 0
                    && target->subsector->sector->tag == actor->subsector->sector->tag
                    && P_ThingOnLift(actor);

  int under_damage = monster_avoid_hazards ? P_UnderCrusher(actor) : 0;

  int dropoff = P_DogDropoff(actor, target);

  if (!P_Move(actor, dropoff))
    return false;

  if (on_lift && P_Random(pr_stayonlift) < 230 && !P_ThingOnLift(actor)) {
    actor->movedir = DI_NODIR;   // step back onto the lift
  } else if (monster_avoid_hazards && !under_damage) {
    int u = P_UnderCrusher(actor);
    if (u && (u < 0 || P_Random(pr_avoidcrush) < 200))
      actor->movedir = DI_NODIR;   // get out from under the crusher
  }
  return true;
}

boolean P_TryWalk(mobj_t *actor)
{
  if (!P_MoveCarefully(actor))
    return false;
  actor->movecount = P_Random(pr_trywalk) & 15;
  return true;
}

static boolean P_TryDir(mobj_t *actor, int dir)
{
  actor->movedir = static_cast<int16_t>(dir);
  return P_TryWalk(actor);
}

void P_PickChaseDir(mobj_t *actor, int64_t deltax, int64_t deltay)
{
  int olddir = actor->movedir;
  int turnaround = olddir == DI_NODIR ? DI_NODIR : olddir ^ 4;

  int xdir = deltax > 10 * FRACUNIT ? DI_EAST : deltax < -10 * FRACUNIT ? DI_WEST : DI_NODIR;
  int ydir = deltay < -10 * FRACUNIT ? DI_SOUTH : deltay > 10 * FRACUNIT ? DI_NORTH : DI_NODIR;

  // The direct route.
  if (xdir != DI_NODIR && ydir != DI_NODIR) {
    int diag = deltay < 0 ? (deltax > 0 ? DI_SOUTHEAST : DI_SOUTHWEST)
                          : (deltax > 0 ? DI_NORTHEAST : DI_NORTHWEST);
    actor->movedir = static_cast<int16_t>(diag);
    if (diag != turnaround && P_TryWalk(actor))
      return;
  }

  // The other directions, the larger distance first.
  if (P_Random(pr_newchase) > 200 || P_Abs64(deltay) > P_Abs64(deltax)) {
    int t = xdir;
    xdir = ydir;
    ydir = t;
  }
  if (xdir == turnaround)
    xdir = DI_NODIR;
  if (xdir != DI_NODIR && P_TryDir(actor, xdir))
    return;
  if (ydir == turnaround)
    ydir = DI_NODIR;
  if (ydir != DI_NODIR && P_TryDir(actor, ydir))
    return;

  // No direct path: keep going the old way, else search at random.
  if (olddir != DI_NODIR && P_TryDir(actor, olddir))
    return;

  if (P_Random(pr_newchasedir) & 1) {
    for (int tdir = DI_EAST; tdir <= DI_SOUTHEAST; tdir++)
      if (tdir != turnaround && P_TryDir(actor, tdir))
        return;
  } else {
    for (int tdir = DI_SOUTHEAST; tdir >= DI_EAST; tdir--)
      if (tdir != turnaround && P_TryDir(actor, tdir))
        return;
  }

  actor->movedir = static_cast<int16_t>(turnaround);
  if (turnaround != DI_NODIR && !P_TryWalk(actor))
    actor->movedir = DI_NODIR;
}

fixed_t dropoff_deltax, dropoff_deltay;
static fixed_t dropoff_floorz;   // the height the monster stands at

static boolean PIT_DropoffEdge(line_t *line)
{
  if (!line->backsector || !line->frontsector)
    return true;   // one-sided
  if (!(tmbbox[BOXRIGHT] > line->bbox[BOXLEFT] && tmbbox[BOXLEFT] < line->bbox[BOXRIGHT]
        && tmbbox[BOXTOP] > line->bbox[BOXBOTTOM] && tmbbox[BOXBOTTOM] < line->bbox[BOXTOP]))
    return true;   // not touched
  if (P_BoxOnLineSide(tmbbox, line) != -1)
    return true;

  int64_t front = line->frontsector->floorheight;
  int64_t back = line->backsector->floorheight;
  int64_t h = dropoff_floorz;
  angle_t angle;
  if (back == h && front < h - 24 * FRACUNIT)
    angle = R_PointToAngle2(0, 0, line->dx, line->dy);   // the drop is in front
  else if (front == h && back < h - 24 * FRACUNIT)
    angle = R_PointToAngle2(line->dx, line->dy, 0, 0);   // the drop is behind
  else
    return true;

  // Away from the drop at a standard speed; a corner adds both edges.
  dropoff_deltax = P_Wrap(static_cast<int64_t>(dropoff_deltax)
                          - static_cast<int64_t>(finesine[angle >> ANGLETOFINESHIFT]) * 32);
  dropoff_deltay = P_Wrap(static_cast<int64_t>(dropoff_deltay)
                          + static_cast<int64_t>(finecosine[angle >> ANGLETOFINESHIFT]) * 32);
  return true;
}

boolean P_NearDropoff(mobj_t *actor)
{
  int64_t r = actor->radius;
  tmbbox[BOXTOP] = P_Wrap(actor->y + r);
  tmbbox[BOXBOTTOM] = P_Wrap(actor->y - r);
  tmbbox[BOXRIGHT] = P_Wrap(actor->x + r);
  tmbbox[BOXLEFT] = P_Wrap(actor->x - r);
  int xl, xh, yl, yh;
  P_CellSpan(actor->x - r, actor->x + r, bmaporgx, bmapwidth, &xl, &xh);
  P_CellSpan(actor->y - r, actor->y + r, bmaporgy, bmapheight, &yl, &yh);

  dropoff_floorz = actor->z;
  dropoff_deltax = dropoff_deltay = 0;

  validcount++;
  for (int bx = xl; bx <= xh; bx++)
    for (int by = yl; by <= yh; by++)
      P_BlockLinesIterator(bx, by, PIT_DropoffEdge);

  return dropoff_deltax || dropoff_deltay;
}

void P_NewChaseDir(mobj_t *actor)
{
  mobj_t *target = actor->target;
  if (!target) {
    if (P_ChaseNeedsTarget())
      I_Error("P_NewChaseDir: called with no target");
    return;
  }
  int64_t deltax = P_MoveSum(static_cast<int64_t>(target->x) - actor->x);
  int64_t deltay = P_MoveSum(static_cast<int64_t>(target->y) - actor->y);

  P_SetStrafeCount(actor, 0);

  if (demo_version >= 203) {
    if (static_cast<int64_t>(actor->floorz) - P_DropoffZ(actor) > 24 * FRACUNIT
        && actor->z <= actor->floorz && !(actor->flags & (MF_DROPOFF | MF_FLOAT))
        && !comp[comp_dropoff] && P_NearDropoff(actor)) {
      // Small steps until it is away from the edge.
      P_PickChaseDir(actor, dropoff_deltax, dropoff_deltay);
      actor->movecount = 1;
      return;
    }

    fixed_t dist = P_DistanceTo(actor, target);
    if (P_BothFriends(actor, target)
        && static_cast<int64_t>(friend_distance) * FRACUNIT > dist
        && !P_ThingOnLift(target) && !P_UnderCrusher(actor)) {
      // Keep out of a friend's way, except on a crowded lift or under a
      // crusher, where the friend's spot is the safe one.
      deltax = P_Wrap(-static_cast<int64_t>(deltax));
      deltay = P_Wrap(-static_cast<int64_t>(deltay));
    } else if (target->health > 0 && P_OtherSide(actor, target)) {
      // Back away from a live melee attacker.
      if (monster_backing && actor->info->missilestate && actor->type != MT_SKULL
          && ((!target->info->missilestate && dist < MELEERANGE * 2)
              || (target->player && dist < MELEERANGE * 3
                  && (target->player->readyweapon == wp_fist
                      || target->player->readyweapon == wp_chainsaw)))) {
        P_SetStrafeCount(actor, P_Random(pr_enemystrafe) & 15);
        deltax = P_Wrap(-static_cast<int64_t>(deltax));
        deltay = P_Wrap(-static_cast<int64_t>(deltay));
      }
    }
  }

  P_PickChaseDir(actor, deltax, deltay);

  // While strafing the walk lasts as long as the strafe.
  if (P_StrafeCount(actor))
    actor->movecount = (int16_t)P_StrafeCount(actor);
}

//
// Targets
//

static mobj_t *current_actor;       // the monster a blockmap search works for
static boolean current_allaround;   // whether that search looks behind it

boolean P_CanSeeTarget(mobj_t *actor, mobj_t *thing, boolean allaround)
{
  if (!allaround) {
    angle_t an = R_PointToAngle2(actor->x, actor->y, thing->x, thing->y) - actor->angle;
    if (an > ANG90 && an < ANG270 && P_MonsterDistance(actor, thing) > MELEERANGE)
      return false;   // behind its back and not close
  }
  return P_CheckSight(actor, thing);
}

static boolean PIT_PickEnemy(mobj_t *mo)
{
  mobj_t *actor = current_actor;

  if (!(P_OtherSide(mo, actor) && mo->health > 0
        && ((mo->flags & MF_COUNTKILL) || mo->type == MT_SKULL)))
    return true;

  // A monster already fighting a healthy friend one on one is left to it
  // most of the time.
  const mobj_t *targ = mo->target;
  if (targ && targ->target == mo && P_Random(pr_skiptarget) > 100 && P_OtherSide(targ, mo)
      && static_cast<int64_t>(targ->health) * 2 >= targ->info->spawnhealth)
    return true;

  if (!P_CanSeeTarget(actor, mo, current_allaround))
    return true;

  P_SetTarget(&actor->lastenemy, actor->target);
  P_SetTarget(&actor->target, mo);

  // To the tail of its ring, so that it is found last next time.
  thinker_t *cap = &thinkerclasscap[P_SideClass((mo->flags & MF_FRIEND) != 0)];
  thinker_t *th = &mo->thinker;
  th->cprev->cnext = th->cnext;
  th->cnext->cprev = th->cprev;
  th->cprev = cap->cprev;
  cap->cprev->cnext = th;
  th->cnext = cap;
  cap->cprev = th;
  return false;
}

// A blockmap cell of the search, however far the actor is from the map.
static boolean P_SearchCell(int64_t x, int64_t y)
{
  if (x < 0 || y < 0 || x >= bmapwidth || y >= bmapheight)
    return true;
  return P_BlockThingsIterator(static_cast<int>(x), static_cast<int>(y), PIT_PickEnemy);
}

// Goes back to the enemy fought before, when it lives and monsters
// remember.
static boolean P_TakeLastEnemy(mobj_t *actor)
{
  mobj_t *last = actor->lastenemy;
  if (!last || last->health <= 0 || !monsters_remember || P_BothFriends(last, actor))
    return false;
  P_SetTarget(&actor->target, last);
  P_SetTarget(&actor->lastenemy, NULL);
  return true;
}

boolean P_SeekMonsterTarget(mobj_t *actor, boolean allaround)
{
  if (demo_version < 200)
    return false;

  if (P_TakeLastEnemy(actor))
    return true;

  if (demo_version < 203)
    return false;

  int side = P_SideClass((actor->flags & MF_FRIEND) == 0);
  if (side < 0)
    return false;   // no monster is on the other side
  thinker_t *cap = &thinkerclasscap[side];
  if (cap->cnext == cap)
    return false;

  current_actor = actor;
  current_allaround = allaround;

  // The cells nearby first, in square rings out to four cells.
  int64_t x = (static_cast<int64_t>(actor->x) - bmaporgx) >> MAPBLOCKSHIFT;
  int64_t y = (static_cast<int64_t>(actor->y) - bmaporgy) >> MAPBLOCKSHIFT;
  if (!P_SearchCell(x, y))
    return true;
  for (int d = 1; d < 5; d++) {
    int i = 1 - d;
    for (; i < d; i++)
      if (!P_SearchCell(x + i, y - d) || !P_SearchCell(x + i, y + d))
        return true;
    for (; i >= -d; i--)
      if (!P_SearchCell(x - d, y + i) || !P_SearchCell(x + d, y + i))
        return true;
  }

  // Then a slice of the ring; the next search starts where this one ends.
  int n = (P_Random(pr_friends) & 31) + 15;
  for (thinker_t *th = cap->cnext; th != cap; th = th->cnext) {
    if (--n < 0) {
      cap->cnext->cprev = cap->cprev;
      cap->cprev->cnext = cap->cnext;
      cap->cprev = th->cprev;
      th->cprev->cnext = cap;
      th->cprev = cap;
      cap->cnext = th;
      break;
    }
    if (!PIT_PickEnemy(reinterpret_cast<mobj_t *>(th)))
      return true;
  }
  return false;
}

boolean P_LookForPlayers(mobj_t *actor, boolean allaround)
{
  if (actor->flags & MF_FRIEND) {
    // A friend goes back to a player: a visible one, else any live one.
    for (int anyone = 0; anyone <= 1; anyone++) {
      for (int c = 0; c < MAXPLAYERS; c++) {
        if (!playeringame[c] || players[c].playerstate != PST_LIVE || !players[c].mo)
          continue;
        if (!anyone && !P_CanSeeTarget(actor, players[c].mo, allaround))
          continue;
        P_SetTarget(&actor->target, players[c].mo);
        // Out of a refire loop, so that it does not shoot the player.
        if (actor->info->missilestate) {
          P_SetMobjState(actor, actor->info->seestate);
          actor->flags &= ~MF_JUSTHIT;
        }
        return true;
      }
    }
    return false;
  }

  // With nobody in the game the walk below would never end.
  boolean anyingame = false;
  for (int c = 0; c < MAXPLAYERS; c++)
    if (playeringame[c])
      anyingame = true;
  if (!anyingame)
    return false;

  int stop = (actor->lastlook - 1) & (MAXPLAYERS - 1);
  int limit = P_LookAtEveryPlayer() ? MAXPLAYERS : 2;
  int c = 0;
  for (;; actor->lastlook = (actor->lastlook + 1) & (MAXPLAYERS - 1)) {
    int slot = actor->lastlook & (MAXPLAYERS - 1);
    if (!playeringame[slot])
      continue;
    if (c++ == limit || slot == stop)
      return P_LookEndsAtLastEnemy() && P_TakeLastEnemy(actor);   // done looking
    player_t *player = &players[slot];
    if (player->health <= 0 || !player->mo)
      continue;   // dead
    if (!P_CanSeeTarget(actor, player->mo, allaround))
      continue;
    P_SetTarget(&actor->target, player->mo);
    // Some stubbornness towards players, so that a player's dogs do not
    // draw every monster off at once.
    if (P_PlayerTargetHolds())
      actor->threshold = 60;
    return true;
  }
}

boolean P_SeekTarget(mobj_t *actor, boolean allaround)
{
  if (actor->flags & MF_FRIEND)
    return P_SeekMonsterTarget(actor, allaround) || P_LookForPlayers(actor, allaround);
  return P_LookForPlayers(actor, allaround) || P_SeekMonsterTarget(actor, allaround);
}

boolean P_AssistFriend(mobj_t *actor)
{
  if (static_cast<int64_t>(actor->health) * 3 < actor->info->spawnhealth)
    return false;   // looks after itself first

  current_actor = actor;
  current_allaround = true;

  // Damage moves a badly hurt monster to the head of its ring, so the
  // friends in most danger come first.
  thinker_t *cap = &thinkerclasscap[P_SideClass((actor->flags & MF_FRIEND) != 0)];
  for (thinker_t *th = cap->cnext; th != cap; th = th->cnext) {
    mobj_t *mo = reinterpret_cast<mobj_t *>(th);
    if (static_cast<int64_t>(mo->health) * 2 >= mo->info->spawnhealth) {
      if (P_Random(pr_helpfriend) < 180)
        break;
    } else if ((mo->flags & MF_JUSTHIT) && mo->target && mo->target != actor->target
               && !PIT_PickEnemy(mo->target)) {
      actor->threshold = BASETHRESHOLD;
      return true;
    }
  }
  return false;
}

//
// Looking and chasing
//

void A_Look(mobj_t *actor)
{
  actor->threshold = 0;   // any shot will wake it up
  P_SetPursueCount(actor, 0);

  boolean wake = (actor->flags & MF_FRIEND) && P_SeekTarget(actor, false);
  if (!wake) {
    mobj_t *targ = actor->subsector->sector->soundtarget;
    if (targ && (targ->flags & MF_SHOOTABLE)) {
      P_SetTarget(&actor->target, targ);
      wake = !(actor->flags & MF_AMBUSH) || P_CheckSight(actor, targ);
    }
  }
  if (!wake && !(actor->flags & MF_FRIEND))
    wake = P_SeekTarget(actor, false);
  if (!wake || P_IsRemoved(actor))
    return;

  if (actor->info->seesound) {
    int sound;
    switch (actor->info->seesound) {
      case sfx_posit1:
      case sfx_posit2:
      case sfx_posit3:
        sound = sfx_posit1 + P_Random(pr_see) % 3;
        break;
      case sfx_bgsit1:
      case sfx_bgsit2:
        sound = sfx_bgsit1 + P_Random(pr_see) % 2;
        break;
      default:
        sound = actor->info->seesound;
        break;
    }
    if (actor->type == MT_SPIDER || actor->type == MT_CYBORG)
      S_StartSound(NULL, sound);   // the bosses are heard everywhere
    else
      S_StartSound(actor, sound);
  }
  P_SetMobjState(actor, actor->info->seestate);
}

void P_KeepMoving(mobj_t *actor)
{
  if (!actor->movecount)
    return;
  actor->movecount--;
  if (P_StrafeCount(actor))
    P_SetStrafeCount(actor, P_StrafeCount(actor) - 1);
  P_MoveCarefully(actor);
}

// How deep chases run inside each other. A friend that goes back to a
// player is put into its see state, whose chase runs at once; were the
// player's object patched unshootable, that chase would look again and
// again without end.
static int chase_depth;
#define MAX_CHASE_DEPTH 8   // ordinary play nests three at most

static void P_Chase(mobj_t *actor);

void A_Chase(mobj_t *actor)
{
  if (chase_depth >= MAX_CHASE_DEPTH)
    return;
  chase_depth++;
  P_Chase(actor);
  chase_depth--;
}

static void P_Chase(mobj_t *actor)
{
  if (actor->reactiontime)
    actor->reactiontime--;

  if (actor->threshold) {
    if (!actor->target || actor->target->health <= 0)
      actor->threshold = 0;
    else
      actor->threshold--;
  }

  // Turn towards the walking direction, or keep facing the target while
  // backing off.
  if (P_StrafeCount(actor)) {
    A_FaceTarget(actor);
  } else if (actor->movedir >= 0 && actor->movedir < 8) {
    actor->angle &= 7u << 29;
    int32_t delta = static_cast<int32_t>(actor->angle - (static_cast<angle_t>(actor->movedir) << 29));
    if (delta > 0)
      actor->angle -= ANG90 / 2;
    else if (delta < 0)
      actor->angle += ANG90 / 2;
  }

  if (!actor->target || !(actor->target->flags & MF_SHOOTABLE)) {
    if (!P_SeekTarget(actor, true) && !P_IsRemoved(actor))
      P_SetMobjState(actor, actor->info->spawnstate);   // nothing to chase
    return;
  }

  // No two attacks in a row.
  if (actor->flags & MF_JUSTATTACKED) {
    actor->flags &= ~MF_JUSTATTACKED;
    if (gameskill != sk_nightmare && !fastparm)
      P_NewChaseDir(actor);
    return;
  }

  if (actor->info->meleestate && P_CheckMeleeRange(actor)) {
    if (actor->info->attacksound)
      S_StartSound(actor, actor->info->attacksound);
    P_SetMobjState(actor, actor->info->meleestate);
    // A friend without missiles remembers that it has been fighting.
    if (P_MeleeMarksFighting() && !actor->info->missilestate)
      actor->flags |= MF_JUSTHIT;
    return;
  }

  if (actor->info->missilestate
      && !(actor->movecount && gameskill < sk_nightmare && !fastparm)
      && P_CheckMissileRange(actor)) {
    P_SetMobjState(actor, actor->info->missilestate);
    actor->flags |= MF_JUSTATTACKED;
    return;
  }

  if (!actor->threshold) {
    if (!P_ChaseRethinksTarget()) {
      if (netgame && !P_CheckSight(actor, actor->target) && P_LookForPlayers(actor, true))
        return;   // another visible player
    } else if (help_friends && P_AssistFriend(actor)) {
      return;     // helping a friend in danger
    } else if (P_PursueCount(actor)) {
      P_SetPursueCount(actor, P_PursueCount(actor) - 1);
    } else {
      // Time to think about the target: keep a live, visible enemy (or any
      // live one when pursuit never gives up), else look for another.
      P_SetPursueCount(actor, BASETHRESHOLD);
      mobj_t *t = actor->target;
      boolean good = t && t->health > 0
                     && ((comp[comp_pursuit] && !netgame)
                         || ((P_OtherSide(t, actor)
                              || (!(actor->flags & MF_FRIEND) && monster_infighting))
                             && P_CheckSight(actor, t)));
      if (!good && P_SeekTarget(actor, true))
        return;
      // A friend without missiles goes back to the player unless it has
      // been fighting since the last look.
      if (!actor->info->missilestate && (actor->flags & MF_FRIEND)) {
        if (actor->flags & MF_JUSTHIT)
          actor->flags &= ~MF_JUSTHIT;
        else if (P_LookForPlayers(actor, true))
          return;
      }
    }
  }

  if (P_StrafeCount(actor))
    P_SetStrafeCount(actor, P_StrafeCount(actor) - 1);

  if (--actor->movecount < 0 || !P_MoveCarefully(actor))
    P_NewChaseDir(actor);

  if (actor->info->activesound && P_Random(pr_see) < 3)
    S_StartSound(actor, actor->info->activesound);
}

//
// Refire tests
//

void A_CPosRefire(mobj_t *actor)
{
  A_FaceTarget(actor);
  mobj_t *t = actor->target;
  boolean stop;
  if (P_FriendBlocksShot(actor))
    stop = true;
  else if (P_Random(pr_cposrefire) < 40)
    stop = t && P_BothFriends(actor, t);   // keeps friends from feuding on
  else
    stop = !t || t->health <= 0 || !P_CheckSight(actor, t);
  if (stop)
    P_SetMobjState(actor, actor->info->seestate);
}

void A_SpidRefire(mobj_t *actor)
{
  A_FaceTarget(actor);
  mobj_t *t = actor->target;
  boolean stop;
  if (P_FriendBlocksShot(actor))
    stop = true;
  else if (P_Random(pr_spidrefire) < 10)
    stop = false;
  else
    stop = !t || t->health <= 0 || P_BothFriends(actor, t) || !P_CheckSight(actor, t);
  if (stop)
    P_SetMobjState(actor, actor->info->seestate);
}

//
// The pain elemental's lost souls
//

void A_PainShootSkull(mobj_t *actor, angle_t angle)
{
  if (P_ClassicRule(comp_pain)) {
    // The old limit: no more than 20 lost souls, dead or alive.
    int count = 0;
    for (thinker_t *th = thinkercap.next; th != &thinkercap; th = th->next)
      if (th->function == reinterpret_cast<think_t>(P_MobjThinker)
          && reinterpret_cast<mobj_t *>(th)->type == MT_SKULL)
        count++;
    if (count > 20)
      return;
  }

  unsigned an = angle >> ANGLETOFINESHIFT;
  fixed_t prestep = P_Wrap(4 * FRACUNIT
                           + 3 * (static_cast<int64_t>(actor->info->radius)
                                  + mobjinfo[MT_SKULL].radius) / 2);
  fixed_t x = P_Wrap(static_cast<int64_t>(actor->x) + FixedMul(prestep, finecosine[an]));
  fixed_t y = P_Wrap(static_cast<int64_t>(actor->y) + FixedMul(prestep, finesine[an]));
  fixed_t z = P_Wrap(static_cast<int64_t>(actor->z) + 8 * FRACUNIT);

  mobj_t *newmobj;
  if (P_ClassicRule(comp_skull)) {
    newmobj = P_SpawnMobj(x, y, z, MT_SKULL);
  } else {
    // Never through a wall or a line that blocks monsters.
    if (Check_Sides(actor, x, y))
      return;
    newmobj = P_SpawnMobj(x, y, z, MT_SKULL);
    const sector_t *sec = newmobj->subsector->sector;
    if (newmobj->z > static_cast<int64_t>(sec->ceilingheight) - newmobj->height
        || newmobj->z < sec->floorheight) {
      P_DamageMobj(newmobj, actor, actor, 10000);   // no room: it dies at once
      return;
    }
  }

  // The soul is on its spitter's side.
  newmobj->flags = (newmobj->flags & ~MF_FRIEND) | (actor->flags & MF_FRIEND);
  P_UpdateThinker(&newmobj->thinker);

  if (!P_TryMove(newmobj, newmobj->x, newmobj->y, 0)) {
    P_DamageMobj(newmobj, actor, actor, 10000);
    return;
  }

  P_SetTarget(&newmobj->target, actor->target);
  A_SkullAttack(newmobj);
}

//
// The arch-vile's resurrection and fire
//

static mobj_t *corpsehit;           // the corpse the search found
static fixed_t viletryx, viletryy;  // where the arch-vile is about to step

static boolean PIT_VileCheck(mobj_t *thing)
{
  if (!(thing->flags & MF_CORPSE))
    return true;   // not a monster
  if (thing->tics != -1)
    return true;   // still falling
  if (thing->info->raisestate == S_NULL)
    return true;   // cannot be raised

  int64_t maxdist = static_cast<int64_t>(thing->info->radius) + mobjinfo[MT_VILE].radius;
  if (P_Abs64(static_cast<int64_t>(thing->x) - viletryx) > maxdist
      || P_Abs64(static_cast<int64_t>(thing->y) - viletryy) > maxdist)
    return true;   // not touching

  corpsehit = thing;
  corpsehit->momx = corpsehit->momy = 0;

  boolean check;
  fixed_t height = corpsehit->height;
  if (P_ClassicRule(comp_vile)) {
    corpsehit->height = P_Wrap(static_cast<int64_t>(height) * 4);
    check = P_CheckPosition(corpsehit, corpsehit->x, corpsehit->y);
    corpsehit->height = height;
  } else {
    // Would it fit standing up, with its living size?
    fixed_t radius = corpsehit->radius;
    uint32_t solid = corpsehit->flags & MF_SOLID;
    corpsehit->height = corpsehit->info->height;
    corpsehit->radius = corpsehit->info->radius;
    corpsehit->flags |= MF_SOLID;
    check = P_CheckPosition(corpsehit, corpsehit->x, corpsehit->y);
    corpsehit->height = height;
    corpsehit->radius = radius;
    corpsehit->flags = (corpsehit->flags & ~MF_SOLID) | solid;
  }
  return !check;   // stop at the first corpse that fits
}

void A_VileChase(mobj_t *actor)
{
  if (actor->movedir != DI_NODIR && static_cast<uint16_t>(actor->movedir) < 8) {
    int64_t speed = actor->info->speed;
    viletryx = P_Wrap(actor->x + speed * xspeed[actor->movedir]);
    viletryy = P_Wrap(actor->y + speed * yspeed[actor->movedir]);

    int xl, xh, yl, yh;
    P_CellSpan(static_cast<int64_t>(viletryx) - MAXRADIUS * 2,
               static_cast<int64_t>(viletryx) + MAXRADIUS * 2, bmaporgx, bmapwidth, &xl, &xh);
    P_CellSpan(static_cast<int64_t>(viletryy) - MAXRADIUS * 2,
               static_cast<int64_t>(viletryy) + MAXRADIUS * 2, bmaporgy, bmapheight, &yl, &yh);

    for (int bx = xl; bx <= xh; bx++) {
      for (int by = yl; by <= yh; by++) {
        if (P_BlockThingsIterator(bx, by, PIT_VileCheck))
          continue;

        // Face the corpse without taking it as the target.
        mobj_t *temp = actor->target;
        actor->target = corpsehit;
        A_FaceTarget(actor);
        actor->target = temp;

        P_SetMobjState(actor, S_VILE_HEAL1);
        S_StartSound(corpsehit, sfx_slop);
        mobjinfo_t *info = corpsehit->info;
        P_SetMobjState(corpsehit, info->raisestate);

        if (P_ClassicRule(comp_vile)) {
          corpsehit->height = P_Wrap(static_cast<int64_t>(corpsehit->height) * 4);
        } else {
          corpsehit->height = info->height;
          corpsehit->radius = info->radius;
        }
        // The raised monster serves its raiser's side.
        corpsehit->flags = (info->flags & ~MF_FRIEND) | (actor->flags & MF_FRIEND);
        corpsehit->health = info->spawnhealth;
        P_SetTarget(&corpsehit->target, NULL);
        if (P_RaiseForgets()) {
          P_SetTarget(&corpsehit->lastenemy, NULL);
          corpsehit->flags &= ~MF_JUSTHIT;
        }
        P_UpdateThinker(&corpsehit->thinker);
        return;
      }
    }
  }
  A_Chase(actor);
}

void A_VileTarget(mobj_t *actor)
{
  mobj_t *t = actor->target;
  if (!t)
    return;
  A_FaceTarget(actor);
  // Old demos spawned the fire at the target's x used twice.
  mobj_t *fog = P_SpawnMobj(t->x, P_VileFireAtXX() ? t->x : t->y, t->z, MT_FIRE);
  P_SetTarget(&actor->tracer, fog);
  P_SetTarget(&fog->target, actor);
  P_SetTarget(&fog->tracer, actor->target);
  A_Fire(fog);
}

//
// The boss brain's cubes
//

void A_BrainSpit(mobj_t *actor)
{
  if (!numbraintargets)
    return;

  brain.easy ^= 1;
  if (gameskill <= sk_easy && !brain.easy)
    return;   // the easy skills fire every second time

  if (brain.targeton < 0 || brain.targeton >= numbraintargets)
    brain.targeton = 0;   // a savegame's value beyond the spots now known
  mobj_t *targ = braintargets[brain.targeton];
  brain.targeton = (brain.targeton + 1) % numbraintargets;

  mobj_t *newmobj = P_SpawnMissile(actor, targ, MT_SPAWNSHOT);
  P_SetTarget(&newmobj->target, targ);

  // State cycles until it arrives, measured along y. A spot level with the
  // brain is measured along x instead, and a cube that moves neither way,
  // or a patched state without tics, arrives on its next cycle.
  int64_t tics = newmobj->state ? newmobj->state->tics : 1;
  if (tics <= 0)
    tics = 1;
  int64_t cycles = 1;
  if (newmobj->momy)
    cycles = (static_cast<int64_t>(targ->y) - actor->y) / newmobj->momy / tics;
  else if (newmobj->momx)
    cycles = (static_cast<int64_t>(targ->x) - actor->x) / newmobj->momx / tics;
  newmobj->reactiontime = static_cast<int16_t>(cycles);

  newmobj->flags = (newmobj->flags & ~MF_FRIEND) | (actor->flags & MF_FRIEND);
  P_UpdateThinker(&newmobj->thinker);
  S_StartSound(NULL, sfx_bospit);
}

// The monsters a cube may become, by a draw of 0 to 255.
static const struct {
  int        below;
  mobjtype_t type;
} spawnfly_table[] = {
  {50, MT_TROOP},   {90, MT_SERGEANT}, {120, MT_SHADOWS}, {130, MT_PAIN},
  {160, MT_HEAD},   {162, MT_VILE},    {172, MT_UNDEAD},  {192, MT_BABY},
  {222, MT_FATSO},  {246, MT_KNIGHT},  {256, MT_BRUISER},
};

void A_SpawnFly(mobj_t *actor)
{
  if (--actor->reactiontime)
    return;   // still flying

  mobj_t *targ = actor->target;
  if (!targ) {
    P_RemoveMobj(actor);   // a cube with nowhere to go
    return;
  }

  mobj_t *fog = P_SpawnMobj(targ->x, targ->y, targ->z, MT_SPAWNFIRE);
  S_StartSound(fog, sfx_telept);

  int r = P_Random(pr_spawnfly);
  mobjtype_t type = MT_BRUISER;
  for (const auto &row : spawnfly_table) {
    if (r < row.below) {
      type = row.type;
      break;
    }
  }

  mobj_t *newmobj = P_SpawnMobj(targ->x, targ->y, targ->z, type);
  newmobj->flags = (newmobj->flags & ~MF_FRIEND) | (actor->flags & MF_FRIEND);
  P_UpdateThinker(&newmobj->thinker);
  if (P_SeekTarget(newmobj, true))
    P_SetMobjState(newmobj, newmobj->info->seestate);
  // Whatever stands on the spot is telefragged.
  if (!P_IsRemoved(newmobj))
    P_TeleportMove(newmobj, newmobj->x, newmobj->y, true);
  P_RemoveMobj(actor);
}
