// Sound and music device layer.
#ifndef I_SOUND_H
#define I_SOUND_H

// Sound and music devices in use: 0 switches them off.
extern int snd_card;
extern int mus_card;

void I_InitSound(void);
void I_UpdateSound(void);
void I_SubmitSound(void);

// Settings of the device layer. The configured cards are copied into the
// cards in use at start-up: 0 switches sound effects (or music) off.
extern int default_snd_card;     // setting sound_card
extern int default_mus_card;     // setting music_card: music only with -1
extern int detect_voices;        // kept for old files; has no effect
extern int force_flip_pan;       // swap left and right
extern int precache_sounds;      // convert every sound at start-up

#endif
