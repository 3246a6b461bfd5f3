// Screenshots of the game screen.
#ifndef M_SHOT_H
#define M_SHOT_H

void M_ScreenShot(void);

#endif
