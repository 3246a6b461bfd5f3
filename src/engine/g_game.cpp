// Game flow: the game state machine and its ticker, new games and levels,
// player respawn and the game responder. The tic-command builder (g_cmd), the
// options block (g_options) and demos (g_demo) are units of their own.
//
// Requests from other units never act at once: they set gameaction, and
// G_Ticker carries the action out at the start of the next tic, so that a
// level is never changed in the middle of a tic. Every handler clears the
// action itself (or replaces it with the next one).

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
#include <d_display.h>
#include <d_title.h>

// ---------------------------------------------------------------------------
// Game state

player_t players[MAXPLAYERS];
// Filled by G_DoCompleted and read again by G_DoWorldDone, which takes the next level from it, so
// its contents must survive the whole intermission.
wbstartstruct_t wminfo;
int precache = 1;

// The level asked for by G_DeferedInitNew, held until G_DoNewGame runs; a second request before
// that tic overwrites the first.
static skill_t d_skill;
static int d_episode, d_map;

// Dead bodies of players, oldest first from bodyqueslot % bodyquesize.
static mobj_t **bodyque;
// Entries allocated in bodyque. It only grows: lowering bodyquesize leaves the array as large as
// it was.
static int bodyque_alloc;
// A running count of queued bodies, not an index; QueueBody reduces it modulo bodyquesize to find
// the entry.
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

// Forward speeds above this in a network game or demo are announced.
#define TURBOTHRESHOLD 0x32

int gamekeydown[NUMKEYS];
int gamemousebuttons[3];        // left, right, middle
int gamejoybuttons[4];
int mousex, mousey;
int joyxmove, joyymove;
boolean sendpause;
boolean sendsave;

int savegameslot;
char savedescription[32];

// ---------------------------------------------------------------------------
// Par times and the level order

int pars[4][10] = {
  {0},
  {0,  30,  75, 120,  90, 165, 180, 180,  30, 165},
  {0,  90,  90,  90, 120,  90, 360, 240,  30, 170},
  {0,  90,  45,  90, 150,  90,  90, 165,  30, 135},
};

// Indexed by map - 1, unlike pars, which is indexed by the episode and map numbers themselves and
// therefore has an unused row and column 0.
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
  // The episode is ignored here, since these levels are numbered straight through; a map outside 1
  // to 32 yields 0 instead of reading past the table.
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
  // Episode 0 alone selects the MAPxx table; gamemode is not consulted, so either table can be
  // changed whichever edition is running.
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

// Takes a 1-based map but returns a 0-based one, so returning map unchanged means "the level after
// this one": 5 comes back as 5, which G_DoWorldDone turns into map 6.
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
    // Both secret levels lead back to the main line: 15 is MAP16. MAP31 gets here only by its
    // ordinary exit, because its secret exit has already returned 31, which is MAP32.
    if (map == 31 || map == 32)
      return 15;
    return map;
  }
  if (secret)
    return 8;
  // Leaving map 9 resumes the episode where the table says: episode 1 gives 3, which is E1M4, and
  // episode 4 gives 2, which is E4M3.
  if (map == 9)
    return episode >= 1 && episode <= 4 ? after_secret[episode - 1] : map;
  return map;
}

// ---------------------------------------------------------------------------
// Messages

void vorn_printf(const char *fmt, ...)
{
  // Static because the player record keeps a pointer to the text after this function returns. Each
  // call overwrites the previous message, and longer text is cut at 1023 characters.
  static char msg[1024];
  va_list ap;
  va_start(ap, fmt);
  vsnprintf(msg, sizeof msg, fmt, ap);
  va_end(ap);
  players[consoleplayer].message = msg;
}

// ---------------------------------------------------------------------------
// Responder

static int KeyHeld(int key)
{
  // Key settings index the array directly, so the range test comes first; a key outside the array
  // counts as not held.
  return key >= 0 && key < NUMKEYS && gamekeydown[key];
}

