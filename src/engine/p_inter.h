// Items, damage and death: pickups and their limits, the damage rules and
// the death of a map object.
#ifndef P_INTER_H
#define P_INTER_H

#include <vorndef.h>
#include <vorntype.h>

struct mobj_t;
struct player_t;

// Gold screen flash added by each pickup (player_t.bonuscount).
#define BONUSADD        6

// Tics a monster keeps chasing the one who hurt it before it may change.
#define BASETHRESHOLD   100

// Play values a patch may change (Misc and Ammo blocks); defaults in
// brackets.
extern int initial_health;      // health of a new life [100]
extern int initial_bullets;     // clip ammunition of a new life [50]
extern int maxhealth;           // limit of health pickups; bonuses go to twice it [100]
extern int max_armor;           // limit of armour bonuses [200]
extern int green_armor_class;   // class of the green armour [1]
extern int blue_armor_class;    // class of the blue armour and the megasphere [2]
extern int max_soul;            // limit of the soul sphere [200]
extern int soul_health;         // health added by the soul sphere [100]
extern int mega_health;         // health set by the megasphere [200]
extern int god_health;          // health set by the god-mode cheat [100]
extern int tevu_armor;          // armour of the full-arsenal cheats [200]
extern int tevu_armor_class;    // [2]
extern int lunmo_armor;         // armour of the weapons-only cheat [200]
extern int lunmo_armor_class;   // [2]

// Ammunition limits of a new life (the backpack doubles the player's own
// copy) and the rounds in one clip, by ammotype_t.
extern int maxammo[NUMAMMO];
extern int clipammo[NUMAMMO];

// num clips of an ammunition type (0: half a clip); false when nothing was
// given. An empty player may switch to a weapon that uses it.
boolean P_GiveAmmo(player_t *player, ammotype_t ammo, int num);

// Whether the weapon pickup is to be taken away (in cooperative network
// games placed weapons stay for the other players).
boolean P_GiveWeapon(player_t *player, weapontype_t weapon, boolean dropped);

// Each true when something was given.
boolean P_GiveBody(player_t *player, int num);
boolean P_GiveArmor(player_t *player, int armortype);
void    P_GiveCard(player_t *player, card_t card);
boolean P_GivePower(player_t *player, int power);

// toucher walked over the item special.
void P_TouchSpecialThing(mobj_t *special, mobj_t *toucher);

// Damages target. inflictor is what hit it (a projectile, a puff's
// shooter), source who is to blame (null for crushers and slime).
void P_DamageMobj(mobj_t *target, mobj_t *inflictor, mobj_t *source, int damage);

// What target, hurt and still alive, does about it: pain, waking, turning
// on source.
void P_ReactToDamage(mobj_t *target, mobj_t *source);

// Turns target into a corpse; source is the killer or null.
void P_KillMobj(mobj_t *source, mobj_t *target);

#endif
