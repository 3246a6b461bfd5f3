// The steps of a pickup that follow the beta emulation or the old BFG's
// setting: the beta's two bonus items, its berserk, which left every
// weapon but the pistol in hand, its everlasting suit and visor, and the
// old BFG's name.
#include <p_pickrule.h>
#include <d_player.h>
#include <d_deh.h>
#include <vornstat.h>
#include <g_game.h>
#include <info.h>

boolean P_BetaBonus(player_t *player, int sprite)
{
  if (!beta_emulation)
    return false;
  player->message = sprite == SPR_BON1 ? "You pick up a demonic dagger." : "You pick up a skullchest.";
  return true;
}

boolean P_BerserkTakesFist(const player_t *player)
{
  return player->readyweapon != wp_fist && (!beta_emulation || player->readyweapon == wp_pistol);
}

void P_PowerPickedUp(player_t *player, int power)
{
  if (beta_emulation)
    player->powers[power] = -1;
}

const char *P_BFGPickupMessage(void)
{
  return (classic_bfg || beta_emulation) ? "You got the BFG2704!  Oh, yes." : s_GOTBFG9000;
}
