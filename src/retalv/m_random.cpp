// Random numbers: one 64-bit seed per class of use. The numbers are the
// shared engine's for the same seed: each step is the same congruence on
// wider words, and the result takes bits 20 to 27, which the wider carry
// never reaches.
#include <m_random.h>
#include <vornstat.h>
#include <g_game.h>

rng_t rng;
uint32_t rngseed = 1993;

int P_Random(pr_class_t pr_class)
{
  // Draws of the shared rules' classes that this program has no stream for
  // come from the one shared stream.
  if ((unsigned)pr_class >= (unsigned)NUMPRCLASS)
    pr_class = pr_all_in_one;

  // pr_misc keeps its own table position so that screen effects never
  // disturb the numbers the game draws.
  int index = pr_class == pr_misc ? (rng.prndindex = (rng.prndindex + 1) & 255)
                                  : (rng.rndindex = (rng.rndindex + 1) & 255);

  if (pr_class != pr_misc && !demo_insurance)
    pr_class = pr_all_in_one;

  uint64_t r = rng.seed[pr_class];
  rng.seed[pr_class] = r * 1664525u + 221297u + (uint64_t)pr_class * 2u;

  if (demo_version < 200)
    return rndtable[index];

  r >>= 20;
  if (demo_insurance)
    r += (uint64_t)(int64_t)(gametic - basetic) * 7u;
  return (int)(r & 255);
}

void M_ClearRandom(void)
{
  uint64_t s = (uint64_t)rngseed * 2 + 1;
  for (int i = 0; i < NUMPRCLASS; i++)
    rng.seed[i] = s *= 69069u;
  rng.rndindex = rng.prndindex = 0;
}
