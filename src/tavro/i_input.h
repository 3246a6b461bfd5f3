// Tavro's event poll, in steps a test can drive without a window.
#ifndef I_INPUT_H
#define I_INPUT_H

#include <SDL.h>

// Turns one SDL event into game events (keys, mouse buttons, window
// state, quit).
void I_HandleEvent(const SDL_Event *sdlev);

// The mouse's motion of one tic: 0 to 10 as it is, above that twice the
// value less 10, the sign kept; always within int.
int I_AccelerateMouse(int value);

// Posts one mouse event with the held buttons and the accelerated motion
// (vertical negated), or nothing when there was no motion.
void I_PostMouseMotion(int xrel, int yrel);

#endif
