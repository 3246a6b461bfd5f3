// Sound and music device layer: sound lumps played on mixer channels,
// music lumps played from memory.
//
// Sound lumps are turned into 16-bit stereo chunks at the device rate. A
// sound played at normal pitch keeps its converted samples in its table
// row (`data`, `alen`) so that later plays share them: the block is locked
// PU_STATIC while any channel plays it and goes back to PU_CACHE when the
// last one ends (precached sounds live in permanent memory and are never
// released). A sound at any other pitch is converted into samples of the
// channel's own, freed when the channel is released. A channel is busy
// exactly while its `data` is set; finished channels are noticed by
// polling once per frame, never from the mixer's thread.
#include <ctype.h>
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <vornstat.h>
#include <vornchecks.h>
#include <g_game.h>
#include <i_sound.h>
#include <i_system.h>
#include <mus2mid.h>
#include <sounds.h>
#include <w_wad.h>
#include <z_zone.h>

int snd_card = -1;
int mus_card = -1;
int default_snd_card = -1, default_mus_card = -1, detect_voices = 1, force_flip_pan;
int precache_sounds = 1;

int snd_samplerate = 44100;
int SAMPLECOUNT = 512;
int snd_init;
int mus_init;

// Sound lump header: format (3), rate, sample count, then the samples.
enum { SND_FORMAT = 0, SND_RATE = 2, SND_COUNT = 4, SND_HEADER = 8 };

// The longest converted sound accepted, in seconds at the device rate: a
// lump with a tiny rate would otherwise ask for gigabytes.
#define MAX_SOUND_SECONDS 60

// Per-row marks of the device layer.
enum { SFX_PRECACHED = 1, SFX_WARNED = 2 };

struct channel_info_t {
  sfxinfo_t *sfx;     // row whose data is shared, or null for private samples
  void      *data;    // samples in use; null = channel free
  Mix_Chunk  chunk;
  int        idnum;   // play identifier
};

static channel_info_t channelinfo[MAX_CHANNELS];
static int steptable[256];     // 16.16 rate factors by pitch
static uint8_t sfxmarks[NUMSFX];
static int playcounter;
static int shutdown_registered, music_shutdown_registered;

static Mix_Music *music;       // current song
static SDL_RWops *music_rw;    // its memory stream
static byte *music_midi;       // the MIDI file it was converted to, or null
static int music_volume = 8;
static int paused_midi_volume;
static int music_muted;        // paused by muting

static int SfxIndex(const sfxinfo_t *sfx)
{
  return sfx >= S_sfx && sfx < S_sfx + NUMSFX ? (int)(sfx - S_sfx) : -1;
}

static int SfxMarked(const sfxinfo_t *sfx, int mark)
{
  int i = SfxIndex(sfx);
  return i >= 0 && (sfxmarks[i] & mark);
}

static void InitStepTable(void)
{
  // 64 steps an octave, pitch 128 plays at the sound's own rate
  for (int p = 0; p < 256; p++)
    steptable[p] = (int)(pow(2.0, (p - 128) / 64.0) * 65536.0);
}

// ---------------------------------------------------------------------------
// Conversion

uint32_t I_CheckSoundLump(const uint8_t *lump, size_t len, int *rate)
{
  if (!lump || len <= SND_HEADER)
    return 0;
  int format = lump[SND_FORMAT] | lump[SND_FORMAT + 1] << 8;
  int r = lump[SND_RATE] | lump[SND_RATE + 1] << 8;
  uint32_t samples = (uint32_t)lump[SND_COUNT] | (uint32_t)lump[SND_COUNT + 1] << 8 |
                     (uint32_t)lump[SND_COUNT + 2] << 16 | (uint32_t)lump[SND_COUNT + 3] << 24;
  if (format != 3 || r == 0 || samples == 0 || samples > len - SND_HEADER)
    return 0;
  *rate = r;
  return samples;
}

