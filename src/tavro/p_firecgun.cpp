// The chaingun's shot: each of its two firing frames shows a flash frame
// of its own, the first frame flash state 55 and the second 56. Nothing
// moves the weapon on the screen.
#include <p_pspr.h>
#include <d_player.h>
#include <info.h>
#include <p_mobj.h>
#include <s_sound.h>
#include <sounds.h>

void A_FireCGun(player_t *player, pspdef_t *psp)
{
  S_StartSound(player->mo, sfx_pistol);

  const int *ammo = P_ReadyAmmo(player);
  if (ammo && !*ammo)
    return;

  P_SetMobjState(player->mo, S_PLAY_ATK2);
  P_SubtractAmmo(player, 1);
  A_FireSomething(player, static_cast<int>(psp->state - &states[S_CHAIN1]));
  P_BulletSlope(player->mo);
  P_GunShot(player->mo, !player->refire);
}
