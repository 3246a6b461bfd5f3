// The QEL line's part of the game options (g_qelopt), asked by the reset
// and the options block of g_options: its reset for a new game, and its
// bytes of the block from QEL_OPTIONS_OFFSET. A program without those
// options brings a g_qelopt that resets, writes and reads nothing.
#ifndef G_QELOPT_H
#define G_QELOPT_H

#include <vorntype.h>

#define QEL_OPTIONS_OFFSET 14

void G_ReloadQelOptions(void);
// Writes from p on; returns the end of what it wrote.
byte *G_WriteQelOptions(byte *p);
// Reads from the whole block.
void G_ReadQelOptions(const byte *block);

#endif