uint32_t I_ResampleSound(const uint8_t *in, uint32_t samples, int rate, int pitch,
                         int16_t *out, uint32_t frames)
{
  if (!steptable[NORM_PITCH])
    InitStepTable();
  if (pitch < 0 || pitch > 255)
    pitch = NORM_PITCH;
  int64_t effrate = pitch == NORM_PITCH ? rate : ((int64_t)rate * steptable[pitch]) >> 16;
  if (effrate <= 0 || samples == 0)
    return 0;
  uint64_t n = (uint64_t)samples * snd_samplerate / effrate;
  if (n > UINT32_MAX)
    n = UINT32_MAX;
  if (!out)
    return (uint32_t)n;

  uint32_t limit = frames < n ? frames : (uint32_t)n;
  uint32_t step = (uint32_t)((effrate << 16) / snd_samplerate);
  uint64_t i = 0;
  uint32_t frac = 0, o = 0;
  int16_t value = (int16_t)((in[0] - 128) * 256);
  for (; o < limit && i + 1 < samples; o++) {
    int s = (int)(((int64_t)in[i] * (0x10000 - frac) + (int64_t)in[i + 1] * frac) >> 16);
    s = s < 0 ? 0 : s > 255 ? 255 : s;
    value = (int16_t)((s - 128) * 256);
    out[2 * o] = out[2 * o + 1] = value;
    frac += step;
    i += frac >> 16;
    frac &= 0xffff;
  }
  for (; o < limit; o++)   // the tail holds the last value
    out[2 * o] = out[2 * o + 1] = value;
  return (uint32_t)n;
}

int I_GetSfxLumpNum(sfxinfo_t *sfx)
{
  char name[9];
  snprintf(name, sizeof name, "DS%s", sfx->name ? sfx->name : "");
  return W_CheckNumForName(name, ns_global);
}

// Warns once per sound row; lump -1 names the row's own missing lump.
static void WarnSound(sfxinfo_t *sfx, int lump, const char *why)
{
  int i = SfxIndex(sfx);
  if (i >= 0) {
    if (sfxmarks[i] & SFX_WARNED)
      return;
    sfxmarks[i] |= SFX_WARNED;
  }
  char name[9];
  if (lump >= 0) {
    snprintf(name, sizeof name, "%.8s", lumpinfo[lump].name);
  } else {
    snprintf(name, sizeof name, "DS%s", sfx->name ? sfx->name : "");
    for (char *c = name; *c; c++)
      *c = (char)toupper((unsigned char)*c);
  }
  printf("Warning: sound lump %s is not played: %s\n", name, why);
}

// Converts the sound's lump at a pitch. Returns the samples (16-bit stereo
// frames) and their size in bytes, or null when the lump cannot be played.
// Normal pitch converts into the row: permanent memory when `permanent`,
// else a PU_STATIC zone block owned by the row; other pitches into malloc'd
// samples of the caller's own.
static void *ConvertSound(sfxinfo_t *sfx, int pitch, int permanent, uint32_t *bytes)
{
  int lump = I_GetSfxLumpNum(sfx);
  if (lump < 0)
    lump = W_CheckNumForName("DSPISTOL", ns_global);
  if (lump < 0) {
    WarnSound(sfx, -1, "neither it nor DSPISTOL is in the WADs");
    return nullptr;
  }

  int len = W_LumpLength(lump);
  if (len <= SND_HEADER) {
    WarnSound(sfx, lump, "too short for a sound");
    return nullptr;
  }
  const uint8_t *raw = (const uint8_t *)W_CacheLumpNum(lump, PU_STATIC);
  int rate = 0;
  uint32_t samples = I_CheckSoundLump(raw, (size_t)len, &rate);
  uint32_t frames = samples ? I_ResampleSound(raw + SND_HEADER, samples, rate, pitch, nullptr, 0) : 0;
  void *out = nullptr;
  if (!samples) {
    WarnSound(sfx, lump, "not a sound of format 3 whose samples fit the lump");
  } else if (!frames || frames > (uint32_t)snd_samplerate * MAX_SOUND_SECONDS) {
    WarnSound(sfx, lump, "its rate makes it too long");
  } else {
    size_t size = (size_t)frames * 4;
    if (pitch != NORM_PITCH)
      out = malloc(size);
    else if (permanent)
      out = sfx->data = malloc(size);
    else
      out = Z_Malloc(size, PU_STATIC, &sfx->data);
    if (out) {
      I_ResampleSound(raw + SND_HEADER, samples, rate, pitch, (int16_t *)out, frames);
      *bytes = (uint32_t)size;
      if (pitch == NORM_PITCH)
        sfx->alen = (uint32_t)size;
    }
  }
  Z_ChangeTag((void *)raw, PU_CACHE);
  return out;
}

