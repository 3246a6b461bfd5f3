// Tic exchange: lock-step tic commands between the nodes of a game.
//
// Every node builds its own commands ahead of the game (at most five tics
// ahead), sends every other node the commands that node has not confirmed
// yet, and runs a game tic only when the commands of every player for it
// have arrived. This machine is node 0: its packets to itself are kept in
// a one-packet rebound store instead of crossing the network, so a single
// player runs exactly the code a network game runs.
//
// Invariants: for every node in game, the commands of tics below
// nettics[node] are in netcmds[player of node][tic % BACKUPTICS], and
// gametic / ticdup <= lowest nettics <= maketic. Everything a packet brings
// (node, player number, command count, resend tic) is range-checked before
// it indexes a table. A node speaks for one player: the first player number
// it sends is its own, and a packet naming another one, or this machine's
// player, is dropped, so no datagram can end or steer another node's play.
#include <limits.h>
#include <stddef.h>
#include <stdio.h>
#include <string.h>

#include <SDL.h>

#include <d_net.h>
#include <d_main.h>
#include <vornkeys.h>
#include <vornstat.h>
#include <g_game.h>
#include <i_net.h>
#include <i_system.h>
#include <i_video.h>
#include <m_menu.h>
#include <d_event.h>
#include <d_title.h>
#include <w_wad.h>

vorncom_t  *vorncom;
vorndata_t *netbuffer;

ticcmd_t localcmds[BACKUPTICS];
ticcmd_t netcmds[MAXPLAYERS][BACKUPTICS];
int16_t  consistancy[MAXPLAYERS][BACKUPTICS];
int      nettics[MAXNETNODES];
boolean  nodeingame[MAXNETNODES];
int      nodeforplayer[MAXPLAYERS];
int      maketic;
int      ticdup = 1;
int      maxsend = 1;
void   (*netcmd)(void) = I_NetCmd;

static int     playerfornode[MAXNETNODES];  // the player a node speaks for, -1 not yet heard
static boolean remoteresend[MAXNETNODES];   // a resend will be asked of the node
static int     resendto[MAXNETNODES];       // first tic to send the node next
static int     resendcount[MAXNETNODES];    // packets before another resend is granted

static int gametime;        // clock tic (of ticdup) up to which commands were built
static int skiptics;        // tics to drop from the next build (speed adaptation)
static int oldentertics;
static int oldnettics;
static int frameon;
static boolean frameskip[4];

static boolean    reboundpacket;
static vorndata_t reboundstore;

static char exitmsg[80];

// Commands are built at most this many tics ahead of the game.
#define MAXAHEAD (BACKUPTICS / 2 - 1)
// A waiting TryRunTics gives control back after this many tics.
#define MAXWAIT 20
// Packets a node must send before it may ask for another resend.
#define RESENDCOUNT 10

// The node count of the game, bounded by the tables.
static int NumNodes(void)
{
  return vorncom ? vorncom->numnodes : 1;
}

// ---------------------------------------------------------------------------
// Packets

int NetbufferSize(void)
{
  return (int)offsetof(vorndata_t, cmds) + netbuffer->numtics * (int)sizeof(ticcmd_t);
}

unsigned NetbufferChecksum(void)
{
  unsigned c = 0x1234567;
  // a packet never carries more than the command store holds
  int numtics = netbuffer->numtics > BACKUPTICS ? BACKUPTICS : netbuffer->numtics;
  int words = ((int)offsetof(vorndata_t, cmds) + numtics * (int)sizeof(ticcmd_t) - 4) / 4;
  const byte *base = (const byte *)&netbuffer->retransmitfrom;
  for (int i = 0; i < words; i++) {
    uint32_t w;
    memcpy(&w, base + 4 * i, 4);
    c += (unsigned)(i + 1) * w;
  }
  return c & NCMD_CHECKSUM;
}

int ExpandTics(int low)
{
  int delta = low - (maketic & 0xff);
  if (delta >= -64 && delta <= 64)
    return (maketic & ~0xff) + low;
  if (delta > 64)
    return (maketic & ~0xff) - 256 + low;
  return (maketic & ~0xff) + 256 + low;
}

// Writes the packet's bytes to the debug file.
static void DebugBytes(void)
{
  int size = NetbufferSize();
  if (size > (int)sizeof *netbuffer)
    size = (int)sizeof *netbuffer;
  const byte *b = (const byte *)netbuffer;
  for (int i = 0; i < size; i++)
    fprintf(debugfile, "%i ", b[i]);
  fprintf(debugfile, "\n");
}