// The spy key: steps the view through the players in game.
static boolean SpyResponder(event_t *ev)
{
  if (ev->type == ev_keyup) {
    if (KeyHeld(key_spy))
      gamekeydown[key_spy] = false;
    return true;
  }
  // A key that is already marked as held is repeating, so the view moves one player per press. The
  // event is still consumed.
  if (ev->type != ev_keydown || KeyHeld(key_spy))
    return true;
  if (key_spy >= 0 && key_spy < NUMKEYS)
    gamekeydown[key_spy] = true;
  // Stops at the next player in game or on reaching the console player, so it ends even when
  // nobody else plays. With slots 0 and 2 in game and the console at 0, the view goes 0, 2, 0.
  do {
    displayplayer = (displayplayer + 1) % MAXPLAYERS;
  } while (!playeringame[displayplayer] && displayplayer != consoleplayer);
  // The status bar and the heads-up display are restarted for the new displayplayer, and sounds
  // are updated from that player's position.
  ST_Start();
  HU_Start();
  S_UpdateSounds(players[displayplayer].mo);
  return true;
}

boolean G_Responder(event_t *ev)
{
  // Tested before the other responders, so they do not see the spy key during a level. In a
  // deathmatch it works only in a network game or a demo.
  if (ev->data1 == key_spy && (netgame || demoplayback || !deathmatch) && gamestate == GS_LEVEL)
    return SpyResponder(ev);

  if (gamestate == GS_LEVEL
      && (HU_Responder(ev) || ST_Responder(ev) || AM_Responder(ev)))
    return true;

  // During a demo or the title screens, input must not reach the game's key state. Pausing here
  // flips bit 2 of paused directly, whereas a pause in play travels as a tic command and flips bit
  // 1; the two can be set independently.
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
    // The pause is only requested here. It takes effect when G_Ticker meets the pause command, so
    // all machines of a network game pause on the same tic. The key is not entered in gamekeydown.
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
    gamemousebuttons[0] = ev->data1 & 1;
    gamemousebuttons[1] = (ev->data1 & 2) != 0;
    gamemousebuttons[2] = (ev->data1 & 4) != 0;
    // Multiplying before dividing keeps small motions: 1 unit at sensitivity 5 gives 20 / 10 = 2,
    // while dividing first would give 0.
    mousex = ev->data2 * mouseSensitivity_horiz * 4 / 10;
    mousey = ev->data3 * mouseSensitivity_vert * 4 / 10;
    return true;
  case ev_joystick:
    for (int i = 0; i < 4; i++)
      gamejoybuttons[i] = (ev->data1 >> i) & 1;
    joyxmove = ev->data2;
    joyymove = ev->data3;
    return true;
  }
  return false;
}

// ---------------------------------------------------------------------------
// Players

void G_PlayerFinishLevel(int playernum)
{
  // Clears only what must not carry over to the next level. Weapons, ammunition and health are
  // left alone and go along with the player.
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

  // These values are set aside because the memset below clears the whole record; anything else
  // that should outlive a death has to be saved and restored the same way. The mo pointer is
  // cleared too, and stays null until the player is spawned.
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
  // A positive size keeps a ring of that many bodies, zero removes the body at once, and a
  // negative size leaves it in the level without tracking it.
  if (bodyquesize > 0) {
    if (bodyque_alloc < bodyquesize) {
      // kept outside the zone: the queue outlives every level and heap check
      mobj_t **grown = (mobj_t **)realloc(bodyque, bodyquesize * sizeof *bodyque);
      if (!grown)
        I_Error("G_CheckSpot: no memory for %d bodies", bodyquesize);
      bodyque = grown;
      // The new entries are zeroed because the removal test below relies on null meaning "no body
      // here".
      memset(bodyque + bodyque_alloc, 0, (bodyquesize - bodyque_alloc) * sizeof *bodyque);
      bodyque_alloc = bodyquesize;
    }
    // With 32 entries and a count of 35, the entry is 3. It holds the fourth body queued, the
    // oldest one left, since the first three have already been replaced.
    int slot = bodyqueslot % bodyquesize;
    // The count restarts with each level but the array is not cleared, so early entries may still
    // point to bodies of an earlier level. Only once the count reaches bodyquesize has every entry
    // been written in this level and may be removed.
    if (bodyqueslot >= bodyquesize && bodyque[slot])
      P_RemoveMobj(bodyque[slot]);
    bodyque[slot] = body;
    bodyqueslot++;
  } else if (bodyquesize == 0)
    P_RemoveMobj(body);
}

