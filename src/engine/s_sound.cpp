// Sound effects and music control: which sounds play on which channels,
// how loud and where, and which music plays.
//
// Each playing sound holds one logical channel: its row, its origin and
// the device handle it plays on. A channel is busy exactly while its
// `sfxinfo` is set. One origin plays one sound of each singularity class
// at a time; when every channel is busy a new sound takes the channel of
// the least important one (the largest priority value), or is dropped
// when that one matters more. Priority values grow with distance, so far
// sounds give way first. The device may reuse a handle for another sound
// once ours ends; the play identifier kept at start tells the two apart.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <vornstat.h>
#include <vornchecks.h>
#include <i_sound.h>
#include <i_system.h>
#include <m_fixed.h>
#include <m_random.h>
#include <p_mobj.h>
#include <r_main.h>
#include <s_sound.h>
#include <sounds.h>
#include <tables.h>
#include <w_wad.h>
#include <z_zone.h>

int snd_SfxVolume = 8, snd_MusicVolume = 8, numChannels = 32, pitched_sounds;
int idmusnum = -1;
channel_t *channels;
int mus_paused;

static int channels_allocated;   // channels made by S_Init
static int sound_started;        // S_Init has run
static musicinfo_t *mus_playing;

// Sound effects are heard when a device is configured, -nosfx was not
// given and the channels exist; music likewise.
static int SfxActive(void)
{
  return channels && snd_card && !nosfxparm;
}

static int MusicActive(void)
{
  return sound_started && mus_card && !nomusicparm;
}

static const mobj_t *Listener(void)
{
  return players[displayplayer].mo;
}

// ---------------------------------------------------------------------------
// Channels

void S_StopChannel(int cnum)
{
  if (cnum < 0 || cnum >= channels_allocated) {
    if (RANGECHECK)
      I_Error("S_StopChannel: handle %d out of range\n", cnum);
    return;
  }
  channel_t *c = &channels[cnum];
  if (!c->sfxinfo)
    return;
  // the device may have given the handle to another sound since
  if (c->idnum == I_SoundID(c->handle) && I_SoundIsPlaying(c->handle))
    I_StopSound(c->handle);
  memset(c, 0, sizeof *c);
}

int S_AdjustSoundParams(const mobj_t *listener, const mobj_t *source, int chanvol,
                        int *vol, int *sep, int *pitch, int *pri)
{
  if (!listener)
    return 1;
  if (!source) {
    if (RANGECHECK)
      I_Error("S_AdjustSoundParams: NULL source\n");
    return 0;
  }

  // the distance in whole map units, through the tables as the game has it
  fixed_t adx = abs((listener->x >> FRACBITS) - (source->x >> FRACBITS));
  fixed_t ady = abs((listener->y >> FRACBITS) - (source->y >> FRACBITS));
  fixed_t max = adx > ady ? adx : ady, min = adx > ady ? ady : adx;
  fixed_t dist = 0;
  if (max)
    dist = FixedDiv(max, finesine[(tantoangle[FixedDiv(min, max) >> DBITS] + ANG90) >> ANGLETOFINESHIFT]);

  int v = chanvol * snd_SfxVolume / 15;
  if (!dist) {
    *sep = NORM_SEP;
    *vol = v;
  } else {
    if (dist > S_CLIPPING_DIST)
      return 0;
    angle_t angle = R_PointToAngle2(listener->x, listener->y, source->x, source->y);
    if (angle > listener->angle)
      angle -= listener->angle;
    else
      angle += 0xffffffffu - listener->angle;
    *sep = NORM_SEP - FixedMul(S_STEREO_SWING, finesine[angle >> ANGLETOFINESHIFT]);
    if (dist >= S_CLOSE_DIST)
      v = v * (S_CLIPPING_DIST - dist) / S_ATTENUATOR;
    *vol = v;
    *pri = *pri - v + 127;
    if (*pri > 255)
      *pri = 255;
  }
  return *vol > 0;
}

int S_getChannel(const mobj_t *origin, sfxinfo_t *sfx, int priority, int singularity)
{
  // a positioned origin plays one sound of each class at a time
  for (int cnum = 0; cnum < channels_allocated; cnum++)
    if (origin && channels[cnum].sfxinfo && channels[cnum].origin == origin &&
        channels[cnum].singularity == singularity) {
      S_StopChannel(cnum);
      return cnum;
    }

  int lowest = -1;   // the least important busy channel
  for (int cnum = 0; cnum < channels_allocated; cnum++) {
    if (!channels[cnum].sfxinfo)
      return cnum;
    if (lowest < 0 || channels[cnum].priority > channels[lowest].priority)
      lowest = cnum;
  }
  if (lowest < 0 || channels[lowest].priority < priority)
    return -1;
  if (RANGECHECK && lowest >= channels_allocated)
    I_Error("S_getChannel: handle %d out of range\n", lowest);
  S_StopChannel(lowest);
  return lowest;
}