void HSendPacket(int node, uint32_t flags)
{
  netbuffer->checksum = NetbufferChecksum() | flags;

  if (!node) {
    reboundstore = *netbuffer;
    reboundpacket = true;
    return;
  }
  if (demoplayback)
    return;
  if (!netgame)
    I_Error("Tried to transmit to another node");

  vorncom->command = CMD_SEND;
  vorncom->remotenode = (int16_t)node;
  vorncom->datalength = (int16_t)NetbufferSize();

  if (debugfile) {
    int realretrans = netbuffer->checksum & NCMD_RETRANSMIT
                        ? ExpandTics(netbuffer->retransmitfrom) : -1;
    fprintf(debugfile, "send (%i + %i, R %i) [%i] ", ExpandTics(netbuffer->starttic),
            netbuffer->numtics, realretrans, vorncom->datalength);
    DebugBytes();
  }

  netcmd();
}

boolean HGetPacket(void)
{
  if (reboundpacket) {
    *netbuffer = reboundstore;
    vorncom->remotenode = 0;
    reboundpacket = false;
    return true;
  }
  if (!netgame || demoplayback)
    return false;

  vorncom->command = CMD_GET;
  netcmd();
  if (vorncom->remotenode == -1)
    return false;

  if (vorncom->remotenode < 0 || vorncom->remotenode >= NumNodes()) {
    if (debugfile)
      fprintf(debugfile, "packet from unknown node %i\n", vorncom->remotenode);
    return false;
  }
  if (netbuffer->numtics > BACKUPTICS) {
    if (debugfile)
      fprintf(debugfile, "bad packet command count %i\n", netbuffer->numtics);
    return false;
  }
  if (vorncom->datalength != NetbufferSize()) {
    if (debugfile)
      fprintf(debugfile, "bad packet length %i\n", vorncom->datalength);
    return false;
  }
  if ((netbuffer->checksum & NCMD_CHECKSUM) != NetbufferChecksum()) {
    if (debugfile)
      fprintf(debugfile, "bad packet checksum\n");
    return false;
  }

  if (debugfile) {
    if (netbuffer->checksum & NCMD_SETUP)
      fprintf(debugfile, "setup packet\n");
    else {
      int realretrans = netbuffer->checksum & NCMD_RETRANSMIT
                          ? ExpandTics(netbuffer->retransmitfrom) : -1;
      fprintf(debugfile, "get %i = (%i + %i, R %i)[%i] ", vorncom->remotenode,
              ExpandTics(netbuffer->starttic), netbuffer->numtics, realretrans,
              vorncom->datalength);
      DebugBytes();
    }
  }
  return true;
}

