// ReTALV's own cheat routines.
#ifndef M_CHEATTALV_H
#define M_CHEATTALV_H

// Toggles the classic rules alone (no per-rule switches here).
void cheat_classicrules(int);
// A line of dedication as the player's message.
void cheat_dedication(int);

// The dedication's text.
extern const char *const talv_dedication;

#endif
