// Cheat codes: the table of codes typed during play.
#ifndef M_CHEAT_H
#define M_CHEAT_H

#include <stdint.h>

#include <vorntype.h>

// When a code may be used: bits of cheat_s.when.
enum {
  always     = 0,
  not_dm     = 1,    // not in deathmatch, unless a demo plays back
  not_coop   = 2,    // not in a cooperative network game
  not_demo   = 4,    // not while a demo is recorded or played back
  not_menu   = 8,    // not while the menus are open
  not_deh    = 16,   // not once a patch changed a code this one begins with
  needs_beta = 32,   // only with the old-style emulation on
  not_net    = not_dm | not_coop
};

// The routine of a code: it takes the row's arg, or the argument text
// when the code takes arguments.
union cheatfunc_t {
  void (*i)(int);
  void (*s)(const char *);
};

// One row of the cheat table; the table ends with a row whose code is null.
struct cheat_s {
  const char *cheat;         // the code, lower case; a patch may replace it
  const char *deh_cheat;     // name a patch's Cheat block knows it by, or null
  int         when;          // bits above
  cheatfunc_t func;
  int         arg;           // routine's argument, or -(argument characters)
  uint64_t    code, mask;    // filled at the first use
  boolean     deh_modified;  // a patch changed a code this row depends on
};

extern cheat_s cheat[];

// Offers a key-down typed during play; true when it was used (part of a
// code or of its argument).
boolean M_FindCheats(int key);

#endif
