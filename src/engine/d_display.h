// Frame display: one frame by game state.
#ifndef D_DISPLAY_H
#define D_DISPLAY_H

#include <vorndef.h>

// The state the screen shows; a level load sets it to -1 to force a wipe.
extern gamestate_t wipegamestate;

void D_Display(void);

#endif
