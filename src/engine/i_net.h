// Network driver: fills the control block from the command line and carries
// out its send and get commands over one UDP socket.
#ifndef I_NET_H
#define I_NET_H

#include <stdint.h>

#include <SDL_net.h>

#include <vorntype.h>
#include <d_net.h>

// UDP port every node listens on and sends to.
#define DEFAULTPORT 8626
extern int VORNPORT;

// Room of the receive packet; a longer datagram arrives cut short.
#define PACKETROOM 5000

// Address of every node; node 0 is this machine and stays empty.
extern IPaddress sendaddress[MAXNETNODES];

// Builds vorncom (a single node unless -net names other machines).
void I_InitNetwork(void);
// Carries out vorncom->command.
void I_NetCmd(void);
// Exit handler: gives the socket and the packet back.
void I_QuitNetwork(void);

// netbuffer to sendaddress[remotenode], datalength bytes.
void PacketSend(void);
// One datagram from a known node into netbuffer, or remotenode -1.
void PacketGet(void);

// Writes the first length bytes of a packet as a datagram (big-endian
// fields); length is 8 + 8 * the commands carried, at most sizeof (vorndata_t).
void PacketEncode(const vorndata_t *in, int length, byte *out);
// Reads a datagram of length bytes into out. Returns nullptr when it holds
// a whole packet, else why it was refused (out is then unchanged). A datagram
// longer than its commands is read (the tic exchange drops it by length).
const char *PacketDecode(const byte *in, int length, vorndata_t *out);

// Byte order to and from big-endian.
uint16_t host_to_net16(uint16_t x);
uint16_t net_to_host16(uint16_t x);
uint32_t host_to_net32(uint32_t x);
uint32_t net_to_host32(uint32_t x);

#endif
