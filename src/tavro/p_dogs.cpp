// Tavro has no helper dogs: no ledge jumps, and the starts of absent
// players stay empty.
#include <p_dogs.h>

int P_DogDropoff(mobj_t *actor, mobj_t *target)
{
  return 0;
}

int P_HelperDogAt(mapthing_t *mthing)
{
  return -1;
}
