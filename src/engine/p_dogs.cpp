// The helper dogs: their jumps down ledges and their places at the unused
// player starts.
#include <p_dogs.h>
#include <d_net.h>
#include <vornstat.h>
#include <g_game.h>
#include <info.h>
#include <m_random.h>
#include <p_enemy.h>
#include <p_mobj.h>

int P_DogDropoff(mobj_t *actor, mobj_t *target)
{
  // Dogs may jump down ledges towards a friend close by.
  if (actor->type == MT_DOGS && target && dog_jumping && !P_OtherSide(target, actor)
      && P_DistanceTo(actor, target) < 144 * FRACUNIT)
    return P_Random(pr_dropoff) < 235 ? 2 : 0;
  return 0;
}

int P_HelperDogAt(mapthing_t *mthing)
{
  int slot = mthing->type - 1;
  // A start no player takes may hold a helper dog; the slot's
  // secretcount marks it as used so that repeated starts add no more.
  if (!netgame && mthing->type > 1 && mthing->type <= dogs + 1
      && !players[slot].secretcount) {
    players[slot].secretcount = 1;
    mthing->options |= MTF_FRIEND;
    return MT_DOGS;
  }
  return -1;
}