// Success has side effects: the old body is queued or removed and a fog is spawned. Call it only
// when the player will be spawned at this spot, and do not use the old body afterwards. A refused
// spot leaves the body where it was.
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

  // The body is made solid only for the position test, and the flag is dropped again whatever the
  // result, so that a corpse does not block anyone.
  mo->flags |= MF_SOLID;
  boolean ok = P_CheckPosition(mo, x, y);
  mo->flags &= ~MF_SOLID;
  if (!ok)
    return false;

  QueueBody(mo);

  // the fog stands 20 units in front of the start, by its angle in steps of 45 degrees
  subsector_t *ss = R_PointInSubsector(x, y);
  // The integer division rounds down to a multiple of 45 degrees: an angle of 100 gives 2, hence
  // 90 degrees. The shift turns the angle into an index of the sine tables.
  angle_t an = (angle_t)(ANG45 * (uint32_t)(int32_t)(mthing->angle / 45)) >> ANGLETOFINESHIFT;
  mobj_t *fog = P_SpawnMobj(x + 20 * finecosine[an], y + 20 * finesine[an],
                            ss->sector->floorheight, MT_TFOG);
  if (players[consoleplayer].viewz != 1)
    S_StartSound(fog, sfx_telept);
  return true;
}

void G_DeathMatchSpawnPlayer(int playernum)
{
  // deathmatch_p points just past the last start read, so the difference is their number. The
  // error below also keeps the modulo from dividing by zero.
  int selections = (int)(deathmatch_p - deathmatchstarts);
  if (selections < MAXPLAYERS)
    I_Error("Only %i deathmatch spots, %d required", selections, MAXPLAYERS);

  // Random tries may hit the same start twice, so 20 failures do not prove that all are taken. The
  // play random stream is used, which keeps network games and demos in step.
  for (int j = 0; j < 20; j++) {
    int i = P_Random(pr_dmspawn) % selections;
    if (G_CheckSpot(playernum, &deathmatchstarts[i])) {
      // P_SpawnPlayer learns from the type which player to spawn, as type minus one, so the start
      // must be labelled first.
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
  // Only the link from body to player is cut. The player's mo still points to the body, which
  // G_CheckSpot needs in order to test the spot and queue it.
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
      // Another player's start is lent for one spawn: its type names this player during the call
      // and is then put back, or its owner could no longer be spawned there.
      int16_t type = playerstarts[i].type;
      playerstarts[i].type = (int16_t)(playernum + 1);
      P_SpawnPlayer(&playerstarts[i]);
      playerstarts[i].type = type;
      return;
    }
  }
  // Every start is blocked, so the player appears at the own start without a check, perhaps inside
  // something else.
  P_SpawnPlayer(&playerstarts[playernum]);
}

// ---------------------------------------------------------------------------
// Fast monsters

