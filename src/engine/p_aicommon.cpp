// What every form of the monster AI shares: the step tables, the wide
// arithmetic, the noise that wakes monsters, facing the target, and the
// boss brain's record. A program that brings its own monster AI (p_enemy)
// keeps this unit, so none of it is written twice.

#include <vector>

#include <vornstat.h>
#include <m_random.h>
#include <p_enemy.h>
#include <p_local.h>
#include <p_map.h>
#include <p_mobj.h>
#include <p_tick.h>
#include <r_main.h>
#include <r_state.h>

const fixed_t xspeed[8] = {FRACUNIT, 47000, 0, -47000, -FRACUNIT, -47000, 0, 47000};
const fixed_t yspeed[8] = {0, 47000, FRACUNIT, 47000, 0, -47000, -FRACUNIT, -47000};

int64_t P_Abs64(int64_t v)
{
  return v < 0 ? -v : v;
}

fixed_t P_DistanceTo(const mobj_t *from, const mobj_t *to)
{
  int64_t dx = P_Abs64(static_cast<int64_t>(to->x) - from->x);
  int64_t dy = P_Abs64(static_cast<int64_t>(to->y) - from->y);
  // The approximate distance of the movement code, kept in 64 bits so that
  // two objects at opposite ends of a huge map do not overflow it.
  int64_t d = dx < dy ? dx + dy - (dx >> 1) : dx + dy - (dy >> 1);
  return P_Wrap(d);
}

boolean P_BothFriends(const mobj_t *a, const mobj_t *b)
{
  return (a->flags & b->flags & MF_FRIEND) != 0;
}

boolean P_OtherSide(const mobj_t *a, const mobj_t *b)
{
  return ((a->flags ^ b->flags) & MF_FRIEND) != 0;
}

// True once the object has been removed (its state reached S_NULL).
boolean P_IsRemoved(const mobj_t *mo)
{
  return mo->thinker.function == reinterpret_cast<think_t>(P_RemoveThinkerDelayed);
}

//
// Sound propagation
//

// Each sector is flooded once with the fewest sound-blocking lines crossed
// to reach it. The fill keeps its own stack, so a long chain of sectors
// does not exhaust the program's; the order of the visits does not change
// which sectors end up reached nor how loudly.
void P_RecursiveSound(sector_t *sec, int soundblocks, mobj_t *soundtarget)
{
  struct pending_t {
    sector_t *sec;
    int       blocks;
  };
  std::vector<pending_t> stack;
  stack.push_back({sec, soundblocks});

  while (!stack.empty()) {
    pending_t p = stack.back();
    stack.pop_back();
    sector_t *s = p.sec;
    if (s->validcount == validcount && s->soundtraversed <= p.blocks + 1)
      continue;   // already reached as loudly
    s->validcount = validcount;
    s->soundtraversed = p.blocks + 1;
    P_SetTarget(&s->soundtarget, soundtarget);

    // Pushed in reverse so that the lines are taken in list order.
    for (int i = s->linecount - 1; i >= 0; i--) {
      line_t *check = s->lines[i];
      if (!(check->flags & ML_TWOSIDED) || !check->frontsector || !check->backsector)
        continue;
      P_LineOpening(check);
      if (openrange <= 0)
        continue;   // a closed door
      sector_t *other = check->frontsector == s ? check->backsector : check->frontsector;
      if (!(check->flags & ML_SOUNDBLOCK))
        stack.push_back({other, p.blocks});
      else if (!p.blocks)
        stack.push_back({other, 1});
    }
  }
}

void P_NoiseAlert(mobj_t *target, mobj_t *emitter)
{
  if (!emitter || !emitter->subsector)
    return;
  validcount++;
  P_RecursiveSound(emitter->subsector->sector, 0, target);
}

//
// Facing the target
//

void A_FaceTarget(mobj_t *actor)
{
  if (!actor->target)
    return;
  actor->flags &= ~MF_AMBUSH;
  actor->angle = R_PointToAngle2(actor->x, actor->y, actor->target->x, actor->target->y);
  if (actor->target->flags & MF_SHADOW) {
    int t = P_Random(pr_facetarget);
    actor->angle += static_cast<angle_t>(t - P_Random(pr_facetarget)) << 21;
  }
}

//
// The boss brain
//

brain_t  brain;
mobj_t **braintargets;
int      numbraintargets;
int      numbraintargets_alloc;
