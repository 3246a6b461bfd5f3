// Sound effects and music control: which sounds play on which channels,
// how loud and where, and which music plays.
#ifndef S_SOUND_H
#define S_SOUND_H

struct mobj_t;
struct sfxinfo_t;

// One logical channel: a playing sound and where it comes from.
struct channel_t {
  sfxinfo_t    *sfxinfo;      // null when free
  const mobj_t *origin;       // map object or sector sound origin, or null
  int           volume;       // channel volume 0..127 it was started with
  int           pitch;
  int           handle;       // device handle
  int           o_priority;   // the sound's own priority
  int           priority;     // after distance adjustment
  int           singularity;
  int           idnum;        // the device's play identifier at start
};

#define S_CLIPPING_DIST 1200  // map units beyond which nothing is heard
#define S_CLOSE_DIST    200   // map units within which sounds are at full volume
#define S_ATTENUATOR    1000  // divisor of the fall-off between the two
#define S_STEREO_SWING  96    // separation swing around the middle
#define NORM_SEP        128   // separation of a sound straight ahead
#define NORM_VOLUME     127   // full channel volume

// Settings of the sound control.
extern int snd_SfxVolume;        // 0..15
extern int snd_MusicVolume;      // 0..15
extern int numChannels;          // setting snd_channels, 1..128
extern int pitched_sounds;       // random pitch changes

extern int idmusnum;             // music chosen by the music cheat, -1 none

extern channel_t *channels;      // numChannels of them, from S_Init on
extern int mus_paused;

void S_Init(int sfxVolume, int musicVolume);
// Lets go of the channels and the music; nothing sounds until S_Init runs
// again (which a process starting the engine anew does).
void S_Shutdown(void);
void S_Start(void);

// Starts a sound at an origin (null: no origin, full volume).
void S_StartSound(const mobj_t *origin, int sound);

// Stops every sound coming from the origin (it is about to go away).
void S_StopSound(const mobj_t *origin);

// Stops the sound of one channel and frees it.
void S_StopChannel(int cnum);
// The channel a new sound of the origin plays on: the one its sound of the
// same class holds, else a free one, else the least important busy one when
// it matters less than the new sound (stopped first); -1 when there is none.
int S_getChannel(const mobj_t *origin, sfxinfo_t *sfx, int priority, int singularity);

// Moves, fades and cuts the playing sounds for the listener; every frame.
void S_UpdateSounds(const mobj_t *listener);

void S_ChangeMusic(int musicnum, int looping);
void S_StartMusic(int musicnum);
void S_StopMusic(void);

// Pause and resume the music.
void S_PauseSound(void);
void S_ResumeSound(void);

void S_SetMusicVolume(int volume);
void S_SetSfxVolume(int volume);

// Volume, separation and priority of a sound from source heard by
// listener, started at channel volume chanvol. Returns 0 when it is out of
// earshot. With no listener nothing changes and the result is 1.
int S_AdjustSoundParams(const mobj_t *listener, const mobj_t *source, int chanvol,
                        int *vol, int *sep, int *pitch, int *pri);

// The music of a level.
int S_LevelMusic(int commercial, int episode, int map);

#endif
