// Map objects: creation, removal, the state machine, the per-tic mover
// under momentum, friction and gravity, nightmare respawning, the
// deathmatch item queue, spawning from map things and the effect and
// projectile spawners used by the attack code.
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <d_player.h>
#include <vornstat.h>
#include <g_game.h>
#include <hu_stuff.h>
#include <i_system.h>
#include <info.h>
#include <m_random.h>
#include <p_enemy.h>
#include <p_inter.h>
#include <p_local.h>
#include <p_map.h>
#include <p_mobj.h>
#include <p_dogs.h>
#include <p_pspr.h>
#include <p_setup.h>
#include <p_tick.h>
#include <r_main.h>
#include <r_sky.h>
#include <s_sound.h>
#include <sounds.h>
#include <st_stuff.h>
#include <tables.h>
#include <z_zone.h>
#include <p_feature.h>

mapthing_t itemrespawnque[ITEMQUESIZE];
int        itemrespawntime[ITEMQUESIZE];
int        iquehead;
int        iquetail;

// True once the object has been taken out of the world: its thinker then
// runs the deferred free instead of P_MobjThinker.
static boolean P_MobjRemoved(const mobj_t *mo)
{
  return mo->thinker.function != reinterpret_cast<think_t>(P_MobjThinker);
}

// Alive and able to notice targets.
static boolean P_Sentient(const mobj_t *mo)
{
  return mo->health > 0 && mo->info->seestate;
}

// Spawn angle of a map thing: degrees truncated to multiples of 45.
static angle_t P_ThingAngle(const mapthing_t *mthing)
{
  return ANG45 * static_cast<angle_t>(mthing->angle / 45);
}

//
// Creation and removal
//

mobj_t *P_SpawnMobj(fixed_t x, fixed_t y, fixed_t z, mobjtype_t type)
{
  if (type < 0 || type >= NUMMOBJTYPES)
    I_Error("P_SpawnMobj: thing type %d out of range", static_cast<int>(type));

  mobj_t *mobj = static_cast<mobj_t *>(Z_Malloc(sizeof(*mobj), PU_LEVEL, NULL));
  memset(mobj, 0, sizeof(*mobj));
  mobjinfo_t *info = &mobjinfo[type];

  mobj->type = type;
  mobj->info = info;
  mobj->x = x;
  mobj->y = y;
  mobj->radius = info->radius;
  mobj->height = info->height;
  mobj->flags = info->flags;
  if (demo_version < 203)
    mobj->flags &= ~(MF_TOUCHY | MF_BOUNCES | MF_FRIEND);
  else if (type == MT_PLAYER)
    mobj->flags |= MF_FRIEND;

  mobj->health = info->spawnhealth;
  if (gameskill != sk_nightmare)
    mobj->reactiontime = static_cast<int16_t>(info->reactiontime);
  mobj->lastlook = static_cast<int16_t>(P_Random(pr_lastlook) % MAXPLAYERS);

  // The spawn state's action is not called: the object is not placed yet.
  int st = info->spawnstate;
  if (st < 0 || st >= NUMSTATES)
    I_Error("P_SpawnMobj: spawn state %d of thing type %d out of range",
            st, static_cast<int>(type));
  state_t *state = &states[st];
  mobj->state = state;
  mobj->tics = state->tics;
  mobj->sprite = state->sprite;
  mobj->frame = state->frame;
  mobj->touching_sectorlist = NULL;

  P_SetThingPosition(mobj);

  mobj->floorz = mobj->subsector->sector->floorheight;
  P_SetDropoffZ(mobj, mobj->floorz);
  mobj->ceilingz = mobj->subsector->sector->ceilingheight;

  if (z == ONFLOORZ)
    mobj->z = mobj->floorz;
  else if (z == ONCEILINGZ)
    mobj->z = mobj->ceilingz - mobj->height;
  else
    mobj->z = z;

  mobj->thinker.function = reinterpret_cast<think_t>(P_MobjThinker);
  mobj->above_thing = mobj->below_thing = NULL;
  P_AddThinker(&mobj->thinker);
  return mobj;
}

