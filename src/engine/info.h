// Thing types, states, sprite names and thing flags (the part the play
// code uses so far; the full tables replace this).
#ifndef INFO_H
#define INFO_H

#include <stdint.h>

#include "d_think.h"

enum mobjtype_t {
  MT_PLAYER,
  MT_SKULL = 18,
  NUMMOBJTYPES = 144
};

struct state_t {
  int       sprite;
  int       frame;
  int       tics;
  actionf_t action;
  int       nextstate;
  int       misc1, misc2;
};

struct mobjinfo_t {
  int doomednum;
};

// Thing flags (mobj_t.flags).
enum : uint32_t {
  MF_SPECIAL    = 0x1,
  MF_SOLID      = 0x2,
  MF_SHOOTABLE  = 0x4,
  MF_NOSECTOR   = 0x8,
  MF_NOBLOCKMAP = 0x10,
  MF_COUNTKILL  = 0x400000,
  MF_FRIEND     = 0x40000000
};

extern const char *sprnames[];

#endif
