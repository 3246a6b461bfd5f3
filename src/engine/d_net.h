// Tic exchange: builds this machine's tic commands ahead of the game, sends
// them to every node, and runs the game tics whose commands have arrived
// from all players.
#ifndef D_NET_H
#define D_NET_H

#include <stdint.h>

#include <vorntype.h>
#include <vorndef.h>
#include <d_ticcmd.h>
#include <net_rec.h>

// Depth of every command store.
#define BACKUPTICS 12

// Nodes (machines) a game can hold; a node plays one player.
#define MAXNETNODES 8

// The identification word of a valid control block.
#define VORNCOM_ID 0x12345678

// Flag bits of vorndata_t.checksum above the 28-bit checksum.
#define NCMD_EXIT       0x80000000u
#define NCMD_RETRANSMIT 0x40000000u
#define NCMD_SETUP      0x20000000u
#define NCMD_KILL       0x10000000u
#define NCMD_CHECKSUM   0x0fffffffu

// Control block commands.
#define CMD_SEND 1
#define CMD_GET  2

// Setup packets carry this version in their player byte.
#define VERSION_SETUP 203

// One packet. In a setup packet retransmitfrom holds the game settings,
// starttic the episode and map, player the version, and the commands' room
// the options block.
struct vorndata_t {
  uint32_t checksum;        // bits 0-27 checksum, then the NCMD_ flags
  uint8_t  retransmitfrom;  // low 8 bits of the tic to resend from
  uint8_t  starttic;        // low 8 bits of the first tic carried
  uint8_t  player;          // sender's player number (bit 7 ignored)
  uint8_t  numtics;         // commands that follow
  ticcmd_t cmds[BACKUPTICS];
};

// The control block shared with the network driver, in this field order.
struct vorncom_t {
  vorncomid_t id;           // VORNCOM_ID
  int16_t intnum;
  int16_t command;          // CMD_SEND or CMD_GET
  int16_t remotenode;       // node of the packet; -1 when nothing came
  int16_t datalength;       // bytes of the packet
  int16_t numnodes;
  int16_t ticdup;           // 1..9: game tics per command
  int16_t extratics;        // 0 or 1: resend one older command each time
  int16_t deathmatch;
  int16_t savegame;
  int16_t episode;
  int16_t map;
  int16_t skill;
  int16_t consoleplayer;
  int16_t numplayers;
  int16_t angleoffset;
  int16_t drone;
  vorndata_t data;
};

extern vorncom_t  *vorncom;
extern vorndata_t *netbuffer;   // &vorncom->data

extern ticcmd_t localcmds[BACKUPTICS];
extern ticcmd_t netcmds[MAXPLAYERS][BACKUPTICS];
extern int16_t  consistancy[MAXPLAYERS][BACKUPTICS];
extern int      nettics[MAXNETNODES];    // per node: next tic still missing
extern boolean  nodeingame[MAXNETNODES];
extern int      nodeforplayer[MAXPLAYERS];
extern int      maketic;                 // next tic to build
extern int      ticdup;                  // game tics each command is used for
extern int      maxsend;
// The driver call that carries out vorncom->command: I_NetCmd, or a driver
// of the tests' own standing in for the other nodes.
extern void   (*netcmd)(void);

void D_CheckNetGame(void);
void D_ArbitrateNetStart(void);
void NetUpdate(void);
void TryRunTics(void);
void D_QuitNetGame(void);

void    HSendPacket(int node, uint32_t flags);
boolean HGetPacket(void);
void    GetPackets(void);
int     NetbufferSize(void);
unsigned NetbufferChecksum(void);
int     ExpandTics(int low);

// Puts the tic exchange back to its state before the first tic (the clock
// read anew, no command built); for a program that starts over and tests.
void D_ResetNet(void);

#endif
