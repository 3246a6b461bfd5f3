// The plasma rifle's shot: one of its two flash frames at random, and a
// ball.
#include <stdio.h>
#include <string.h>

#include <p_pspr.h>
#include <p_beta.h>
#include <d_items.h>
#include <d_player.h>
#include <vornstat.h>
#include <g_game.h>
#include <i_system.h>
#include <info.h>
#include <m_menu.h>
#include <m_random.h>
#include <p_action.h>
#include <p_enemy.h>
#include <p_inter.h>
#include <p_map.h>
#include <p_mobj.h>
#include <p_tick.h>
#include <p_user.h>
#include <r_main.h>
#include <s_sound.h>
#include <sounds.h>
#include <tables.h>

void A_FirePlasma(player_t *player, pspdef_t *psp)
{
  P_SubtractAmmo(player, 1);
  A_FireSomething(player, P_Random(pr_plasma) & 1);
  P_SpawnPlayerMissile(player->mo, P_PlasmaType(player));
}
