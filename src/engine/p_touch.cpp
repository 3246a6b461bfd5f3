// Pickups: what a player gets from touching an item, told by the item's
// sprite. A refused pickup changes nothing at all and stays in the level.
#include <stdint.h>

#include <p_inter.h>
#include <p_beta.h>
#include <p_pickrule.h>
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
// Pickups
//

// A key card or skull key. Returns whether the pickup goes on to be taken:
// in a network game keys stay for the other players, silently.
static boolean P_TouchKey(player_t *player, card_t card, const char *message)
{
  // The card is tested before P_GiveCard is called, so the message appears only for a key the
  // player lacked. In a network game the key stays in place and can be touched again and again;
  // without this test each touch would set the message anew.
  if (!player->cards[card])
    player->message = message;
  P_GiveCard(player, card);
  // False makes the caller return before its common ending, so the key is not removed and there is
  // no flash or sound, although the card has already been given.
  return !netgame;
}

// Each case either returns, leaving the item where it is, or breaks to the common ending, which
// counts and removes it. Anything that can refuse must therefore be asked before the case changes
// the player or sets a message.
void P_TouchSpecialThing(mobj_t *special, mobj_t *toucher)
{
  // Positive when the item lies higher than the toucher's feet. For a body 56 units tall, an item
  // from 8 units below to exactly 56 above is in reach.
  fixed_t delta = special->z - toucher->z;
  if (delta > toucher->height || delta < -8 * FRACUNIT)
    return;  // out of reach

  // A sliding corpse picks nothing up, nor does a monster that a patch
  // gave MF_PICKUP.
  player_t *player = toucher->player;
  // This is the health of the touching body, which may be a second body of the player; the effects
  // below go to the player and to player->mo.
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
    // When P_BetaBonus returns true the usual effect is skipped, but the item is still used up.
    if (P_BetaBonus(player, special->sprite))
      break;
    player->health++;  // may go over the normal limit
    // At the limit the bonus is still taken: with maxhealth 100, a player at 200 goes to 201 and
    // back to 200.
    if (player->health > maxhealth * 2)
      player->health = maxhealth * 2;
    // Health is kept in both the player and the body, so every direct change here must be copied
    // to player->mo.
    player->mo->health = player->health;
    player->message = s_GOTHTHBONUS;
    break;

  case SPR_BON2:
    if (P_BetaBonus(player, special->sprite))
      break;
    player->armorpoints++;
    if (player->armorpoints > max_armor)
      player->armorpoints = max_armor;
    // Only a player without armour gets a class here; blue armour stays blue.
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
    // Health is set, not added to. The result of P_GiveArmor below is ignored, since the sphere is
    // used up for its health in any case.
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
    // Read before P_GiveBody raises it: 24 gives the "need" message, 25 the ordinary one.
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
    if (P_BerserkTakesFist(player))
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
    // Of the powers here, only this one and pw_infrared are also reported to P_PowerPickedUp, and
    // only once P_GivePower has accepted them.
    P_PowerPickedUp(player, pw_ironfeet);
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
    P_PowerPickedUp(player, pw_infrared);
    player->message = s_GOTVISOR;
    sound = sfx_getpow;
    break;

  // ammunition
  case SPR_CLIP:
    // A dropped clip passes a count of 0, a placed one 1 and the box below 5. The 0 is still a
    // real request, and the answer decides whether the clip goes.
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
    // The limits double only with the first backpack: 200 becomes 400, and a second pack leaves it
    // there. They are raised before the ammunition is given, so that it counts against the new
    // limits.
    if (!player->backpack) {
      for (int i = 0; i < NUMAMMO; i++)
        player->maxammo[i] *= 2;
      player->backpack = true;
    }
    // Refusals are ignored, so a backpack is taken even with all ammunition full.
    for (int i = 0; i < NUMAMMO; i++)
      P_GiveAmmo(player, static_cast<ammotype_t>(i), 1);
    player->message = s_GOTBACKPACK;
    break;

  // weapons
  case SPR_BFUG:
    if (!P_GiveWeapon(player, wp_bfg, false))
      return;
    player->message = P_BFGPickupMessage();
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
    if (P_UnknownPickupIsFatal())
      I_Error("P_SpecialThing: Unknown gettable thing");
    return;  // not a pickup the game knows
  }

  // Only accepted pickups get here. The flags are read before the item is removed.
  if (special->flags & MF_COUNTITEM)
    player->itemcount++;
  P_RemoveMobj(special);
  // Added rather than set, so pickups in quick succession build up; P_CountPowers takes off one
  // per tic.
  player->bonuscount += BONUSADD;
  // The sound comes from the player's body, as the item has just been removed.
  S_StartSound(player->mo, sound);
}
