// The player's weapon overlays: the weapon and its muzzle flash, drawn over
// the view and driven by the same state table as map objects.
#ifndef P_PSPR_H
#define P_PSPR_H

#include "m_fixed.h"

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

void P_SetupPsprites(player_t *player);
void P_MovePsprites(player_t *player);
void P_DropWeapon(player_t *player);

#endif
