// The per-tic state hash of the determinism tests: an FNV-1a mix of the
// values that decide play, and the map-object fields every such hash
// covers. The demo test hashes these; the savegame test widens them.
#ifndef STATE_HASH_H
#define STATE_HASH_H

#include <stdint.h>

#include <info.h>
#include <p_mobj.h>

struct StateHash {
  uint64_t h = 1469598103934665603ull;
  void operator()(int64_t v)
  {
    h ^= (uint64_t)v;
    h *= 1099511628211ull;
  }
};

// Position, motion, state, health and flags of one map object.
inline void MixMobjMotion(StateHash &mix, const mobj_t *mo)
{
  mix(mo->type);
  mix(mo->x);
  mix(mo->y);
  mix(mo->z);
  mix(mo->momx);
  mix(mo->momy);
  mix(mo->momz);
  mix(mo->angle);
  mix(mo->state ? mo->state - states : -1);
  mix(mo->tics);
  mix(mo->health);
  mix(mo->flags);
}

#endif
