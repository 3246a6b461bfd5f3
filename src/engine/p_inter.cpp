// Items, damage and death: what a player gets from a pickup, what a hit
// does to its target, and how a map object dies.
//
// The player's health and its body's health are one value kept in two
// places: every change of one is copied to the other here. A refused
// pickup changes nothing at all and stays in the level. The random draws
// (pr_damagemobj, pr_painchance, pr_killtics) happen in a fixed order and
// under fixed conditions, because demos replay only when they do.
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

int initial_health    = 100;
int initial_bullets   = 50;
int maxhealth         = 100;
int max_armor         = 200;
int green_armor_class = 1;
int blue_armor_class  = 2;
int max_soul          = 200;
int soul_health       = 100;
int mega_health       = 200;
int god_health        = 100;
int tevu_armor        = 200;
int tevu_armor_class  = 2;
int lunmo_armor       = 200;
int lunmo_armor_class = 2;

//                         clip shell cell missile
int maxammo[NUMAMMO]  = {  200,  50, 300,  50 };
int clipammo[NUMAMMO] = {   10,   4,  20,   1 };

// Power durations, by powertype_t; strength and the map are flags.
static const int power_tics[NUMPOWERS] = {
  INVULNTICS,   // invulnerability
  1,            // strength
  INVISTICS,    // invisibility
  IRONTICS,     // radiation suit
  1,            // computer map
  INFRATICS     // light amplification
};

//
// Giving
//

boolean P_GiveAmmo(player_t *player, ammotype_t ammo, int num)
{
  if (ammo == am_noammo)
    return false;
  if (ammo < 0 || ammo >= NUMAMMO)
    I_Error("P_GiveAmmo: bad type %i", static_cast<int>(ammo));

  if (player->ammo[ammo] >= player->maxammo[ammo])
    return false;

  if (num)
    num *= clipammo[ammo];
  else
    num = clipammo[ammo] / 2;

  // The easiest skill gives double so that the player runs out less; the
  // hardest because the player needs it.
  if (gameskill == sk_baby || gameskill == sk_nightmare)
    num <<= 1;

  int oldammo = player->ammo[ammo];
  player->ammo[ammo] += num;
  if (player->ammo[ammo] > player->maxammo[ammo])
    player->ammo[ammo] = player->maxammo[ammo];

  // A player who still had some was on a weaker weapon on purpose.
  if (oldammo)
    return true;

  // Out of this ammunition before: switch up, but only from the weakest
  // weapons, whatever the preference order says.
  weapontype_t ready = player->readyweapon;
  switch (ammo) {
  case am_clip:
    if (ready == wp_fist)
      player->pendingweapon = player->weaponowned[wp_chaingun] ? wp_chaingun : wp_pistol;
    break;
  case am_shell:
    if ((ready == wp_fist || ready == wp_pistol) && player->weaponowned[wp_shotgun])
      player->pendingweapon = wp_shotgun;
    break;
  case am_cell:
    if ((ready == wp_fist || ready == wp_pistol) && player->weaponowned[wp_plasma])
      player->pendingweapon = wp_plasma;
    break;
  case am_misl:
    if (ready == wp_fist && player->weaponowned[wp_missile])
      player->pendingweapon = wp_missile;
    break;
  default:
    break;
  }
  return true;
}

boolean P_GiveWeapon(player_t *player, weapontype_t weapon, boolean dropped)
{
  ammotype_t ammo = static_cast<ammotype_t>(weaponinfo[weapon].ammo);

  // Weapons placed in the map stay in network games (other than the
  // alternative deathmatch) so that every player can have one.
  if (netgame && deathmatch != 2 && !dropped) {
    if (player->weaponowned[weapon])
      return false;
    player->bonuscount += BONUSADD;
    player->weaponowned[weapon] = true;
    P_GiveAmmo(player, ammo, deathmatch ? 5 : 2);
    player->pendingweapon = weapon;
    S_StartSound(player->mo, sfx_wpnup);
    return false;
  }

  // One clip with a dropped weapon, two with a found one.
  boolean gaveammo = false;
  if (ammo != am_noammo)
    gaveammo = P_GiveAmmo(player, ammo, dropped ? 1 : 2);

  if (player->weaponowned[weapon])
    return gaveammo;
  player->weaponowned[weapon] = true;
  player->pendingweapon = weapon;
  return true;
}

