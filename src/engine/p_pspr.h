// The player's weapon overlays: the weapon and its muzzle flash, drawn over
// the view and driven by the same state table as map objects.
#ifndef P_PSPR_H
#define P_PSPR_H

#include <d_think.h>
#include <vorndef.h>
#include <vorntype.h>
#include <m_fixed.h>

struct mobj_t;
struct player_t;
struct state_t;

// Overlay indices of player_t.psprites.
enum psprnum_t {
  ps_weapon,
  ps_flash,
  NUMPSPRITES
};

struct pspdef_t {
  state_t *state;  // null when the overlay is off
  int      tics;   // tics left in the state; -1 forever
  fixed_t  sx;     // horizontal screen offset (1 unit is centred)
  fixed_t  sy;     // vertical offset: 32 units ready, 128 fully lowered
};

#define WEAPONTOP     (32 * FRACUNIT)   // sy of a weapon ready to fire
#define WEAPONBOTTOM  (128 * FRACUNIT)  // sy of a weapon fully lowered
#define LOWERSPEED    (6 * FRACUNIT)    // sy change per tic while lowering
#define AIMRANGE      (16 * 64 * FRACUNIT)  // reach of the aim of a player's shot
#define RAISESPEED    (6 * FRACUNIT)    // and while raising

// Cells one BFG shot takes (a patch may change it).
extern int bfgcells;

// Recoil of each weapon, indexed by weapontype_t; the thrust is the value
// times 2048.
extern const int recoil_values[NUMWEAPONS];

// The slope found by the last bullet aim.
extern fixed_t bulletslope;

// Both overlays off, then the ready weapon comes up.
void P_SetupPsprites(player_t *player);

// One tic of both overlays.
void P_MovePsprites(player_t *player);

// Puts overlay position (psprnum_t) into state stnum and runs the states
// of zero tics that follow it.
void P_SetPsprite(player_t *player, int position, int stnum);

// Starts raising the pending weapon (the ready one when none is pending).
void P_BringUpWeapon(player_t *player);

// Lowers the ready weapon; on death it stays down.
void P_DropWeapon(player_t *player);

// Takes n rounds of the ready weapon's ammunition, stopping at 0.
// The ammunition count of the ready weapon, or null for a weapon that
// uses none.
int *P_ReadyAmmo(player_t *player);

// The flash of a shot, adder states past the weapon's first flash state,
// and the weapon's kick.
void A_FireSomething(player_t *player, int adder);

// The kick of the ready weapon's shot, when recoil is on.
void P_WeaponRecoil(player_t *player);

// Sets bulletslope, the aim of a hitscan shot from mo.
void P_BulletSlope(mobj_t *mo);

// One bullet along bulletslope; an inaccurate one spreads sideways.
void P_GunShot(mobj_t *mo, boolean accurate);

void P_SubtractAmmo(player_t *player, int n);

// Starts the ready weapon's attack when there is ammunition for it.
void P_FireWeapon(player_t *player);

// True when the ready weapon has ammunition for one shot.
boolean P_CheckAmmo(player_t *player);

// The weapon the player would change to by preference and ammunition; the
// ready weapon when there is nothing better.
weapontype_t P_SwitchWeapon(player_t *player);

// True when weapon w1 comes before weapon w2 in the player's order.
boolean P_WeaponPreferred(int w1, int w2);

// True when the action is a weapon routine (takes a player and an
// overlay); a patch may put either kind on any state, and each kind is
// called only from its own kind of state.
boolean P_IsWeaponAction(actionf_t action);

#endif
