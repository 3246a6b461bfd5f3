// Game flow: new games, levels, demos and savegames.
#ifndef G_GAME_H
#define G_GAME_H

#include "doomtype.h"

// Ends demo playback or writes the demo being recorded; returns whether a
// demo was ended.
boolean G_CheckDemoStatus(void);

#endif
