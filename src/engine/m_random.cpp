// Random numbers: one seeded stream per class of use; the old table they
// fall back to for demos of the first game versions is in m_rndtable.
#include <m_random.h>
#include <vornstat.h>
#include <g_game.h>

rng_t rng;
uint32_t rngseed = 1993;

int P_Random(pr_class_t pr_class)
{
  // pr_misc keeps its own table position so that screen effects never
  // disturb the numbers the game draws.
  int index = pr_class == pr_misc ? (rng.prndindex = (rng.prndindex + 1) & 255)
                                  : (rng.rndindex = (rng.rndindex + 1) & 255);

  if (pr_class != pr_misc && !demo_insurance)
    pr_class = pr_all_in_one;

  uint32_t r = rng.seed[pr_class];
  rng.seed[pr_class] = r * 1664525u + 221297u + (uint32_t)pr_class * 2u;

  if (demo_version < 200)
    return rndtable[index];

  r >>= 20;
  if (demo_insurance)
    r += (uint32_t)(gametic - basetic) * 7u;
  return (int)(r & 255);
}

void M_ClearRandom(void)
{
  uint32_t s = rngseed * 2 + 1;
  for (int i = 0; i < NUMPRCLASS; i++)
    rng.seed[i] = s *= 69069u;
  rng.rndindex = rng.prndindex = 0;
}
