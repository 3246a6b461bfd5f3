// Thinker header and the routine pointers of thinkers and state actions.
//
// Every record that acts on its own during a level starts with a thinker_t.
// The routine pointer is also the record's kind: code that needs to know
// what a thinker is compares its function against the known routines.
#ifndef D_THINK_H
#define D_THINK_H

#include <stdint.h>

struct mobj_t;
struct player_t;
struct pspdef_t;

// A thinker routine or a map object's state action: takes the record.
typedef void (*actionf_p1)(void *);
// A weapon state action: takes the player and the weapon sprite.
typedef void (*actionf_p2)(void *, void *);

// An action routine as stored in the state table. Map object states are
// called through acp1, weapon states through acp2; a patch may point any
// state at any routine, so both views share the one pointer.
union actionf_t {
  actionf_p1 acp1;
  actionf_p2 acp2;

  constexpr actionf_t() : acp1(nullptr) {}
  constexpr actionf_t(decltype(nullptr)) : acp1(nullptr) {}
  actionf_t(void (*f)(mobj_t *)) : acp1(reinterpret_cast<actionf_p1>(f)) {}
  actionf_t(void (*f)(player_t *, pspdef_t *)) : acp2(reinterpret_cast<actionf_p2>(f)) {}
  bool operator==(const actionf_t &o) const { return acp1 == o.acp1; }
};

// Thinker routine; a null routine leaves the record linked but idle.
typedef actionf_p1 think_t;

struct thinker_t {
  thinker_t *prev;           // main ring
  thinker_t *next;
  think_t    function;
  thinker_t *cnext;          // class ring; null before the record is classed
  thinker_t *cprev;
  uint32_t   references;     // pointers held through P_SetTarget
};

#endif
