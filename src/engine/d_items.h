// The weapon table: the ammunition and the overlay states of each weapon.
#ifndef D_ITEMS_H
#define D_ITEMS_H

#include <vorndef.h>

// One row per weapon, indexed by weapontype_t. Every field is a signed
// 32-bit value because the patch loader rewrites rows field by field.
struct weaponinfo_t {
  int ammo;        // ammotype_t; am_noammo for the fist and the chainsaw
  int upstate;     // state numbers of the weapon overlay
  int downstate;
  int readystate;
  int atkstate;
  int flashstate;
};

extern weaponinfo_t weaponinfo[NUMWEAPONS];

#endif
