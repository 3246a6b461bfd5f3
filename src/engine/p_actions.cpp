// The action routines of monsters, bosses and effects that states name, apart
// from those of the monster AI (p_enemy).

#include <vornstat.h>
#include <g_game.h>
#include <i_system.h>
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
#include <z_zone.h>
#include <p_feature.h>

//
// Hitscan attacks
//

// One aim, then each bullet draws its spread pair and then its damage.
static void P_MonsterHitscan(mobj_t *actor, int bullets, pr_class_t pr_class)
{
  angle_t bangle = actor->angle;
  fixed_t slope = P_AimLineAttack(actor, bangle, MISSILERANGE, 0);
  for (int i = 0; i < bullets; i++) {
    int t = P_Random(pr_class);
    angle_t angle = bangle + (static_cast<angle_t>(t - P_Random(pr_class)) << 20);
    int damage = (P_Random(pr_class) % 5 + 1) * 3;
    P_LineAttack(actor, angle, MISSILERANGE, slope, damage);
  }
}

void A_PosAttack(mobj_t *actor)
{
  if (!actor->target)
    return;
  A_FaceTarget(actor);
  angle_t angle = actor->angle;
  fixed_t slope = P_AimLineAttack(actor, angle, MISSILERANGE, 0);
  S_StartSound(actor, sfx_pistol);
  int t = P_Random(pr_posattack);
  angle += static_cast<angle_t>(t - P_Random(pr_posattack)) << 20;
  int damage = (P_Random(pr_posattack) % 5 + 1) * 3;
  P_LineAttack(actor, angle, MISSILERANGE, slope, damage);
}

void A_SPosAttack(mobj_t *actor)
{
  if (!actor->target)
    return;
  A_FaceTarget(actor);
  S_StartSound(actor, sfx_shotgn);
  P_MonsterHitscan(actor, 3, pr_sposattack);
}

void A_CPosAttack(mobj_t *actor)
{
  if (!actor->target)
    return;
  S_StartSound(actor, sfx_shotgn);
  A_FaceTarget(actor);
  P_MonsterHitscan(actor, 1, pr_cposattack);
}

//
// Melee and missile attacks
//

void A_TroopAttack(mobj_t *actor)
{
  if (!actor->target)
    return;
  A_FaceTarget(actor);
  if (P_CheckMeleeRange(actor)) {
    S_StartSound(actor, sfx_claw);
    int damage = (P_Random(pr_troopattack) % 8 + 1) * 3;
    P_DamageMobj(actor->target, actor, actor, damage);
    return;
  }
  P_SpawnMissile(actor, actor->target, MT_TROOPSHOT);
}

void A_SargAttack(mobj_t *actor)
{
  if (!actor->target)
    return;
  A_FaceTarget(actor);
  if (P_CheckMeleeRange(actor)) {
    int damage = (P_Random(pr_sargattack) % 10 + 1) * 4;
    P_DamageMobj(actor->target, actor, actor, damage);
  }
}

void A_HeadAttack(mobj_t *actor)
{
  if (!actor->target)
    return;
  A_FaceTarget(actor);
  if (P_CheckMeleeRange(actor)) {
    int damage = (P_Random(pr_headattack) % 6 + 1) * 10;
    P_DamageMobj(actor->target, actor, actor, damage);
    return;
  }
  P_SpawnMissile(actor, actor->target, MT_HEADSHOT);
}

void A_BruisAttack(mobj_t *actor)
{
  if (!actor->target)
    return;
  if (P_CheckMeleeRange(actor)) {
    S_StartSound(actor, sfx_claw);
    int damage = (P_Random(pr_bruisattack) % 8 + 1) * 10;
    P_DamageMobj(actor->target, actor, actor, damage);
    return;
  }
  P_SpawnMissile(actor, actor->target, MT_BRUISERSHOT);
}

void A_CyberAttack(mobj_t *actor)
{
  if (!actor->target)
    return;
  A_FaceTarget(actor);
  P_SpawnMissile(actor, actor->target, MT_ROCKET);
}

void A_BspiAttack(mobj_t *actor)
{
  if (!actor->target)
    return;
  A_FaceTarget(actor);
  P_SpawnMissile(actor, actor->target, MT_ARACHPLAZ);
}

void A_SkelWhoosh(mobj_t *actor)
{
  if (!actor->target)
    return;
  A_FaceTarget(actor);
  S_StartSound(actor, sfx_skeswg);
}

