// ReTALV's defaults table: its 179 settings, which are also its hash
// buckets, and the two settings only this program has.
#ifndef M_DEFAULTS_H
#define M_DEFAULTS_H

#include <m_misc.h>

#define NUMDEFAULTS 179

extern default_t defaults[NUMDEFAULTS + 1];

// Stored and written back; its limits 1..5 refuse the built-in 0, so only a
// file (or the setup screens) ever sets it.
extern int orig_vorn_compatibility;
// The level title and the kill/item/secret line over a reduced view, and no
// full-screen HUD (the HUD reads it).
extern int talv_hud_stats_always_on;

#endif
