// Monster AI and the boss brain.
#ifndef P_ENEMY_H
#define P_ENEMY_H

struct mobj_t;

void P_SpawnBrainTargets(void);

// A noise made by emitter wakes the monsters that can hear it and makes
// target their enemy.
void P_NoiseAlert(mobj_t *target, mobj_t *emitter);

#endif