void A_SkelFist(mobj_t *actor)
{
  if (!actor->target)
    return;
  A_FaceTarget(actor);
  if (P_CheckMeleeRange(actor)) {
    int damage = (P_Random(pr_skelfist) % 10 + 1) * 6;
    S_StartSound(actor, sfx_skepch);
    P_DamageMobj(actor->target, actor, actor, damage);
  }
}

//
// The revenant's homing missile
//

#define TRACEANGLE 0xc000000   // the most a homing missile turns per adjustment

void A_SkelMissile(mobj_t *actor)
{
  if (!actor->target)
    return;
  A_FaceTarget(actor);
  actor->z = P_Wrap(static_cast<int64_t>(actor->z) + 16 * FRACUNIT);   // from the shoulder
  mobj_t *mo = P_SpawnMissile(actor, actor->target, MT_TRACER);
  actor->z = P_Wrap(static_cast<int64_t>(actor->z) - 16 * FRACUNIT);
  mo->x = P_Wrap(static_cast<int64_t>(mo->x) + mo->momx);
  mo->y = P_Wrap(static_cast<int64_t>(mo->y) + mo->momy);
  P_SetTarget(&mo->tracer, actor->target);
}

void A_Tracer(mobj_t *actor)
{
  // The rhythm follows the game clock, so it is the same in every replay.
  if ((gametic - basetic) & 3)
    return;

  P_SpawnPuff(actor->x, actor->y, actor->z);
  mobj_t *th = P_SpawnMobj(P_Wrap(static_cast<int64_t>(actor->x) - actor->momx),
                           P_Wrap(static_cast<int64_t>(actor->y) - actor->momy), actor->z, MT_SMOKE);
  th->momz = FRACUNIT;
  th->tics -= P_Random(pr_tracer) & 3;
  if (th->tics < 1)
    th->tics = 1;

  mobj_t *dest = actor->tracer;
  if (!dest || dest->health <= 0)
    return;

  angle_t exact = R_PointToAngle2(actor->x, actor->y, dest->x, dest->y);
  if (exact != actor->angle) {
    if (exact - actor->angle > 0x80000000u) {
      actor->angle -= TRACEANGLE;
      if (exact - actor->angle < 0x80000000u)
        actor->angle = exact;
    } else {
      actor->angle += TRACEANGLE;
      if (exact - actor->angle > 0x80000000u)
        actor->angle = exact;
    }
  }

  int speed = actor->info->speed;
  unsigned an = actor->angle >> ANGLETOFINESHIFT;
  actor->momx = FixedMul(speed, finecosine[an]);
  actor->momy = FixedMul(speed, finesine[an]);

  // Climb or sink towards the target's chest; a patched speed of 0 counts
  // as arriving next tic.
  int dist = speed > 0 ? P_DistanceTo(actor, dest) / speed : 1;
  if (dist < 1)
    dist = 1;
  int64_t slope = (static_cast<int64_t>(dest->z) + 40 * FRACUNIT - actor->z) / dist;
  if (slope < actor->momz)
    actor->momz = P_Wrap(static_cast<int64_t>(actor->momz) - FRACUNIT / 8);
  else
    actor->momz = P_Wrap(static_cast<int64_t>(actor->momz) + FRACUNIT / 8);
}

//
// The mancubus
//

#define FATSPREAD (ANG90 / 8)

// Turns a missile by an angle, keeping its climb.
static void P_TurnMissile(mobj_t *mo, angle_t by)
{
  mo->angle += by;
  unsigned an = mo->angle >> ANGLETOFINESHIFT;
  mo->momx = FixedMul(mo->info->speed, finecosine[an]);
  mo->momy = FixedMul(mo->info->speed, finesine[an]);
}

void A_FatRaise(mobj_t *actor)
{
  A_FaceTarget(actor);
  S_StartSound(actor, sfx_manatk);
}

void A_FatAttack1(mobj_t *actor)
{
  if (!actor->target)
    return;
  A_FaceTarget(actor);
  actor->angle += FATSPREAD;
  P_SpawnMissile(actor, actor->target, MT_FATSHOT);
  P_TurnMissile(P_SpawnMissile(actor, actor->target, MT_FATSHOT), FATSPREAD);
}

void A_FatAttack2(mobj_t *actor)
{
  if (!actor->target)
    return;
  A_FaceTarget(actor);
  actor->angle -= FATSPREAD;
  P_SpawnMissile(actor, actor->target, MT_FATSHOT);
  P_TurnMissile(P_SpawnMissile(actor, actor->target, MT_FATSHOT), 0u - FATSPREAD * 2);
}

