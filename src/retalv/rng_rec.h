// The TALV line's random-number state: one 64-bit seed per class and the
// two positions in the old table; 408 bytes, as the savegame stores it.
#ifndef RNG_REC_H
#define RNG_REC_H

#include <stdint.h>

struct rng_t {
  uint64_t seed[NUMPRCLASS];
  int rndindex, prndindex;   // positions in rndtable, 0 .. 255
};

static_assert(sizeof(rng_t) == 408, "random-number state size");

#endif
