// The rows of the state and thing-type tables: their fields and the thing
// flags. A program whose rows differ in width or whose flags differ brings
// its own info_rec.h; the row lists of info.h and info.cpp stay the same.
#ifndef INFO_REC_H
#define INFO_REC_H

#include <stdint.h>

#include <d_think.h>

// Frame field of a state: the frame letter in the low 15 bits (0 is "A"),
// the high bit draws the frame at full brightness.
#define FF_FRAMEMASK   0x7fff
#define FF_FULLBRIGHT  0x8000

// One row of states. Every number is a signed 32-bit value: the patch
// loader writes the rows field by field.
struct state_t {
  spritenum_t sprite;
  int32_t     frame;       // FF_FULLBRIGHT | frame letter index
  int32_t     tics;        // -1 lasts forever; 0 is left at once
  actionf_t   action;      // called on entry; null for none
  statenum_t  nextstate;   // entered when tics run out
  int32_t     misc1;       // parameters of the patch-only actions
  int32_t     misc2;
};

// One row of mobjinfo: 23 32-bit fields in this order. State fields are
// state numbers, sound fields sound numbers; speed is whole map units per
// step for monsters and fixed_t per tic for projectiles; radius and height
// are fixed_t.
struct mobjinfo_t {
  int32_t  vornednum;      // editor number in maps; -1 cannot be placed
  int32_t  spawnstate;
  int32_t  spawnhealth;
  int32_t  seestate;       // on first sighting a target
  int32_t  seesound;       // also a projectile's firing sound
  int32_t  reactiontime;   // tics before the first attack
  int32_t  attacksound;    // melee or charge attack
  int32_t  painstate;
  int32_t  painchance;     // out of 256 when hit
  int32_t  painsound;
  int32_t  meleestate;     // 0 none
  int32_t  missilestate;   // 0 none
  int32_t  deathstate;     // a projectile's explosion
  int32_t  xdeathstate;    // extreme death
  int32_t  deathsound;     // also a projectile's explosion sound
  int32_t  speed;
  int32_t  radius;
  int32_t  height;
  int32_t  mass;           // weight for thrust and for bouncers' gravity
  int32_t  damage;         // projectile and charge damage factor
  int32_t  activesound;    // made now and then while active
  uint32_t flags;          // initial MF_ flags
  int32_t  raisestate;     // 0 cannot be raised from the dead
};

// Thing flags (flags of mobjinfo_t and mobj_t).
enum mobjflag_t : uint32_t {
  MF_SPECIAL      = 0x1,         // touching it calls the pickup code
  MF_SOLID        = 0x2,         // blocks the movement of other objects
  MF_SHOOTABLE    = 0x4,         // can be damaged; hitscans and missiles hit it
  MF_NOSECTOR     = 0x8,         // not in its sector's object list: not drawn
  MF_NOBLOCKMAP   = 0x10,        // not in the blockmap: nothing collides with it
  MF_AMBUSH       = 0x20,        // deaf: wakes only on sight
  MF_JUSTHIT      = 0x40,        // was just hurt: attacks back at once
  MF_JUSTATTACKED = 0x80,        // has just attacked: moves before the next
  MF_SPAWNCEILING = 0x100,       // spawned hanging from the ceiling
  MF_NOGRAVITY    = 0x200,       // not pulled down by gravity
  MF_DROPOFF      = 0x400,       // may step off ledges of any height
  MF_PICKUP       = 0x800,       // picks up MF_SPECIAL objects (players)
  MF_NOCLIP       = 0x1000,      // passes through walls and objects
  MF_SLIDE        = 0x2000,      // slides along walls
  MF_FLOAT        = 0x4000,      // changes height on its own
  MF_TELEPORT     = 0x8000,      // moves without crossing lines or height tests
  MF_MISSILE      = 0x10000,     // projectile: explodes when blocked
  MF_DROPPED      = 0x20000,     // dropped by a dying monster: never respawned
  MF_SHADOW       = 0x40000,     // drawn with the fuzz effect; spoils aim
  MF_NOBLOOD      = 0x80000,     // hitscans make puffs instead of blood
  MF_CORPSE       = 0x100000,    // dead body: slides off steps, may be crushed
  MF_INFLOAT      = 0x200000,    // floating to a new height this move
  MF_COUNTKILL    = 0x400000,    // counts towards the kill total
  MF_COUNTITEM    = 0x800000,    // counts towards the item total
  MF_SKULLFLY     = 0x1000000,   // charging lost soul
  MF_NOTDMATCH    = 0x2000000,   // not spawned in deathmatch
  MF_TRANSLATION  = 0xC000000,   // player colour translation: start number - 1
  MF_TOUCHY       = 0x10000000,  // dies when touched or landed on
  MF_BOUNCES      = 0x20000000,  // bounces off floors, ceilings and walls
  MF_FRIEND       = 0x40000000,  // on the players' side
  MF_TRANSLUCENT  = 0x80000000   // drawn translucent
};

#define MF_TRANSSHIFT 26  // shift of the two MF_TRANSLATION bits

#endif