void P_RemoveMobj(mobj_t *mobj)
{
  // A second removal would unlink the object twice and corrupt the
  // sector and blockmap chains.
  if (P_MobjRemoved(mobj))
    return;

  if ((mobj->flags & MF_SPECIAL) && !(mobj->flags & MF_DROPPED)
      && mobj->type != MT_INV && mobj->type != MT_INS) {
    itemrespawnque[iquehead] = mobj->spawnpoint;
    itemrespawntime[iquehead] = leveltime;
    iquehead = (iquehead + 1) & (ITEMQUESIZE - 1);
    if (iquehead == iquetail)   // full: the oldest entry is lost
      iquetail = (iquetail + 1) & (ITEMQUESIZE - 1);
  }

  P_UnsetThingPosition(mobj);
  if (sector_list) {
    P_DelSeclist(sector_list);
    sector_list = NULL;
  }

  S_StopSound(mobj);

  if (P_RemovalDropsReferences()) {
    P_SetTarget(&mobj->target, NULL);
    P_SetTarget(&mobj->tracer, NULL);
    P_SetTarget(&mobj->lastenemy, NULL);
  }

  P_RemoveThinker(&mobj->thinker);
}

//
// State machine
//
// seenstate_tab marks the states entered by the outermost call, each entry
// holding the next state + 1 so that the chain can be followed to clear it
// again. A call made from inside an action routine uses its own table, so
// that the outer walk's marks survive.
//

static int seenstate_tab[NUMSTATES];
static int recursion;

boolean P_SetMobjState(mobj_t *mobj, int state)
{
  int  tempstate[NUMSTATES];
  int *seenstate = seenstate_tab;
  int  first = state;
  boolean ret = true;

  if (state < 0 || state >= NUMSTATES)
    I_Error("P_SetMobjState: state %d out of range (thing type %d)",
            state, static_cast<int>(mobj->type));

  if (recursion++)
    memset(seenstate = tempstate, 0, sizeof(tempstate));

  do {
    if (state == S_NULL) {
      mobj->state = NULL;
      P_RemoveMobj(mobj);
      ret = false;
      break;
    }
    state_t *st = &states[state];
    if (st->nextstate < 0 || st->nextstate >= NUMSTATES) {
      recursion = 0;
      I_Error("P_SetMobjState: state %d leads to state %d, out of range",
              state, st->nextstate);
    }
    mobj->state = st;
    mobj->tics = st->tics;
    mobj->sprite = st->sprite;
    mobj->frame = st->frame;

    // A weapon routine put on a map object's state by a patch would take
    // the object for a player; it is not called.
    if (st->action.acp1 && !P_IsWeaponAction(st->action))
      st->action.acp1(mobj);

    seenstate[state] = 1 + st->nextstate;
    state = st->nextstate;
  } while (!mobj->tics && !seenstate[state]);

  if (ret && !mobj->tics)
    vorn_printf("Warning: State Cycle Detected");

  if (!--recursion) {
    // Follow the chain from the first state, clearing the marks; each
    // mark names the next state, so the walk ends where the chain did.
    for (int i = first; seenstate[i];) {
      int next = seenstate[i] - 1;
      seenstate[i] = 0;
      i = next;
    }
  }
  return ret;
}

//
// Movement
//

// Bounce factors of the floor hit, as fractions of 65536.
#define BOUNCE_HEAVY   29491   // 0.45
#define BOUNCE_FLOAT   45875   // 0.70
#define BOUNCE_GLIDE   55705   // 0.85

static fixed_t P_Abs(fixed_t v)
{
  return v < 0 ? P_Wrap(-static_cast<int64_t>(v)) : v;
}

