// Tavro has no beta emulation and no old BFG: the ordinary forms, with no
// row of theirs to name.
#include <p_beta.h>
#include <d_player.h>

// "-beta" is no option here: nothing is read and no graphics file added.
void P_ReadBetaOption(void)
{
}

void P_AddBetaGraphics(void)
{
}

void SetBetaEmulation(void)
{
}

boolean P_TouchBetaItem(player_t *player, int sprite)
{
  return false;
}

int P_OldBFGState(int stnum)
{
  return stnum;
}

boolean P_BetaRules(void)
{
  return false;
}

mobjtype_t P_PlasmaType(const player_t *player)
{
  return MT_PLASMA;
}

boolean P_IsBetaProjectile(int type)
{
  return false;
}

boolean P_IsBetaWeaponAction(actionf_t action)
{
  return false;
}