// Releases a channel: halts it and lets go of its samples.
static void stopchan(int ch)
{
  channel_info_t *c = &channelinfo[ch];
  if (snd_init)
    Mix_HaltChannel(ch);
  if (c->data) {
    if (!c->sfx) {
      free(c->data);
    } else if (!SfxMarked(c->sfx, SFX_PRECACHED)) {
      int shared = 0;
      for (int i = 0; i < MAX_CHANNELS; i++)
        if (i != ch && channelinfo[i].data && channelinfo[i].sfx == c->sfx)
          shared = 1;
      if (!shared && c->sfx->data)
        Z_ChangeTag(c->sfx->data, PU_CACHE);
    }
  }
  c->data = nullptr;
  c->sfx = nullptr;
}

// Gives the channel the sound's samples at a pitch.
int addsfx(sfxinfo_t *sfx, int ch, int pitch)
{
  if (ch < 0 || ch >= MAX_CHANNELS) {
    if (RANGECHECK)
      I_Error("addsfx: channel out of range!\n");
    return 0;
  }
  stopchan(ch);
  channel_info_t *c = &channelinfo[ch];
  uint32_t bytes = 0;
  if (pitch == NORM_PITCH && sfx->data) {
    if (!SfxMarked(sfx, SFX_PRECACHED))
      Z_ChangeTag(sfx->data, PU_STATIC);
    c->sfx = sfx;
    c->data = sfx->data;
    bytes = sfx->alen;
  } else {
    void *data = ConvertSound(sfx, pitch, 0, &bytes);
    if (!data)
      return 0;
    c->sfx = pitch == NORM_PITCH ? sfx : nullptr;
    c->data = data;
  }
  c->chunk.allocated = 0;   // the samples are ours, never the mixer's to free
  c->chunk.abuf = (Uint8 *)c->data;
  c->chunk.alen = bytes;
  c->chunk.volume = MIX_MAX_VOLUME;
  return 1;
}

// ---------------------------------------------------------------------------
// Sound effects

void I_SetChannels(void)
{
  for (int i = 0; i < MAX_CHANNELS; i++)
    if (channelinfo[i].data)
      stopchan(i);
  memset(channelinfo, 0, sizeof channelinfo);
  InitStepTable();
}

void I_StereoVolumes(int vol, int sep, int *left, int *right)
{
  if (force_flip_pan)
    sep = 254 - sep;
  int l = (254 - sep) * vol / 127;
  int r = sep * vol / 127;
  *left = l < 0 ? 0 : l > 255 ? 255 : l;
  *right = r < 0 ? 0 : r > 255 ? 255 : r;
}

void I_UpdateSoundParams(int handle, int vol, int sep, int pitch)
{
  if (!snd_init)
    return;
  if (handle < 0 || handle >= MAX_CHANNELS) {
    if (RANGECHECK)
      I_Error("I_UpdateSoundParams: handle out of range");
    return;
  }
  int left, right;
  I_StereoVolumes(vol, sep, &left, &right);
  Mix_SetPanning(handle, (Uint8)left, (Uint8)right);
}