// The floating step of floaters that have a target to rise or sink to.
static void P_FloatTowardsTarget(mobj_t *mo)
{
  if ((mo->flags & MF_FLOAT) && !(mo->flags & (MF_SKULLFLY | MF_INFLOAT)) && mo->target) {
    fixed_t delta = P_Wrap(static_cast<int64_t>(mo->target->z) + (mo->height >> 1) - mo->z);
    int64_t reach = 3 * static_cast<int64_t>(P_Abs(delta));
    if (P_AproxDistance(mo->x - mo->target->x, mo->y - mo->target->y) < P_Wrap(reach))
      mo->z += delta < 0 ? -FLOATSPEED : FLOATSPEED;
  }
}

// Vertical movement of a bouncing object. Returns true when the floating
// step and the common floor and ceiling rules are still to run.
static boolean P_BounceZ(mobj_t *mo)
{
  mo->z += mo->momz;

  if (mo->z <= mo->floorz) {
    mo->z = mo->floorz;
    if (mo->momz < 0) {
      mo->momz = P_Abs(mo->momz);
      if (!(mo->flags & MF_NOGRAVITY)) {
        fixed_t factor = !(mo->flags & MF_FLOAT) ? BOUNCE_HEAVY
                       : (mo->flags & MF_DROPOFF) ? BOUNCE_GLIDE : BOUNCE_FLOAT;
        mo->momz = FixedMul(mo->momz, factor);
        // Too slow to bounce again: at rest.
        if (static_cast<int64_t>(P_Abs(mo->momz)) <= static_cast<int64_t>(mo->info->mass) * 1024)
          mo->momz = 0;
      }
      if ((mo->flags & MF_TOUCHY) && P_HasIntFlag(mo, MIF_ARMED) && mo->health > 0) {
        P_DamageMobj(mo, NULL, NULL, mo->health);
        return false;
      }
      return (mo->flags & MF_FLOAT) && P_Sentient(mo);
    }
  } else if (mo->z >= static_cast<int64_t>(mo->ceilingz) - mo->height) {
    mo->z = P_Wrap(static_cast<int64_t>(mo->ceilingz) - mo->height);
    if (mo->momz > 0) {
      if (mo->subsector->sector->ceilingpic != skyflatnum)
        mo->momz = -mo->momz;
      else if (mo->flags & MF_MISSILE) {
        P_RemoveMobj(mo);
        return false;
      } else if (mo->flags & MF_NOGRAVITY)
        mo->momz = -mo->momz;
      return (mo->flags & MF_FLOAT) && P_Sentient(mo);
    }
  } else {
    if (!(mo->flags & MF_NOGRAVITY))
      mo->momz = P_Wrap(static_cast<int64_t>(mo->momz) - static_cast<int64_t>(mo->info->mass) * (GRAVITY / 256));
    return (mo->flags & MF_FLOAT) && P_Sentient(mo);
  }

  // Came to rest against the floor or the ceiling.
  mo->momz = 0;
  if (mo->flags & MF_MISSILE) {
    if (ceilingline && ceilingline->backsector
        && ceilingline->backsector->ceilingpic == skyflatnum
        && mo->z > ceilingline->backsector->ceilingheight)
      P_RemoveMobj(mo);
    else
      P_ExplodeMissile(mo);
    if (P_MobjRemoved(mo))
      return false;
  }
  return (mo->flags & MF_FLOAT) && P_Sentient(mo);
}

