// The massacre cheat: every monster and lost soul of the level killed.

#include <stdio.h>

#include <d_player.h>
#include <d_texts.h>
#include <g_game.h>
#include <info.h>
#include <m_cheat.h>
#include <p_action.h>
#include <p_feature.h>
#include <p_inter.h>
#include <p_mobj.h>
#include <p_tick.h>
#include <vornstat.h>

#define plr (&players[consoleplayer])

// One pass of the massacre over the thinker ring; with spare_friends the
// friendly monsters live. Returns how many were killed.
static int M_Massacre(boolean spare_friends)
{
  int killed = 0;
  for (thinker_t *th = thinkercap.next; th != &thinkercap; th = th->next) {
    if (th->function != reinterpret_cast<think_t>(P_MobjThinker))
      continue;
    mobj_t *mo = reinterpret_cast<mobj_t *>(th);
    if (!(mo->flags & MF_COUNTKILL) && mo->type != MT_SKULL)
      continue;
    if (spare_friends && (mo->flags & MF_FRIEND))
      continue;
    if (mo->health > 0) {
      P_DamageMobj(mo, nullptr, nullptr, 10000);
      killed++;
    } else if (M_MassacreSkipsCorpses()) {
      continue;
    }
    if (mo->type == MT_PAIN) {
      // its souls come now, and its death goes on past the step that
      // would spawn more
      A_PainDie(mo);
      P_SetMobjState(mo, S_PAIN_DIE6);
    }
  }
  return killed;
}

void cheat_massacre(int)
{
  int killed = M_Massacre(true);
  if (!killed)
    killed = M_Massacre(false);
  vorn_printf("%d Monster%s Killed", killed, killed == 1 ? "" : "s");
}