boolean P_GiveBody(player_t *player, int num)
{
  if (player->health >= maxhealth)
    return false;
  player->health += num;
  if (player->health > maxhealth)
    player->health = maxhealth;
  player->mo->health = player->health;
  return true;
}

boolean P_GiveArmor(player_t *player, int armortype)
{
  int hits = armortype * 100;
  if (player->armorpoints >= hits)
    return false;
  player->armortype = armortype;
  player->armorpoints = hits;
  return true;
}

void P_GiveCard(player_t *player, card_t card)
{
  if (player->cards[card])
    return;
  player->bonuscount = BONUSADD;
  player->cards[card] = true;
}

boolean P_GivePower(player_t *player, int power)
{
  switch (power) {
  case pw_invisibility:
    player->mo->flags |= MF_SHADOW;
    break;
  case pw_allmap:
    if (player->powers[pw_allmap])
      return false;
    break;
  case pw_strength:
    P_GiveBody(player, 100);
    break;
  default:
    break;
  }

  // A negative counter is an endless power from a cheat: it stays so.
  if (player->powers[power] >= 0)
    player->powers[power] = power_tics[power];
  return true;
}

//
// Pickups
//

// A key card or skull key. Returns whether the pickup goes on to be taken:
// in a network game keys stay for the other players, silently.
static boolean P_TouchKey(player_t *player, card_t card, const char *message)
{
  if (!player->cards[card])
    player->message = message;
  P_GiveCard(player, card);
  return !netgame;
}

