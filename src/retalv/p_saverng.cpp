// ReTALV's savegame section of the random-number state: the whole state,
// 50 seeds of 64 bits, then the two table positions (408 bytes).
#include <p_saveg.h>
#include <g_saveg.h>
#include <m_random.h>

void P_ArchiveRNG(void)
{
  CheckSaveGame(sizeof rng);
  for (int i = 0; i < NUMPRCLASS; i++)
    G_SaveWrite((int64_t)rng.seed[i], 8);
  G_SaveWrite(rng.rndindex, 4);
  G_SaveWrite(rng.prndindex, 4);
}

void P_UnArchiveRNG(void)
{
  G_SaveWhere("random numbers", 0);
  for (int i = 0; i < NUMPRCLASS; i++)
    rng.seed[i] = (uint64_t)G_SaveRead(8);
  rng.rndindex = (int)P_SaveChecked(G_SaveRead(4), 0, 255, "random index");
  rng.prndindex = (int)P_SaveChecked(G_SaveRead(4), 0, 255, "random index");
}
