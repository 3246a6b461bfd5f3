// Game flow: the game state machine and its ticker, new games and levels,
// player respawn, tic commands and the game responder, the options block,
// and demo recording and playback.
//
// Requests from other units never act at once: they set gameaction, and
// G_Ticker carries the action out at the start of the next tic, so that a
// level is never changed in the middle of a tic. Every handler clears the
// action itself (or replaces it with the next one).
//
// Demos: while recording, demobuffer holds the header followed by the tic
// records written so far, demo_p is the next record, and at least 16 bytes
// lie after it (the buffer grows before that room runs out). While playing,
// demobuffer is the demo lump, demo_end its end, and nothing is read past
// demo_end: a demo that ends without its marker ends where its data ends.
#include <errno.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include <g_game.h>
#include <am_map.h>
#include <d_main.h>
#include <d_net.h>
#include <vornstat.h>
#include <f_finale.h>
#include <hu_stuff.h>
#include <i_system.h>
#include <info.h>
#include <m_argv.h>
#include <m_menu.h>
#include <m_misc.h>
#include <m_file.h>
#include <m_shot.h>
#include <m_random.h>
#include <p_inter.h>
#include <p_local.h>
#include <p_map.h>
#include <p_mobj.h>
#include <p_pspr.h>
#include <p_setup.h>
#include <p_tick.h>
#include <r_data.h>
#include <r_main.h>
#include <r_sky.h>
#include <s_sound.h>
#include <sounds.h>
#include <st_stuff.h>
#include <w_wad.h>
#include <wi_stuff.h>
#include <z_zone.h>

// ---------------------------------------------------------------------------
// Game state

player_t players[MAXPLAYERS];
wbstartstruct_t wminfo;
int precache = 1;

static skill_t d_skill;
static int d_episode, d_map;

// Dead bodies of players, oldest first from bodyqueslot % bodyquesize.
static mobj_t **bodyque;
static int bodyque_alloc;
int bodyqueslot;
int bodyquesize;
int default_bodyquesize = 32;

// ---------------------------------------------------------------------------
// Play rules and settings

int demo_version = 203;
int demo_insurance;
int default_demo_insurance = 2;
int compatibility;
int comp[COMP_TOTAL], default_comp[COMP_TOTAL];
int variable_friction = 1;
int allow_pushers = 1;
int autoaim;
int weapon_recoil, default_weapon_recoil;
int player_bobbing = 1, default_player_bobbing = 1;
int monsters_remember = 1, default_monsters_remember = 1;
int monster_infighting = 1, default_monster_infighting = 1;
int monster_backing, default_monster_backing;
int monster_avoid_hazards = 1, default_monster_avoid_hazards = 1;
int monster_friction = 1, default_monster_friction = 1;
int help_friends = 1, default_help_friends = 1;
int monkeys, default_monkeys;
int classic_bfg, default_classic_bfg;
int dogs, default_dogs;
int dog_jumping = 1, default_dog_jumping = 1;
int friend_distance = 128, default_friend_distance = 128;
int defaultskill = 3;
int autorun;
int vorn_weapon_toggles = 1;
int weapon_preferences[2][NUMWEAPONS + 1] = {
  {6, 9, 4, 3, 2, 8, 5, 7, 1, 0},
  {6, 9, 4, 3, 2, 8, 5, 7, 1, 0},
};

// ---------------------------------------------------------------------------
// Tic command input

int forwardmove[2] = {0x19, 0x32};
int sidemove[2] = {0x18, 0x28};
int angleturn[3] = {640, 1280, 320};

// The slow turn lasts this many tics after a turn key goes down.
#define SLOWTURNTICS 6

// Forward speeds above this in a network game or demo are announced.
#define TURBOTHRESHOLD 0x32

// A tic record stores moves as signed bytes, and -128 is the demo end marker.
#define MAXCMDMOVE 127

int gamekeydown[NUMKEYS];
static int mousebuttons[3];        // left, right, middle
static int joybuttons[4];
static int mousex, mousey;
static int joyxmove, joyymove;
static int turnheld;
static int dclicktime, dclickstate, dclicks;
static int dclicktime2, dclickstate2, dclicks2;
boolean sendpause;
boolean sendsave;

int savegameslot;
char savedescription[32];

// ---------------------------------------------------------------------------
// Demos

#define DEMOMARKER 0x80
#define DEMO_VERSION 203
#define MINDEMOSIZE 0x20000        // the buffer starts at and grows by 128 KiB
#define DEMOHEADER_PADDING 28      // room kept for 32 players

char demoname[4096];
char defdemoname[4096];
int starttime;
static byte *demobuffer;
static byte *demo_p;
static byte *demo_end;              // end of the buffer or of the lump
static int maxdemosize;
static boolean demoheader_written;  // a recording has its header
static int demolump = -1;           // lump being played

// ---------------------------------------------------------------------------
// Par times and the level order

int pars[4][10] = {
  {0},
  {0,  30,  75, 120,  90, 165, 180, 180,  30, 165},
  {0,  90,  90,  90, 120,  90, 360, 240,  30, 170},
  {0,  90,  45,  90, 150,  90,  90, 165,  30, 135},
};

int cpars[32] = {
   30,  90, 120, 120,  90, 150, 120, 120, 270,  90,
  210, 150, 150, 150, 210, 150, 420, 150, 210, 150,
  240, 150, 180, 150, 150, 300, 330, 420, 300, 180,
  120,  30,
};

// The 0-based level after the secret level of each episode.
static const int after_secret[4] = {3, 5, 6, 2};