void A_FatAttack3(mobj_t *actor)
{
  if (!actor->target)
    return;
  A_FaceTarget(actor);
  P_TurnMissile(P_SpawnMissile(actor, actor->target, MT_FATSHOT), 0u - FATSPREAD / 2);
  P_TurnMissile(P_SpawnMissile(actor, actor->target, MT_FATSHOT), FATSPREAD / 2);
}

//
// The lost soul and the pain elemental
//

#define SKULLSPEED (20 * FRACUNIT)

void A_SkullAttack(mobj_t *actor)
{
  mobj_t *dest = actor->target;
  if (!dest)
    return;
  actor->flags |= MF_SKULLFLY;
  if (actor->info->attacksound)
    S_StartSound(actor, actor->info->attacksound);
  A_FaceTarget(actor);
  unsigned an = actor->angle >> ANGLETOFINESHIFT;
  actor->momx = FixedMul(SKULLSPEED, finecosine[an]);
  actor->momy = FixedMul(SKULLSPEED, finesine[an]);
  int dist = P_DistanceTo(actor, dest) / SKULLSPEED;
  if (dist < 1)
    dist = 1;
  actor->momz = P_Wrap((static_cast<int64_t>(dest->z) + (dest->height >> 1) - actor->z) / dist);
}

void A_PainAttack(mobj_t *actor)
{
  if (!actor->target)
    return;
  A_FaceTarget(actor);
  A_PainShootSkull(actor, actor->angle);
}

void A_PainDie(mobj_t *actor)
{
  A_Fall(actor);
  A_PainShootSkull(actor, actor->angle + ANG90);
  A_PainShootSkull(actor, actor->angle + ANG180);
  A_PainShootSkull(actor, actor->angle + ANG270);
}

//
// The arch-vile
//

void A_VileStart(mobj_t *actor)
{
  S_StartSound(actor, sfx_vilatk);
}

void A_Fire(mobj_t *actor)
{
  mobj_t *dest = actor->tracer;
  if (!dest)
    return;
  // The fire stays put while its arch-vile cannot see the victim.
  if (!actor->target || !P_CheckSight(actor->target, dest))
    return;
  unsigned an = dest->angle >> ANGLETOFINESHIFT;
  P_UnsetThingPosition(actor);
  actor->x = P_Wrap(static_cast<int64_t>(dest->x) + FixedMul(24 * FRACUNIT, finecosine[an]));
  actor->y = P_Wrap(static_cast<int64_t>(dest->y) + FixedMul(24 * FRACUNIT, finesine[an]));
  actor->z = dest->z;
  P_SetThingPosition(actor);
}

void A_StartFire(mobj_t *actor)
{
  S_StartSound(actor, sfx_flamst);
  A_Fire(actor);
}

void A_FireCrackle(mobj_t *actor)
{
  S_StartSound(actor, sfx_flame);
  A_Fire(actor);
}

void A_VileAttack(mobj_t *actor)
{
  mobj_t *t = actor->target;
  if (!t)
    return;
  A_FaceTarget(actor);
  if (!P_CheckSight(actor, t))
    return;

  S_StartSound(actor, sfx_barexp);
  P_DamageMobj(t, actor, actor, 20);
  // Thrown up by 1000 units over its mass; a massless object (only a patch
  // makes one) is not thrown at all rather than dividing by zero.
  if (t->info->mass)
    t->momz = 1000 * FRACUNIT / t->info->mass;

  mobj_t *fire = actor->tracer;
  if (!fire)
    return;
  // The fire moves between the arch-vile and its victim for the blast.
  unsigned an = actor->angle >> ANGLETOFINESHIFT;
  fire->x = P_Wrap(static_cast<int64_t>(t->x) - FixedMul(24 * FRACUNIT, finecosine[an]));
  fire->y = P_Wrap(static_cast<int64_t>(t->y) - FixedMul(24 * FRACUNIT, finesine[an]));
  P_RadiusAttack(fire, actor, 70);
}

//
// Walking sounds
//

void A_Metal(mobj_t *actor)
{
  S_StartSound(actor, sfx_metal);
  A_Chase(actor);
}

void A_BabyMetal(mobj_t *actor)
{
  S_StartSound(actor, sfx_bspwlk);
  A_Chase(actor);
}

void A_Hoof(mobj_t *actor)
{
  S_StartSound(actor, sfx_hoof);
  A_Chase(actor);
}

//
// Pain and death
//