void P_ZMovement(mobj_t *mo)
{
  if ((mo->flags & MF_BOUNCES) && mo->momz) {
    if (!P_BounceZ(mo))
      return;
  } else {
    // A player's body that stepped up: squat the view by the step.
    if (mo->player && mo->player->mo == mo && mo->z < mo->floorz) {
      mo->player->viewheight -= mo->floorz - mo->z;
      mo->player->deltaviewheight = (VIEWHEIGHT - mo->player->viewheight) >> 3;
    }
    mo->z = P_Wrap(static_cast<int64_t>(mo->z) + mo->momz);
  }

  P_FloatTowardsTarget(mo);

  if (mo->z <= mo->floorz) {
    // Hit the floor. A charging soul bounces off it.
    if (mo->flags & MF_SKULLFLY)
      mo->momz = -mo->momz;

    if (mo->momz < 0) {
      if ((mo->flags & MF_TOUCHY) && P_HasIntFlag(mo, MIF_ARMED) && mo->health > 0)
        P_DamageMobj(mo, NULL, NULL, mo->health);
      else if (mo->player && mo->player->mo == mo && mo->momz < -GRAVITY * 8) {
        // A hard landing squats the view.
        mo->player->deltaviewheight = mo->momz >> 3;
        S_StartSound(mo, sfx_oof);
      }
      mo->momz = 0;
    }
    mo->z = mo->floorz;

    if ((mo->flags & MF_MISSILE) && !(mo->flags & MF_NOCLIP)) {
      P_ExplodeMissile(mo);
      return;
    }
  } else if (!(mo->flags & MF_NOGRAVITY)) {
    if (!mo->momz)
      mo->momz = -GRAVITY;   // falling starts at two units a tic
    mo->momz -= GRAVITY;
  }

  if (static_cast<int64_t>(mo->z) + mo->height > mo->ceilingz) {
    if (mo->momz > 0)
      mo->momz = 0;
    mo->z = P_Wrap(static_cast<int64_t>(mo->ceilingz) - mo->height);
    if (mo->flags & MF_SKULLFLY)
      mo->momz = -mo->momz;
    if ((mo->flags & MF_MISSILE) && !(mo->flags & MF_NOCLIP))
      P_ExplodeMissile(mo);
  }
}

//
// Respawning
//

void P_NightmareRespawn(mobj_t *mobj)
{
  fixed_t x = mobj->spawnpoint.x << FRACBITS;
  fixed_t y = mobj->spawnpoint.y << FRACBITS;

  // Something occupies the spot: try again later.
  if (!P_CheckPosition(mobj, x, y))
    return;

  mobj_t *mo = P_SpawnMobj(mobj->x, mobj->y, mobj->subsector->sector->floorheight, MT_TFOG);
  S_StartSound(mo, sfx_telept);

  subsector_t *ss = R_PointInSubsector(x, y);
  mo = P_SpawnMobj(x, y, ss->sector->floorheight, MT_TFOG);
  S_StartSound(mo, sfx_telept);

  const mapthing_t *mthing = &mobj->spawnpoint;
  fixed_t z = (mobj->info->flags & MF_SPAWNCEILING) ? ONCEILINGZ : ONFLOORZ;

  mo = P_SpawnMobj(x, y, z, mobj->type);
  mo->spawnpoint = mobj->spawnpoint;
  mo->angle = P_ThingAngle(mthing);
  if (mthing->options & MTF_AMBUSH)
    mo->flags |= MF_AMBUSH;
  mo->flags = (mo->flags & ~MF_FRIEND) | (mobj->flags & MF_FRIEND);
  mo->reactiontime = 18;

  P_RemoveMobj(mobj);
}

void P_RespawnSpecials(void)
{
  if (deathmatch != 2 || iquehead == iquetail
      || leveltime - itemrespawntime[iquetail] < 30 * TICRATE)
    return;

  const mapthing_t *mthing = &itemrespawnque[iquetail];
  int i = P_LookupVornednum(mthing->type);
  if (i < 0 || i >= NUMMOBJTYPES) {
    // An item spawned by code, with no map thing behind it: nothing to
    // bring back.
    iquetail = (iquetail + 1) & (ITEMQUESIZE - 1);
    return;
  }

  fixed_t x = mthing->x << FRACBITS;
  fixed_t y = mthing->y << FRACBITS;

  subsector_t *ss = R_PointInSubsector(x, y);
  mobj_t *mo = P_SpawnMobj(x, y, ss->sector->floorheight, MT_IFOG);
  S_StartSound(mo, sfx_itmbk);

  fixed_t z = (mobjinfo[i].flags & MF_SPAWNCEILING) ? ONCEILINGZ : ONFLOORZ;
  mo = P_SpawnMobj(x, y, z, static_cast<mobjtype_t>(i));
  mo->spawnpoint = *mthing;
  mo->angle = P_ThingAngle(mthing);

  iquetail = (iquetail + 1) & (ITEMQUESIZE - 1);
}

