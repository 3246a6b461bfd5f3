// Cheat codes: the matcher of codes typed during play, its routines and
// the table of codes (kept in a unit of its own, so that a program can
// bring its own rows).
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

  constexpr cheatfunc_t() : i(nullptr) {}
  constexpr cheatfunc_t(void (*f)(int)) : i(f) {}
  constexpr cheatfunc_t(void (*f)(const char *)) : s(f) {}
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

// The matcher keeps the last CHEAT_MAXLETTERS letters typed: a code of
// more letters can never match.
#define CHEAT_MAXLETTERS 12

// The letter number the matcher gives a character (0 to 31), or -1 for a
// character it does not count (it resets the record of letters typed).
int M_CheatLetter(int c);

// Offers a key-down typed during play; true when it was used (part of a
// code or of its argument).
boolean M_FindCheats(int key);
// Forgets the letters typed, an argument being collected and the codes
// worked out from the table, so that a changed table is read afresh.
void M_ResetCheats(void);

// The routines of the table's rows.
void cheat_song(const char *buf);
void cheat_chainsaw(int);
void cheat_god(int);
void cheat_givecards(int);
void cheat_fullkit(int);
void cheat_arsenal(int);
void cheat_passwalls(int);
void cheat_pw(int power);
void cheat_powerhint(int);
void cheat_warp(const char *buf);
void cheat_whereami(int);
void cheat_oldrules(int);
void cheat_massacre(int);
void cheat_kwz(int);
void cheat_mirrorcheck(int);
void cheat_cardhint(int);
void cheat_cardkind(int);
void cheat_cardtoggle(int card);
void cheat_armshint(int);
void cheat_armstoggle(const char *buf);
void cheat_supplyhint(int);
void cheat_supplytoggle(const char *buf);
void cheat_seethrough(int);
void cheat_wits(int);
void cheat_soundbend(int);
void cheat_quickfoes(int);
void cheat_friction(int);
void cheat_windcurrents(int);
void cheat_floorhurt(int);
void cheat_missileguide(int);
void cheat_heapreport(int);
void cheat_testgod(int);

#endif
