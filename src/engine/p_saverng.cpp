// The savegame section of the random-number state: each class's seed and
// the two table positions, as 32-bit values.
#include <p_saveg.h>
#include <g_saveg.h>
#include <m_random.h>

void P_ArchiveRNG(void)
{
  for (int i = 0; i < NUMPRCLASS; i++)
    G_SaveWrite(rng.seed[i], 4);
  G_SaveWrite(rng.rndindex, 4);
  G_SaveWrite(rng.prndindex, 4);
}

void P_UnArchiveRNG(void)
{
  G_SaveWhere("random numbers", 0);
  for (int i = 0; i < NUMPRCLASS; i++)
    rng.seed[i] = (uint32_t)G_SaveRead(4);
  rng.rndindex = (int)P_SaveChecked(G_SaveRead(4), 0, 255, "random index");
  rng.prndindex = (int)P_SaveChecked(G_SaveRead(4), 0, 255, "random index");
}
