// The player's weapon overlays and the weapon action routines: raising,
// lowering, firing, aiming, recoil, the weapon bob and the weapon choice.
//
// The weapon overlay cycles raise -> ready -> attack -> (refire or ready)
// and, on a change or on death, ready -> lower -> raise of the next weapon.
// A state's action runs when the state is entered; states of zero tics are
// passed through at once. The flash overlay runs its own states and only
// follows the weapon overlay's position.
#include <stdio.h>
#include <string.h>

#include <p_pspr.h>
#include <p_beta.h>
#include <d_items.h>
#include <d_player.h>
#include <vornstat.h>
#include <g_game.h>
#include <i_system.h>
#include <info.h>
#include <m_menu.h>
#include <m_random.h>
#include <p_action.h>
#include <p_enemy.h>
#include <p_inter.h>
#include <p_map.h>
#include <p_mobj.h>
#include <p_tick.h>
#include <p_user.h>
#include <r_main.h>
#include <s_sound.h>
#include <sounds.h>
#include <tables.h>

#define SAWRANGE      (MELEERANGE + 1)               // so that the puff shows

int bfgcells = 40;

const int recoil_values[NUMWEAPONS] = {
  10,    // fist
  10,    // pistol
  30,    // shotgun
  10,    // chaingun
  100,   // rocket launcher
  20,    // plasma rifle
  100,   // BFG
  0,     // chainsaw
  80,    // super shotgun
};

// The routines a weapon state may call. A patch may point a weapon state at
// a map object's action, which would take the player record for a map
// object; such actions are not called from an overlay.
static void (*const weapon_actions[])(player_t *, pspdef_t *) = {
  A_Light0,       A_WeaponReady,  A_Lower,         A_Raise,         A_Punch,
  A_ReFire,       A_FirePistol,   A_Light1,        A_FireShotgun,   A_Light2,
  A_FireShotgun2, A_CheckReload,  A_OpenShotgun2,  A_LoadShotgun2,  A_CloseShotgun2,
  A_FireCGun,     A_GunFlash,     A_FireMissile,   A_Saw,           A_FirePlasma,
  A_BFGsound,     A_FireBFG,
};

boolean P_IsWeaponAction(actionf_t action)
{
  for (auto a : weapon_actions)
    if (reinterpret_cast<actionf_p2>(a) == action.acp2)
      return true;
  return P_IsBetaWeaponAction(action);
}

//
// Ammunition
//

// The ready weapon's ammunition counter, or null when it uses none (or a
// patch gave it a type that does not exist).
int *P_ReadyAmmo(player_t *player)
{
  int type = weaponinfo[player->readyweapon].ammo;
  if (type < 0 || type >= NUMAMMO)
    return NULL;
  return &player->ammo[type];
}

// Takes n rounds of the ready weapon's ammunition. A patched sequence can
// fire without the check before the attack; the count stops at 0.
void P_SubtractAmmo(player_t *player, int n)
{
  int *ammo = P_ReadyAmmo(player);
  if (!ammo)
    return;
  *ammo -= n;
  if (*ammo < 0)
    *ammo = 0;
}

weapontype_t P_SwitchWeapon(player_t *player)
{
  const int *prefer = weapon_preferences[demo_version < 200];
  weapontype_t current = player->readyweapon;
  weapontype_t newweapon = current;
  const int *ammo = player->ammo;
  const boolean *owned = player->weaponowned;

  for (int i = 0; i < NUMWEAPONS + 1 && newweapon == current; i++) {
    switch (prefer[i]) {
    case 1:   // the fist only with berserk strength
      if (player->powers[pw_strength])
        newweapon = wp_fist;
      break;
    case 0:
      newweapon = wp_fist;
      break;
    case 2:
      if (ammo[am_clip] > 0)
        newweapon = wp_pistol;
      break;
    case 3:
      if (owned[wp_shotgun] && ammo[am_shell] > 0)
        newweapon = wp_shotgun;
      break;
    case 4:
      if (owned[wp_chaingun] && ammo[am_clip] > 0)
        newweapon = wp_chaingun;
      break;
    case 5:
      if (owned[wp_missile] && ammo[am_misl] > 0)
        newweapon = wp_missile;
      break;
    case 6:
      if (owned[wp_plasma] && ammo[am_cell] > 0)
        newweapon = wp_plasma;
      break;
    case 7:
      if (owned[wp_bfg] && ammo[am_cell] >= (demo_version < 200 ? 41 : 40))
        newweapon = wp_bfg;
      break;
    case 8:
      if (owned[wp_chainsaw])
        newweapon = wp_chainsaw;
      break;
    case 9:
      if (owned[wp_supershotgun] && gamemode == commercial
          && ammo[am_shell] >= (demo_version < 200 ? 3 : 2))
        newweapon = wp_supershotgun;
      break;
    default:  // not a weapon code
      break;
    }
  }
  return newweapon;
}

