// The player's tic: turning the tic command into movement, the eye height
// with bobbing, the death view, weapon changes, the use key and power-ups.
//
// A player has two momenta: the body's (mo->momx, mo->momy), which moves it
// and which walls, ice and pushers change, and the bobbing momentum
// (player->momx, player->momy), which only the player's own thrust feeds.
// The view bobs from the second, so a player coasting on ice or carried by
// a conveyor does not bob, and one walking on ice bobs as on any floor.
#include <p_user.h>
#include <d_player.h>
#include <vornstat.h>
#include <g_game.h>
#include <info.h>
#include <p_map.h>
#include <p_mobj.h>
#include <p_pspr.h>
#include <p_spec.h>
#include <p_tick.h>
#include <r_defs.h>
#include <r_main.h>
#include <tables.h>

#define ANG5        (ANG90 / 18)          // turn of the death view per tic
#define MAXBOB      0x100000              // 16 units: the largest bob
#define DEADVIEW    (6 * FRACUNIT)        // a dead player's eye above the floor
#define CEILINGGAP  (4 * FRACUNIT)        // the eye stays this far below a ceiling

boolean onground;

void P_Thrust(player_t *player, angle_t angle, fixed_t move)
{
  angle >>= ANGLETOFINESHIFT;
  player->mo->momx += FixedMul(move, finecosine[angle]);
  player->mo->momy += FixedMul(move, finesine[angle]);
}

void P_Bob(player_t *player, angle_t angle, fixed_t move)
{
  angle >>= ANGLETOFINESHIFT;
  player->momx += FixedMul(move, finecosine[angle]);
  player->momy += FixedMul(move, finesine[angle]);
}

void P_CalcHeight(player_t *player)
{
  mobj_t *mo = player->mo;

  // The bob grows with the square of the speed the player puts in.
  player->bob = player_bobbing ? (FixedMul(player->momx, player->momx)
                                  + FixedMul(player->momy, player->momy)) >> 2
                               : 0;
  if (player->bob > MAXBOB)
    player->bob = MAXBOB;

  if (!onground || (player->cheats & CF_NOMOMENTUM)) {
    player->viewz = mo->z + VIEWHEIGHT;
  } else {
    // One bob cycle every 20 tics.
    int angle = (FINEANGLES / 20 * leveltime) & FINEMASK;
    fixed_t bob = FixedMul(player->bob / 2, finesine[angle]);

    if (player->playerstate == PST_LIVE) {
      // The squat of a step or a landing, and its recovery.
      player->viewheight += player->deltaviewheight;
      if (player->viewheight > VIEWHEIGHT) {
        player->viewheight = VIEWHEIGHT;
        player->deltaviewheight = 0;
      }
      if (player->viewheight < VIEWHEIGHT / 2) {
        player->viewheight = VIEWHEIGHT / 2;
        if (player->deltaviewheight <= 0)
          player->deltaviewheight = 1;
      }
      if (player->deltaviewheight) {
        player->deltaviewheight += FRACUNIT / 4;
        if (!player->deltaviewheight)
          player->deltaviewheight = 1;
      }
    }
    player->viewz = mo->z + player->viewheight + bob;
  }

  if (player->viewz > mo->ceilingz - CEILINGGAP)
    player->viewz = mo->ceilingz - CEILINGGAP;
}

void P_MovePlayer(player_t *player)
{
  ticcmd_t *cmd = &player->cmd;
  mobj_t *mo = player->mo;

  mo->angle += static_cast<angle_t>(cmd->angleturn) << 16;
  onground = mo->z <= mo->floorz;

  if (!(cmd->forwardmove | cmd->sidemove))
    return;

  if (onground || (mo->flags & MF_BOUNCES)) {
    int friction;
    int movefactor = P_GetMoveFactor(mo, &friction);
    // On mud the bob follows what the effort achieves, on ice the effort.
    int bobfactor = friction < ORIG_FRICTION ? movefactor : ORIG_FRICTION_FACTOR;

    if (cmd->forwardmove) {
      P_Bob(player, mo->angle, cmd->forwardmove * bobfactor);
      P_Thrust(player, mo->angle, cmd->forwardmove * movefactor);
    }
    if (cmd->sidemove) {
      P_Bob(player, mo->angle - ANG90, cmd->sidemove * bobfactor);
      P_Thrust(player, mo->angle - ANG90, cmd->sidemove * movefactor);
    }
  }

  if (mo->state == &states[S_PLAY])
    P_SetMobjState(mo, S_PLAY_RUN1);
}

