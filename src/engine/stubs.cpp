// Routines and variables of units that are not written yet, so that the
// program links while the engine grows. Each entry moves to its own unit
// when that unit is written; entries are grouped by the unit they belong to.
#include "doomtype.h"
#include "g_game.h"
#include "i_sound.h"
#include "m_misc.h"

// g_game
boolean G_CheckDemoStatus(void) { return false; }

// i_sound
void I_InitSound(void) {}

// m_misc
void M_SaveDefaults(void) {}
