// The game options of the beta emulation and the old BFG: their reset for a
// new game and their two bytes of the options block. A unit of its own
// because a program without those modes neither reads "-beta" for them nor
// takes them from a demo, savegame or network start.
#include <g_game.h>
#include <vornstat.h>
#include <i_system.h>
#include <m_argv.h>

void G_ReloadBetaOptions(void)
{
  classic_bfg = default_classic_bfg;
  beta_emulation = M_CheckParm("-beta") != 0;
}

void G_ReadBetaOptions(const byte *block)
{
  classic_bfg = block[16];
  beta_emulation = block[17];
  if (beta_emulation && !M_CheckParm("-beta"))
    I_Error("The -beta option is required to play back beta emulation demos");
}
