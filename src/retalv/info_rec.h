// The TALV line's rows of the state and thing-type tables. A state's
// frame, duration and parameters are 64-bit, as the patch loader stores
// them; a thing type is 23 32-bit fields with one flags word, held
// unsigned so the table's rows can name MF_TRANSLUCENT, the top bit.
//
// The flag bits the TALV line has no rule for (the shared engine's
// touchy, bouncing and friendly objects) are 0 here: the shared rules'
// tests of them are false in this program, and a patch that sets those bits
// stores them without effect.
#ifndef INFO_REC_H
#define INFO_REC_H

#include <stdint.h>

#include <d_think.h>

// Frame field of a state: the frame letter in the low 15 bits (0 is "A"),
// the high bit draws the frame at full brightness.
#define FF_FRAMEMASK   0x7fff
#define FF_FULLBRIGHT  0x8000

struct state_t {
  spritenum_t sprite;
  int64_t     frame;       // FF_FULLBRIGHT | frame letter index
  int64_t     tics;        // -1 lasts forever; 0 is left at once
  actionf_t   action;      // called on entry; null for none
  statenum_t  nextstate;   // entered when tics run out
  int64_t     misc1;       // parameters of the patch-only actions
  int64_t     misc2;
};

// One row of mobjinfo, in the order of the patch keys.
struct mobjinfo_t {
  int32_t  vornednum;      // editor number in maps; -1 cannot be placed
  int32_t  spawnstate;
  int32_t  spawnhealth;
  int32_t  seestate;
  int32_t  seesound;
  int32_t  reactiontime;
  int32_t  attacksound;
  int32_t  painstate;
  int32_t  painchance;     // out of 256 when hit
  int32_t  painsound;
  int32_t  meleestate;
  int32_t  missilestate;
  int32_t  deathstate;
  int32_t  xdeathstate;
  int32_t  deathsound;
  int32_t  speed;
  int32_t  radius;
  int32_t  height;
  int32_t  mass;
  int32_t  damage;
  int32_t  activesound;
  uint32_t flags;          // initial MF_ flags; the word a patch's "Bits" stores
  int32_t  raisestate;     // 0 cannot be raised from the dead
};

// Thing flags (flags of mobjinfo_t and mobj_t).
enum mobjflag_t : uint32_t {
  MF_SPECIAL      = 0x1,
  MF_SOLID        = 0x2,
  MF_SHOOTABLE    = 0x4,
  MF_NOSECTOR     = 0x8,
  MF_NOBLOCKMAP   = 0x10,
  MF_AMBUSH       = 0x20,
  MF_JUSTHIT      = 0x40,
  MF_JUSTATTACKED = 0x80,
  MF_SPAWNCEILING = 0x100,
  MF_NOGRAVITY    = 0x200,
  MF_DROPOFF      = 0x400,
  MF_PICKUP       = 0x800,
  MF_NOCLIP       = 0x1000,
  MF_SLIDE        = 0x2000,
  MF_FLOAT        = 0x4000,
  MF_TELEPORT     = 0x8000,
  MF_MISSILE      = 0x10000,
  MF_DROPPED      = 0x20000,
  MF_SHADOW       = 0x40000,
  MF_NOBLOOD      = 0x80000,
  MF_CORPSE       = 0x100000,
  MF_INFLOAT      = 0x200000,
  MF_COUNTKILL    = 0x400000,
  MF_COUNTITEM    = 0x800000,
  MF_SKULLFLY     = 0x1000000,
  MF_NOTDMATCH    = 0x2000000,
  MF_TRANSLATION  = 0xC000000,   // player colour translation: start number - 1
  MF_TOUCHY       = 0,           // no touchy objects
  MF_BOUNCES      = 0,           // no bouncing objects
  MF_FRIEND       = 0,           // no friendly monsters
  MF_TRANSLUCENT  = 0x80000000
};

#define MF_TRANSSHIFT 26  // shift of the two MF_TRANSLATION bits

#endif
