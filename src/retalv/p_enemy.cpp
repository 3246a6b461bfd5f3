// The TALV line's monster AI: attack decisions, stepping and the first
// engine's choice of direction, the search for players, looking and
// chasing, the refire tests, the lost-soul launcher, the arch-vile's
// search for corpses and the boss brain's cubes. Hearing, facing and the
// helpers every form of the AI shares are p_aicommon's; the other action
// routines are p_actions'.
//
// Monsters target only players, whoever hurt them and their remembered
// previous enemy: there are no friends, no strafing, no hazard avoidance
// and no search through the thinker rings. Every random number drawn here
// is part of demo playback, so each draw happens only under the
// conditions written beside it.
#include <vector>

#include <vornstat.h>
#include <g_game.h>
#include <i_system.h>
#include <m_bbox.h>
#include <m_random.h>
#include <p_action.h>
#include <p_enemy.h>
#include <p_inter.h>
#include <p_map.h>
#include <p_mobj.h>
#include <p_spec.h>
#include <p_tick.h>
#include <r_main.h>
#include <r_state.h>
#include <s_sound.h>
#include <sounds.h>

static const int opposite[NUMDIRS] = {DI_WEST, DI_SOUTHWEST, DI_SOUTH, DI_SOUTHEAST,
                                      DI_EAST, DI_NORTHEAST, DI_NORTH, DI_NORTHWEST, DI_NODIR};
static const int diags[4] = {DI_NORTHWEST, DI_NORTHEAST, DI_SOUTHWEST, DI_SOUTHEAST};

//
// Attack decisions
//

boolean P_CheckMeleeRange(mobj_t *actor)
{
  mobj_t *pl = actor->target;
  if (!pl)
    return false;
  int64_t reach = static_cast<int64_t>(MELEERANGE) - 20 * FRACUNIT + pl->info->radius;
  return P_AproxDistance(pl->x - actor->x, pl->y - actor->y) < reach && P_CheckSight(actor, pl);
}

boolean P_CheckMissileRange(mobj_t *actor)
{
  mobj_t *t = actor->target;
  if (!t || !P_CheckSight(actor, t))
    return false;

  if (actor->flags & MF_JUSTHIT) {
    actor->flags &= ~MF_JUSTHIT;   // just hurt: fight back
    return true;
  }
  if (actor->reactiontime)
    return false;   // not yet

  int64_t dist = static_cast<int64_t>(P_AproxDistance(actor->x - t->x, actor->y - t->y))
                 - 64 * FRACUNIT;
  if (!actor->info->meleestate)
    dist -= 128 * FRACUNIT;   // no melee attack, so fire more often
  int d = static_cast<int16_t>(P_Wrap(dist) >> FRACBITS);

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

  return P_Random(pr_missrange) >= d;
}

// The shared hazard tests; no rule of this program reads them.
boolean P_FriendInFireLine(mobj_t *actor) { return false; }
boolean P_ThingOnLift(const mobj_t *thing) { return false; }
int     P_UnderCrusher(const mobj_t *actor) { return 0; }

//
// Stepping
//

