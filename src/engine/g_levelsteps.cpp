// The shared engine's steps around a level's set-up: none before it, and a
// check of the heap after it, so that a level whose set-up damaged the heap
// stops here rather than in play.
#include <g_levelsteps.h>
#include <z_zone.h>

void G_BeforeLevelSetup(void)
{
}

void G_AfterLevelSetup(void)
{
  Z_CheckHeap();
}