//
// Spawning from the map
//

void P_SpawnPlayer(const mapthing_t *mthing)
{
  int slot = mthing->type - 1;
  if (slot < 0 || slot >= MAXPLAYERS || !playeringame[slot])
    return;

  player_t *p = &players[slot];
  if (p->playerstate == PST_REBORN)
    G_PlayerReborn(slot);

  fixed_t x = mthing->x << FRACBITS;
  fixed_t y = mthing->y << FRACBITS;
  mobj_t *mobj = P_SpawnMobj(x, y, ONFLOORZ, MT_PLAYER);

  // Starts 2 to 4 give the player's colour.
  if (slot > 0)
    mobj->flags |= static_cast<uint32_t>(slot) << MF_TRANSSHIFT;

  mobj->angle = P_ThingAngle(mthing);
  mobj->player = p;
  mobj->health = p->health;

  p->mo = mobj;
  p->playerstate = PST_LIVE;
  p->refire = 0;
  p->message = NULL;
  p->damagecount = 0;
  p->bonuscount = 0;
  // The last attacker belonged to a level whose memory is gone.
  p->attacker = NULL;
  p->extralight = 0;
  p->fixedcolormap = 0;
  p->viewheight = VIEWHEIGHT;
  p->momx = p->momy = 0;

  P_SetupPsprites(p);

  if (deathmatch)
    for (int i = 0; i < NUMCARDS; i++)
      p->cards[i] = true;

  if (slot == consoleplayer) {
    ST_Start();
    HU_Start();
  }
}

// The skill bit a thing needs to appear: skills 0 and 1 share bit 1,
// skills 3 and 4 share bit 4.
static int P_SkillBit(skill_t skill)
{
  switch (skill) {
  case sk_medium:    return MTF_NORMAL;
  case sk_hard:
  case sk_nightmare: return MTF_HARD;
  default:           return MTF_EASY;
  }
}

// Appends a deathmatch start, doubling the array when it is full.
static void P_AddDeathmatchStart(const mapthing_t *mthing)
{
  size_t used = deathmatchstarts ? static_cast<size_t>(deathmatch_p - deathmatchstarts) : 0;
  if (!deathmatchstarts || used >= num_deathmatchstarts) {
    size_t n = num_deathmatchstarts ? num_deathmatchstarts * 2 : 16;
    mapthing_t *grown = static_cast<mapthing_t *>(realloc(deathmatchstarts, n * sizeof(*grown)));
    if (!grown)
      I_Error("P_SpawnMapThing: no memory for %zu deathmatch starts", n);
    deathmatchstarts = grown;
    num_deathmatchstarts = n;
    deathmatch_p = deathmatchstarts + used;
  }
  *deathmatch_p++ = *mthing;
}

