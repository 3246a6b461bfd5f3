// Sound effects and music control.
#ifndef S_SOUND_H
#define S_SOUND_H

void S_Start(void);

#endif
