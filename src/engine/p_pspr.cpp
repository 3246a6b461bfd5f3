// The player's weapon overlays and the weapon action routines.
#include "p_action.h"

// The routines are empty until the weapon code is written.

void A_Light0(player_t *player, pspdef_t *psp) {}
void A_WeaponReady(player_t *player, pspdef_t *psp) {}
void A_Lower(player_t *player, pspdef_t *psp) {}
void A_Raise(player_t *player, pspdef_t *psp) {}
void A_Punch(player_t *player, pspdef_t *psp) {}
void A_ReFire(player_t *player, pspdef_t *psp) {}
void A_FirePistol(player_t *player, pspdef_t *psp) {}
void A_Light1(player_t *player, pspdef_t *psp) {}
void A_FireShotgun(player_t *player, pspdef_t *psp) {}
void A_Light2(player_t *player, pspdef_t *psp) {}
void A_FireShotgun2(player_t *player, pspdef_t *psp) {}
void A_CheckReload(player_t *player, pspdef_t *psp) {}
void A_OpenShotgun2(player_t *player, pspdef_t *psp) {}
void A_LoadShotgun2(player_t *player, pspdef_t *psp) {}
void A_CloseShotgun2(player_t *player, pspdef_t *psp) {}
void A_FireCGun(player_t *player, pspdef_t *psp) {}
void A_GunFlash(player_t *player, pspdef_t *psp) {}
void A_FireMissile(player_t *player, pspdef_t *psp) {}
void A_Saw(player_t *player, pspdef_t *psp) {}
void A_FirePlasma(player_t *player, pspdef_t *psp) {}
void A_BFGsound(player_t *player, pspdef_t *psp) {}
void A_FireBFG(player_t *player, pspdef_t *psp) {}
void A_FireTwinPlasma(player_t *player, pspdef_t *psp) {}

// Runs on the BFG ball's death state, so it takes the ball.
void A_BFGSpray(mobj_t *mo) {}
