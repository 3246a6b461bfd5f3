// The tic-command builder: the held keys, buttons and motion of the input
// state turned into one tic's command.

#include <string.h>

#include <g_game.h>
#include <d_net.h>
#include <vornstat.h>
#include <hu_stuff.h>
#include <i_system.h>
#include <m_misc.h>

// The slow turn lasts this many tics after a turn key goes down.
#define SLOWTURNTICS 6

static int turnheld;
static int dclicktime, dclickstate, dclicks;
static int dclicktime2, dclickstate2, dclicks2;

// Whether configured button b of the list is held; a binding outside the
// list (or -1, "none") is never held.
static int ButtonHeld(const int *buttons, int count, int b)
{
  return b >= 0 && b < count && buttons[b];
}

static int KeyHeld(int key)
{
  return key >= 0 && key < NUMKEYS && gamekeydown[key];
}

static int Clamp(int v, int lo, int hi)
{
  return v < lo ? lo : v > hi ? hi : v;
}

// One mouse or joystick button's double click: a second press within 20
// tics of the first sends a use.
static void DoubleClick(ticcmd_t *cmd, int held, int *state, int *time, int *clicks)
{
  if (held != *state && *time > 1) {
    *state = held;
    if (*state)
      (*clicks)++;
    if (*clicks == 2) {
      cmd->buttons |= BT_USE;
      *clicks = 0;
    } else
      *time = 0;
  } else if ((*time += ticdup) > 20) {
    *clicks = 0;
    *state = 0;
  }
}

// The weapon the held keys ask for, or wp_nochange.
static int WeaponFromKeys(const player_t *player)
{
  static const struct {
    int *key;
    int weapon;
  } keys[] = {
    {&key_weapon1, wp_fist},    {&key_weapon2, wp_pistol},   {&key_weapon3, wp_shotgun},
    {&key_weapon4, wp_chaingun}, {&key_weapon5, wp_missile}, {&key_weapon6, wp_plasma},
    {&key_weapon7, wp_bfg},     {&key_weapon8, wp_chainsaw},
  };
  int newweapon = wp_nochange;
  for (const auto &k : keys)
    if (KeyHeld(*k.key)) {
      newweapon = k.weapon;
      break;
    }
  if (newweapon == wp_nochange && KeyHeld(key_weapon9) && gamemode == commercial)
    newweapon = wp_supershotgun;

  if (demo_version >= 200 && vorn_weapon_toggles) {
    // one key serves fist and chainsaw, another the two shotguns
    if (newweapon == wp_fist && player->weaponowned[wp_chainsaw]
        && player->readyweapon != wp_chainsaw
        && (player->readyweapon == wp_fist || !player->powers[pw_strength]
            || P_WeaponPreferred(wp_chainsaw, wp_fist)))
      newweapon = wp_chainsaw;
    if (newweapon == wp_shotgun && gamemode == commercial
        && player->weaponowned[wp_supershotgun]
        && (!player->weaponowned[wp_shotgun] || player->readyweapon == wp_shotgun
            || (player->readyweapon != wp_supershotgun
                && P_WeaponPreferred(wp_supershotgun, wp_shotgun))))
      newweapon = wp_supershotgun;
  }
  return newweapon;
}