void GetPackets(void)
{
  while (HGetPacket()) {
    if (netbuffer->checksum & NCMD_SETUP)
      continue;

    int netconsole = netbuffer->player & 0x7f;
    int netnode = vorncom->remotenode;
    if (netconsole >= MAXPLAYERS) {
      if (debugfile)
        fprintf(debugfile, "packet from player %i, of %i\n", netconsole + 1, MAXPLAYERS);
      continue;
    }
    // node 0 is this machine, whose rebound packets carry its own player
    if (netnode && netconsole == consoleplayer) {
      printf("GetPackets: node %d sent a packet as this machine's player %d; dropped\n", netnode,
             netconsole + 1);
      continue;
    }
    if (!netnode) {
      // this machine's own packets, rebounded: nothing to check
    } else if (playerfornode[netnode] < 0) {
      // a player another node already speaks for is not taken over
      int other = 0;
      while (other < MAXNETNODES && (other == netnode || playerfornode[other] != netconsole))
        other++;
      if (other < MAXNETNODES) {
        printf("GetPackets: node %d sent a packet as player %d of node %d; dropped\n", netnode,
               netconsole + 1, other);
        continue;
      }
      playerfornode[netnode] = netconsole;
    } else if (playerfornode[netnode] != netconsole) {
      printf("GetPackets: node %d sent a packet as player %d, not as its player %d; dropped\n",
             netnode, netconsole + 1, playerfornode[netnode] + 1);
      continue;
    }
    int realstart = ExpandTics(netbuffer->starttic);
    int realend = realstart + netbuffer->numtics;

    if (netbuffer->checksum & NCMD_EXIT) {
      if (!nodeingame[netnode])
        continue;
      nodeingame[netnode] = false;
      playeringame[netconsole] = false;
      snprintf(exitmsg, sizeof exitmsg, "Player %d left the game", netconsole + 1);
      players[consoleplayer].message = exitmsg;
      if (demorecording)
        G_CheckDemoStatus();
      continue;
    }

    if (netbuffer->checksum & NCMD_KILL)
      I_Error("Killed by network driver");

    nodeforplayer[netconsole] = netnode;

    if (resendcount[netnode] <= 0 && (netbuffer->checksum & NCMD_RETRANSMIT)) {
      // only the tics localcmds still holds can be sent again
      int from = ExpandTics(netbuffer->retransmitfrom);
      if (from > maketic || from < maketic - BACKUPTICS || from < 0) {
        printf("GetPackets: node %d asked for tics from %d, outside %d..%d; refused\n", netnode,
               from, maketic - BACKUPTICS > 0 ? maketic - BACKUPTICS : 0, maketic);
      } else {
        resendto[netnode] = from;
        if (debugfile)
          fprintf(debugfile, "retransmit from %i\n", resendto[netnode]);
        resendcount[netnode] = RESENDCOUNT;
      }
    } else
      resendcount[netnode]--;

    if (realend == nettics[netnode])
      continue;   // a duplicate
    if (realend < nettics[netnode]) {
      if (debugfile)
        fprintf(debugfile, "out of order packet (%i + %i)\n", realstart, netbuffer->numtics);
      continue;
    }
    if (realstart > nettics[netnode]) {
      if (debugfile)
        fprintf(debugfile, "missed tics from %i (%i - %i)\n", netnode, realstart,
                nettics[netnode]);
      remoteresend[netnode] = true;
      continue;
    }

    remoteresend[netnode] = false;
    const ticcmd_t *src = &netbuffer->cmds[nettics[netnode] - realstart];
    while (nettics[netnode] < realend) {
      netcmds[netconsole][nettics[netnode] % BACKUPTICS] = *src++;
      nettics[netnode]++;
    }
  }
}

// ---------------------------------------------------------------------------
// The tic loop

void NetUpdate(void)
{
  // before D_CheckNetGame there is no exchange (the renderer calls this
  // between its stages whether or not a game runs)
  if (!netbuffer)
    return;

  int nowtime = I_GetTime() / ticdup;
  int newtics = nowtime - gametime;
  gametime = nowtime;

  if (newtics > 0) {
    if (skiptics <= newtics) {
      newtics -= skiptics;
      skiptics = 0;
    } else {
      skiptics -= newtics;
      newtics = 0;
    }

    netbuffer->player = (uint8_t)consoleplayer;

    int gameticdiv = gametic / ticdup;
    for (int i = 0; i < newtics; i++) {
      I_StartTic();
      D_ProcessEvents();
      if (maketic - gameticdiv >= MAXAHEAD)
        break;
      G_BuildTiccmd(&localcmds[maketic % BACKUPTICS]);
      maketic++;
    }

    if (!singletics) {
      for (int i = 0; i < NumNodes(); i++) {
        if (!nodeingame[i])
          continue;
        int realstart = resendto[i];
        int numtics = maketic - realstart;
        // a resend granted before newer tics were built may reach past
        // the store: the oldest tics it holds are sent instead
        if (numtics > BACKUPTICS) {
          realstart = maketic - BACKUPTICS;
          numtics = BACKUPTICS;
        }
        if (numtics < 0)
          numtics = 0;
        netbuffer->starttic = (uint8_t)realstart;
        netbuffer->numtics = (uint8_t)numtics;
        resendto[i] = maketic - (vorncom ? vorncom->extratics : 0);
        for (int j = 0; j < numtics; j++)
          netbuffer->cmds[j] = localcmds[(realstart + j) % BACKUPTICS];
        if (remoteresend[i]) {
          netbuffer->retransmitfrom = (uint8_t)nettics[i];
          HSendPacket(i, NCMD_RETRANSMIT);
        } else {
          netbuffer->retransmitfrom = 0;
          HSendPacket(i, 0);
        }
      }
    }
  }

  GetPackets();
}

// The lowest tic whose commands some node in game still lacks.
static int LowTic(void)
{
  int lowtic = INT_MAX;
  for (int i = 0; i < NumNodes(); i++)
    if (nodeingame[i] && nettics[i] < lowtic)
      lowtic = nettics[i];
  return lowtic;
}