void P_DeathThink(player_t *player)
{
  mobj_t *mo = player->mo;

  P_MovePsprites(player);

  // The eye sinks to the floor.
  if (player->viewheight > DEADVIEW)
    player->viewheight -= FRACUNIT;
  if (player->viewheight < DEADVIEW)
    player->viewheight = DEADVIEW;
  player->deltaviewheight = 0;
  onground = mo->z <= mo->floorz;
  P_CalcHeight(player);

  // The body turns to face the killer, then the red flash fades.
  if (player->attacker && player->attacker != mo) {
    angle_t angle = R_PointToAngle2(mo->x, mo->y, player->attacker->x, player->attacker->y);
    angle_t delta = angle - mo->angle;
    if (delta < ANG5 || delta > static_cast<angle_t>(-ANG5)) {
      mo->angle = angle;
      if (player->damagecount)
        player->damagecount--;
    } else if (delta < ANG180) {
      mo->angle += ANG5;
    } else {
      mo->angle -= ANG5;
    }
  } else if (player->damagecount) {
    player->damagecount--;
  }

  if (player->cmd.buttons & BT_USE)
    player->playerstate = PST_REBORN;
}

// A weapon change asked for by the tic command.
static void P_ChangeWeapon(player_t *player)
{
  int newweapon = (player->cmd.buttons & BT_WEAPONMASK) >> BT_WEAPONSHIFT;

  // The weapon field holds 16 values and only the first ones are weapons;
  // a command from a packet or a demo may hold any of them.
  if (newweapon >= NUMWEAPONS)
    return;

  if (demo_version < 200) {
    // The old games had one key for the fist and the chainsaw and one for
    // both shotguns.
    if (newweapon == wp_fist && player->weaponowned[wp_chainsaw]
        && (player->readyweapon != wp_chainsaw || !player->powers[pw_strength]))
      newweapon = wp_chainsaw;
    if (gamemode == commercial && newweapon == wp_shotgun
        && player->weaponowned[wp_supershotgun] && player->readyweapon != wp_supershotgun)
      newweapon = wp_supershotgun;
  }

  if (player->weaponowned[newweapon] && newweapon != player->readyweapon)
    player->pendingweapon = static_cast<weapontype_t>(newweapon);
}

// Power-ups count down; the strength counter counts up so that its red
// tint fades.
static void P_CountPowers(player_t *player)
{
  int *powers = player->powers;

  if (powers[pw_strength])
    powers[pw_strength]++;
  if (powers[pw_invulnerability] > 0)
    powers[pw_invulnerability]--;
  if (powers[pw_invisibility] > 0 && !--powers[pw_invisibility])
    player->mo->flags &= ~MF_SHADOW;
  if (powers[pw_infrared] > 0)
    powers[pw_infrared]--;
  if (powers[pw_ironfeet] > 0)
    powers[pw_ironfeet]--;
  if (player->damagecount)
    player->damagecount--;
  if (player->bonuscount)
    player->bonuscount--;
}

void P_PlayerThink(player_t *player)
{
  mobj_t *mo = player->mo;
  ticcmd_t *cmd = &player->cmd;

  // A slot in the game whose body was never spawned has nothing to drive.
  if (!mo)
    return;

  if (player->cheats & CF_NOCLIP)
    mo->flags |= MF_NOCLIP;
  else
    mo->flags &= ~MF_NOCLIP;

  // The chainsaw pulls the player forward while it bites.
  if (mo->flags & MF_JUSTATTACKED) {
    cmd->angleturn = 0;
    cmd->forwardmove = 0xc800 / 512;
    cmd->sidemove = 0;
    mo->flags &= ~MF_JUSTATTACKED;
  }

  if (player->playerstate == PST_DEAD) {
    P_DeathThink(player);
    return;
  }

  // A teleported player stands still for a while.
  if (mo->reactiontime)
    mo->reactiontime--;
  else
    P_MovePlayer(player);

  P_CalcHeight(player);

  if (mo->subsector->sector->special)
    P_PlayerInSpecialSector(player);

  // The pause and save buttons are the game's; they are not play input.
  if (cmd->buttons & BT_SPECIAL)
    cmd->buttons = 0;

  if (cmd->buttons & BT_CHANGE)
    P_ChangeWeapon(player);

  if (cmd->buttons & BT_USE) {
    if (!player->usedown) {
      P_UseLines(player);
      player->usedown = true;
    }
  } else {
    player->usedown = false;
  }

  P_MovePsprites(player);
  P_CountPowers(player);
  P_SetFixedColormap(player);
}
