// Monster AI and the boss brain.
#ifndef P_ENEMY_H
#define P_ENEMY_H

void P_SpawnBrainTargets(void);

#endif
