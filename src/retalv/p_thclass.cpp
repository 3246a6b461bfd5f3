// The TALV line's thinker classes: three rings (removed, other, living
// monsters). No rule of this program reads them; they are kept so that a
// thinker's class is always known.
#include <stddef.h>

#include <vornstat.h>
#include <info.h>
#include <p_mobj.h>
#include <p_tick.h>

void P_InitThinkers(void)
{
  for (int i = 0; i < NUMTHCLASS; i++)
    thinkerclasscap[i].cprev = thinkerclasscap[i].cnext = &thinkerclasscap[i];
  thinkercap.prev = thinkercap.next = &thinkercap;
}

void P_UpdateThinker(thinker_t *thinker)
{
  int cls = th_misc;
  if (thinker->function == reinterpret_cast<think_t>(P_RemoveThinkerDelayed)) {
    cls = th_delete;
  } else if (thinker->function == reinterpret_cast<think_t>(P_MobjThinker)) {
    const mobj_t *mo = reinterpret_cast<const mobj_t *>(thinker);
    if (mo->health > 0 && ((mo->flags & MF_COUNTKILL) || mo->type == MT_SKULL))
      cls = th_enemies;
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