int I_StartSound(sfxinfo_t *sfx, int cnum, int vol, int sep, int pitch, int pri)
{
  if (!snd_init || !sfx)
    return -1;
  int ch = 0;
  while (ch < MAX_CHANNELS && channelinfo[ch].data)
    ch++;
  if (ch == MAX_CHANNELS || !addsfx(sfx, ch, pitch))
    return -1;
  channelinfo[ch].idnum = playcounter++;
  // the panning is set before the start, so no slice plays unpanned
  I_UpdateSoundParams(ch, vol, sep, pitch);
  if (Mix_PlayChannelTimed(ch, &channelinfo[ch].chunk, 0, -1) < 0) {
    stopchan(ch);
    return -1;
  }
  return ch;
}

void I_StopSound(int handle)
{
  if (!snd_init)
    return;
  if (handle < 0 || handle >= MAX_CHANNELS) {
    if (RANGECHECK)
      I_Error("I_StopSound: handle out of range");
    return;
  }
  stopchan(handle);
}

int I_SoundIsPlaying(int handle)
{
  if (!snd_init)
    return 0;
  if (handle < 0 || handle >= MAX_CHANNELS) {
    if (RANGECHECK)
      I_Error("I_SoundIsPlaying: handle out of range");
    return 0;
  }
  return Mix_Playing(handle);
}

int I_SoundID(int handle)
{
  if (!snd_init)
    return 0;
  if (handle < 0 || handle >= MAX_CHANNELS) {
    if (RANGECHECK)
      I_Error("I_SoundID: handle out of range\n");
    return 0;
  }
  return channelinfo[handle].idnum;
}

void I_UpdateSound(void)
{
  if (!snd_init)
    return;
  for (int i = 0; i < MAX_CHANNELS; i++)
    if (channelinfo[i].data && !Mix_Playing(i))
      stopchan(i);
}

// The mixer mixes on its own thread; there is nothing to hand over.
void I_SubmitSound(void) {}

// Volume is applied by each sound's own level.
void I_SetSfxVolume(int volume) {}

static void PrecacheSounds(void)
{
  printf("Precaching all sound effects...");
  for (int i = 1; i < NUMSFX; i++) {
    sfxinfo_t *sfx = &S_sfx[i];
    if (sfx->data)
      continue;
    uint32_t bytes;
    if (ConvertSound(sfx, NORM_PITCH, 1, &bytes))
      sfxmarks[i] |= SFX_PRECACHED;
  }
  printf("done.\n");
}

void I_ShutdownSound(void)
{
  if (!snd_init)
    return;
  I_ShutdownMusic();
  for (int i = 0; i < MAX_CHANNELS; i++)
    stopchan(i);
  for (int i = 0; i < NUMSFX; i++) {
    if (S_sfx[i].data) {
      if (sfxmarks[i] & SFX_PRECACHED)
        free(S_sfx[i].data);
      else
        Z_Free(S_sfx[i].data);
    }
    S_sfx[i].data = nullptr;
    S_sfx[i].alen = 0;
    sfxmarks[i] = 0;
  }
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  snd_init = 0;
}

void I_InitSound(void)
{
  // The device serves music too, so -nosfx alone still opens it; the sound
  // control then starts no effects.
  if (nosfxparm && nomusicparm)
    return;
  if (snd_init)
    return;

  printf("I_InitSound: ");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) {
    printf("Couldn't initialize SDL audio.\n");
    snd_card = mus_card = 0;
    return;
  }
  // no format changes allowed: the converted sounds are made for exactly
  // this rate and layout, and SDL converts for the hardware
  if (Mix_OpenAudioDevice(snd_samplerate, AUDIO_S16LSB, 2, 512 * snd_samplerate / 11025,
                          nullptr, 0) < 0) {
    printf("Couldn't open audio with desired format.\n");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    snd_card = mus_card = 0;
    return;
  }
  SAMPLECOUNT = 512 * snd_samplerate / 11025;
  Mix_AllocateChannels(MAX_CHANNELS);
  printf("Configured audio device with %d samples/slice.\n", SAMPLECOUNT);
  if (!shutdown_registered) {
    I_AtExit(I_ShutdownSound);
    shutdown_registered = 1;
  }
  snd_init = 1;
  memset(channelinfo, 0, sizeof channelinfo);
  InitStepTable();

  if (precache_sounds && !nosfxparm && snd_card)
    PrecacheSounds();
  if (!nomusicparm)
    I_InitMusic();
}

