// The savegame record of one map object, which each program lays out its
// own way: the numbers copied through a field table, and the words that
// stand for pointers (the state as its row number, the player as its slot
// plus 1, each reference as the 1-based index of the saved object it
// names, 0 for none). The walk over the thinkers (p_savemobj) writes and
// reads every record, and every sector's sound target, through this.
#ifndef P_MOBJIMAGE_H
#define P_MOBJIMAGE_H

#include <stddef.h>
#include <stdint.h>

#include <g_saveg.h>

// target, tracer, lastenemy, above_thing, below_thing, in this order
#define NUMSAVEREFS 5

struct mobjimage_t {
  int               size;              // bytes of a record after its tag and padding
  int               word;              // bytes of each word below and of a sound target
  const savefield_t *fields;           // the numbers, copied as they are
  int               numfields;
  size_t            state;             // word: the state's row number
  size_t            player;            // word: the player's slot + 1, 0 for none
  size_t            refs[NUMSAVEREFS]; // words: object indices
};

extern const mobjimage_t mobjimage;

// The object a saved reference or sound target v names among the count
// objects read: 1 to count, or 0 for none. What any other value means is
// the layout's rule.
uint32_t P_SavedIndex(int64_t v, int count, const char *what);

#endif