void P_TouchSpecialThing(mobj_t *special, mobj_t *toucher)
{
  fixed_t delta = special->z - toucher->z;
  if (delta > toucher->height || delta < -8 * FRACUNIT)
    return;  // out of reach

  // A sliding corpse picks nothing up, nor does a monster that a patch
  // gave MF_PICKUP.
  player_t *player = toucher->player;
  if (toucher->health <= 0 || !player)
    return;

  int sound = sfx_itemup;

  switch (special->sprite) {
  // armour
  case SPR_ARM1:
    if (!P_GiveArmor(player, green_armor_class))
      return;
    player->message = s_GOTARMOR;
    break;

  case SPR_ARM2:
    if (!P_GiveArmor(player, blue_armor_class))
      return;
    player->message = s_GOTMEGA;
    break;

  // bonus items
  case SPR_BON1:
    if (beta_emulation) {
      player->message = "You pick up a demonic dagger.";
      break;
    }
    player->health++;  // may go over the normal limit
    if (player->health > maxhealth * 2)
      player->health = maxhealth * 2;
    player->mo->health = player->health;
    player->message = s_GOTHTHBONUS;
    break;

  case SPR_BON2:
    if (beta_emulation) {
      player->message = "You pick up a skullchest.";
      break;
    }
    player->armorpoints++;
    if (player->armorpoints > max_armor)
      player->armorpoints = max_armor;
    if (!player->armortype)
      player->armortype = green_armor_class;
    player->message = s_GOTARMBONUS;
    break;

  case SPR_SOUL:
    player->health += soul_health;
    if (player->health > max_soul)
      player->health = max_soul;
    player->mo->health = player->health;
    player->message = s_GOTSUPER;
    sound = sfx_getpow;
    break;

  case SPR_MEGA:
    if (gamemode != commercial)
      return;
    player->health = mega_health;
    player->mo->health = player->health;
    P_GiveArmor(player, blue_armor_class);
    player->message = s_GOTMSPHERE;
    sound = sfx_getpow;
    break;

  // keys
  case SPR_BKEY:
    if (!P_TouchKey(player, it_bluecard, s_GOTBLUECARD))
      return;
    break;
  case SPR_YKEY:
    if (!P_TouchKey(player, it_yellowcard, s_GOTYELWCARD))
      return;
    break;
  case SPR_RKEY:
    if (!P_TouchKey(player, it_redcard, s_GOTREDCARD))
      return;
    break;
  case SPR_BSKU:
    if (!P_TouchKey(player, it_blueskull, s_GOTBLUESKUL))
      return;
    break;
  case SPR_YSKU:
    if (!P_TouchKey(player, it_yellowskull, s_GOTYELWSKUL))
      return;
    break;
  case SPR_RSKU:
    if (!P_TouchKey(player, it_redskull, s_GOTREDSKULL))
      return;
    break;

  // medical
  case SPR_STIM:
    if (!P_GiveBody(player, 10))
      return;
    player->message = s_GOTSTIM;
    break;

  case SPR_MEDI: {
    int before = player->health;
    if (!P_GiveBody(player, 25))
      return;
    player->message = before < 25 ? s_GOTMEDINEED : s_GOTMEDIKIT;
    break;
  }

  // powers
  case SPR_PINV:
    if (!P_GivePower(player, pw_invulnerability))
      return;
    player->message = s_GOTINVUL;
    sound = sfx_getpow;
    break;

  case SPR_PSTR:
    if (!P_GivePower(player, pw_strength))
      return;
    player->message = s_GOTBERSERK;
    if (player->readyweapon != wp_fist &&
        (!beta_emulation || player->readyweapon == wp_pistol))
      player->pendingweapon = wp_fist;
    sound = sfx_getpow;
    break;

  case SPR_PINS:
    if (!P_GivePower(player, pw_invisibility))
      return;
    player->message = s_GOTINVIS;
    sound = sfx_getpow;
    break;

  case SPR_SUIT:
    if (!P_GivePower(player, pw_ironfeet))
      return;
    if (beta_emulation)
      player->powers[pw_ironfeet] = -1;
    player->message = s_GOTSUIT;
    sound = sfx_getpow;
    break;

  case SPR_PMAP:
    if (!P_GivePower(player, pw_allmap))
      return;
    player->message = s_GOTMAP;
    sound = sfx_getpow;
    break;

  case SPR_PVIS:
    if (!P_GivePower(player, pw_infrared))
      return;
    if (beta_emulation)
      player->powers[pw_infrared] = -1;
    player->message = s_GOTVISOR;
    sound = sfx_getpow;
    break;

  // ammunition
  case SPR_CLIP:
    if (!P_GiveAmmo(player, am_clip, (special->flags & MF_DROPPED) ? 0 : 1))
      return;
    player->message = s_GOTCLIP;
    break;

  case SPR_AMMO:
    if (!P_GiveAmmo(player, am_clip, 5))
      return;
    player->message = s_GOTCLIPBOX;
    break;

  case SPR_ROCK:
    if (!P_GiveAmmo(player, am_misl, 1))
      return;
    player->message = s_GOTROCKET;
    break;

  case SPR_BROK:
    if (!P_GiveAmmo(player, am_misl, 5))
      return;
    player->message = s_GOTROCKBOX;
    break;

  case SPR_CELL:
    if (!P_GiveAmmo(player, am_cell, 1))
      return;
    player->message = s_GOTCELL;
    break;

  case SPR_CELP:
    if (!P_GiveAmmo(player, am_cell, 5))
      return;
    player->message = s_GOTCELLBOX;
    break;

  case SPR_SHEL:
    if (!P_GiveAmmo(player, am_shell, 1))
      return;
    player->message = s_GOTSHELLS;
    break;

  case SPR_SBOX:
    if (!P_GiveAmmo(player, am_shell, 5))
      return;
    player->message = s_GOTSHELLBOX;
    break;

  case SPR_BPAK:
    if (!player->backpack) {
      for (int i = 0; i < NUMAMMO; i++)
        player->maxammo[i] *= 2;
      player->backpack = true;
    }
    for (int i = 0; i < NUMAMMO; i++)
      P_GiveAmmo(player, static_cast<ammotype_t>(i), 1);
    player->message = s_GOTBACKPACK;
    break;

  // weapons
  case SPR_BFUG:
    if (!P_GiveWeapon(player, wp_bfg, false))
      return;
    player->message = (classic_bfg || beta_emulation) ? "You got the BFG2704!  Oh, yes."
                                                      : s_GOTBFG9000;
    sound = sfx_wpnup;
    break;

  case SPR_MGUN:
    if (!P_GiveWeapon(player, wp_chaingun, (special->flags & MF_DROPPED) != 0))
      return;
    player->message = s_GOTCHAINGUN;
    sound = sfx_wpnup;
    break;

  case SPR_CSAW:
    if (!P_GiveWeapon(player, wp_chainsaw, false))
      return;
    player->message = s_GOTCHAINSAW;
    sound = sfx_wpnup;
    break;

  case SPR_LAUN:
    if (!P_GiveWeapon(player, wp_missile, false))
      return;
    player->message = s_GOTLAUNCHER;
    sound = sfx_wpnup;
    break;

  case SPR_PLAS:
    if (!P_GiveWeapon(player, wp_plasma, false))
      return;
    player->message = s_GOTPLASMA;
    sound = sfx_wpnup;
    break;

  case SPR_SHOT:
    if (!P_GiveWeapon(player, wp_shotgun, (special->flags & MF_DROPPED) != 0))
      return;
    player->message = s_GOTSHOTGUN;
    sound = sfx_wpnup;
    break;

  case SPR_SGN2:
    if (!P_GiveWeapon(player, wp_supershotgun, (special->flags & MF_DROPPED) != 0))
      return;
    player->message = s_GOTSHOTGUN2;
    sound = sfx_wpnup;
    break;

  default:
    if (P_TouchBetaItem(player, special->sprite))
      break;
    return;  // not a pickup the game knows
  }

  if (special->flags & MF_COUNTITEM)
    player->itemcount++;
  P_RemoveMobj(special);
  player->bonuscount += BONUSADD;
  S_StartSound(player->mo, sound);
}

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
    // Leave the automap so that the death is seen; a demo's view is left
    // as it was recorded.
    if (target->player == &players[consoleplayer] && automapactive && !demoplayback)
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