void G_BuildTiccmd(ticcmd_t *cmd)
{
  memset(cmd, 0, sizeof *cmd);
  cmd->consistancy = consistancy[consoleplayer][maketic % BACKUPTICS];

  int strafe = KeyHeld(key_strafe) || ButtonHeld(gamemousebuttons, 3, mouseb_strafe)
               || ButtonHeld(gamejoybuttons, 4, joyb_strafe);
  int speed = autorun || KeyHeld(key_speed) || ButtonHeld(gamejoybuttons, 4, joyb_speed);

  int forward = 0, side = 0;

  if (joyxmove < 0 || joyxmove > 0 || KeyHeld(key_right) || KeyHeld(key_left))
    turnheld += ticdup;
  else
    turnheld = 0;
  int tspeed = turnheld < SLOWTURNTICS ? 2 : speed;

  if (KeyHeld(key_reverse)) {
    cmd->angleturn -= (int16_t)0x8000;
    gamekeydown[key_reverse] = false;
  }

  if (strafe) {
    if (KeyHeld(key_right))
      side += sidemove[speed];
    if (KeyHeld(key_left))
      side -= sidemove[speed];
    if (joyxmove > 0)
      side += sidemove[speed];
    if (joyxmove < 0)
      side -= sidemove[speed];
  } else {
    if (KeyHeld(key_right))
      cmd->angleturn -= angleturn[tspeed];
    if (KeyHeld(key_left))
      cmd->angleturn += angleturn[tspeed];
    if (joyxmove > 0)
      cmd->angleturn -= angleturn[tspeed];
    if (joyxmove < 0)
      cmd->angleturn += angleturn[tspeed];
  }

  if (KeyHeld(key_up))
    forward += forwardmove[speed];
  if (KeyHeld(key_down))
    forward -= forwardmove[speed];
  if (joyymove < 0)
    forward += forwardmove[speed];
  if (joyymove > 0)
    forward -= forwardmove[speed];
  if (KeyHeld(key_straferight))
    side += sidemove[speed];
  if (KeyHeld(key_strafeleft))
    side -= sidemove[speed];

  cmd->chatchar = HU_dequeueChatChar();

  if (KeyHeld(key_fire) || ButtonHeld(gamemousebuttons, 3, mouseb_fire)
      || ButtonHeld(gamejoybuttons, 4, joyb_fire))
    cmd->buttons |= BT_ATTACK;

  if (KeyHeld(key_use) || ButtonHeld(gamejoybuttons, 4, joyb_use)) {
    cmd->buttons |= BT_USE;
    dclicks = 0;   // a use key press is not the first of a double click
  }

  player_t *player = &players[consoleplayer];
  int newweapon;
  if ((demo_version >= 200 && player->attackdown && !P_CheckAmmo(player))
      || KeyHeld(key_weapontoggle))
    newweapon = P_SwitchWeapon(player);
  else
    newweapon = WeaponFromKeys(player);
  if (newweapon != wp_nochange && newweapon >= 0 && newweapon < NUMWEAPONS) {
    cmd->buttons |= BT_CHANGE;
    cmd->buttons |= newweapon << BT_WEAPONSHIFT;
  }

  int mforward = ButtonHeld(gamemousebuttons, 3, mouseb_forward);
  if (mforward)
    forward += forwardmove[speed];
  DoubleClick(cmd, mforward, &dclickstate, &dclicktime, &dclicks);
  int mstrafe = ButtonHeld(gamemousebuttons, 3, mouseb_strafe) || ButtonHeld(gamejoybuttons, 4, joyb_strafe);
  DoubleClick(cmd, mstrafe, &dclickstate2, &dclicktime2, &dclicks2);

  if (strafe)
    side += mousex * 2;
  else
    cmd->angleturn -= mousex * 8;
  forward += mousey;
  mousex = mousey = 0;

  // The run speed bounds both moves; a record holds -127..127 (-turbo can
  // make the run speed larger than that).
  int limit = Clamp(forwardmove[1], 0, MAXCMDMOVE);
  forward = Clamp(forward, -limit, limit);
  side = Clamp(side, -limit, limit);
  cmd->forwardmove = (int8_t)Clamp(cmd->forwardmove + forward, -MAXCMDMOVE, MAXCMDMOVE);
  cmd->sidemove = (int8_t)Clamp(cmd->sidemove + side, -MAXCMDMOVE, MAXCMDMOVE);

  if (sendpause) {
    sendpause = false;
    cmd->buttons = BT_SPECIAL | BTS_PAUSE;
  }
  if (sendsave && !demoplayback) {
    sendsave = false;
    cmd->buttons = BT_SPECIAL | BTS_SAVEGAME | ((savegameslot << BTS_SAVESHIFT) & BTS_SAVEMASK);
  }
}