int G_ParTime(int episode, int map)
{
  if (gamemode == commercial)
    return map >= 1 && map <= 32 ? cpars[map - 1] : 0;
  // the fourth episode has no par times
  if (episode >= 1 && episode <= 3 && map >= 1 && map <= 9)
    return pars[episode][map];
  return 0;
}

int G_SetParTime(int episode, int map, int seconds)
{
  int *par;
  if (episode == 0 && map >= 1 && map <= 32)
    par = &cpars[map - 1];
  else if (episode >= 1 && episode <= 3 && map >= 1 && map <= 9)
    par = &pars[episode][map];
  else
    return -1;
  int old = *par;
  *par = seconds;
  return old;
}

int G_NextMap(int episode, int map, boolean secret)
{
  if (gamemode == commercial) {
    if (secret) {
      // only the two levels that lead to the secret levels have a secret
      // way on; elsewhere a secret exit is an ordinary one
      if (map == 15)
        return 30;
      if (map == 31)
        return 31;
    }
    if (map == 31 || map == 32)
      return 15;
    return map;
  }
  if (secret)
    return 8;
  if (map == 9)
    return episode >= 1 && episode <= 4 ? after_secret[episode - 1] : map;
  return map;
}

// ---------------------------------------------------------------------------
// Messages

void vorn_printf(const char *fmt, ...)
{
  static char msg[1024];
  va_list ap;
  va_start(ap, fmt);
  vsnprintf(msg, sizeof msg, fmt, ap);
  va_end(ap);
  players[consoleplayer].message = msg;
}

