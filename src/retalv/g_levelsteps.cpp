// ReTALV's steps around a level's set-up: -pistolstart before it, which
// starts every level of a single-player game with a freshly reborn player
// 0, and no heap check after it.
#include <g_levelsteps.h>
#include <g_demostate.h>
#include <g_game.h>
#include <i_system.h>
#include <m_argv.h>
#include <vornstat.h>
#include <z_zone.h>

// A played demo asks for its first level before it counts as playing: its
// pending action tells it apart. A recording with no header yet is
// dropped first, so the fatal message leaves no demo file behind.
void G_BeforeLevelSetup(void)
{
  if (!M_CheckParm("-pistolstart"))
    return;
  if (demorecording || demoplayback || netgame || gameaction == ga_playdemo) {
    if (demorecording && !demoheader_written) {
      demorecording = false;
      Z_Free(demobuffer);
      demobuffer = demo_p = demo_end = NULL;
    }
    I_Error("The -pistolstart option is not supported for demos and\n network play.");
  }
  G_PlayerReborn(0);
}

void G_AfterLevelSetup(void)
{
}
