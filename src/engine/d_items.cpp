// The weapon table: ammunition and overlay states of the nine weapons.
#include <d_items.h>
#include <info.h>

// Indexed by weapontype_t; rewritten in place by the patch loader.
weaponinfo_t weaponinfo[NUMWEAPONS] = {
  // ammo        upstate       downstate       readystate   atkstate      flashstate
  {am_noammo,    S_PUNCHUP,    S_PUNCHDOWN,    S_PUNCH,     S_PUNCH1,     S_NULL},           // fist
  {am_clip,      S_PISTOLUP,   S_PISTOLDOWN,   S_PISTOL,    S_PISTOL1,    S_PISTOLFLASH},    // pistol
  {am_shell,     S_SGUNUP,     S_SGUNDOWN,     S_SGUN,      S_SGUN1,      S_SGUNFLASH1},     // shotgun
  {am_clip,      S_CHAINUP,    S_CHAINDOWN,    S_CHAIN,     S_CHAIN1,     S_CHAINFLASH1},    // chaingun
  {am_misl,      S_MISSILEUP,  S_MISSILEDOWN,  S_MISSILE,   S_MISSILE1,   S_MISSILEFLASH1},  // rocket launcher
  {am_cell,      S_PLASMAUP,   S_PLASMADOWN,   S_PLASMA,    S_PLASMA1,    S_PLASMAFLASH1},   // plasma rifle
  {am_cell,      S_BFGUP,      S_BFGDOWN,      S_BFG,       S_BFG1,       S_BFGFLASH1},      // BFG
  {am_noammo,    S_SAWUP,      S_SAWDOWN,      S_SAW,       S_SAW1,       S_NULL},           // chainsaw
  {am_shell,     S_DSGUNUP,    S_DSGUNDOWN,    S_DSGUN,     S_DSGUN1,     S_DSGUNFLASH1},    // super shotgun
};