void A_Pain(mobj_t *actor)
{
  if (actor->info->painsound)
    S_StartSound(actor, actor->info->painsound);
}

void A_Scream(mobj_t *actor)
{
  int sound;
  switch (actor->info->deathsound) {
    case 0:
      return;
    case sfx_podth1:
    case sfx_podth2:
    case sfx_podth3:
      sound = sfx_podth1 + P_Random(pr_scream) % 3;
      break;
    case sfx_bgdth1:
    case sfx_bgdth2:
      sound = sfx_bgdth1 + P_Random(pr_scream) % 2;
      break;
    default:
      sound = actor->info->deathsound;
      break;
  }
  if (actor->type == MT_SPIDER || actor->type == MT_CYBORG)
    S_StartSound(NULL, sound);   // the bosses are heard everywhere
  else
    S_StartSound(actor, sound);
}

void A_XScream(mobj_t *actor)
{
  S_StartSound(actor, sfx_slop);
}

void A_PlayerScream(mobj_t *actor)
{
  // The shareware data has no sound for a gory death.
  int sound = actor->health < -50 && gamemode != shareware ? sfx_pdiehi : sfx_pldeth;
  S_StartSound(actor, sound);
}

void A_Fall(mobj_t *actor)
{
  actor->flags &= ~MF_SOLID;   // the corpse can be walked over
}

void A_Explode(mobj_t *actor)
{
  P_RadiusAttack(actor, actor->target, 128);
}

void A_Detonate(mobj_t *actor)
{
  P_RadiusAttack(actor, actor->target, actor->info->damage);
}

void A_Die(mobj_t *actor)
{
  P_DamageMobj(actor, NULL, NULL, actor->health);
}

// The most a mushroom cloud reaches out: 65 x 65 fireballs. A patched
// damage beyond it would spawn objects without end.
#define MUSHROOM_MAX 256

void A_Mushroom(mobj_t *actor)
{
  int n = actor->info->damage;
  if (n > MUSHROOM_MAX)
    n = MUSHROOM_MAX;
  fixed_t misc1 = actor->state && actor->state->misc1 ? actor->state->misc1 : 4 * FRACUNIT;
  fixed_t misc2 = actor->state && actor->state->misc2 ? actor->state->misc2 : FRACUNIT / 2;

  A_Explode(actor);
  for (int i = -n; i <= n; i += 8) {
    for (int j = -n; j <= n; j += 8) {
      // An aim point above and around the source.
      mobj_t target = *actor;
      target.x = P_Wrap(static_cast<int64_t>(target.x) + static_cast<int64_t>(i) * FRACUNIT);
      target.y = P_Wrap(static_cast<int64_t>(target.y) + static_cast<int64_t>(j) * FRACUNIT);
      target.z = P_Wrap(static_cast<int64_t>(target.z)
                        + static_cast<int64_t>(P_AproxDistance(i, j)) * misc1);
      mobj_t *mo = P_SpawnMissile(actor, &target, MT_FATSHOT);
      mo->momx = FixedMul(mo->momx, misc2);
      mo->momy = FixedMul(mo->momy, misc2);
      mo->momz = FixedMul(mo->momz, misc2);
      mo->flags &= ~MF_NOGRAVITY;   // the fireballs rain down
    }
  }
}

//
// Boss deaths
//

// Whether the death of this type on this level can end something.
static boolean P_BossLevel(const mobj_t *mo)
{
  if (gamemode == commercial)
    return gamemap == 7 && (mo->type == MT_FATSO || mo->type == MT_BABY);
  switch (gameepisode) {
    case 1:
      return gamemap == 8 && mo->type == MT_BRUISER;
    case 2:
      return gamemap == 8 && mo->type == MT_CYBORG;
    case 3:
      return gamemap == 8 && mo->type == MT_SPIDER;
    case 4:
      return (gamemap == 6 && mo->type == MT_CYBORG) || (gamemap == 8 && mo->type == MT_SPIDER);
    default:
      return gamemap == 8;
  }
}