// Moves a target to the head of the friend or enemy ring, where the
// searches of friends and monsters find it first.
static void P_MoveToRingHead(mobj_t *target)
{
  thinker_t *th = &target->thinker;
  thinker_t *cap = &thinkerclasscap[P_SideClass((target->flags & MF_FRIEND) != 0)];
  if (th->cnext) {
    th->cnext->cprev = th->cprev;
    th->cprev->cnext = th->cnext;
  }
  th->cnext = cap->cnext;
  th->cnext->cprev = th;
  th->cprev = cap;
  cap->cnext = th;
}

static boolean P_InState(const mobj_t *mo, int state)
{
  return state >= 0 && state < NUMSTATES && mo->state == &states[state];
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
    if ((damage < 1000 || (!comp[comp_god] && (player->cheats & CF_GODMODE))) &&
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

  if (demo_version >= 203) {
    // Friends learn who hurts the player they follow.
    if (player)
      P_SetTarget(&target->target, source);
    // A badly hurt object goes to the front of its ring so that friends
    // notice it, and enemies finish it off, first.
    if (static_cast<int64_t>(target->health) * 2 < target->info->spawnhealth)
      P_MoveToRingHead(target);
  }

  boolean justhit = P_Random(pr_painchance) < target->info->painchance &&
                    !(target->flags & MF_SKULLFLY);
  if (justhit)
    P_SetMobjState(target, target->info->painstate);

  target->reactiontime = 0;  // awake now

  // Turn on whoever did it, unless intent on someone else. Monsters of one
  // side fight each other only with infighting on (or under the old rules);
  // an arch-vile is never taken as the new target, and always takes one.
  if (source && source != target && source->type != MT_VILE &&
      (!target->threshold || target->type == MT_VILE) &&
      (((source->flags ^ target->flags) & MF_FRIEND) || monster_infighting || demo_version < 203)) {
    mobj_t *last = target->lastenemy;
    boolean keep_last;
    if (!last || last->health <= 0)
      keep_last = false;
    else if (demo_version < 203)
      keep_last = last->player != NULL;
    else
      keep_last = ((target->flags ^ last->flags) & MF_FRIEND) || target->target == source;
    if (!keep_last)
      P_SetTarget(&target->lastenemy, target->target);

    P_SetTarget(&target->target, source);
    target->threshold = BASETHRESHOLD;
    if (P_InState(target, target->info->spawnstate) && target->info->seestate != S_NULL)
      P_SetMobjState(target, target->info->seestate);
  }

  // Fight back at once, but not at a friend that hit a friend.
  if (justhit && (target->target == source || !target->target ||
                  !(target->flags & target->target->flags & MF_FRIEND)))
    target->flags |= MF_JUSTHIT;
}
