// The beta emulation and the old BFG: the shared play code's routines that
// name the rows of the beta lost soul, the beta items, the old BFG and the
// beta plasma balls.
#include <p_beta.h>
#include <d_player.h>
#include <vornstat.h>
#include <g_game.h>
#include <sounds.h>

// The beta lost soul gets its own states and a softer bite. Without the
// beta emulation the two beta-only thing types cannot be placed by maps.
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
