// The end screen shown when the program ends.
#ifndef I_ENDVORN_H
#define I_ENDVORN_H

#include <vorntype.h>

// Runs the quit routine, then shows the 80x25 cells of screen (two bytes a
// cell; a screen shorter than the whole shows blank cells after its own)
// in a window of its own until a key, a click, the wheel or a close.
void I_EndVorn(const byte *screen, int length);

#endif
