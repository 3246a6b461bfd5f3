// Sound and music device layer.
#ifndef I_SOUND_H
#define I_SOUND_H

void I_InitSound(void);

#endif
