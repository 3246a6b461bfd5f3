// Sound effects and music control.
#ifndef S_SOUND_H
#define S_SOUND_H

struct mobj_t;

void S_Start(void);

// Settings of the sound control.
extern int snd_SfxVolume;        // 0..15
extern int snd_MusicVolume;      // 0..15
extern int numChannels;          // setting snd_channels, 1..128
extern int pitched_sounds;       // random pitch changes

// Starts a sound at an origin (null: no origin, full volume).
void S_StartSound(const mobj_t *origin, int sound);

// Stops every sound coming from the origin (it is about to go away).
void S_StopSound(const mobj_t *origin);

extern int idmusnum;             // music chosen by the music cheat, -1 none

void S_Init(int sfxVolume, int musicVolume);
void S_UpdateSounds(const mobj_t *listener);
void S_StartMusic(int musicnum);

// Pause and resume the music.
void S_PauseSound(void);
void S_ResumeSound(void);

#endif
