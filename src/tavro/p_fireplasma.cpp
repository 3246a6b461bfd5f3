// The plasma rifle's shot: one of its two flash frames at random, and
// always the plasma ball.
#include <p_pspr.h>
#include <d_player.h>
#include <info.h>
#include <m_random.h>
#include <p_mobj.h>

void A_FirePlasma(player_t *player, pspdef_t *psp)
{
  P_SubtractAmmo(player, 1);
  A_FireSomething(player, P_Random(pr_plasma) & 1);
  P_SpawnPlayerMissile(player->mo, MT_PLASMA);
}
