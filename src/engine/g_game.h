// Game flow: new games, levels, demos and savegames.
#ifndef G_GAME_H
#define G_GAME_H

#include "doomtype.h"

// Ends demo playback or writes the demo being recorded; returns whether a
// demo was ended.
boolean G_CheckDemoStatus(void);

// Rules in force: below 200 those of the first game engine, 203 current.
extern int demo_version;
// Separate random stream per class, mixed with the game time.
extern int demo_insurance;

// Formats into a message buffer and makes it the console player's message.
void vorn_printf(const char *fmt, ...);

#endif
