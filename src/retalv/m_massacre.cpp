// ReTALV's massacre cheat: the living monsters and lost souls of the level
// killed, and only those counted.

#include <d_player.h>
#include <g_game.h>
#include <info.h>
#include <m_cheat.h>
#include <p_action.h>
#include <p_inter.h>
#include <p_mobj.h>
#include <p_tick.h>
#include <vornstat.h>

// One pass over the thinkers: every living monster that counts as a kill
// and every living lost soul. A pain elemental killed here sends out its
// souls now and goes on past the step that would spawn more; one already
// dead is left alone, so a corpse never sends out souls again. Only the
// deaths it caused are counted.
void cheat_massacre(int)
{
  int killed = 0;
  for (thinker_t *th = thinkercap.next; th != &thinkercap; th = th->next) {
    if (th->function != reinterpret_cast<think_t>(P_MobjThinker))
      continue;
    mobj_t *mo = reinterpret_cast<mobj_t *>(th);
    if (!(mo->flags & MF_COUNTKILL) && mo->type != MT_SKULL)
      continue;
    if (mo->health <= 0)
      continue;
    P_DamageMobj(mo, nullptr, nullptr, 10000);
    killed++;
    if (mo->type == MT_PAIN) {
      A_PainDie(mo);
      P_SetMobjState(mo, S_PAIN_DIE6);
    }
  }
  vorn_printf("%d Monster%s Killed", killed, killed == 1 ? "" : "s");
}