void TryRunTics(void)
{
  int entertic = I_GetTime() / ticdup;
  int realtics = entertic - oldentertics;
  oldentertics = entertic;

  NetUpdate();
  int lowtic = LowTic();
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

  frameon++;
  if (debugfile)
    fprintf(debugfile, "=======real: %i  avail: %i  game: %i\n", realtics, availabletics, counts);

  if (!demoplayback) {
    // the lowest-numbered player in game sets the pace; the others follow it
    int key = 0;
    while (key < MAXPLAYERS && !playeringame[key])
      key++;
    if (key < MAXPLAYERS && consoleplayer != key) {
      int keynode = nodeforplayer[key];
      if (nettics[0] <= nettics[keynode])
        gametime--;
      frameskip[frameon & 3] = oldnettics > nettics[keynode];
      oldnettics = nettics[0];
      if (frameskip[0] && frameskip[1] && frameskip[2] && frameskip[3])
        skiptics = 1;
    }
  }

  while (lowtic < gametic / ticdup + counts) {
    NetUpdate();
    lowtic = LowTic();
    if (lowtic < gametic / ticdup)
      I_Error("TryRunTics: lowtic < gametic");
    if (I_GetTime() / ticdup - entertic >= MAXWAIT) {
      // keep the menus alive while the other players are awaited
      M_Ticker();
      return;
    }
    if (I_GetTime != I_GetTime_FastDemo)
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

      // a duplicated command chats and acts on special buttons only once
      if (i != ticdup - 1) {
        int buf = (gametic / ticdup) % BACKUPTICS;
        for (int j = 0; j < MAXPLAYERS; j++) {
          ticcmd_t *cmd = &netcmds[j][buf];
          cmd->chatchar = 0;
          if (cmd->buttons & BT_SPECIAL)
            cmd->buttons = 0;
        }
      }
    }
    NetUpdate();
  }
}

// ---------------------------------------------------------------------------
// Start and end of a game

// Polls input for two tics and stops the program on Escape.
static void CheckAbort(void)
{
  int stoptic = I_GetTime() + 2;
  while (I_GetTime() < stoptic)
    I_StartTic();
  I_StartTic();
  event_t ev;
  while (D_PopEvent(&ev))
    if (ev.type == ev_keydown && ev.data1 == KEYD_ESCAPE)
      I_Error("Network game synchronization aborted.");
}

// Whether the key player's settings name a skill, a game kind and a level
// this machine has; other settings are refused (and the next packet
// awaited) rather than started with.
static boolean SettingsInRange(int settings, int levelbyte)
{
  int skill = settings & 15, dm = settings >> 6;
  int episode = (levelbyte >> 6) + 1, map = levelbyte & 63;
  int clamped_skill = skill, clamped_episode = episode, clamped_map = map;
  G_ClampLevel(&clamped_skill, &clamped_episode, &clamped_map);
  char mapname[16];
  G_MapName(mapname, sizeof mapname, episode, map);
  const char *bad = skill != clamped_skill ? "skill"
                  : dm > 2 ? "game kind"
                  : episode != clamped_episode || map != clamped_map ? "level"
                  : W_CheckNumForName(mapname) < 0 ? "level the WADs lack"
                  : nullptr;
  if (bad)
    printf("D_ArbitrateNetStart: set-up packet names %s (skill %d, kind %d, episode %d, map %d); refused\n",
           bad, skill + 1, dm, episode, map);
  return !bad;
}

void D_ArbitrateNetStart(void)
{
  autostart = true;
  if (vorncom->consoleplayer) {
    printf("listening for network start info...\n");
    for (;;) {
      CheckAbort();
      if (!HGetPacket())
        continue;
      if (netbuffer->checksum & NCMD_SETUP) {
        int settings = netbuffer->retransmitfrom;
        printf("Received %d %d\n", settings, netbuffer->starttic);
        if (!SettingsInRange(settings, netbuffer->starttic))
          continue;
        startskill = G_SkillOf(settings & 15);
        deathmatch = settings >> 6;
        nomonsters = (settings & 0x20) != 0;
        respawnparm = (settings & 0x10) != 0;
        startmap = netbuffer->starttic & 63;
        startepisode = (netbuffer->starttic >> 6) + 1;
        G_ReadOptions((const byte *)netbuffer->cmds);
        return;
      }
    }
  }

  printf("sending network start info...\n");
  boolean gotinfo[MAXNETNODES] = {};
  for (;;) {
    CheckAbort();
    int i;
    for (i = 1; i < NumNodes(); i++) {
      netbuffer->retransmitfrom = (uint8_t)(startskill & 15);
      netbuffer->retransmitfrom |= (uint8_t)(deathmatch << 6);
      if (nomonsters)
        netbuffer->retransmitfrom |= 0x20;
      if (respawnparm)
        netbuffer->retransmitfrom |= 0x10;
      netbuffer->starttic = (uint8_t)((startepisode - 1) * 64 + startmap);
      netbuffer->player = VERSION_SETUP;
      netbuffer->numtics = BACKUPTICS;
      G_WriteOptions((byte *)netbuffer->cmds);
      HSendPacket(i, NCMD_SETUP);
    }
    for (i = 10; i && HGetPacket(); i--) {
      int node = netbuffer->player & 0x7f;
      if (node < MAXNETNODES)
        gotinfo[node] = true;
    }
    for (i = 1; i < NumNodes() && gotinfo[i]; i++)
      ;
    if (i >= NumNodes())
      return;
  }
}