void P_SpawnMapThing(const mapthing_t *mthing_in)
{
  mapthing_t thing = *mthing_in;
  mapthing_t *mthing = &thing;
  int i;

  if (mthing->type == 0 || (mthing->type >= 4001 && mthing->type <= 4004))
    return;   // unused starts of extended editors

  // Maps from editors that fill the free bits keep only the classic ones.
  if (P_MasksThingOptions()
      && (demo_version < 200 || (demo_version >= 203 && (mthing->options & MTF_RESERVED))))
    mthing->options &= MTF_EASY | MTF_NORMAL | MTF_HARD | MTF_AMBUSH | MTF_NOTSINGLE;

  if (mthing->type == 11) {
    P_AddDeathmatchStart(mthing);
    return;
  }

  if (mthing->type >= 1 && mthing->type <= 4) {
    int slot = mthing->type - 1;
    int dog = P_HelperDogAt(mthing);
    if (dog >= 0) {
      i = dog;
    } else {
      playerstarts[slot] = *mthing;
      if (!deathmatch)
        P_SpawnPlayer(mthing);
      return;
    }
  } else {
    if (!netgame && (mthing->options & MTF_NOTSINGLE))
      return;
    if (deathmatch && (mthing->options & MTF_NOTDM))
      return;
    if (netgame && !deathmatch && (mthing->options & MTF_NOTCOOP))
      return;
    if (!(mthing->options & P_SkillBit(gameskill)))
      return;

    i = P_LookupVornednum(mthing->type);
    if (i < 0 || i >= NUMMOBJTYPES) {
      vorn_printf("Unknown Thing type %i at (%i, %i)", mthing->type, mthing->x, mthing->y);
      return;
    }
    if (deathmatch && (mobjinfo[i].flags & MF_NOTDMATCH))
      return;
    if (nomonsters && (i == MT_SKULL || (mobjinfo[i].flags & MF_COUNTKILL)))
      return;
  }

  fixed_t x = mthing->x << FRACBITS;
  fixed_t y = mthing->y << FRACBITS;
  fixed_t z = (mobjinfo[i].flags & MF_SPAWNCEILING) ? ONCEILINGZ : ONFLOORZ;

  mobj_t *mobj = P_SpawnMobj(x, y, z, static_cast<mobjtype_t>(i));
  mobj->spawnpoint = *mthing;

  // Start animations out of step.
  if (mobj->tics > 0)
    mobj->tics = 1 + (P_Random(pr_spawnthing) % mobj->tics);

  if (!(mobj->flags & MF_FRIEND) && (mthing->options & MTF_FRIEND) && demo_version >= 203) {
    mobj->flags |= MF_FRIEND;
    P_UpdateThinker(&mobj->thinker);
  }

  if ((mobj->flags & (MF_COUNTKILL | MF_FRIEND)) == MF_COUNTKILL)
    totalkills++;
  if (mobj->flags & MF_COUNTITEM)
    totalitems++;

  mobj->angle = P_ThingAngle(mthing);
  if (mthing->options & MTF_AMBUSH)
    mobj->flags |= MF_AMBUSH;
}

//
// Effects
//

// Height jitter of puffs and blood: a difference of two numbers, 1/64 unit
// a step.
static fixed_t P_Jitter(fixed_t z, pr_class_t pr)
{
  int t = P_Random(pr);
  return P_Wrap(static_cast<int64_t>(z) + (static_cast<int64_t>(t - P_Random(pr)) << 10));
}

void P_SpawnPuff(fixed_t x, fixed_t y, fixed_t z)
{
  z = P_Jitter(z, pr_spawnpuff);
  mobj_t *th = P_SpawnMobj(x, y, z, MT_PUFF);
  th->momz = FRACUNIT;
  th->tics -= P_Random(pr_spawnpuff) & 3;
  if (th->tics < 1)
    th->tics = 1;

  // Punches make no spark.
  if (attackrange == MELEERANGE)
    P_SetMobjState(th, S_PUFF3);
}

void P_SpawnBlood(fixed_t x, fixed_t y, fixed_t z, int damage)
{
  z = P_Jitter(z, pr_spawnblood);
  mobj_t *th = P_SpawnMobj(x, y, z, MT_BLOOD);
  th->momz = FRACUNIT * 2;
  th->tics -= P_Random(pr_spawnblood) & 3;
  if (th->tics < 1)
    th->tics = 1;
  if (damage <= 12 && damage >= 9)
    P_SetMobjState(th, S_BLOOD2);
  else if (damage < 9)
    P_SetMobjState(th, S_BLOOD3);
}

//
// Projectiles
//

