// Tic exchange: builds this machine's tic commands ahead of the game and
// runs the game tics whose commands are complete.
#ifndef D_NET_H
#define D_NET_H

#include "doomtype.h"
#include "doomdef.h"
#include "d_ticcmd.h"

// Depth of every command store.
#define BACKUPTICS 12

extern ticcmd_t localcmds[BACKUPTICS];
extern ticcmd_t netcmds[MAXPLAYERS][BACKUPTICS];
extern int maketic;    // next tic to build
extern int ticdup;     // game tics each command is used for

void D_CheckNetGame(void);
void NetUpdate(void);
void TryRunTics(void);
void D_QuitNetGame(void);

#endif