void A_BossDeath(mobj_t *mo)
{
  if (!P_BossLevel(mo))
    return;

  int i;
  for (i = 0; i < MAXPLAYERS; i++)
    if (playeringame[i] && players[i].health > 0)
      break;
  if (i == MAXPLAYERS)
    return;   // nobody left alive to win

  for (thinker_t *th = thinkercap.next; th != &thinkercap; th = th->next) {
    if (th->function != reinterpret_cast<think_t>(P_MobjThinker))
      continue;
    const mobj_t *mo2 = reinterpret_cast<const mobj_t *>(th);
    if (mo2 != mo && mo2->type == mo->type && mo2->health > 0)
      return;   // another boss still lives
  }

  // Only the tag of the line matters to the movers.
  line_t junk;
  memset(&junk, 0, sizeof(junk));
  if (gamemode == commercial) {
    if (gamemap == 7) {
      if (mo->type == MT_FATSO) {
        junk.tag = 666;
        EV_DoFloor(&junk, lowerFloorToLowest);
        return;
      }
      if (mo->type == MT_BABY) {
        junk.tag = 667;
        EV_DoFloor(&junk, raiseToTexture);
        return;
      }
    }
  } else if (gameepisode == 1) {
    junk.tag = 666;
    EV_DoFloor(&junk, lowerFloorToLowest);
    return;
  } else if (gameepisode == 4 && gamemap == 6) {
    junk.tag = 666;
    EV_DoDoor(&junk, blazeOpen);
    return;
  } else if (gameepisode == 4 && gamemap == 8) {
    junk.tag = 666;
    EV_DoFloor(&junk, lowerFloorToLowest);
    return;
  }
  G_ExitLevel();
}

//
// The boss brain and its cubes
//

void P_SpawnBrainTargets(void)
{
  numbraintargets = 0;
  if (!braintargets)   // none yet, or the heap they lived in was made again
    numbraintargets_alloc = 0;
  brain.targeton = 0;
  brain.easy = 0;
  for (thinker_t *th = thinkercap.next; th != &thinkercap; th = th->next) {
    if (th->function != reinterpret_cast<think_t>(P_MobjThinker))
      continue;
    mobj_t *mo = reinterpret_cast<mobj_t *>(th);
    if (mo->type != MT_BOSSTARGET)
      continue;
    if (numbraintargets >= numbraintargets_alloc) {
      numbraintargets_alloc = numbraintargets_alloc ? numbraintargets_alloc * 2 : 32;
      braintargets = static_cast<mobj_t **>(
          Z_Realloc(braintargets, numbraintargets_alloc * sizeof(*braintargets), PU_STATIC,
                    reinterpret_cast<void **>(&braintargets)));
    }
    braintargets[numbraintargets++] = mo;
  }
}

void A_BrainAwake(mobj_t *actor)
{
  S_StartSound(NULL, sfx_bossit);   // the spots are collected at level start
}

void A_BrainPain(mobj_t *actor)
{
  S_StartSound(NULL, sfx_bospn);
}

// An explosion of the dying brain: a rocket put straight into its
// explosion, starting a few tics into it.
static void P_BrainRocket(fixed_t x, fixed_t y, fixed_t z, pr_class_t cls)
{
  mobj_t *th = P_SpawnMobj(x, y, z, MT_ROCKET);
  th->momz = P_Random(cls) * 512;
  P_SetMobjState(th, S_BRAINEXPLODE1);
  th->tics -= P_Random(cls) & 7;
  if (th->tics < 1)
    th->tics = 1;
}

void A_BrainScream(mobj_t *actor)
{
  fixed_t y = P_Wrap(static_cast<int64_t>(actor->y) - 320 * FRACUNIT);
  for (int64_t x = static_cast<int64_t>(actor->x) - 196 * FRACUNIT;
       x < static_cast<int64_t>(actor->x) + 320 * FRACUNIT; x += 8 * FRACUNIT) {
    // 128 is a fraction, not units: the rockets start near the floor.
    fixed_t z = 128 + P_Random(pr_brainscream) * 2 * FRACUNIT;
    P_BrainRocket(P_Wrap(x), y, z, pr_brainscream);
  }
  S_StartSound(NULL, sfx_bosdth);
}

void A_BrainExplode(mobj_t *actor)
{
  int t = P_Random(pr_brainexp);
  fixed_t x = P_Wrap(static_cast<int64_t>(actor->x) + (t - P_Random(pr_brainexp)) * 2048);
  fixed_t z = 128 + P_Random(pr_brainexp) * 2 * FRACUNIT;
  P_BrainRocket(x, actor->y, z, pr_brainexp);
}

void A_BrainDie(mobj_t *actor)
{
  G_ExitLevel();
}

void A_SpawnSound(mobj_t *actor)
{
  S_StartSound(actor, sfx_boscub);
  A_SpawnFly(actor);
}