void D_CheckNetGame(void)
{
  for (int i = 0; i < MAXNETNODES; i++) {
    playerfornode[i] = -1;
    nodeingame[i] = false;
    nettics[i] = 0;
    remoteresend[i] = false;
    resendto[i] = 0;
    resendcount[i] = 0;
  }

  I_InitNetwork();
  if (vorncom->id != VORNCOM_ID)
    I_Error("Vorncom buffer invalid!");
  if (vorncom->numnodes < 1 || vorncom->numnodes > MAXNETNODES)
    I_Error("D_CheckNetGame: %d nodes; a game has 1 to %d", vorncom->numnodes, MAXNETNODES);
  if (vorncom->numplayers < 1 || vorncom->numplayers > MAXPLAYERS)
    I_Error("D_CheckNetGame: %d players; a game has 1 to %d", vorncom->numplayers, MAXPLAYERS);
  if (vorncom->consoleplayer < 0 || vorncom->consoleplayer >= MAXPLAYERS)
    I_Error("D_CheckNetGame: player %d, of %d players", vorncom->consoleplayer + 1, MAXPLAYERS);
  if (vorncom->ticdup < 1 || vorncom->ticdup > 9)
    I_Error("D_CheckNetGame: each command for %d tics; 1 to 9 are allowed", vorncom->ticdup);

  netbuffer = &vorncom->data;
  consoleplayer = displayplayer = vorncom->consoleplayer;

  if (netgame)
    D_ArbitrateNetStart();

  printf("startskill %i  deathmatch: %i  startmap: %i  startepisode: %i\n",
         startskill, deathmatch, startmap, startepisode);

  ticdup = vorncom->ticdup;
  maxsend = BACKUPTICS / (2 * ticdup) - 1;
  if (maxsend < 1)
    maxsend = 1;

  for (int i = 0; i < vorncom->numplayers; i++)
    playeringame[i] = true;
  for (int i = 0; i < vorncom->numnodes; i++)
    nodeingame[i] = true;

  printf("player %i of %i (%i nodes)\n", consoleplayer + 1, vorncom->numplayers,
         vorncom->numnodes);
}

void D_QuitNetGame(void)
{
  if (debugfile) {
    fclose(debugfile);
    debugfile = nullptr;
  }
  if (!netbuffer || !netgame || !usergame || consoleplayer < 0 || consoleplayer >= MAXPLAYERS
      || demoplayback)
    return;

  netbuffer->player = (uint8_t)consoleplayer;
  netbuffer->numtics = 0;
  for (int i = 0; i < 4; i++) {
    for (int j = 1; j < NumNodes(); j++)
      if (nodeingame[j])
        HSendPacket(j, NCMD_EXIT);
    I_WaitVBL(1);
  }
}

void D_ResetNet(void)
{
  memset(localcmds, 0, sizeof localcmds);
  memset(netcmds, 0, sizeof netcmds);
  memset(consistancy, 0, sizeof consistancy);
  memset(nettics, 0, sizeof nettics);
  memset(remoteresend, 0, sizeof remoteresend);
  memset(resendto, 0, sizeof resendto);
  memset(resendcount, 0, sizeof resendcount);
  memset(playerfornode, -1, sizeof playerfornode);
  memset(frameskip, 0, sizeof frameskip);
  maketic = 0;
  skiptics = 0;
  oldnettics = 0;
  frameon = 0;
  reboundpacket = false;
  gametime = oldentertics = I_GetTime() / ticdup;
}