boolean P_WeaponPreferred(int w1, int w2)
{
  for (int i = 0; i < 8; i++) {
    if (weapon_preferences[0][i] == w2 + 1)
      return false;
    if (weapon_preferences[0][i] == w1 + 1)
      return true;
  }
  return false;
}

boolean P_CheckAmmo(player_t *player)
{
  int count = 1;
  if (player->readyweapon == wp_bfg)
    count = bfgcells;
  else if (player->readyweapon == wp_supershotgun)
    count = 2;

  const int *ammo = P_ReadyAmmo(player);
  if (!ammo || *ammo >= count)
    return true;

  // The old games changed weapon here; newer ones let the tic command ask.
  if (demo_version < 200) {
    player->pendingweapon = P_SwitchWeapon(player);
    P_SetPsprite(player, ps_weapon, weaponinfo[player->readyweapon].downstate);
  }
  return false;
}

void P_SetupPsprites(player_t *player)
{
  for (int i = 0; i < NUMPSPRITES; i++)
    player->psprites[i].state = NULL;
  player->pendingweapon = player->readyweapon;
  P_BringUpWeapon(player);
}

void P_MovePsprites(player_t *player)
{
  for (int i = 0; i < NUMPSPRITES; i++) {
    pspdef_t *psp = &player->psprites[i];
    if (psp->state && psp->tics != -1 && !--psp->tics)
      P_SetPsprite(player, i, psp->state->nextstate);
  }
  // The flash follows the bobbing weapon.
  player->psprites[ps_flash].sx = player->psprites[ps_weapon].sx;
  player->psprites[ps_flash].sy = player->psprites[ps_weapon].sy;
}

void P_FireWeapon(player_t *player)
{
  if (!P_CheckAmmo(player))
    return;

  P_SetMobjState(player->mo, S_PLAY_ATK1);
  P_SetPsprite(player, ps_weapon, weaponinfo[player->readyweapon].atkstate);
  P_NoiseAlert(player->mo, player->mo);
  lastshottic = gametic;
}

void P_DropWeapon(player_t *player)
{
  P_SetPsprite(player, ps_weapon, weaponinfo[player->readyweapon].downstate);
}

//
// Ready, refire, lower, raise
//

void A_WeaponReady(player_t *player, pspdef_t *psp)
{
  mobj_t *mo = player->mo;

  // The body's attack pose ends when the weapon is ready again.
  if (mo->state == &states[S_PLAY_ATK1] || mo->state == &states[S_PLAY_ATK2])
    P_SetMobjState(mo, S_PLAY);

  if (player->readyweapon == wp_chainsaw && psp->state == &states[S_SAW])
    S_StartSound(mo, sfx_sawidl);

  if (player->pendingweapon != wp_nochange || !player->health) {
    P_SetPsprite(player, ps_weapon, weaponinfo[player->readyweapon].downstate);
    return;
  }

  if (player->cmd.buttons & BT_ATTACK) {
    // The rocket launcher and the BFG fire once per press.
    if (!player->attackdown
        || (player->readyweapon != wp_missile && player->readyweapon != wp_bfg)) {
      player->attackdown = true;
      P_FireWeapon(player);
      return;
    }
  } else {
    player->attackdown = false;
  }

  // The weapon swings with the bob.
  int angle = (128 * leveltime) & FINEMASK;
  psp->sx = FRACUNIT + FixedMul(player->bob, finecosine[angle]);
  angle &= FINEANGLES / 2 - 1;
  psp->sy = WEAPONTOP + FixedMul(player->bob, finesine[angle]);
}

