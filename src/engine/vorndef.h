// Game-wide enumerations and constants: editions, skills, game states and
// actions, weapons, ammunition, keys and powers.
#ifndef VORNDEF_H
#define VORNDEF_H

#include <vorntype.h>

// The edition of the IWAD, decided at start-up.
enum GameMode_t {
  shareware,      // first episode only
  registered,     // three episodes
  commercial,     // one long campaign of MAPxx levels
  retail,         // four episodes
  indetermined    // no IWAD identified
};

enum GameMission_t { vorn, vorn2, pack_zul, pack_quss, none };

enum Language_t { english, french, german, unknown };

#define MAXPLAYERS 4

#define TICRATE 35

enum gamestate_t {
  GS_FORCEWIPE = -1,   // a screen state no game state equals, so the next frame wipes
  GS_LEVEL,
  GS_INTERMISSION,
  GS_FINALE,
  GS_DEMOSCREEN
};

enum gameaction_t {
  ga_nothing,
  ga_loadlevel,
  ga_newgame,
  ga_loadgame,
  ga_savegame,
  ga_playdemo,
  ga_completed,
  ga_victory,
  ga_worlddone,
  ga_screenshot
};

enum skill_t {
  sk_none = -1,
  sk_baby = 0,
  sk_easy,
  sk_medium,
  sk_hard,
  sk_nightmare
};

// Key cards and skulls.
enum card_t {
  it_bluecard,
  it_yellowcard,
  it_redcard,
  it_blueskull,
  it_yellowskull,
  it_redskull,
  NUMCARDS
};

// The weapons; wp_nochange in a tic command means no change requested.
enum weapontype_t {
  wp_fist,
  wp_pistol,
  wp_shotgun,
  wp_chaingun,
  wp_missile,
  wp_plasma,
  wp_bfg,
  wp_chainsaw,
  wp_supershotgun,
  NUMWEAPONS,
  wp_nochange
};

enum ammotype_t {
  am_clip,
  am_shell,
  am_cell,
  am_misl,
  NUMAMMO,
  am_noammo       // fist and chainsaw
};

enum powertype_t {
  pw_invulnerability,
  pw_strength,
  pw_invisibility,
  pw_ironfeet,
  pw_allmap,
  pw_infrared,
  NUMPOWERS
};

// Power durations in tics.
enum powerduration_t {
  INVULNTICS = 30 * TICRATE,
  INVISTICS  = 60 * TICRATE,
  INFRATICS  = 120 * TICRATE,
  IRONTICS   = 60 * TICRATE
};

#endif