// ---------------------------------------------------------------------------
// Tic commands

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

  int strafe = KeyHeld(key_strafe) || ButtonHeld(mousebuttons, 3, mouseb_strafe)
               || ButtonHeld(joybuttons, 4, joyb_strafe);
  int speed = autorun || KeyHeld(key_speed) || ButtonHeld(joybuttons, 4, joyb_speed);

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

  if (KeyHeld(key_fire) || ButtonHeld(mousebuttons, 3, mouseb_fire)
      || ButtonHeld(joybuttons, 4, joyb_fire))
    cmd->buttons |= BT_ATTACK;

  if (KeyHeld(key_use) || ButtonHeld(joybuttons, 4, joyb_use)) {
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

  int mforward = ButtonHeld(mousebuttons, 3, mouseb_forward);
  if (mforward)
    forward += forwardmove[speed];
  DoubleClick(cmd, mforward, &dclickstate, &dclicktime, &dclicks);
  int mstrafe = ButtonHeld(mousebuttons, 3, mouseb_strafe) || ButtonHeld(joybuttons, 4, joyb_strafe);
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

// ---------------------------------------------------------------------------
// Responder

// The spy key: steps the view through the players in game.
static boolean SpyResponder(event_t *ev)
{
  if (ev->type == ev_keyup) {
    if (KeyHeld(key_spy))
      gamekeydown[key_spy] = false;
    return true;
  }
  if (ev->type != ev_keydown || KeyHeld(key_spy))
    return true;
  if (key_spy >= 0 && key_spy < NUMKEYS)
    gamekeydown[key_spy] = true;
  do {
    displayplayer = (displayplayer + 1) % MAXPLAYERS;
  } while (!playeringame[displayplayer] && displayplayer != consoleplayer);
  ST_Start();
  HU_Start();
  S_UpdateSounds(players[displayplayer].mo);
  return true;
}

boolean G_Responder(event_t *ev)
{
  if (ev->data1 == key_spy && (netgame || demoplayback || !deathmatch) && gamestate == GS_LEVEL)
    return SpyResponder(ev);

  if (gamestate == GS_LEVEL
      && (HU_Responder(ev) || ST_Responder(ev) || AM_Responder(ev)))
    return true;

  if (gameaction == ga_nothing && (demoplayback || gamestate == GS_DEMOSCREEN)) {
    if (ev->type == ev_keydown && ev->data1 == key_pause) {
      if ((paused ^= 2))
        S_PauseSound();
      else
        S_ResumeSound();
      return true;
    }
    if (gamestate == GS_DEMOSCREEN && !demoplayback && !(paused & 2) && !automapactive
        && (ev->type == ev_keydown || (ev->type == ev_mouse && ev->data1)
            || (ev->type == ev_joystick && ev->data1))) {
      M_StartControlPanel();
      return true;
    }
    return false;
  }

  if (gamestate == GS_FINALE && F_Responder(ev))
    return true;

  switch (ev->type) {
  case ev_keydown:
    if (ev->data1 == key_pause) {
      sendpause = true;
      return true;
    }
    if (ev->data1 >= 0 && ev->data1 < NUMKEYS)
      gamekeydown[ev->data1] = true;
    return true;
  case ev_keyup:
    if (ev->data1 >= 0 && ev->data1 < NUMKEYS)
      gamekeydown[ev->data1] = false;
    return false;
  case ev_mouse:
    mousebuttons[0] = ev->data1 & 1;
    mousebuttons[1] = (ev->data1 & 2) != 0;
    mousebuttons[2] = (ev->data1 & 4) != 0;
    mousex = ev->data2 * mouseSensitivity_horiz * 4 / 10;
    mousey = ev->data3 * mouseSensitivity_vert * 4 / 10;
    return true;
  case ev_joystick:
    for (int i = 0; i < 4; i++)
      joybuttons[i] = (ev->data1 >> i) & 1;
    joyxmove = ev->data2;
    joyymove = ev->data3;
    return true;
  }
  return false;
}

// ---------------------------------------------------------------------------
// Game options

int G_HelperDogCount(void)
{
  int p = M_CheckParm("-dog");
  if (!p)
    p = M_CheckParm("-dogs");
  if (p)
    return p < myargc - 1 ? atoi(myargv[p + 1]) : 1;
  return default_dogs;
}

void G_ReloadDefaults(void)
{
  weapon_recoil = default_weapon_recoil;
  player_bobbing = default_player_bobbing;
  variable_friction = 1;
  allow_pushers = 1;
  monsters_remember = default_monsters_remember;
  monster_infighting = default_monster_infighting;

  dogs = netgame ? 0 : G_HelperDogCount();
  dog_jumping = default_dog_jumping;
  friend_distance = default_friend_distance;
  monster_backing = default_monster_backing;
  monster_avoid_hazards = default_monster_avoid_hazards;
  monster_friction = default_monster_friction;
  help_friends = default_help_friends;
  monkeys = default_monkeys;
  classic_bfg = default_classic_bfg;
  beta_emulation = M_CheckParm("-beta") != 0;

  respawnparm = clrespawnparm;
  fastparm = clfastparm;
  nomonsters = clnomonsters;

  if (startskill == sk_none)
    startskill = (skill_t)(defaultskill - 1);

  demoplayback = false;
  singledemo = false;
  netdemo = false;
  for (int i = 1; i < MAXPLAYERS; i++)
    playeringame[i] = false;
  consoleplayer = 0;
  compatibility = 0;

  for (int i = 0; i < COMP_TOTAL; i++)
    comp[i] = default_comp[i];

  demo_version = DEMO_VERSION;
  demo_insurance = default_demo_insurance == 1;

  rngseed = (uint32_t)time(NULL);
}

byte *G_WriteOptions(byte *p)
{
  byte *start = p;
  *p++ = (byte)monsters_remember;
  *p++ = (byte)variable_friction;
  *p++ = (byte)weapon_recoil;
  *p++ = (byte)allow_pushers;
  *p++ = 0;
  *p++ = (byte)player_bobbing;
  *p++ = (byte)respawnparm;
  *p++ = (byte)fastparm;
  *p++ = (byte)nomonsters;
  *p++ = (byte)demo_insurance;
  *p++ = (byte)(rngseed >> 24);
  *p++ = (byte)(rngseed >> 16);
  *p++ = (byte)(rngseed >> 8);
  *p++ = (byte)rngseed;
  *p++ = (byte)monster_infighting;
  *p++ = (byte)dogs;
  *p++ = (byte)classic_bfg;
  *p++ = (byte)beta_emulation;
  *p++ = (byte)(friend_distance >> 8);
  *p++ = (byte)friend_distance;
  *p++ = (byte)monster_backing;
  *p++ = (byte)monster_avoid_hazards;
  *p++ = (byte)monster_friction;
  *p++ = (byte)help_friends;
  *p++ = (byte)dog_jumping;
  *p++ = (byte)monkeys;
  for (int i = 0; i < COMP_TOTAL; i++)
    *p++ = comp[i] != 0;
  while (p < start + GAME_OPTION_SIZE)
    *p++ = 0;
  if (p - start != GAME_OPTION_SIZE)
    I_Error("G_WriteOptions: GAME_OPTION_SIZE is too small");
  return p;
}

const byte *G_ReadOptions(const byte *p)
{
  const byte *start = p;
  monsters_remember = p[0];
  variable_friction = p[1];
  weapon_recoil = p[2];
  allow_pushers = p[3];
  player_bobbing = p[5];
  respawnparm = p[6];
  fastparm = p[7];
  nomonsters = p[8];
  demo_insurance = p[9];
  rngseed = (uint32_t)p[10] << 24 | (uint32_t)p[11] << 16 | (uint32_t)p[12] << 8 | p[13];

  if (demo_version < 203) {
    for (int i = 0; i < COMP_TOTAL; i++)
      comp[i] = compatibility;
    monster_infighting = 1;
    monster_backing = monster_avoid_hazards = monster_friction = help_friends = 0;
    classic_bfg = beta_emulation = 0;
    dogs = dog_jumping = monkeys = 0;
  } else {
    monster_infighting = p[14];
    dogs = p[15];
    classic_bfg = p[16];
    beta_emulation = p[17];
    if (beta_emulation && !M_CheckParm("-beta"))
      I_Error("The -beta option is required to play back beta emulation demos");
    friend_distance = p[18] << 8 | p[19];
    monster_backing = p[20];
    monster_avoid_hazards = p[21];
    monster_friction = p[22];
    help_friends = p[23];
    dog_jumping = p[24];
    monkeys = p[25];
    for (int i = 0; i < COMP_TOTAL; i++)
      comp[i] = p[26 + i];
  }
  return start + GAME_OPTION_SIZE;
}

// ---------------------------------------------------------------------------
// Players

void G_PlayerFinishLevel(int playernum)
{
  player_t *p = &players[playernum];
  memset(p->powers, 0, sizeof p->powers);
  memset(p->cards, 0, sizeof p->cards);
  if (p->mo)
    p->mo->flags &= ~MF_SHADOW;
  p->extralight = 0;
  p->fixedcolormap = 0;
  p->damagecount = 0;
  p->bonuscount = 0;
}

void G_PlayerReborn(int playernum)
{
  if (playernum < 0 || playernum >= MAXPLAYERS)
    return;
  player_t *p = &players[playernum];

  int frags[MAXPLAYERS];
  memcpy(frags, p->frags, sizeof frags);
  int killcount = p->killcount;
  int itemcount = p->itemcount;
  int secretcount = p->secretcount;
  int cheats = p->cheats;

  memset(p, 0, sizeof *p);

  memcpy(p->frags, frags, sizeof frags);
  p->killcount = killcount;
  p->itemcount = itemcount;
  p->secretcount = secretcount;
  p->cheats = cheats;

  p->usedown = p->attackdown = true;   // no action on the first tic
  p->playerstate = PST_LIVE;
  p->health = initial_health;
  p->readyweapon = p->pendingweapon = wp_pistol;
  p->weaponowned[wp_fist] = true;
  p->weaponowned[wp_pistol] = true;
  p->ammo[am_clip] = initial_bullets;
  for (int i = 0; i < NUMAMMO; i++)
    p->maxammo[i] = maxammo[i];
}

// Keeps the player's old body in the body queue, removing the oldest one
// when the queue is full.
static void QueueBody(mobj_t *body)
{
  if (bodyquesize > 0) {
    if (bodyque_alloc < bodyquesize) {
      // kept outside the zone: the queue outlives every level and heap check
      mobj_t **grown = (mobj_t **)realloc(bodyque, bodyquesize * sizeof *bodyque);
      if (!grown)
        I_Error("G_CheckSpot: no memory for %d bodies", bodyquesize);
      bodyque = grown;
      memset(bodyque + bodyque_alloc, 0, (bodyquesize - bodyque_alloc) * sizeof *bodyque);
      bodyque_alloc = bodyquesize;
    }
    int slot = bodyqueslot % bodyquesize;
    if (bodyqueslot >= bodyquesize && bodyque[slot])
      P_RemoveMobj(bodyque[slot]);
    bodyque[slot] = body;
    bodyqueslot++;
  } else if (bodyquesize == 0)
    P_RemoveMobj(body);
}

boolean G_CheckSpot(int playernum, mapthing_t *mthing)
{
  fixed_t x = mthing->x << FRACBITS;
  fixed_t y = mthing->y << FRACBITS;
  mobj_t *mo = players[playernum].mo;

  if (!mo) {
    // first spawn of the level: only the players placed so far can be in the way
    for (int i = 0; i < playernum; i++)
      if (playeringame[i] && players[i].mo && players[i].mo->x == x && players[i].mo->y == y)
        return false;
    return true;
  }

  mo->flags |= MF_SOLID;
  boolean ok = P_CheckPosition(mo, x, y);
  mo->flags &= ~MF_SOLID;
  if (!ok)
    return false;

  QueueBody(mo);

  // the fog stands 20 units in front of the start, by its angle in steps of 45 degrees
  subsector_t *ss = R_PointInSubsector(x, y);
  angle_t an = (angle_t)(ANG45 * (uint32_t)(int32_t)(mthing->angle / 45)) >> ANGLETOFINESHIFT;
  mobj_t *fog = P_SpawnMobj(x + 20 * finecosine[an], y + 20 * finesine[an],
                            ss->sector->floorheight, MT_TFOG);
  if (players[consoleplayer].viewz != 1)
    S_StartSound(fog, sfx_telept);
  return true;
}

void G_DeathMatchSpawnPlayer(int playernum)
{
  int selections = (int)(deathmatch_p - deathmatchstarts);
  if (selections < MAXPLAYERS)
    I_Error("Only %i deathmatch spots, %d required", selections, MAXPLAYERS);

  for (int j = 0; j < 20; j++) {
    int i = P_Random(pr_dmspawn) % selections;
    if (G_CheckSpot(playernum, &deathmatchstarts[i])) {
      deathmatchstarts[i].type = (int16_t)(playernum + 1);
      P_SpawnPlayer(&deathmatchstarts[i]);
      return;
    }
  }
  if (playerstarts[playernum].type != playernum + 1)
    I_Error("G_DeathMatchSpawnPlayer: no free deathmatch start and no start of player %d",
            playernum + 1);
  P_SpawnPlayer(&playerstarts[playernum]);
}

void G_DoReborn(int playernum)
{
  if (!netgame) {
    gameaction = ga_loadlevel;   // the level starts over
    return;
  }

  player_t *p = &players[playernum];
  if (p->mo)
    p->mo->player = NULL;   // the body stays as a corpse

  if (deathmatch) {
    G_DeathMatchSpawnPlayer(playernum);
    return;
  }

  if (G_CheckSpot(playernum, &playerstarts[playernum])) {
    P_SpawnPlayer(&playerstarts[playernum]);
    return;
  }
  for (int i = 0; i < MAXPLAYERS; i++) {
    if (G_CheckSpot(playernum, &playerstarts[i])) {
      int16_t type = playerstarts[i].type;
      playerstarts[i].type = (int16_t)(playernum + 1);
      P_SpawnPlayer(&playerstarts[i]);
      playerstarts[i].type = type;
      return;
    }
  }
  P_SpawnPlayer(&playerstarts[playernum]);
}

// ---------------------------------------------------------------------------
// Fast monsters

void G_SetFastParms(int fast)
{
  static int fast_now;
  if (fast_now == fast)
    return;
  if ((fast_now = fast)) {
    for (int i = S_SARG_RUN1; i <= S_SARG_PAIN2; i++)
      if (states[i].tics != 1 || demo_version < 200)
        states[i].tics >>= 1;
    mobjinfo[MT_BRUISERSHOT].speed = 20 * FRACUNIT;
    mobjinfo[MT_HEADSHOT].speed = 20 * FRACUNIT;
    mobjinfo[MT_TROOPSHOT].speed = 20 * FRACUNIT;
  } else {
    for (int i = S_SARG_RUN1; i <= S_SARG_PAIN2; i++)
      states[i].tics <<= 1;
    mobjinfo[MT_BRUISERSHOT].speed = 15 * FRACUNIT;
    mobjinfo[MT_HEADSHOT].speed = 10 * FRACUNIT;
    mobjinfo[MT_TROOPSHOT].speed = 10 * FRACUNIT;
  }
}

// ---------------------------------------------------------------------------
// New games and levels

// Brings a requested level into the ranges the edition has.
static void ClampLevel(skill_t *skill, int *episode, int *map)
{
  if (*skill > sk_nightmare)
    *skill = sk_nightmare;
  if (*skill < sk_baby)
    *skill = sk_baby;
  if (*episode < 1)
    *episode = 1;
  int maxepisode = gamemode == retail ? 4 : gamemode == shareware ? 1 : 3;
  if (*episode > maxepisode)
    *episode = maxepisode;
  if (*map < 1)
    *map = 1;
  if (*map > 9 && gamemode != commercial)
    *map = 9;
  // a map number must fit a lump name
  if (*map > 99)
    *map = 99;
}

// The lump name of a level.
static void MapName(char *name, size_t size, int episode, int map)
{
  if (gamemode == commercial)
    snprintf(name, size, "MAP%02d", map);
  else
    snprintf(name, size, "E%dM%d", episode, map);
}

void G_DeferedInitNew(skill_t skill, int episode, int map)
{
  d_skill = skill;
  d_episode = episode;
  d_map = map;
  gameaction = ga_newgame;
}

void G_DoNewGame(void)
{
  G_ReloadDefaults();
  netgame = false;
  deathmatch = 0;
  basetic = gametic;
  G_InitNew(d_skill, d_episode, d_map);
  gameaction = ga_nothing;
}

void G_InitNew(skill_t skill, int episode, int map)
{
  if (paused) {
    paused = 0;
    S_ResumeSound();
  }

  ClampLevel(&skill, &episode, &map);

  G_SetFastParms(fastparm || skill == sk_nightmare);
  M_ClearRandom();
  respawnmonsters = skill == sk_nightmare || respawnparm;

  for (int i = 0; i < MAXPLAYERS; i++)
    players[i].playerstate = PST_REBORN;

  usergame = true;
  paused = 0;
  demoplayback = false;
  automapactive = false;
  viewactive = true;
  gameepisode = episode;
  gamemap = map;
  gameskill = skill;
  AM_clearMarks();

  if (demo_version >= 203)
    M_LoadOptions();

  G_DoLoadLevel();
}

void G_DoLoadLevel(void)
{
  skyflatnum = R_FlatNumForName(SKYFLATNAME);
  const char *sky = NULL;
  if (gamemode == commercial)
    sky = gamemap < 12 ? "SKY1" : gamemap < 21 ? "SKY2" : "SKY3";
  else
    switch (gameepisode) {
    case 1: sky = "SKY1"; break;
    case 2: sky = beta_emulation ? "SKY1" : "SKY2"; break;
    case 3: sky = "SKY3"; break;
    case 4: sky = "SKY4"; break;
    }
  if (sky)
    skytexture = R_TextureNumForName(sky);

  levelstarttic = gametic;
  if (demo_version >= 200 && demo_version <= 202)
    basetic = gametic;

  if (wipegamestate == GS_LEVEL)
    wipegamestate = (gamestate_t)-1;   // forces a wipe
  gamestate = GS_LEVEL;

  for (int i = 0; i < MAXPLAYERS; i++) {
    if (playeringame[i] && players[i].playerstate == PST_DEAD)
      players[i].playerstate = PST_REBORN;
    memset(players[i].frags, 0, sizeof players[i].frags);
    // the bodies went with the last level's memory
    players[i].mo = NULL;
  }

  P_FreeSecNodeList();
  P_SetupLevel(gameepisode, gamemap, 0, gameskill);
  displayplayer = consoleplayer;
  gameaction = ga_nothing;
  Z_CheckHeap();

  memset(gamekeydown, 0, sizeof gamekeydown);
  joyxmove = joyymove = 0;
  mousex = mousey = 0;
  sendpause = sendsave = false;
  paused = 0;
  memset(mousebuttons, 0, sizeof mousebuttons);
  memset(joybuttons, 0, sizeof joybuttons);

  ST_Start();
  HU_Start();

  static boolean timing_started;
  if (timingdemo && !timing_started) {
    timing_started = true;
    starttime = I_GetTime_RealTime();
  }
}

void G_ExitLevel(void)
{
  secretexit = false;
  gameaction = ga_completed;
}

void G_SecretExitLevel(void)
{
  secretexit = !(gamemode == commercial && !hasbraklevels);
  gameaction = ga_completed;
}

void G_ScreenShot(void)
{
  gameaction = ga_screenshot;
}

static void G_DoCompleted(void)
{
  gameaction = ga_nothing;
  for (int i = 0; i < MAXPLAYERS; i++)
    if (playeringame[i])
      G_PlayerFinishLevel(i);
  if (automapactive)
    AM_Stop();

  if (gamemode != commercial) {
    if (gamemap == 8) {
      gameaction = ga_victory;
      return;
    }
    if (gamemap == 9)
      for (int i = 0; i < MAXPLAYERS; i++)
        players[i].didsecret = true;
  }

  wminfo.didsecret = players[consoleplayer].didsecret;
  wminfo.epsd = gameepisode - 1;
  wminfo.last = gamemap - 1;
  wminfo.next = G_NextMap(gameepisode, gamemap, secretexit);
  wminfo.maxkills = totalkills;
  wminfo.maxitems = totalitems;
  wminfo.maxsecret = totalsecret;
  wminfo.maxfrags = 0;
  wminfo.partime = TICRATE * G_ParTime(gameepisode, gamemap);
  wminfo.pnum = consoleplayer;

  for (int i = 0; i < MAXPLAYERS; i++) {
    wbplayerstruct_t *w = &wminfo.plyr[i];
    w->in = playeringame[i];
    w->skills = players[i].killcount;
    w->sitems = players[i].itemcount;
    w->ssecret = players[i].secretcount;
    w->stime = leveltime;
    for (int j = 0; j < MAXPLAYERS; j++)
      w->frags[j] = players[i].frags[j];
  }

  gamestate = GS_INTERMISSION;
  viewactive = false;
  automapactive = false;
  WI_Start(&wminfo);
}

void G_WorldDone(void)
{
  gameaction = ga_worlddone;
  if (secretexit)
    players[consoleplayer].didsecret = true;
  if (gamemode == commercial) {
    switch (gamemap) {
    case 15:
    case 31:
      if (!secretexit)
        break;
      [[fallthrough]];
    case 6:
    case 11:
    case 20:
    case 30:
      F_StartFinale();
      break;
    }
  }
}

static void G_DoWorldDone(void)
{
  idmusnum = -1;
  gamestate = GS_LEVEL;
  gamemap = wminfo.next + 1;
  G_DoLoadLevel();
  gameaction = ga_nothing;
  viewactive = true;
  AM_clearMarks();
}

// ---------------------------------------------------------------------------
// The ticker

static const char *const player_colours[MAXPLAYERS] = {"Green", "Indigo", "Brown", "Red"};

void G_Ticker(void)
{
  for (int i = 0; i < MAXPLAYERS; i++)
    if (playeringame[i] && players[i].playerstate == PST_REBORN)
      G_DoReborn(i);

  while (gameaction != ga_nothing) {
    switch (gameaction) {
    case ga_loadlevel: G_DoLoadLevel(); break;
    case ga_newgame:   G_DoNewGame(); break;
    case ga_loadgame:  G_DoLoadGame(); break;
    case ga_savegame:  G_DoSaveGame(); break;
    case ga_playdemo:  G_DoPlayDemo(); break;
    case ga_completed: G_DoCompleted(); break;
    case ga_victory:   F_StartFinale(); break;
    case ga_worlddone: G_DoWorldDone(); break;
    case ga_screenshot:
      M_ScreenShot();
      gameaction = ga_nothing;
      break;
    default:
      gameaction = ga_nothing;
      break;
    }
  }

  if (demoplayback && sendsave) {
    sendsave = false;
    G_DoSaveGame();
  }

  if ((paused & 2) || (!demoplayback && menuactive && !netgame))
    basetic++;
  else {
    int buf = (gametic / ticdup) % BACKUPTICS;
    for (int i = 0; i < MAXPLAYERS; i++) {
      if (!playeringame[i])
        continue;
      ticcmd_t *cmd = &players[i].cmd;
      *cmd = netcmds[i][buf];

      if (demoplayback)
        G_ReadDemoTiccmd(cmd);
      if (demorecording)
        G_WriteDemoTiccmd(cmd);

      if ((netgame || demoplayback) && cmd->forwardmove > TURBOTHRESHOLD
          && !(gametic & 31) && ((gametic >> 5) & 3) == i)
        vorn_printf("%s is turbo!", player_colours[i]);

      if (netgame && !netdemo && !(gametic % ticdup)) {
        if (gametic > BACKUPTICS && consistancy[i][buf] != cmd->consistancy)
          I_Error("consistency failure (%i should be %i)", cmd->consistancy, consistancy[i][buf]);
        consistancy[i][buf] = players[i].mo ? (int16_t)players[i].mo->x : 0;
      }
    }

    // Only a command taken this tic acts: while no commands are taken the
    // last one stays in the player record, and its pause would toggle
    // again on every tic.
    for (int i = 0; i < MAXPLAYERS; i++) {
      if (!playeringame[i] || !(players[i].cmd.buttons & BT_SPECIAL))
        continue;
      switch (players[i].cmd.buttons & BT_SPECIALMASK) {
      case BTS_PAUSE:
        if ((paused ^= 1))
          S_PauseSound();
        else
          S_ResumeSound();
        break;
      case BTS_SAVEGAME:
        savegameslot = (players[i].cmd.buttons & BTS_SAVEMASK) >> BTS_SAVESHIFT;
        if (!savedescription[0])
          strcpy(savedescription, "NET GAME");
        gameaction = ga_savegame;
        break;
      }
    }
  }

  switch (gamestate) {
  case GS_LEVEL:
    P_Ticker();
    ST_Ticker();
    AM_Ticker();
    HU_Ticker();
    break;
  case GS_INTERMISSION:
    if (!(paused & 2))
      WI_Ticker();
    break;
  case GS_FINALE:
    if (!(paused & 2))
      F_Ticker();
    break;
  case GS_DEMOSCREEN:
    if (!(paused & 2))
      D_PageTicker();
    break;
  }
}

// ---------------------------------------------------------------------------
// Demo recording

void G_RecordDemo(const char *name)
{
  demo_insurance = default_demo_insurance != 0;
  usergame = false;
  snprintf(demoname, sizeof demoname - 4, "%s", name);
  AddDefaultExtension(demoname, ".lmp");

  maxdemosize = 0;
  int p = M_CheckParm("-maxdemo");
  if (p && p < myargc - 1) {
    long kib = atol(myargv[p + 1]);
    if (kib > 0 && kib < 0x100000)
      maxdemosize = (int)kib * 1024;
  }
  if (maxdemosize < MINDEMOSIZE)
    maxdemosize = MINDEMOSIZE;
  demobuffer = (byte *)Z_Malloc(maxdemosize, PU_STATIC, 0);
  demo_p = demobuffer;
  demo_end = demobuffer + maxdemosize;
  demoheader_written = false;
  demorecording = true;
}

void G_BeginRecording(void)
{
  static const byte signature[6] = {0x1d, 'Q', 'E', 'L', 0xe6, 0x00};
  demo_p = demobuffer;
  *demo_p++ = DEMO_VERSION;
  memcpy(demo_p, signature, sizeof signature);
  demo_p += sizeof signature;
  demo_version = DEMO_VERSION;
  *demo_p++ = (byte)compatibility;
  *demo_p++ = (byte)gameskill;
  *demo_p++ = (byte)gameepisode;
  *demo_p++ = (byte)gamemap;
  *demo_p++ = (byte)deathmatch;
  *demo_p++ = (byte)consoleplayer;
  demo_p = G_WriteOptions(demo_p);
  for (int i = 0; i < MAXPLAYERS; i++)
    *demo_p++ = (byte)playeringame[i];
  memset(demo_p, 0, DEMOHEADER_PADDING);
  demo_p += DEMOHEADER_PADDING;
  demoheader_written = true;
}

void G_WriteDemoTiccmd(ticcmd_t *cmd)
{
  // -128 would read back as the end marker
  int forward = cmd->forwardmove == -128 ? -MAXCMDMOVE : cmd->forwardmove;
  demo_p[0] = (byte)forward;
  demo_p[1] = (byte)cmd->sidemove;
  demo_p[2] = (byte)((cmd->angleturn + 128) >> 8);
  demo_p[3] = cmd->buttons;

  if (demo_end - (demo_p + 4) < 16) {
    ptrdiff_t at = demo_p - demobuffer;
    maxdemosize += MINDEMOSIZE;
    demobuffer = (byte *)Z_Realloc(demobuffer, maxdemosize, PU_STATIC, 0);
    demo_p = demobuffer + at;
    demo_end = demobuffer + maxdemosize;
  }

  // the game goes on with exactly what a playback will read
  G_ReadDemoTiccmd(cmd);
}

// ---------------------------------------------------------------------------
// Demo playback

void G_ReadDemoTiccmd(ticcmd_t *cmd)
{
  if (demo_p >= demo_end || *demo_p == DEMOMARKER) {
    if (demo_p >= demo_end && demoplayback)
      printf("G_ReadDemoTiccmd: demo %s ends without its end marker\n", defdemoname);
    G_CheckDemoStatus();
    return;
  }
  if (demo_end - demo_p < 4) {
    printf("G_ReadDemoTiccmd: demo %s ends inside a tic record\n", defdemoname);
    demo_p = demo_end;
    G_CheckDemoStatus();
    return;
  }
  cmd->forwardmove = (int8_t)demo_p[0];
  cmd->sidemove = (int8_t)demo_p[1];
  cmd->angleturn = (int16_t)(uint16_t)(demo_p[2] << 8);
  cmd->buttons = demo_p[3];
  demo_p += 4;

  if (demoplayback && (cmd->buttons & BT_SPECIAL)
      && (cmd->buttons & BT_SPECIALMASK) == BTS_SAVEGAME) {
    cmd->buttons &= ~BTS_SAVEGAME;
    players[consoleplayer].message = "Game Saved (Suppressed)";
  }
}

void G_DeferedPlayDemo(const char *name)
{
  snprintf(defdemoname, sizeof defdemoname, "%s", name);
  gameaction = ga_playdemo;
}

// The header of a demo, as its version lays it out.
struct demoheader_t {
  int version;
  skill_t skill;
  int episode, map;
  const byte *options;   // the options block when the version has one
};

// Reads the bytes of a header one by one and refuses to pass the lump's end.
struct demoreader_t {
  const byte *p, *end;
  const char *name;

  int byte_at(void)
  {
    if (p >= end)
      I_Error("G_DoPlayDemo: demo %s is shorter than its header", name);
    return *p++;
  }
  const byte *skip(int n)
  {
    if (end - p < n)
      I_Error("G_DoPlayDemo: demo %s is shorter than its header", name);
    const byte *at = p;
    p += n;
    return at;
  }
};

// Rules of demos older than the options block.
static void OldDemoRules(void)
{
  compatibility = 1;
  for (int i = 0; i < COMP_TOTAL; i++)
    comp[i] = 1;
  variable_friction = weapon_recoil = allow_pushers = 0;
  monster_infighting = 1;
  classic_bfg = beta_emulation = 0;
  dogs = dog_jumping = 0;
  monster_backing = monster_avoid_hazards = monster_friction = help_friends = monkeys = 0;
}

void G_DoPlayDemo(void)
{
  if (demorecording) {
    // the played demo would be written over by the recording
    demorecording = false;
    I_Error("G_DoPlayDemo: a demo cannot be recorded while one is played back"
            " (-record with -playdemo)");
  }

  if (gameaction != ga_loadgame)
    basetic = gametic;

  char basename[9];
  ExtractFileBase(defdemoname, basename);
  int lump = W_CheckNumForName(basename);
  if (lump < 0) {
    if (!singledemo) {
      // an IWAD without this demo: the title sequence goes on
      printf("G_DoPlayDemo: no demo %s\n", basename);
      gameaction = ga_nothing;
      D_AdvanceDemo();
      return;
    }
    I_Error("G_DoPlayDemo: demo %s not found", basename);
  }

  demolump = lump;
  demobuffer = (byte *)W_CacheLumpNum(lump, PU_STATIC);
  demo_end = demobuffer + W_LumpLength(lump);
  demoreader_t rd = {demobuffer, demo_end, basename};

  demoheader_t h = {};
  h.version = rd.byte_at();
  demo_version = h.version;
  if ((h.version > sk_nightmare && h.version < 100) || h.version > DEMO_VERSION)
    I_Error("G_DoPlayDemo: demo %s has unknown version %i", basename, h.version);

  const byte *options_again = NULL;
  if (h.version >= 200) {
    rd.skip(6);   // signature, not compared
    compatibility = rd.byte_at();
    h.skill = (skill_t)rd.byte_at();
    h.episode = rd.byte_at();
    h.map = rd.byte_at();
    deathmatch = rd.byte_at();
    consoleplayer = rd.byte_at();
    h.options = rd.skip(GAME_OPTION_SIZE);
    if (h.version >= 203)
      options_again = h.options;
    G_ReadOptions(h.options);
    if (h.version == 200)
      rd.skip(192);
  } else {
    OldDemoRules();
    if (h.version >= 100) {
      h.skill = (skill_t)rd.byte_at();
      h.episode = rd.byte_at();
      h.map = rd.byte_at();
      deathmatch = rd.byte_at();
      respawnparm = rd.byte_at();
      fastparm = rd.byte_at();
      nomonsters = rd.byte_at();
      consoleplayer = rd.byte_at();
    } else {
      h.skill = (skill_t)h.version;
      h.episode = rd.byte_at();
      h.map = rd.byte_at();
      consoleplayer = 0;
      nomonsters = fastparm = respawnparm = false;
      deathmatch = 0;
    }
  }

  int ingame = 0;
  for (int i = 0; i < MAXPLAYERS; i++)
    ingame += (playeringame[i] = rd.byte_at() != 0);
  if (h.version >= 200)
    rd.skip(DEMOHEADER_PADDING);
  demo_p = (byte *)rd.p;

  if (consoleplayer < 0 || consoleplayer >= MAXPLAYERS)
    I_Error("G_DoPlayDemo: demo %s names player %d, of %d players", basename,
            consoleplayer + 1, MAXPLAYERS);
  if (!ingame)
    I_Error("G_DoPlayDemo: demo %s has no player in the game", basename);
  if (!playeringame[consoleplayer])
    I_Error("G_DoPlayDemo: demo %s is seen by player %d, who is not in the game", basename,
            consoleplayer + 1);
  if (deathmatch < 0 || deathmatch > 2)
    deathmatch = 1;

  skill_t skill = h.skill;
  int episode = h.episode, map = h.map;
  ClampLevel(&skill, &episode, &map);
  char mapname[16];
  MapName(mapname, sizeof mapname, episode, map);
  if (W_CheckNumForName(mapname) < 0)
    I_Error("G_DoPlayDemo: demo %s plays %s, which the WADs lack", basename, mapname);

  if (playeringame[1] || playeringame[2] || playeringame[3]) {
    netgame = true;
    netdemo = true;
  }

  if (gameaction != ga_loadgame) {
    precache = timingdemo;
    G_InitNew(h.skill, h.episode, h.map);
    if (options_again)
      G_ReadOptions(options_again);
  }

  precache = 1;
  usergame = false;
  demoplayback = true;
  for (int i = 0; i < MAXPLAYERS; i++)
    players[i].cheats = 0;
  gameaction = ga_nothing;
}

// ---------------------------------------------------------------------------
// End of a demo

boolean G_CheckDemoStatus(void)
{
  if (demorecording) {
    demorecording = false;
    if (!demoheader_written) {
      // the game never started: there is nothing to keep
      Z_Free(demobuffer);
      demobuffer = demo_p = demo_end = NULL;
      return false;
    }
    *demo_p++ = DEMOMARKER;
    int length = (int)(demo_p - demobuffer);
    errno = 0;
    if (!M_WriteFile(demoname, demobuffer, length)) {
      const char *why = errno ? strerror(errno) : "(Unknown Error)";
      I_Error("Error recording demo %s: %s", demoname, why);
    }
    Z_Free(demobuffer);
    demobuffer = demo_p = demo_end = NULL;
    demoheader_written = false;
    I_Error("Demo %s recorded", demoname);
  }

  if (timingdemo) {
    unsigned realtics = (unsigned)(I_GetTime_RealTime() - starttime);
    // no real tic passed: the rate is at least that of one tic
    double fps = gametic * (double)TICRATE / (realtics ? realtics : 1);
    I_Error("Timed %u gametics in %u realtics = %-.1f frames per second",
            (unsigned)gametic, realtics, fps);
  }

  if (demoplayback) {
    if (singledemo)
      exit(0);
    if (demolump >= 0 && demobuffer)
      Z_ChangeTag(demobuffer, PU_CACHE);
    demobuffer = demo_p = demo_end = NULL;
    demolump = -1;
    G_ReloadDefaults();
    netgame = false;
    deathmatch = 0;
    D_AdvanceDemo();
    return true;
  }
  return false;
}