// Only the tag of a line matters to the movers a death starts.
static void P_OpenTaggedDoors(int tag, vldoor_e type)
{
  line_t junk;
  memset(&junk, 0, sizeof(junk));
  junk.tag = static_cast<int16_t>(tag);
  EV_DoDoor(&junk, type);
}

void A_PlimDie(mobj_t *actor)
{
  A_Fall(actor);
  for (thinker_t *th = thinkercap.next; th != &thinkercap; th = th->next) {
    if (th->function != reinterpret_cast<think_t>(P_MobjThinker))
      continue;
    const mobj_t *mo2 = reinterpret_cast<const mobj_t *>(th);
    if (mo2 != actor && mo2->type == actor->type && mo2->health > 0)
      return;   // another still lives
  }
  P_OpenTaggedDoors(666, doorOpen);
}

//
// The beta lost soul
//

void A_OldSkullAttack(mobj_t *actor)
{
  mobj_t *t = actor->target;
  if (!t || t->type == MT_SKULL)
    return;
  if (actor->info->attacksound)
    S_StartSound(actor, actor->info->attacksound);
  A_FaceTarget(actor);
  int64_t damage = static_cast<int64_t>(P_Random(pr_skullfly) % 8 + 1) * actor->info->damage;
  P_DamageMobj(t, actor, actor, P_Wrap(damage));   // a bite instead of a charge
}

void A_HaltMomentum(mobj_t *actor)
{
  actor->momx = actor->momy = actor->momz = 0;
}

//
// Actions for patches, driven by the state's misc1 and misc2
//

void A_Spawn(mobj_t *actor)
{
  const state_t *st = actor->state;
  if (!st || !st->misc1)
    return;
  int type = st->misc1 - 1;
  if (type < 0 || type >= NUMMOBJTYPES) {
    static boolean warned;
    if (!warned)
      printf("A_Spawn: thing type %lld does not exist (state %d)\n", (long long)st->misc1,
             static_cast<int>(st - states));
    warned = true;
    return;
  }
  mobj_t *mo = P_SpawnMobj(actor->x, actor->y,
                           P_Wrap(static_cast<int64_t>(st->misc2) * FRACUNIT + actor->z),
                           static_cast<mobjtype_t>(type));
  // Takes the spawner's side, but stays in the ring its own type gave it.
  mo->flags = (mo->flags & ~MF_FRIEND) | (actor->flags & MF_FRIEND);
}

// misc1 degrees as an angle: for negative values the unsigned division
// gives what it gives, as it always has.
static angle_t P_MiscAngle(int32_t degrees)
{
  uint64_t wide = static_cast<uint64_t>(static_cast<int64_t>(degrees)) << 32;
  return static_cast<angle_t>(wide / 360);
}

void A_Turn(mobj_t *actor)
{
  if (actor->state)
    actor->angle += P_MiscAngle(actor->state->misc1);
}

void A_Face(mobj_t *actor)
{
  if (actor->state)
    actor->angle = P_MiscAngle(actor->state->misc1);
}

void A_Scratch(mobj_t *actor)
{
  if (!actor->target || !actor->state)
    return;
  A_FaceTarget(actor);
  if (!P_CheckMeleeRange(actor))
    return;
  if (actor->state->misc2)
    S_StartSound(actor, actor->state->misc2);
  P_DamageMobj(actor->target, actor, actor, actor->state->misc1);
}

void A_PlaySound(mobj_t *actor)
{
  if (actor->state)
    S_StartSound(actor->state->misc2 ? NULL : actor, actor->state->misc1);
}

void A_RandomJump(mobj_t *actor)
{
  if (actor->state && P_Random(pr_randomjump) < actor->state->misc2)
    P_SetMobjState(actor, actor->state->misc1);
}

void A_LineEffect(mobj_t *actor)
{
  if (P_HasIntFlag(actor, MIF_LINEDONE) || !actor->state || !numlines)
    return;
  line_t junk = lines[0];   // a copy of the first line stands in
  junk.special = static_cast<int16_t>(actor->state->misc1);
  if (!junk.special)
    return;
  junk.tag = static_cast<int16_t>(actor->state->misc2);

  // A live stand-in player, so that the line works for this object.
  player_t player;
  memset(&player, 0, sizeof(player));
  player.health = 100;
  player_t *oldplayer = actor->player;
  actor->player = &player;
  if (!P_UseSpecialLine(actor, &junk, 0))
    P_CrossSpecialLine(&junk, 0, actor);
  actor->player = oldplayer;
  if (!junk.special)
    P_SetIntFlag(actor, MIF_LINEDONE);   // a one-shot that has cleared itself
}