// ---------------------------------------------------------------------------
// Music

void I_InitMusic(void)
{
  if (mus_card == -1) {
    Mix_Init(MIX_INIT_MID);   // MIDI is what converted scores become
    printf("I_InitMusic: Using SDL_mixer.\n");
    mus_init = 1;
  } else {
    printf("I_InitMusic: Music is disabled.\n");
  }
  if (!music_shutdown_registered) {
    I_AtExit(I_ShutdownMusic);
    music_shutdown_registered = 1;
  }
}

void I_ShutdownMusic(void)
{
  I_UnRegisterSong(1);
  mus_init = 0;
}

void I_SetMusicVolume(int volume)
{
  music_volume = volume;
  if (!mus_init || !snd_init)
    return;
  if (music_muted)
    paused_midi_volume = volume * MIX_MAX_VOLUME / 15;
  else
    Mix_VolumeMusic(volume * MIX_MAX_VOLUME / 15);
}

void I_UnRegisterSong(int handle)
{
  if (music) {
    Mix_HaltMusic();
    Mix_FreeMusic(music);
    music = nullptr;
  }
  if (music_rw) {
    SDL_RWclose(music_rw);
    music_rw = nullptr;
  }
  if (music_midi) {
    Z_Free(music_midi);
    music_midi = nullptr;
  }
  music_muted = 0;
}

static Mix_Music *LoadFromMemory(const void *data, int size)
{
  music_rw = SDL_RWFromConstMem(data, size);
  if (!music_rw)
    return nullptr;
  Mix_Music *m = Mix_LoadMUS_RW(music_rw, 0);
  if (!m) {
    SDL_RWclose(music_rw);
    music_rw = nullptr;
  }
  return m;
}

int I_RegisterSong(void *data, int size)
{
  I_UnRegisterSong(1);
  if (!mus_init || !snd_init || !data || size <= 0)
    return 0;
  music = LoadFromMemory(data, size);
  if (music)
    return 1;

  MIDI mididata;
  int err = mmus2mid((const byte *)data, (size_t)size, &mididata, 89, 0);
  if (err) {
    printf("Error loading music: %d\n", err);
    vorn_printf("Error loading music: %d", err);
    return 0;
  }
  int midlen;
  MIDIToMidi(&mididata, &music_midi, &midlen);
  FreeMIDITracks(&mididata);
  music = LoadFromMemory(music_midi, midlen);
  if (!music) {
    Z_Free(music_midi);
    music_midi = nullptr;
    return 0;
  }
  return 1;
}

void I_PlaySong(int handle, int looping)
{
  if (!mus_init || !music)
    return;
  if (Mix_PlayMusic(music, looping ? -1 : 0) < 0)
    vorn_printf("I_PlaySong: Mix_PlayMusic failed\n");
  I_SetMusicVolume(music_volume);
}

void I_StopSong(int handle)
{
  if (mus_init && music)
    Mix_HaltMusic();
}

// MIDI is muted rather than paused: a paused synthesiser leaves its notes
// hanging when it resumes.
void I_PauseSong(int handle)
{
  if (!mus_init || !music)
    return;
  if (Mix_GetMusicType(music) == MUS_MID) {
    if (!music_muted) {
      paused_midi_volume = Mix_VolumeMusic(-1);
      Mix_VolumeMusic(0);
      music_muted = 1;
    }
  } else {
    Mix_PauseMusic();
  }
}

void I_ResumeSong(int handle)
{
  if (!mus_init || !music)
    return;
  if (music_muted) {
    Mix_VolumeMusic(paused_midi_volume);
    music_muted = 0;
  } else {
    Mix_ResumeMusic();
  }
}

int I_QrySongPlaying(int handle)
{
  return mus_init && music && Mix_PlayingMusic();
}
