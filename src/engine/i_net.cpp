// Network driver: one UDP socket carrying the tic exchange's packets between
// the nodes named on the command line.
//
// Node 0 is this machine; nodes 1 .. numnodes-1 are the other players, in
// the order of their addresses after -net ("HOST" on this node's own port,
// or "HOST:PORT"). A datagram is accepted only when
// its source host and port are those of one of the other nodes, and only when
// it holds a whole packet; it is then read field by field into netbuffer, so
// nothing from the network is copied by its own count.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <SDL_net.h>

#include <i_net.h>
#include <d_net.h>
#include <vornstat.h>
#include <i_system.h>
#include <m_argv.h>
#include <z_zone.h>

int       VORNPORT = DEFAULTPORT;
IPaddress sendaddress[MAXNETNODES];

static UDPsocket  udpsocket;
static UDPpacket *packet;
static boolean    sdlnet_started;

static void (*netsend)(void);
static void (*netget)(void);

// The header before the commands: checksum, retransmitfrom, starttic,
// player, numtics. Each command takes 8 bytes.
#define HEADERSIZE 8
#define CMDSIZE    8

// ---------------------------------------------------------------------------
// Byte order

uint16_t host_to_net16(uint16_t x)
{
  uint16_t r;
  SDLNet_Write16(x, &r);
  return r;
}

uint16_t net_to_host16(uint16_t x)
{
  return SDLNet_Read16(&x);
}

uint32_t host_to_net32(uint32_t x)
{
  uint32_t r;
  SDLNet_Write32(x, &r);
  return r;
}

uint32_t net_to_host32(uint32_t x)
{
  return SDLNet_Read32(&x);
}

// ---------------------------------------------------------------------------
// Datagrams

void PacketEncode(const vorndata_t *in, int length, byte *out)
{
  SDLNet_Write32(in->checksum, out);
  out[4] = in->retransmitfrom;
  out[5] = in->starttic;
  out[6] = in->player;
  out[7] = in->numtics;
  int cmds = (length - HEADERSIZE) / CMDSIZE;
  for (int i = 0; i < cmds; i++) {
    const ticcmd_t *cmd = &in->cmds[i];
    byte *p = out + HEADERSIZE + CMDSIZE * i;
    p[0] = (byte)cmd->forwardmove;
    p[1] = (byte)cmd->sidemove;
    SDLNet_Write16((uint16_t)cmd->angleturn, p + 2);
    SDLNet_Write16((uint16_t)cmd->consistancy, p + 4);
    p[6] = cmd->chatchar;
    p[7] = cmd->buttons;
  }
}

const char *PacketDecode(const byte *in, int length, vorndata_t *out)
{
  if (length < HEADERSIZE)
    return "shorter than its header";
  int numtics = in[7];
  if (numtics > BACKUPTICS)
    return "more commands than a packet holds";
  if (length < HEADERSIZE + CMDSIZE * numtics)
    return "shorter than its commands";

  out->checksum = SDLNet_Read32(in);
  out->retransmitfrom = in[4];
  out->starttic = in[5];
  out->player = in[6];
  out->numtics = (uint8_t)numtics;
  for (int i = 0; i < numtics; i++) {
    ticcmd_t *cmd = &out->cmds[i];
    const byte *p = in + HEADERSIZE + CMDSIZE * i;
    cmd->forwardmove = (int8_t)p[0];
    cmd->sidemove = (int8_t)p[1];
    cmd->angleturn = (int16_t)SDLNet_Read16(p + 2);
    cmd->consistancy = (int16_t)SDLNet_Read16(p + 4);
    cmd->chatchar = p[6];
    cmd->buttons = p[7];
  }
  return nullptr;
}

void PacketSend(void)
{
  int node = vorncom->remotenode;
  int length = vorncom->datalength;
  // the tic exchange never sends to this machine or past the node table,
  // nor a packet whose commands are not all in netbuffer
  if (node < 1 || node >= vorncom->numnodes)
    I_Error("PacketSend: no node %i to send to", node);
  if (length < HEADERSIZE || length > (int)sizeof(vorndata_t) ||
      (length - HEADERSIZE) % CMDSIZE)
    I_Error("PacketSend: bad packet length %i", length);

  PacketEncode(netbuffer, length, packet->data);
  packet->len = length;
  packet->address = sendaddress[node];
  if (SDLNet_UDP_Send(udpsocket, -1, packet) == 0)
    I_Error("Error sending packet: %s", SDLNet_GetError());
}

// The other node whose address the datagram came from, or -1.
static int NodeOfAddress(const IPaddress *from)
{
  for (int i = 1; i < vorncom->numnodes && i < MAXNETNODES; i++)
    if (sendaddress[i].host == from->host && sendaddress[i].port == from->port)
      return i;
  return -1;
}

void PacketGet(void)
{
  vorncom->remotenode = -1;
  int got = SDLNet_UDP_Recv(udpsocket, packet);
  if (got < 0)
    I_Error("Error reading packet: %s", SDLNet_GetError());
  if (got == 0)
    return;
  int node = NodeOfAddress(&packet->address);
  if (node < 0)
    return;
  const char *why = PacketDecode(packet->data, packet->len, netbuffer);
  if (why) {
    printf("PacketGet: packet of %i bytes from node %i dropped: %s\n", packet->len, node, why);
    return;
  }
  vorncom->remotenode = (int16_t)node;
  // a datagram longer than its commands keeps its length, which the tic
  // exchange refuses; the control block's field cannot hold more than this
  vorncom->datalength = (int16_t)(packet->len > PACKETROOM ? PACKETROOM : packet->len);
}

