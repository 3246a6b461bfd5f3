// The pickup steps of programs with the beta emulation and the old BFG,
// in their ordinary forms: bonuses give their point, berserk sends every
// weapon but the fist to the fist, powers keep their durations, and the
// BFG is the BFG9000.
#include <p_pickrule.h>
#include <d_player.h>
#include <d_texts.h>

boolean P_BetaBonus(player_t *player, int sprite)
{
  return false;
}

boolean P_BerserkTakesFist(const player_t *player)
{
  return player->readyweapon != wp_fist;
}

void P_PowerPickedUp(player_t *player, int power)
{
}

const char *P_BFGPickupMessage(void)
{
  return s_GOTBFG9000;
}
