// The beta emulation and the old BFG: the shared play code's routines that
// name the rows of the beta lost soul, the beta items, the old BFG and the
// beta plasma balls.
#include <stdio.h>
#include <string.h>

#include <p_beta.h>
#include <d_main.h>
#include <d_player.h>
#include <m_argv.h>
#include <z_zone.h>
#include <vornstat.h>
#include <g_game.h>
#include <sounds.h>
#include <m_random.h>
#include <p_action.h>
#include <p_map.h>
#include <p_mobj.h>
#include <p_pspr.h>
#include <p_tick.h>
#include <p_user.h>
#include <r_main.h>
#include <tables.h>

// The beta lost soul gets its own states and a softer bite. Without the
// beta emulation the two beta-only thing types cannot be placed by maps.
void P_ReadBetaOption(void)
{
  beta_emulation = M_CheckParm("-beta") != 0;
  SetBetaEmulation();
}

void P_AddBetaGraphics(void)
{
  if (!beta_emulation)
    return;
  const char *dir = D_VornExeDir();
  size_t len = strlen(dir) + 14;
  char *s = (char *)Z_Malloc(len, PU_STATIC, 0);
  snprintf(s, len, "%s/betagrph.wad", dir);
  D_AddFile(s, 1);
  Z_Free(s);
}

void SetBetaEmulation(void)
{
  if (beta_emulation) {
    mobjinfo[MT_SKULL].spawnstate = S_BSKUL_STND;
    mobjinfo[MT_SKULL].seestate = S_BSKUL_RUN1;
    mobjinfo[MT_SKULL].painstate = S_BSKUL_PAIN1;
    mobjinfo[MT_SKULL].missilestate = S_BSKUL_ATK1;
    mobjinfo[MT_SKULL].deathstate = S_BSKUL_DIE1;
    mobjinfo[MT_SKULL].damage = 1;
  } else {
    mobjinfo[MT_BON3].vornednum = -1;
    mobjinfo[MT_BON4].vornednum = -1;
  }
}

boolean P_TouchBetaItem(player_t *player, int sprite)
{
  switch (sprite) {
  case SPR_BON3:
    player->message = "Picked up an evil sceptre";
    return true;
  case SPR_BON4:
    player->message = "Picked up an unholy bible";
    return true;
  default:
    return false;
  }
}

int P_OldBFGState(int stnum)
{
  // The old BFG fires a stream of plasma from a sequence of its own.
  if (stnum == S_BFG1 && (classic_bfg || beta_emulation))
    return S_OLDBFG1;
  return stnum;
}

boolean P_BetaRules(void)
{
  return beta_emulation;
}

mobjtype_t P_PlasmaType(const player_t *player)
{
  // The beta's rifle fired two kinds of ball by turns.
  if (beta_emulation)
    return (player->refire & 1) ? MT_PLS2 : MT_PLS1;
  return MT_PLASMA;
}

boolean P_IsBetaProjectile(int type)
{
  return type == MT_PLS1 || type == MT_PLS2;
}

// The old BFG's shot: two plasma balls of the beta's kinds, each spread at
// random and aimed like the player's other missiles.
static angle_t P_SlopeToAngle(fixed_t slope)
{
  int i = (slope < 0 ? -static_cast<int64_t>(slope) : slope) >> DBITS;
  angle_t a = tantoangle[i < SLOPERANGE ? i : SLOPERANGE];
  return slope < 0 ? -a : a;
}

void A_FireTwinPlasma(player_t *player, pspdef_t *psp)
{
  mobj_t *mo = player->mo;

  if (weapon_recoil && !(mo->flags & MF_NOCLIP))
    P_Thrust(player, ANG180 + mo->angle, 512 * recoil_values[wp_plasma]);

  P_SubtractAmmo(player, 1);
  player->extralight = 2;

  static const mobjtype_t types[2] = {MT_PLS1, MT_PLS2};
  for (mobjtype_t type : types) {
    angle_t an = mo->angle;
    angle_t an1 = static_cast<angle_t>(((P_Random(pr_bfg) & 127) - 64) * static_cast<int>(ANG90 / 768)) + an;
    angle_t an2 = static_cast<angle_t>(((P_Random(pr_bfg) & 127) - 64) * static_cast<int>(ANG90 / 640)) + ANG90;

    if (autoaim || !beta_emulation) {
      uint32_t mask = MF_FRIEND;
      fixed_t slope;
      for (;;) {
        slope = P_AimLineAttack(mo, an, AIMRANGE, mask);
        if (!linetarget)
          slope = P_AimLineAttack(mo, an += 1 << 26, AIMRANGE, mask);
        if (!linetarget)
          slope = P_AimLineAttack(mo, an -= 2 << 26, AIMRANGE, mask);
        if (!linetarget) {
          slope = 0;
          an = mo->angle;
        }
        if (!mask || linetarget)
          break;
        mask = 0;
      }
      an1 += an - mo->angle;
      an2 += P_SlopeToAngle(slope);
    }

    mobj_t *th = P_SpawnMobj(mo->x, mo->y,
                             mo->z + 62 * FRACUNIT - player->psprites[ps_weapon].sy, type);
    P_SetTarget(&th->target, mo);
    th->angle = an1;
    th->momx = finecosine[an1 >> ANGLETOFINESHIFT] * 25;
    th->momy = finesine[an1 >> ANGLETOFINESHIFT] * 25;
    // The vertical angle stays within 90 degrees of level, in the
    // tangent table's half turn.
    th->momz = finetangent[(an2 >> ANGLETOFINESHIFT) & (FINEANGLES / 2 - 1)] * 25;
    P_CheckMissileSpawn(th);
  }
}

boolean P_IsBetaWeaponAction(actionf_t action)
{
  return action.acp2 == reinterpret_cast<actionf_p2>(A_FireTwinPlasma);
}
