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
