// Game flow: new games, levels, demos and savegames.
#ifndef G_GAME_H
#define G_GAME_H

#include "doomtype.h"
#include "d_player.h"
#include "wi_stuff.h"

// Ends demo playback or writes the demo being recorded; returns whether a
// demo was ended.
boolean G_CheckDemoStatus(void);

// Rules in force: below 200 those of the first game engine, 203 current.
extern int demo_version;
// Separate random stream per class, mixed with the game time.
extern int demo_insurance;

// Formats into a message buffer and makes it the console player's message.
void vorn_printf(const char *fmt, ...);

// The four player slots.
extern player_t players[MAXPLAYERS];

// The record handed to the intermission when a level is completed.
extern wbstartstruct_t wminfo;

// Bodies of dead players queued so far; reset when a level is set up.
extern int bodyqueslot;

// Level graphics are loaded before play (off while a timed demo starts).
extern int precache;

// Puts player p at a random deathmatch start.
void G_DeathMatchSpawnPlayer(int playernum);

#endif
