// The player record: one of the four player slots, with the body it drives,
// its command for this tic, view height, inventory, counters and message.
#ifndef D_PLAYER_H
#define D_PLAYER_H

#include <vorndef.h>
#include <d_ticcmd.h>
#include <m_fixed.h>
#include <p_pspr.h>

struct mobj_t;

enum playerstate_t {
  PST_LIVE,    // playing or camping
  PST_DEAD,    // dead on the ground, view follows the killer
  PST_REBORN   // ready to respawn
};

// Bits of player_t.cheats.
enum cheat_t {
  CF_NOCLIP     = 1,
  CF_GODMODE    = 2,
  CF_NOMOMENTUM = 4   // the view does not bob; for testing only
};

// The savegame stores this record field by field in this order.
struct player_t {
  mobj_t        *mo;               // the player's main body
  playerstate_t  playerstate;
  ticcmd_t       cmd;              // this tic's command

  fixed_t        viewz;            // eye height used by the renderer
  fixed_t        viewheight;       // eye height above the body's z
  fixed_t        deltaviewheight;  // change of viewheight per tic
  fixed_t        bob;              // bobbing amplitude

  // Bobbing momentum: the thrust the player applies, kept apart from the
  // body's real momentum so that ice does not make the view swing.
  fixed_t        momx;
  fixed_t        momy;

  int            health;           // the body's health mirrors it
  int            armorpoints;
  int            armortype;        // 0 none, 1 green, 2 blue

  int            powers[NUMPOWERS];   // power-up counters in tics
  boolean        cards[NUMCARDS];
  boolean        backpack;

  int            frags[MAXPLAYERS];   // kills of each other player
  weapontype_t   readyweapon;
  weapontype_t   pendingweapon;       // wp_nochange when none

  boolean        weaponowned[NUMWEAPONS];
  int            ammo[NUMAMMO];
  int            maxammo[NUMAMMO];

  boolean        attackdown;       // fire held on the previous tic
  boolean        usedown;          // use held on the previous tic

  int            cheats;           // CF_ bits
  int            refire;           // consecutive shots while fire is held

  int            killcount;
  int            itemcount;
  int            secretcount;      // also marks starts taken by helper dogs

  const char    *message;          // for the HUD; null when none

  int            damagecount;      // red screen flash
  int            bonuscount;       // gold screen flash

  mobj_t        *attacker;         // who hurt the player last

  int            extralight;       // light added by weapon flashes
  int            fixedcolormap;    // colormap forced on the view, 0 none
  int            colormap;         // player colour translation

  pspdef_t       psprites[NUMPSPRITES];  // weapon and flash overlays

  boolean        didsecret;        // found a secret on the level
};

#endif
