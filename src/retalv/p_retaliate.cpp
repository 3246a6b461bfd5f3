// How a hurt object that survives reacts, by the TALV line's rules: there
// are no friends, so a monster turns on whoever hurt it and keeps a
// remembered enemy only while that is a living player. The draw of
// pr_painchance comes first and always, as demos expect.
#include <p_inter.h>
#include <d_player.h>
#include <info.h>
#include <m_random.h>
#include <p_mobj.h>
#include <p_tick.h>

static boolean P_InState(const mobj_t *mo, int state)
{
  return state >= 0 && state < NUMSTATES && mo->state == &states[state];
}

void P_ReactToDamage(mobj_t *target, mobj_t *source)
{
  if (P_Random(pr_painchance) < target->info->painchance && !(target->flags & MF_SKULLFLY)) {
    target->flags |= MF_JUSTHIT;   // fight back at once
    P_SetMobjState(target, target->info->painstate);
  }

  target->reactiontime = 0;   // awake now

  // Turn on whoever did it, unless intent on someone else; an arch-vile
  // is never taken as the new target, and always takes one.
  if ((!target->threshold || target->type == MT_VILE) && source && source != target &&
      source->type != MT_VILE) {
    mobj_t *last = target->lastenemy;
    if (!last || !last->player || last->health <= 0)
      P_SetTarget(&target->lastenemy, target->target);
    P_SetTarget(&target->target, source);
    target->threshold = BASETHRESHOLD;
    if (P_InState(target, target->info->spawnstate) && target->info->seestate != S_NULL)
      P_SetMobjState(target, target->info->seestate);
  }
}
