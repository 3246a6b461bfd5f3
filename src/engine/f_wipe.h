// Screen wipe between two game states.
#ifndef F_WIPE_H
#define F_WIPE_H

enum {
  wipe_ColorXForm,  // cross-fade through the palette
  wipe_Melt,        // columns slide down
  wipe_NUMWIPES
};

int wipe_StartScreen(int x, int y, int width, int height);
int wipe_EndScreen(int x, int y, int width, int height);
// Ends a wipe in progress and forgets the captures, as before the first
// wipe (a new start makes the screens they name anew).
void wipe_Forget(void);
// Runs ticks steps of the wipe; returns nonzero when it is done.
int wipe_ScreenWipe(int wipeno, int x, int y, int width, int height, int ticks);

#endif