boolean P_Move(mobj_t *actor, int dropoff)
{
  if (actor->movedir == DI_NODIR)
    return false;
  if (static_cast<uint16_t>(actor->movedir) >= 8)
    I_Error("Weird actor->movedir!");

  int64_t speed = actor->info->speed;
  fixed_t tryx = P_Wrap(actor->x + speed * xspeed[actor->movedir]);
  fixed_t tryy = P_Wrap(actor->y + speed * yspeed[actor->movedir]);

  if (P_TryMove(actor, tryx, tryy, false)) {
    actor->flags &= ~MF_INFLOAT;
    if (!(actor->flags & MF_FLOAT))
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
  numspechit = 0;
  boolean good = false;
  for (size_t i = hit.size(); i-- > 0;)
    if (P_UseSpecialLine(actor, hit[i], 0))
      good = true;

  // By the TALV line's rules a used line lets the monster on only three
  // times in four, so monsters do not stand in door tracks.
  if (!good)
    return false;
  return compatibility || (P_Random(pr_trywalk) & 3);
}

boolean P_MoveCarefully(mobj_t *actor) { return P_Move(actor, 0); }

boolean P_TryWalk(mobj_t *actor)
{
  if (!P_Move(actor, 0))
    return false;
  actor->movecount = P_Random(pr_trywalk) & 15;
  return true;
}

static boolean P_TryDir(mobj_t *actor, int dir)
{
  actor->movedir = static_cast<int16_t>(dir);
  return P_TryWalk(actor);
}

void P_NewChaseDir(mobj_t *actor)
{
  mobj_t *target = actor->target;
  if (!target)
    I_Error("P_NewChaseDir: called with no target");

  int olddir = actor->movedir;
  int turnaround = olddir >= 0 && olddir < NUMDIRS ? opposite[olddir] : DI_NODIR;

  int64_t deltax = static_cast<int64_t>(target->x) - actor->x;
  int64_t deltay = static_cast<int64_t>(target->y) - actor->y;

  int d[3];
  d[1] = deltax > 10 * FRACUNIT ? DI_EAST : deltax < -10 * FRACUNIT ? DI_WEST : DI_NODIR;
  d[2] = deltay < -10 * FRACUNIT ? DI_SOUTH : deltay > 10 * FRACUNIT ? DI_NORTH : DI_NODIR;

  // Straight at it, diagonally.
  if (d[1] != DI_NODIR && d[2] != DI_NODIR) {
    int dir = diags[((deltay < 0) << 1) + (deltax > 0)];
    if (dir != turnaround && P_TryDir(actor, dir))
      return;
  }

  // Then the two straight directions, the larger distance first.
  if (P_Random(pr_newchase) > 200 || P_Abs64(deltay) > P_Abs64(deltax)) {
    int t = d[1];
    d[1] = d[2];
    d[2] = t;
  }
  if (d[1] == turnaround)
    d[1] = DI_NODIR;
  if (d[2] == turnaround)
    d[2] = DI_NODIR;

  if (d[1] != DI_NODIR && P_TryDir(actor, d[1]))
    return;
  if (d[2] != DI_NODIR && P_TryDir(actor, d[2]))
    return;

  // Then on the way it was going.
  if (olddir != DI_NODIR && olddir >= 0 && olddir < 8 && P_TryDir(actor, olddir))
    return;

  // Then any way but back, in a random order.
  if (P_Random(pr_newchasedir) & 1) {
    for (int dir = DI_EAST; dir <= DI_SOUTHEAST; dir++)
      if (dir != turnaround && P_TryDir(actor, dir))
        return;
  } else {
    for (int dir = DI_SOUTHEAST; dir >= DI_EAST; dir--)
      if (dir != turnaround && P_TryDir(actor, dir))
        return;
  }

  if (turnaround != DI_NODIR && P_TryDir(actor, turnaround))
    return;

  actor->movedir = DI_NODIR;   // cannot move
}

// The shared AI's helpers for steering away from ledges and friends; this
// program's monsters do neither.
fixed_t dropoff_deltax, dropoff_deltay;
boolean P_NearDropoff(mobj_t *actor) { return false; }
void    P_PickChaseDir(mobj_t *actor, fixed_t deltax, fixed_t deltay) { P_NewChaseDir(actor); }

//
// Targets
//

boolean P_LookForPlayers(mobj_t *actor, boolean allaround)
{
  // Only the newer engines remember the enemy a monster fought before.
  boolean remember = demo_version >= 200 && monsters_remember;
  int limit = remember ? MAXPLAYERS : 2;
  int stop = (actor->lastlook - 1) & 3;
  int c = 0;

  // The walk ends only at a slot in the game; with none, there is no one.
  boolean anyone = false;
  for (int i = 0; i < MAXPLAYERS; i++)
    anyone |= playeringame[i];
  if (!anyone)
    return false;

  for (;; actor->lastlook = (actor->lastlook + 1) & 3) {
    if (!playeringame[actor->lastlook])
      continue;

    if (c++ == limit || actor->lastlook == stop) {
      if (remember && actor->lastenemy && actor->lastenemy->health > 0) {
        P_SetTarget(&actor->target, actor->lastenemy);
        P_SetTarget(&actor->lastenemy, NULL);
        return true;
      }
      return false;
    }

    player_t *player = &players[actor->lastlook];
    if (player->health <= 0 || !player->mo)
      continue;   // dead
    if (!P_CheckSight(actor, player->mo))
      continue;   // out of sight

    if (!allaround) {
      angle_t an = R_PointToAngle2(actor->x, actor->y, player->mo->x, player->mo->y)
                   - actor->angle;
      if (an > ANG90 && an < ANG270) {
        fixed_t dist = P_AproxDistance(player->mo->x - actor->x, player->mo->y - actor->y);
        if (dist > MELEERANGE)
          continue;   // behind it and not close
      }
    }

    P_SetTarget(&actor->target, player->mo);
    return true;
  }
}

// The shared AI's searches for monsters of the other side; there are none.
boolean P_CanSeeTarget(mobj_t *actor, mobj_t *thing, boolean allaround) { return false; }
boolean P_SeekMonsterTarget(mobj_t *actor, boolean allaround) { return false; }
boolean P_SeekTarget(mobj_t *actor, boolean allaround) { return P_LookForPlayers(actor, allaround); }
boolean P_AssistFriend(mobj_t *actor) { return false; }

void A_Look(mobj_t *actor)
{
  actor->threshold = 0;   // any shot will wake it up

  mobj_t *targ = actor->subsector->sector->soundtarget;
  boolean wake = false;
  if (targ && (targ->flags & MF_SHOOTABLE)) {
    P_SetTarget(&actor->target, targ);
    wake = !(actor->flags & MF_AMBUSH) || P_CheckSight(actor, targ);
  }
  if (!wake && !P_LookForPlayers(actor, false))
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
  P_Move(actor, 0);
}

void A_Chase(mobj_t *actor)
{
  if (actor->reactiontime)
    actor->reactiontime--;

  if (actor->threshold) {
    if (!actor->target || actor->target->health <= 0)
      actor->threshold = 0;
    else
      actor->threshold--;
  }

  // Turn towards the walking direction, 45 degrees a tic.
  if (actor->movedir >= 0 && actor->movedir < 8) {
    actor->angle &= 7u << 29;
    int delta = static_cast<int>(actor->angle - (static_cast<angle_t>(actor->movedir) << 29));
    if (delta > 0)
      actor->angle -= ANG90 / 2;
    else if (delta < 0)
      actor->angle += ANG90 / 2;
  }

  if (!actor->target || !(actor->target->flags & MF_SHOOTABLE)) {
    if (!P_LookForPlayers(actor, true))
      P_SetMobjState(actor, actor->info->spawnstate);   // no one left
    return;
  }

  // Not two attacks in a row.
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
    return;
  }

  if (actor->info->missilestate
      && (gameskill >= sk_nightmare || fastparm || !actor->movecount)
      && P_CheckMissileRange(actor)) {
    P_SetMobjState(actor, actor->info->missilestate);
    actor->flags |= MF_JUSTATTACKED;
    return;
  }

  // In a network game a monster that lost sight of its target takes
  // another player it sees.
  if (netgame && !actor->threshold && !P_CheckSight(actor, actor->target)
      && P_LookForPlayers(actor, true))
    return;

  if (--actor->movecount < 0 || !P_Move(actor, 0))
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
  if (P_Random(pr_cposrefire) < 40)
    return;
  if (!actor->target || actor->target->health <= 0 || !P_CheckSight(actor, actor->target))
    P_SetMobjState(actor, actor->info->seestate);
}