void S_StartSound(const mobj_t *origin, int sound)
{
  if (!SfxActive())
    return;
  if (sound < 1 || sound >= NUMSFX) {
    if (RANGECHECK)
      I_Error("Bad sfx #: %d", sound);
    return;
  }

  sfxinfo_t *sfx = &S_sfx[sound];
  int chanvol = NORM_VOLUME, pitch = NORM_PITCH;
  if (sfx->link) {
    pitch = sfx->pitch;
    chanvol += sfx->volume;
  }
  chanvol = chanvol < 0 ? 0 : chanvol > NORM_VOLUME ? NORM_VOLUME : chanvol;
  int priority = sfx->priority;

  const mobj_t *listener = Listener();
  int vol, sep = NORM_SEP;
  if (origin && origin != listener) {
    vol = snd_SfxVolume * chanvol / 15;
    if (!S_AdjustSoundParams(listener, origin, chanvol, &vol, &sep, &pitch, &priority))
      return;
    if (listener && origin->x == listener->x && origin->y == listener->y)
      sep = NORM_SEP;
  } else {
    vol = snd_SfxVolume * chanvol / 15;
    if (vol < 1)
      return;
    if (vol > NORM_VOLUME)
      vol = NORM_VOLUME;
  }

  if (pitched_sounds) {
    if (sound >= sfx_sawup && sound <= sfx_sawhit)
      pitch += 8 - (P_Random(pr_misc) & 15);
    else if (sound != sfx_itemup && sound != sfx_tink)
      pitch += 16 - (P_Random(pr_misc) & 31);
    pitch = pitch < 0 ? 0 : pitch > 255 ? 255 : pitch;
  }

  int cnum = S_getChannel(origin, sfx, priority, sfx->singularity);
  if (cnum < 0)
    return;
  if (RANGECHECK && cnum >= channels_allocated)
    I_Error("S_StartSfxInfo: handle %d out of range\n", cnum);

  channel_t *c = &channels[cnum];
  c->sfxinfo = sfx;
  c->origin = origin;
  // a patch may link rows in a ring: stop after one pass over the table
  sfxinfo_t *played = sfx;
  for (int n = 0; played->link && n < NUMSFX; n++)
    played = played->link;
  int handle = I_StartSound(played, cnum, vol, sep, pitch, priority);
  if (handle < 0) {
    memset(c, 0, sizeof *c);
    return;
  }
  c->handle = handle;
  c->volume = chanvol;
  c->pitch = pitch;
  c->o_priority = sfx->priority;
  c->priority = priority;
  c->singularity = sfx->singularity;
  c->idnum = I_SoundID(handle);
}

// Every channel of the origin: it may play one sound of each class, and
// the caller is about to free it, so none may keep pointing at it.
void S_StopSound(const mobj_t *origin)
{
  if (!SfxActive())
    return;
  for (int cnum = 0; cnum < channels_allocated; cnum++)
    if (channels[cnum].sfxinfo && channels[cnum].origin == origin)
      S_StopChannel(cnum);
}

void S_UpdateSounds(const mobj_t *listener)
{
  if (!SfxActive())
    return;
  for (int cnum = 0; cnum < channels_allocated; cnum++) {
    channel_t *c = &channels[cnum];
    if (!c->sfxinfo)
      continue;
    if (c->idnum != I_SoundID(c->handle)) {
      memset(c, 0, sizeof *c);   // the device plays another sound there now
      continue;
    }
    if (!I_SoundIsPlaying(c->handle)) {
      S_StopChannel(cnum);
      continue;
    }
    int vol = snd_SfxVolume, sep = NORM_SEP, pitch = c->pitch, pri = c->o_priority;
    // without a listener a sound keeps what it was started with
    if (listener && c->origin && c->origin != listener) {
      if (S_AdjustSoundParams(listener, c->origin, c->volume, &vol, &sep, &pitch, &pri)) {
        I_UpdateSoundParams(c->handle, vol, sep, pitch);
        c->priority = pri;
      } else {
        S_StopChannel(cnum);
      }
    }
  }
}

// ---------------------------------------------------------------------------
// Volumes