void A_ReFire(player_t *player, pspdef_t *psp)
{
  if ((player->cmd.buttons & BT_ATTACK) && player->pendingweapon == wp_nochange
      && player->health) {
    player->refire++;
    P_FireWeapon(player);
  } else {
    player->refire = 0;
    P_CheckAmmo(player);
  }
}

void A_CheckReload(player_t *player, pspdef_t *psp)
{
  P_CheckAmmo(player);
}

void A_Lower(player_t *player, pspdef_t *psp)
{
  psp->sy += LOWERSPEED;
  if (psp->sy < WEAPONBOTTOM)
    return;

  // A dead player's weapon stays down.
  if (player->playerstate == PST_DEAD) {
    psp->sy = WEAPONBOTTOM;
    return;
  }
  if (!player->health) {
    P_SetPsprite(player, ps_weapon, S_NULL);
    return;
  }

  // Only a real change replaces the weapon; a lowering with nothing
  // pending (a patched sequence) brings the same weapon back up.
  if (player->pendingweapon >= 0 && player->pendingweapon < NUMWEAPONS)
    player->readyweapon = player->pendingweapon;
  else
    player->pendingweapon = wp_nochange;
  P_BringUpWeapon(player);
}

void A_Raise(player_t *player, pspdef_t *psp)
{
  psp->sy -= RAISESPEED;
  if (psp->sy > WEAPONTOP)
    return;
  psp->sy = WEAPONTOP;
  P_SetPsprite(player, ps_weapon, weaponinfo[player->readyweapon].readystate);
}

//
// Flashes and recoil
//

// The flash of a shot, adder states past the weapon's first flash state,
// and the weapon's kick.
void A_FireSomething(player_t *player, int adder)
{
  // A patch may give a firing routine with an adder (the chaingun's) to
  // another weapon, whose states lie elsewhere; a flash past the table is
  // then the weapon's first one.
  int flash = weaponinfo[player->readyweapon].flashstate;
  if (flash + adder >= 0 && flash + adder < NUMSTATES)
    flash += adder;
  P_SetPsprite(player, ps_flash, flash);

  P_WeaponRecoil(player);
}

void A_GunFlash(player_t *player, pspdef_t *psp)
{
  P_SetMobjState(player->mo, S_PLAY_ATK2);
  A_FireSomething(player, 0);
}

void A_Light0(player_t *player, pspdef_t *psp)
{
  player->extralight = 0;
}

void A_Light1(player_t *player, pspdef_t *psp)
{
  player->extralight = 1;
}

void A_Light2(player_t *player, pspdef_t *psp)
{
  player->extralight = 2;
}

//
// Aiming and hitscan
//

// A random spread of (a - b) << shift, with a and b drawn in that order.
static angle_t P_Spread(pr_class_t pr_class, int shift)
{
  int a = P_Random(pr_class);
  int b = P_Random(pr_class);
  return static_cast<angle_t>((a - b) * (1 << shift));
}

// Melee aim: past friends first from version 203 on, then at anything.
static fixed_t P_MeleeSlope(mobj_t *mo, angle_t angle, fixed_t range)
{
  fixed_t slope = 0;
  if (demo_version >= 203) {
    slope = P_AimLineAttack(mo, angle, range, MF_FRIEND);
    if (linetarget)
      return slope;
  }
  return P_AimLineAttack(mo, angle, range, 0);
}

void P_GunShot(mobj_t *mo, boolean accurate)
{
  int damage = 5 * (P_Random(pr_gunshot) % 3 + 1);
  angle_t angle = mo->angle;
  if (!accurate)
    angle += P_Spread(pr_misfire, 18);
  P_LineAttack(mo, angle, MISSILERANGE, bulletslope, damage);
}

