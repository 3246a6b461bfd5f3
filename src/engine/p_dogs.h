// The helper dogs: every place where the shared play code meets the dog's
// table row. A program without dogs brings its own p_dogs.
#ifndef P_DOGS_H
#define P_DOGS_H

struct mobj_t;
struct mapthing_t;

// The drop-off mode of a careful step: a dog may jump down ledges towards
// a friend close by (2), anything else keeps to the ledges (0).
int P_DogDropoff(mobj_t *actor, mobj_t *target);

// For a start of players 2 to 4 in a single-player game: the thing type of
// the helper dog to spawn there (marking the start used and the dog a
// friend), or -1 when the start is only a player start.
int P_HelperDogAt(mapthing_t *mthing);

#endif