// Without the network nothing is sent and nothing comes.
static void NoSend(void)
{
}

static void NoGet(void)
{
  vorncom->remotenode = -1;
}

// ---------------------------------------------------------------------------
// Start and end

void I_QuitNetwork(void)
{
  if (packet)
    SDLNet_FreePacket(packet);
  packet = nullptr;
  if (udpsocket)
    SDLNet_UDP_Close(udpsocket);
  udpsocket = nullptr;
  if (sdlnet_started)
    SDLNet_Quit();
  sdlnet_started = false;
}

// The port of -port, or the default.
static int PortFromArgs(void)
{
  int p = M_CheckParm("-port");
  if (!p || p >= myargc - 1)
    return DEFAULTPORT;
  char *end;
  long port = strtol(myargv[p + 1], &end, 10);
  if (end == myargv[p + 1] || *end || port < 1 || port > 65535)
    I_Error("I_InitNetwork: -port needs a port number from 1 to 65535, not \"%s\"",
            myargv[p + 1]);
  printf("using alternative port %i\n", (int)port);
  return (int)port;
}

// A node's address from "HOST", sent to on VORNPORT, or "HOST:PORT", for
// programs on one machine that each listen on a port of their own.
static void ResolveNode(IPaddress *address, const char *arg)
{
  char host[256];
  int port = VORNPORT;
  const char *colon = strrchr(arg, ':');
  size_t hostlen = colon ? (size_t)(colon - arg) : strlen(arg);
  if (hostlen >= sizeof host)
    I_Error("Unable to resolve %s", arg);
  memcpy(host, arg, hostlen);
  host[hostlen] = 0;
  if (colon) {
    char *end;
    long p = strtol(colon + 1, &end, 10);
    if (end == colon + 1 || *end || p < 1 || p > 65535)
      I_Error("I_InitNetwork: bad port in the address \"%s\"", arg);
    port = (int)p;
  }
  if (!host[0] || SDLNet_ResolveHost(address, host, (Uint16)port) < 0)
    I_Error("Unable to resolve %s", arg);
}

void I_InitNetwork(void)
{
  // a second start (a test, a program starting over) gives the first socket back
  I_QuitNetwork();
  memset(sendaddress, 0, sizeof sendaddress);

  vorncom = (vorncom_t *)Z_Malloc(sizeof *vorncom, PU_STATIC, 0);
  memset(vorncom, 0, sizeof *vorncom);

  int p = M_CheckParm("-dup");
  vorncom->ticdup = 1;
  if (p && p < myargc - 1) {
    int n = myargv[p + 1][0] - '0';
    vorncom->ticdup = (int16_t)(n < 1 ? 1 : n > 9 ? 9 : n);
  }
  vorncom->extratics = M_CheckParm("-extratic") ? 1 : 0;

  VORNPORT = PortFromArgs();

  p = M_CheckParm("-net");
  if (!p) {
    netsend = NoSend;
    netget = NoGet;
    netgame = false;
    vorncom->id = VORNCOM_ID;
    vorncom->numnodes = vorncom->numplayers = 1;
    vorncom->deathmatch = 0;
    vorncom->consoleplayer = 0;
    return;
  }

  if (p >= myargc - 1 || myargv[p + 1][0] == '-')
    I_Error("I_InitNetwork: -net needs this machine's player number (1 to %i) "
            "and the other machines' addresses", MAXPLAYERS);
  const char *playerarg = myargv[p + 1];
  netsend = PacketSend;
  netget = PacketGet;
  netgame = true;
  int console = playerarg[0] - '1';
  vorncom->numnodes = 1;

  if (SDLNet_Init() < 0)
    I_Error("I_InitNetwork: SDL_net failed to start: %s", SDLNet_GetError());
  sdlnet_started = true;
  I_AtExit(I_QuitNetwork);

  for (int i = p + 2; i < myargc && myargv[i][0] != '-'; i++) {
    // one player a node: the player tables bound the node count
    if (vorncom->numnodes >= MAXPLAYERS)
      I_Error("I_InitNetwork: a game holds at most %i players; \"%s\" is one machine too many",
              MAXPLAYERS, myargv[i]);
    ResolveNode(&sendaddress[vorncom->numnodes], myargv[i]);
    vorncom->numnodes++;
  }

  if (console < 0 || console >= vorncom->numnodes)
    I_Error("I_InitNetwork: player number \"%s\" after -net must be from 1 to %i "
            "(the machines in the game)", playerarg, vorncom->numnodes);
  vorncom->consoleplayer = (int16_t)console;
  vorncom->id = VORNCOM_ID;
  vorncom->numplayers = vorncom->numnodes;

  udpsocket = SDLNet_UDP_Open((Uint16)VORNPORT);
  if (!udpsocket)
    I_Error("I_InitNetwork: unable to open UDP port %i: %s", VORNPORT, SDLNet_GetError());
  packet = SDLNet_AllocPacket(PACKETROOM);
  if (!packet)
    I_Error("I_InitNetwork: unable to allocate a packet: %s", SDLNet_GetError());
}

void I_NetCmd(void)
{
  if (vorncom->command == CMD_SEND)
    netsend();
  else if (vorncom->command == CMD_GET)
    netget();
  else
    I_Error("Bad net cmd: %i\n", vorncom->command);
}
