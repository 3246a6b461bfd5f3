// Damage and death: what a hit does to its target, and how a map object
// dies; how a survivor reacts is p_retaliate's. The random draws
// (pr_damagemobj, pr_killtics) happen in a fixed order and under fixed
// conditions, because demos replay only when they do.
#include <stdint.h>

#include <p_inter.h>
#include <p_beta.h>
#include <am_map.h>
#include <d_deh.h>
#include <d_items.h>
#include <d_player.h>
#include <vornstat.h>
#include <g_game.h>
#include <i_system.h>
#include <info.h>
#include <m_random.h>
#include <p_mobj.h>
#include <p_pspr.h>
#include <p_tick.h>
#include <r_defs.h>
#include <r_main.h>
#include <s_sound.h>
#include <sounds.h>
#include <tables.h>
#include <p_feature.h>

//
// Death
//

void P_KillMobj(mobj_t *source, mobj_t *target)
{
  target->flags &= ~(MF_SHOOTABLE | MF_FLOAT | MF_SKULLFLY);
  if (target->type != MT_SKULL)
    target->flags &= ~MF_NOGRAVITY;
  target->flags |= MF_CORPSE | MF_DROPOFF;
  target->height >>= 2;

  // A dead monster leaves the friend and enemy rings.
  P_UpdateThinker(&target->thinker);

  // Friends killed are not counted against the level's total.
  boolean counts = (target->flags & MF_COUNTKILL) && !(target->flags & MF_FRIEND);
  if (source && source->player) {
    if (counts)
      source->player->killcount++;
    if (target->player)
      source->player->frags[target->player - players]++;
  } else if (!netgame && counts) {
    // Monsters killed by monsters or the level count for the first player.
    players[0].killcount++;
  }

  if (target->player) {
    // A death by the level counts against the player.
    if (!source)
      target->player->frags[target->player - players]++;
    target->flags &= ~MF_SOLID;
    target->player->playerstate = PST_DEAD;
    P_DropWeapon(target->player);
    // Leave the automap so that the death is seen; a demo's view may be
    // left as it was recorded.
    if (target->player == &players[consoleplayer] && automapactive &&
        (!demoplayback || !P_DemoKeepsAutomap()))
      AM_Stop();
  }

  const mobjinfo_t *info = target->info;
  if (target->health < -info->spawnhealth && info->xdeathstate)
    P_SetMobjState(target, info->xdeathstate);
  else
    P_SetMobjState(target, info->deathstate);

  // Corpses of a group fall at slightly different moments.
  target->tics -= P_Random(pr_killtics) & 3;
  if (target->tics < 1)
    target->tics = 1;

  mobjtype_t item;
  switch (target->type) {
  case MT_POSSESSED:
  case MT_BRAKSS:
    item = MT_CLIP;
    break;
  case MT_SHOTGUY:
    item = MT_SHOTGUN;
    break;
  case MT_CHAINGUY:
    item = MT_CHAINGUN;
    break;
  default:
    return;
  }
  mobj_t *mo = P_SpawnMobj(target->x, target->y, ONFLOORZ, item);
  mo->flags |= MF_DROPPED;  // half a clip; never respawned
}

//
// Damage
//

// The push of a hit: damage × 1/8 unit × 100 / mass. The product is taken
// in 32 bits and wraps as the original arithmetic did (above 2621 damage),
// which recorded demos depend on. A mass of 0, possible only through a
// patch, gives no push rather than a division by zero.
static fixed_t P_DamageThrust(int damage, int mass)
{
  if (mass == 0)
    return 0;
  int32_t product = static_cast<int32_t>(static_cast<uint32_t>(damage) * (FRACUNIT >> 3) * 100u);
  return static_cast<fixed_t>(static_cast<uint32_t>(static_cast<int64_t>(product) / mass));
}

void P_DamageMobj(mobj_t *target, mobj_t *inflictor, mobj_t *source, int damage)
{
  if (!(target->flags & (MF_SHOOTABLE | MF_BOUNCES)))
    return;
  if (target->health <= 0)
    return;

  if (target->flags & MF_SKULLFLY)
    target->momx = target->momy = target->momz = 0;

  player_t *player = target->player;
  if (player && gameskill == sk_baby)
    damage >>= 1;

  // Push the target away from what hit it; a chainsaw holds its victim.
  if (inflictor && !(target->flags & MF_NOCLIP) &&
      (!source || !source->player || source->player->readyweapon != wp_chainsaw)) {
    angle_t ang = R_PointToAngle2(inflictor->x, inflictor->y, target->x, target->y);
    fixed_t thrust = P_DamageThrust(damage, target->info->mass);

    // A victim killed from well below sometimes falls forwards.
    if (damage < 40 && damage > target->health && target->z - inflictor->z > 64 * FRACUNIT &&
        (P_Random(pr_damagemobj) & 1)) {
      ang += ANG180;
      thrust = static_cast<fixed_t>(static_cast<uint32_t>(thrust) * 4u);
    }

    ang >>= ANGLETOFINESHIFT;
    target->momx += FixedMul(thrust, finecosine[ang]);
    target->momy += FixedMul(thrust, finesine[ang]);

    // A hit restarts the push of an object hanging over a ledge.
    if (P_HasIntFlag(target, MIF_FALLING) && P_Gear(target) >= 22)
      P_SetGear(target, 0);
  }

  if (player) {
    // The level-ending floor hurts but never kills.
    if (target->subsector && target->subsector->sector->special == 11 && damage >= target->health)
      damage = target->health - 1;

    // God mode and invulnerability shield from everything below 1000;
    // god mode from everything unless the old rule is asked for.
    if ((damage < 1000 || (!P_ClassicRule(comp_god) && (player->cheats & CF_GODMODE))) &&
        ((player->cheats & CF_GODMODE) || player->powers[pw_invulnerability]))
      return;

    if (player->armortype) {
      int saved = player->armortype == 1 ? damage / 3 : damage / 2;
      if (player->armorpoints <= saved) {
        saved = player->armorpoints;  // used up
        player->armortype = 0;
      }
      player->armorpoints -= saved;
      damage -= saved;
    }

    player->health -= damage;
    if (player->health < 0)
      player->health = 0;
    // Counted, so that a removed attacker stays readable for the death view.
    P_SetTarget(&player->attacker, source);
    player->damagecount += damage;
    if (player->damagecount > 100)
      player->damagecount = 100;  // a telefrag does 10000
  }

  target->health -= damage;
  if (target->health <= 0) {
    P_KillMobj(source, target);
    return;
  }

  P_ReactToDamage(target, source);
}
