// Tic exchange for a single machine: this node builds its own commands at
// the pace of the tic clock and runs a game tic for each one built.
//
// Invariant: gametic <= maketic <= gametic + 5 (commands are built at most
// five tics ahead of the game); netcmds[p][t % BACKUPTICS] is the command of
// player p for tic t for every t in [gametic, maketic).
#include <stdio.h>

#include <SDL.h>

#include "d_net.h"
#include "d_main.h"
#include "doomstat.h"
#include "g_game.h"
#include "i_system.h"
#include "i_video.h"
#include "m_menu.h"

ticcmd_t localcmds[BACKUPTICS];
ticcmd_t netcmds[MAXPLAYERS][BACKUPTICS];
int maketic;
int ticdup = 1;

static int gametime;        // clock tic up to which commands were built
static int oldentertics;

// Commands are built at most this many tics ahead of the game.
#define MAXAHEAD 5

void NetUpdate(void)
{
  int nowtime = I_GetTime() / ticdup;
  int newtics = nowtime - gametime;
  gametime = nowtime;

  for (int i = 0; i < newtics; i++) {
    I_StartTic();
    D_ProcessEvents();
    if (maketic - gametic / ticdup >= MAXAHEAD)
      break;
    ticcmd_t *cmd = &localcmds[maketic % BACKUPTICS];
    G_BuildTiccmd(cmd);
    // this machine is the only node: its commands arrive at once
    netcmds[consoleplayer][maketic % BACKUPTICS] = *cmd;
    maketic++;
  }
}

void TryRunTics(void)
{
  int entertic = I_GetTime() / ticdup;
  int realtics = entertic - oldentertics;
  oldentertics = entertic;

  NetUpdate();
  int lowtic = maketic;
  int availabletics = lowtic - gametic / ticdup;

  int counts;
  if (realtics < availabletics - 1)
    counts = realtics + 1;
  else if (realtics < availabletics)
    counts = realtics;
  else
    counts = availabletics;
  if (counts < 1)
    counts = 1;

  while (lowtic < gametic / ticdup + counts) {
    NetUpdate();
    lowtic = maketic;
    if (lowtic < gametic / ticdup)
      I_Error("TryRunTics: lowtic < gametic");
    if (I_GetTime() / ticdup - entertic >= 20) {
      M_Ticker();
      return;
    }
    SDL_Delay(1);
  }

  while (counts--) {
    for (int i = 0; i < ticdup; i++) {
      if (gametic / ticdup > lowtic)
        I_Error("gametic>lowtic");
      if (advancedemo)
        D_DoAdvanceDemo();
      M_Ticker();
      G_Ticker();
      gametic++;
    }
    NetUpdate();
  }
}

void D_CheckNetGame(void)
{
  consoleplayer = displayplayer = 0;
  netgame = false;
  for (int i = 0; i < MAXPLAYERS; i++)
    playeringame[i] = false;
  playeringame[0] = true;

  printf("startskill %i  deathmatch: %i  startmap: %i  startepisode: %i\n",
         startskill, deathmatch, startmap, startepisode);
  printf("player %i of %i (%i nodes)\n", consoleplayer + 1, 1, 1);
}

void D_QuitNetGame(void)
{
  if (debugfile) {
    fclose(debugfile);
    debugfile = nullptr;
  }
}
