// Sound and music device layer: sound lumps played on mixer channels,
// music lumps played from memory.
#ifndef I_SOUND_H
#define I_SOUND_H

#include <stddef.h>
#include <stdint.h>

struct sfxinfo_t;

// Sound and music devices in use: 0 switches them off.
extern int snd_card;
extern int mus_card;

// Settings of the device layer. The configured cards are copied into the
// cards in use at start-up: 0 switches sound effects (or music) off.
extern int default_snd_card;     // setting sound_card
extern int default_mus_card;     // setting music_card: music only with -1
extern int detect_voices;        // kept for old files; has no effect
extern int force_flip_pan;       // swap left and right
extern int precache_sounds;      // convert every sound at start-up

#define MAX_CHANNELS 32          // mixer channels; handles are their numbers
#define NORM_PITCH   128         // pitch that plays a sound at its own rate

extern int snd_samplerate;       // rate of the device and of converted sounds
extern int SAMPLECOUNT;          // samples a mix slice
extern int snd_init;             // the device is open
extern int mus_init;             // music can be played

// Sound effects.
void I_InitSound(void);
void I_ShutdownSound(void);
void I_SetChannels(void);
int  I_GetSfxLumpNum(sfxinfo_t *sfx);
int  I_StartSound(sfxinfo_t *sfx, int cnum, int vol, int sep, int pitch, int pri);
void I_StopSound(int handle);
// Gives mixer channel ch the sound's samples at a pitch, releasing what it
// held; 0 when the sound cannot be converted.
int  addsfx(sfxinfo_t *sfx, int ch, int pitch);
int  I_SoundIsPlaying(int handle);
int  I_SoundID(int handle);
void I_UpdateSoundParams(int handle, int vol, int sep, int pitch);
void I_UpdateSound(void);
void I_SubmitSound(void);
void I_SetSfxVolume(int volume);

// Checks a sound lump: format 3, a rate, and no more samples than it holds.
// Returns the sample count, or 0 when the lump cannot be played.
uint32_t I_CheckSoundLump(const uint8_t *lump, size_t len, int *rate);

// Converts unsigned 8-bit samples at `rate` to 16-bit stereo frames at the
// device rate played at `pitch`: frames = samples x device rate / (rate x
// step of pitch). Writes at most `frames` frames; returns the frame count
// the sound needs (call with out null to learn it).
uint32_t I_ResampleSound(const uint8_t *in, uint32_t samples, int rate, int pitch,
                         int16_t *out, uint32_t frames);

// Left and right mixer volumes (0..255) of a sound at vol (0..127) and
// separation sep (0 left .. 254 right).
void I_StereoVolumes(int vol, int sep, int *left, int *right);

// Music.
void I_InitMusic(void);
void I_ShutdownMusic(void);
int  I_RegisterSong(void *data, int size);
void I_PlaySong(int handle, int looping);
void I_StopSong(int handle);
void I_PauseSong(int handle);
void I_ResumeSong(int handle);
void I_UnRegisterSong(int handle);
void I_SetMusicVolume(int volume);
int  I_QrySongPlaying(int handle);

#endif
