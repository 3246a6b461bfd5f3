// Routines and variables of units that are not written yet, so that the
// program links while the engine grows. Each entry moves to its own unit
// when that unit is written; entries are grouped by the unit they belong to.
#include "doomtype.h"
