// The MUS converter's work record of one track and the width of the delay
// it reads. A program may hold them wider in a mus_rec.h of its own; the
// values never exceed MAX_DELTA, so the MIDI they give is the same.
#ifndef MUS_REC_H
#define MUS_REC_H

#include <stdint.h>

struct TrackInfo {
  int      velocity;   // last note velocity
  uint32_t deltaT;     // pending delta time
  int      lastEvt;    // last status byte, 0 = none
  int      alloced;    // buffer size
};

// A delay being read from the score.
typedef uint32_t musdelay_t;

#endif
