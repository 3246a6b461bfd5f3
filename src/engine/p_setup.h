// Level setup from the map lumps.
#ifndef P_SETUP_H
#define P_SETUP_H

#include <vorndata.h>
#include <vorndef.h>

// Start positions gathered while the map things are spawned.
extern mapthing_t  playerstarts[MAXPLAYERS];
extern mapthing_t *deathmatchstarts;      // grows, reused across levels
extern size_t      num_deathmatchstarts;  // capacity
extern mapthing_t *deathmatch_p;          // fill pointer

void P_SetupLevel(int episode, int map, int playermask, skill_t skill);
void P_Init(void);

#endif
