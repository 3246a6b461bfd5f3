// Thinker classes: which class ring a thinker belongs in, and emptying the
// rings at level start. The rings themselves are p_tick's; a program with
// other classes brings its own form of this unit.
#include <stddef.h>

#include <vornstat.h>
#include <info.h>
#include <p_mobj.h>
#include <p_tick.h>
#include <p_feature.h>

void P_InitThinkers(void)
{
  for (int i = 0; i < NUMTHCLASS; i++)
    thinkerclasscap[i].cprev = thinkerclasscap[i].cnext = &thinkerclasscap[i];
  thinkercap.prev = thinkercap.next = &thinkercap;
}

static boolean P_IsMobjThinker(const thinker_t *thinker)
{
  return thinker->function == reinterpret_cast<think_t>(P_MobjThinker);
}

void P_UpdateThinker(thinker_t *thinker)
{
  int cls;
  if (thinker->function == reinterpret_cast<think_t>(P_RemoveThinkerDelayed)) {
    cls = th_delete;
  } else if (P_IsMobjThinker(thinker)) {
    const mobj_t *mo = reinterpret_cast<const mobj_t *>(thinker);
    if (mo->health > 0 && ((mo->flags & MF_COUNTKILL) || mo->type == MT_SKULL))
      cls = P_SideClass((mo->flags & MF_FRIEND) != 0);
    else
      cls = th_misc;
  } else {
    cls = th_misc;
  }

  if (thinker->cnext) {
    thinker->cnext->cprev = thinker->cprev;
    thinker->cprev->cnext = thinker->cnext;
  }

  thinker_t *head = &thinkerclasscap[cls];
  thinker->cnext = head;
  thinker->cprev = head->cprev;
  head->cprev->cnext = thinker;
  head->cprev = thinker;
}
