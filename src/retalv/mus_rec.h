// ReTALV's MUS work record: a track's pending delta time and buffer size,
// and the delay being read, are 64 bits wide. They hold the values the
// shared record does (no delta passes MAX_DELTA), so the MIDI is the same.
#ifndef MUS_REC_H
#define MUS_REC_H

#include <stdint.h>

struct TrackInfo {
  int      velocity;   // last note velocity
  uint64_t deltaT;     // pending delta time
  int      lastEvt;    // last status byte, 0 = none
  int64_t  alloced;    // buffer size
};

typedef uint64_t musdelay_t;

#endif