void S_SetMusicVolume(int volume)
{
  if (RANGECHECK && (volume < 0 || volume > 16))
    I_Error("Attempt to set music volume at %d\n", volume);
  if (MusicActive())
    I_SetMusicVolume(volume);
  snd_MusicVolume = volume;
}

void S_SetSfxVolume(int volume)
{
  if (RANGECHECK && (volume < 0 || volume > 127))
    I_Error("Attempt to set sfx volume at %d", volume);
  I_SetSfxVolume(volume);
  snd_SfxVolume = volume;
}

// ---------------------------------------------------------------------------
// Music

void S_StopMusic(void)
{
  if (!mus_playing)
    return;
  if (mus_paused)
    I_ResumeSong(mus_playing->handle);
  mus_paused = 0;
  I_StopSong(mus_playing->handle);
  I_UnRegisterSong(mus_playing->handle);
  if (mus_playing->data)
    Z_ChangeTag(mus_playing->data, PU_CACHE);
  mus_playing->data = nullptr;
  mus_playing = nullptr;
}

void S_ChangeMusic(int musicnum, int looping)
{
  if (!MusicActive())
    return;
  if (musicnum <= mus_None || musicnum >= NUMMUSIC)
    I_Error("Bad music number %d", musicnum);
  musicinfo_t *music = &S_music[musicnum];
  if (music == mus_playing)
    return;
  S_StopMusic();

  // a WAD may lack any track: the first request warns, every one plays
  // silence; -1 marks a name looked up and not found
  if (!music->lumpnum) {
    char name[9];
    snprintf(name, sizeof name, "d_%s", music->name ? music->name : "");
    music->lumpnum = W_CheckNumForName(name);
    if (music->lumpnum < 0)
      printf("S_ChangeMusic: no music lump %s, playing none\n", name);
  }
  if (music->lumpnum < 0)
    return;
  music->data = W_CacheLumpNum(music->lumpnum, PU_STATIC);
  music->handle = I_RegisterSong(music->data, W_LumpLength(music->lumpnum));
  I_PlaySong(music->handle, looping);
  mus_playing = music;
}

void S_StartMusic(int musicnum)
{
  S_ChangeMusic(musicnum, 0);
}

void S_PauseSound(void)
{
  if (mus_playing && !mus_paused) {
    I_PauseSong(mus_playing->handle);
    mus_paused = 1;
  }
}

void S_ResumeSound(void)
{
  if (mus_playing && mus_paused) {
    I_ResumeSong(mus_playing->handle);
    mus_paused = 0;
  }
}

int S_LevelMusic(int commercial, int episode, int map)
{
  // the later episodes borrow tracks of the first three
  static const int later_episodes[9] = {
    mus_e3m4, mus_e3m2, mus_e3m3, mus_e1m5, mus_e2m7, mus_e2m4, mus_e2m6, mus_e2m5, mus_e1m9
  };
  // maps past the last track of their table start it over
  int m = map < 1 ? 0 : map - 1;
  if (commercial)
    return mus_runnin + m % 32;
  if (episode >= 4)
    return later_episodes[m % 9];
  if (episode < 1)
    episode = 1;
  return mus_e1m1 + (episode - 1) * 9 + m % 9;
}

// ---------------------------------------------------------------------------
// Start-up and levels

void S_Init(int sfxVolume, int musicVolume)
{
  if (snd_card && !nosfxparm) {
    printf("S_Init: default sfx volume %d\n", sfxVolume);
    I_SetChannels();
    S_SetSfxVolume(sfxVolume);
    if (numChannels < 1)
      numChannels = 1;
    free(channels);
    channels = (channel_t *)calloc(numChannels, sizeof(channel_t));
    channels_allocated = numChannels;
  } else {
    free(channels);
    channels = nullptr;
    channels_allocated = 0;
  }
  sound_started = 1;
  mus_playing = nullptr;
  S_SetMusicVolume(musicVolume);
  mus_paused = 0;
}

void S_Shutdown(void)
{
  if (!sound_started)
    return;
  S_StopMusic();
  free(channels);
  channels = nullptr;
  channels_allocated = 0;
  sound_started = 0;
  mus_paused = 0;
}

void S_Start(void)
{
  if (SfxActive())
    for (int cnum = 0; cnum < channels_allocated; cnum++)
      S_StopChannel(cnum);

  if (!MusicActive())
    return;
  mus_paused = 0;
  int mnum = idmusnum != -1 ? idmusnum
                            : S_LevelMusic(gamemode == commercial, gameepisode, gamemap);
  S_ChangeMusic(mnum, 1);
}
