// How a hurt object that survives reacts: pain, waking, and turning on
// whoever hurt it. The draw of pr_painchance comes first and always, as
// demos expect.
#include <stdint.h>

#include <p_inter.h>
#include <d_player.h>
#include <vornstat.h>
#include <g_game.h>
#include <info.h>
#include <m_random.h>
#include <p_mobj.h>
#include <p_tick.h>
#include <p_feature.h>

// Moves a target to the head of the friend or enemy ring, where the
// searches of friends and monsters find it first.
static void P_MoveToRingHead(mobj_t *target)
{
  thinker_t *th = &target->thinker;
  thinker_t *cap = &thinkerclasscap[P_SideClass((target->flags & MF_FRIEND) != 0)];
  if (th->cnext) {
    th->cnext->cprev = th->cprev;
    th->cprev->cnext = th->cnext;
  }
  th->cnext = cap->cnext;
  th->cnext->cprev = th;
  th->cprev = cap;
  cap->cnext = th;
}

static boolean P_InState(const mobj_t *mo, int state)
{
  return state >= 0 && state < NUMSTATES && mo->state == &states[state];
}

void P_ReactToDamage(mobj_t *target, mobj_t *source)
{
  if (demo_version >= 203) {
    // Friends learn who hurts the player they follow.
    if (target->player)
      P_SetTarget(&target->target, source);
    // A badly hurt object goes to the front of its ring so that friends
    // notice it, and enemies finish it off, first.
    if (static_cast<int64_t>(target->health) * 2 < target->info->spawnhealth)
      P_MoveToRingHead(target);
  }

  boolean justhit = P_Random(pr_painchance) < target->info->painchance &&
                    !(target->flags & MF_SKULLFLY);
  if (justhit)
    P_SetMobjState(target, target->info->painstate);

  target->reactiontime = 0;  // awake now

  // Turn on whoever did it, unless intent on someone else. Monsters of one
  // side fight each other only with infighting on (or under the old rules);
  // an arch-vile is never taken as the new target, and always takes one.
  if (source && source != target && source->type != MT_VILE &&
      (!target->threshold || target->type == MT_VILE) &&
      (((source->flags ^ target->flags) & MF_FRIEND) || monster_infighting || demo_version < 203)) {
    mobj_t *last = target->lastenemy;
    boolean keep_last;
    if (!last || last->health <= 0)
      keep_last = false;
    else if (demo_version < 203)
      keep_last = last->player != NULL;
    else
      keep_last = ((target->flags ^ last->flags) & MF_FRIEND) || target->target == source;
    if (!keep_last)
      P_SetTarget(&target->lastenemy, target->target);

    P_SetTarget(&target->target, source);
    target->threshold = BASETHRESHOLD;
    if (P_InState(target, target->info->spawnstate) && target->info->seestate != S_NULL)
      P_SetMobjState(target, target->info->seestate);
  }

  // Fight back at once, but not at a friend that hit a friend.
  if (justhit && (target->target == source || !target->target ||
                  !(target->flags & target->target->flags & MF_FRIEND)))
    target->flags |= MF_JUSTHIT;
}