void G_SetFastParms(int fast)
{
  // The tables are changed in place, so applying the same setting twice would halve or double the
  // durations again; this remembers which one is in force.
  static int fast_now;
  if (fast_now == fast)
    return;
  if ((fast_now = fast)) {
    // Halves the durations, 8 tics becoming 4. A duration of 1 would become 0, so rules from 200
    // on leave it alone, while older demos keep the plain halving they depend on.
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
void G_ClampLevel(int *skill, int *episode, int *map)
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
void G_MapName(char *name, size_t size, int episode, int map)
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
  // The configured rules must be in place before G_InitNew, which already reads settings such as
  // demo_version while it sets up the level.
  G_ReloadDefaults();
  netgame = false;
  deathmatch = 0;
  basetic = gametic;
  G_InitNew(d_skill, d_episode, d_map);
  // Cleared last, so an action requested while the level was loading is dropped as well.
  gameaction = ga_nothing;
}

skill_t G_SkillOf(int raw)
{
  // Tested first because sk_none lies below sk_baby and would otherwise be raised to it.
  if (raw == sk_none)
    return sk_none;
  return raw < sk_baby ? sk_baby : raw > sk_nightmare ? sk_nightmare : (skill_t)raw;
}

void G_InitNew(skill_t rawskill, int episode, int map)
{
  if (paused) {
    paused = 0;
    S_ResumeSound();
  }

  int skill = rawskill;
  G_ClampLevel(&skill, &episode, &map);

  G_SetFastParms(fastparm || skill == sk_nightmare);
  // The random streams restart before the level is loaded, so that spawning draws the same numbers
  // on each run, as demos and network games require.
  M_ClearRandom();
  respawnmonsters = skill == sk_nightmare || respawnparm;

  for (int i = 0; i < MAXPLAYERS; i++)
    players[i].playerstate = PST_REBORN;

  usergame = true;
  paused = 0;
  // Code that starts a demo through this function has to set demoplayback after the call, not
  // before it.
  demoplayback = false;
  automapactive = false;
  viewactive = true;
  gameepisode = episode;
  gamemap = map;
  gameskill = (skill_t)skill;
  AM_clearMarks();

  if (demo_version >= 203)
    M_LoadOptions();

  G_DoLoadLevel();
}

void G_ExitLevel(void)
{
  secretexit = false;
  gameaction = ga_completed;
}

void G_SecretExitLevel(void)
{
  // Without the secret levels in the data, a secret exit of this edition is treated as a normal
  // one.
  secretexit = !(gamemode == commercial && !hasbraklevels);
  gameaction = ga_completed;
}

void G_ScreenShot(void)
{
  gameaction = ga_screenshot;
}

static void G_DoCompleted(void)
{
  // Cleared at the start rather than the end, because the branch for map 8 sets the next action,
  // which must survive the return.
  gameaction = ga_nothing;
  for (int i = 0; i < MAXPLAYERS; i++)
    if (playeringame[i])
      G_PlayerFinishLevel(i);
  if (automapactive)
    AM_Stop();

  if (gamemode != commercial) {
    // The last map of an episode skips the intermission; the loop in G_Ticker picks up ga_victory
    // within the same tic.
    if (gamemap == 8) {
      gameaction = ga_victory;
      return;
    }
    if (gamemap == 9)
      for (int i = 0; i < MAXPLAYERS; i++)
        players[i].didsecret = true;
  }

  wminfo.didsecret = players[consoleplayer].didsecret;
  // The intermission counts from 0: leaving E2M3 by the normal exit gives episode 1, last level 2
  // and next level 3.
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
  // Set before the finale may start, so that F_StartFinale, which also serves as the handler of
  // ga_victory, has the last word on gameaction.
  gameaction = ga_worlddone;
  if (secretexit)
    players[consoleplayer].didsecret = true;
  if (gamemode == commercial) {
    switch (gamemap) {
    case 15:
    case 31:
      // These two levels show a story text only on the way to a secret level; the levels below
      // show one after any exit.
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
  // Done before the actions: outside a network game G_DoReborn merely requests ga_loadlevel, and
  // the loop below then reloads the level in this same tic.
  for (int i = 0; i < MAXPLAYERS; i++)
    if (playeringame[i] && players[i].playerstate == PST_REBORN)
      G_DoReborn(i);

  // A loop, since one handler may request another action. A handler that leaves its own action set
  // would be run again without end.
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

  // A demo supplies the tic commands, so a save request cannot travel in one and is carried out
  // directly.
  if (demoplayback && sendsave) {
    sendsave = false;
    G_DoSaveGame();
  }

  // No commands are taken on such a tic. Advancing basetic along with gametic keeps their
  // difference, the count of tics played, unchanged. A menu does not hold up a demo or a network
  // game.
  if ((paused & 2) || (!demoplayback && menuactive && !netgame))
    basetic++;
  else {
    // One command serves ticdup tics: with ticdup 2, tics 10 and 11 both use command 5.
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

      // Normal running equals the threshold and is not reported. The test comes up every 32 tics
      // for one player in turn: tic 64 gives (64 >> 5) & 3 = 2, so each player is looked at every
      // 128 tics.
      if ((netgame || demoplayback) && cmd->forwardmove > TURBOTHRESHOLD
          && !(gametic & 31) && ((gametic >> 5) & 3) == i)
        vorn_printf("%s is turbo!", player_colours[i]);

      // Each command carries its sender's record of the player's position, compared here with our
      // own from one buffer round ago. The comparison must precede the overwrite below, and it is
      // skipped until the buffer has been filled once.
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
        // The slot travels inside the command, so each machine of a network game saves to the same
        // one. The action set below is carried out at the start of the next tic.
        savegameslot = (players[i].cmd.buttons & BTS_SAVEMASK) >> BTS_SAVESHIFT;
        if (!savedescription[0])
          strcpy(savedescription, "NET GAME");
        gameaction = ga_savegame;
        break;
      }
    }
  }

  // The screens outside a level stop only for the local pause, bit 2. In a level P_Ticker runs
  // first, so the status bar, map and messages reflect the tic just played.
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
  case GS_FORCEWIPE:   // only ever the state a screen shows
    break;
  }
}
