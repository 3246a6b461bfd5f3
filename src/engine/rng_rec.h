// The random-number state: one seed per class and the two positions in the
// old table. A program that keeps wider seeds brings its own rng_rec.h.
#ifndef RNG_REC_H
#define RNG_REC_H

#include <stdint.h>

struct rng_t {
  uint32_t seed[NUMPRCLASS];
  int rndindex, prndindex;   // positions in rndtable, 0 .. 255
};

#endif