void P_ExplodeMissile(mobj_t *mo)
{
  mo->momx = mo->momy = mo->momz = 0;

  P_SetMobjState(mo, mo->info->deathstate);

  mo->tics -= P_Random(pr_explode) & 3;
  if (mo->tics < 1)
    mo->tics = 1;
  mo->flags &= ~MF_MISSILE;

  // A death state of S_NULL removed it: no sound may hold a freed origin.
  if (mo->info->deathsound && !P_MobjRemoved(mo))
    S_StartSound(mo, mo->info->deathsound);
}

void P_CheckMissileSpawn(mobj_t *th)
{
  th->tics -= P_Random(pr_missile) & 3;
  if (th->tics < 1)
    th->tics = 1;

  // Move a little forward so that an explosion at once is seen.
  th->x += th->momx >> 1;
  th->y += th->momy >> 1;
  th->z += th->momz >> 1;

  // Something spawned as a projectile that is not one (a patched type).
  if (!(th->flags & MF_MISSILE) && P_SpawnTestsOnlyMissiles())
    return;

  if (!P_TryMove(th, th->x, th->y, false))
    P_ExplodeMissile(th);
}

mobj_t *P_SpawnMissile(mobj_t *source, mobj_t *dest, mobjtype_t type)
{
  mobj_t *th = P_SpawnMobj(source->x, source->y, source->z + 4 * 8 * FRACUNIT, type);

  if (th->info->seesound)
    S_StartSound(th, th->info->seesound);

  P_SetTarget(&th->target, source);   // where it came from
  angle_t an = R_PointToAngle2(source->x, source->y, dest->x, dest->y);

  // Fuzzy targets spoil the aim.
  if (dest->flags & MF_SHADOW) {
    int t = P_Random(pr_shadow);
    an += static_cast<angle_t>(t - P_Random(pr_shadow)) << 20;
  }

  th->angle = an;
  an >>= ANGLETOFINESHIFT;
  th->momx = FixedMul(th->info->speed, finecosine[an]);
  th->momy = FixedMul(th->info->speed, finesine[an]);

  // Tics of flight to the destination, at least one; a type of speed 0
  // (a patch) counts as one tic rather than dividing by zero.
  int dist = P_AproxDistance(dest->x - source->x, dest->y - source->y);
  dist = th->info->speed > 0 ? dist / th->info->speed : 1;
  if (dist < 1)
    dist = 1;
  th->momz = P_Wrap((static_cast<int64_t>(dest->z) - source->z) / dist);

  P_CheckMissileSpawn(th);
  return th;
}

//
// The thinker
//

void P_MobjThinker(mobj_t *mobj)
{
  if ((mobj->momx | mobj->momy) || (mobj->flags & MF_SKULLFLY)) {
    P_XYMovement(mobj);
    if (P_MobjRemoved(mobj))
      return;
  }

  if (mobj->z != mobj->floorz || mobj->momz) {
    P_ZMovement(mobj);
    if (P_MobjRemoved(mobj))
      return;
  } else if (!(mobj->momx | mobj->momy) && !P_Sentient(mobj)) {
    // At rest: a touchy object is now live, and one hanging over a
    // drop is pushed off it.
    P_SetIntFlag(mobj, MIF_ARMED);
    if (mobj->z > P_DropoffZ(mobj) && !(mobj->flags & MF_NOGRAVITY)
        && !P_ClassicRule(comp_falloff) && demo_version >= 203)
      P_TiltOffLedge(mobj);
    else {
      P_ClearIntFlag(mobj, MIF_FALLING);
      P_SetGear(mobj, 0);
    }
  }

  if (mobj->tics != -1) {
    if (!--mobj->tics)
      P_SetMobjState(mobj, mobj->state->nextstate);
  } else if ((mobj->flags & MF_COUNTKILL) && respawnmonsters
             && ++mobj->movecount >= 12 * TICRATE && !(leveltime & 31)
             && P_Random(pr_respawn) <= 4) {
    P_NightmareRespawn(mobj);
  }
}