void A_Punch(player_t *player, pspdef_t *psp)
{
  mobj_t *mo = player->mo;
  int damage = (P_Random(pr_punch) % 10 + 1) << 1;
  if (player->powers[pw_strength])
    damage *= 10;

  angle_t angle = mo->angle + P_Spread(pr_punchangle, 18);
  fixed_t slope = P_MeleeSlope(mo, angle, MELEERANGE);
  P_LineAttack(mo, angle, MELEERANGE, slope, damage);

  if (!linetarget)
    return;
  S_StartSound(mo, sfx_punch);
  mo->angle = R_PointToAngle2(mo->x, mo->y, linetarget->x, linetarget->y);
}

void A_Saw(player_t *player, pspdef_t *psp)
{
  mobj_t *mo = player->mo;
  int damage = 2 * (P_Random(pr_saw) % 10 + 1);
  angle_t angle = mo->angle + P_Spread(pr_saw, 18);
  fixed_t slope = P_MeleeSlope(mo, angle, SAWRANGE);
  P_LineAttack(mo, angle, SAWRANGE, slope, damage);

  if (!linetarget) {
    S_StartSound(mo, sfx_sawful);
    return;
  }
  S_StartSound(mo, sfx_sawhit);

  // The saw drags the player round towards what it bites, a little at a
  // time when nearly facing it.
  angle = R_PointToAngle2(mo->x, mo->y, linetarget->x, linetarget->y);
  angle_t delta = angle - mo->angle;
  if (delta > ANG180) {
    if (delta < static_cast<angle_t>(-(ANG90 / 20)))
      mo->angle = angle + ANG90 / 21;
    else
      mo->angle -= ANG90 / 20;
  } else {
    if (delta > ANG90 / 20)
      mo->angle = angle - ANG90 / 21;
    else
      mo->angle += ANG90 / 20;
  }
  mo->flags |= MF_JUSTATTACKED;
}

void A_FirePistol(player_t *player, pspdef_t *psp)
{
  S_StartSound(player->mo, sfx_pistol);
  P_SetMobjState(player->mo, S_PLAY_ATK2);
  P_SubtractAmmo(player, 1);
  A_FireSomething(player, 0);
  P_BulletSlope(player->mo);
  P_GunShot(player->mo, !player->refire);
}

void A_FireShotgun(player_t *player, pspdef_t *psp)
{
  S_StartSound(player->mo, sfx_shotgn);
  P_SetMobjState(player->mo, S_PLAY_ATK2);
  P_SubtractAmmo(player, 1);
  A_FireSomething(player, 0);
  P_BulletSlope(player->mo);
  for (int i = 0; i < 7; i++)
    P_GunShot(player->mo, false);
}

void A_FireShotgun2(player_t *player, pspdef_t *psp)
{
  mobj_t *mo = player->mo;
  S_StartSound(mo, sfx_dshtgn);
  P_SetMobjState(mo, S_PLAY_ATK2);
  P_SubtractAmmo(player, 2);
  A_FireSomething(player, 0);
  P_BulletSlope(mo);

  for (int i = 0; i < 20; i++) {
    int damage = 5 * (P_Random(pr_shotgun) % 3 + 1);
    angle_t angle = mo->angle + P_Spread(pr_shotgun, 19);
    int c = P_Random(pr_shotgun);
    int e = P_Random(pr_shotgun);
    P_LineAttack(mo, angle, MISSILERANGE, bulletslope + (c - e) * 32, damage);
  }
}

void A_OpenShotgun2(player_t *player, pspdef_t *psp)
{
  S_StartSound(player->mo, sfx_dbopn);
}

void A_LoadShotgun2(player_t *player, pspdef_t *psp)
{
  S_StartSound(player->mo, sfx_dbload);
}

void A_CloseShotgun2(player_t *player, pspdef_t *psp)
{
  S_StartSound(player->mo, sfx_dbcls);
  A_ReFire(player, psp);
}

//
// Projectiles
//

void A_FireMissile(player_t *player, pspdef_t *psp)
{
  P_SubtractAmmo(player, 1);
  P_SpawnPlayerMissile(player->mo, MT_ROCKET);
}

void A_FireBFG(player_t *player, pspdef_t *psp)
{
  P_SubtractAmmo(player, bfgcells);
  P_SpawnPlayerMissile(player->mo, MT_BFG);
}

void A_BFGsound(player_t *player, pspdef_t *psp)
{
  S_StartSound(player->mo, sfx_bfg);
}
