// Items, damage and death.
#ifndef P_INTER_H
#define P_INTER_H

struct mobj_t;

// Damages target. inflictor is what hit it (a projectile, a puff's
// shooter), source who is to blame (null for crushers and slime).
void P_DamageMobj(mobj_t *target, mobj_t *inflictor, mobj_t *source, int damage);

// toucher walked over the item special.
void P_TouchSpecialThing(mobj_t *special, mobj_t *toucher);

#endif