void A_SpidRefire(mobj_t *actor)
{
  A_FaceTarget(actor);
  if (P_Random(pr_spidrefire) < 10)
    return;
  if (!actor->target || actor->target->health <= 0 || !P_CheckSight(actor, actor->target))
    P_SetMobjState(actor, actor->info->seestate);
}

//
// The pain elemental's lost souls
//

void A_PainShootSkull(mobj_t *actor, angle_t angle)
{
  if (compatibility) {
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
  if (compatibility) {
    newmobj = P_SpawnMobj(x, y, z, MT_SKULL);
  } else {
    // Never through a wall or a line that blocks monsters.
    if (Check_Sides(actor, x, y))
      return;
    newmobj = P_SpawnMobj(x, y, z, MT_SKULL);
    const sector_t *sec = newmobj->subsector->sector;
    if (newmobj->z < sec->floorheight
        || static_cast<int64_t>(newmobj->z) + newmobj->height > sec->ceilingheight) {
      P_DamageMobj(newmobj, actor, actor, 10000);   // no room: it dies at once
      return;
    }
  }

  if (!P_TryMove(newmobj, newmobj->x, newmobj->y, false)) {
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
  if (compatibility) {
    corpsehit->height = P_Wrap(static_cast<int64_t>(height) * 4);
    check = P_CheckPosition(corpsehit, corpsehit->x, corpsehit->y);
    corpsehit->height = height;
  } else {
    // Would it fit standing up, with its living size?
    fixed_t radius = corpsehit->radius;
    int solid = corpsehit->flags & MF_SOLID;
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

        // The classic rules leave the raised monster four times as tall.
        if (compatibility) {
          corpsehit->height = P_Wrap(static_cast<int64_t>(corpsehit->height) * 4);
        } else {
          corpsehit->height = info->height;
          corpsehit->radius = info->radius;
        }
        corpsehit->flags = info->flags;
        corpsehit->health = info->spawnhealth;
        P_SetTarget(&corpsehit->target, NULL);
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
  mobj_t *fog = P_SpawnMobj(t->x, t->y, t->z, MT_FIRE);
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

  // State cycles until it arrives, measured along y. A cube that does not
  // move along y, or a patched state without tics, arrives on its next
  // cycle rather than dividing by zero.
  int64_t tics = newmobj->state ? newmobj->state->tics : 1;
  if (tics <= 0)
    tics = 1;
  int64_t cycles = 1;
  if (newmobj->momy)
    cycles = (static_cast<int64_t>(targ->y) - actor->y) / newmobj->momy / tics;
  newmobj->reactiontime = static_cast<int16_t>(cycles);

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
  if (P_LookForPlayers(newmobj, true))
    P_SetMobjState(newmobj, newmobj->info->seestate);
  // Whatever stands on the spot is telefragged.
  if (!P_IsRemoved(newmobj))
    P_TeleportMove(newmobj, newmobj->x, newmobj->y, true);
  P_RemoveMobj(actor);
}
