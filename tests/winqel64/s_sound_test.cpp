// Sound effects and music control: loudness and stereo by distance and
// angle, the choice and stealing of channels, following moving sounds, and
// the music of levels on the dummy device.
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <d_player.h>
#include <vornstat.h>
#include <m_fixed.h>
#include <p_mobj.h>
#include "sound_fixture.h"
#include <tables.h>

namespace {

// A map object standing at (x, y) in map units, facing angle.
mobj_t At(int x, int y, angle_t angle = 0)
{
  mobj_t mo = {};
  mo.x = x * FRACUNIT;
  mo.y = y * FRACUNIT;
  mo.angle = angle;
  return mo;
}

TEST(SoundParams, LoudnessAndStereoByDistanceAndAngle)
{
  struct Case {
    const char *what;
    int lx, ly;
    angle_t facing;
    int sx, sy, sfxvolume, chanvol;
    int audible, vol, sep, pri;   // pri starts at 64
  } cases[] = {
    // straight ahead is a hair to the right: the angle is taken one below
    // the listener's when it is not above it
    {"same spot", 0, 0, 0, 0, 0, 15, 127, 1, 127, 128, 64},
    {"close ahead", 0, 0, 0, 100, 0, 15, 127, 1, 127, 129, 64},
    {"at the close distance", 0, 0, 0, 200, 0, 15, 127, 1, 127, 129, 64},
    {"700 away: half", 0, 0, 0, 700, 0, 15, 127, 1, 63, 129, 128},
    {"near the edge", 0, 0, 0, 1150, 0, 15, 127, 1, 6, 129, 185},
    {"1199 away: rounds to nothing", 0, 0, 0, 1199, 0, 15, 127, 0, 0, 129, 191},
    {"at the clipping distance", 0, 0, 0, 1200, 0, 15, 127, 0, 0, 129, 191},
    {"1201 away", 0, 0, 0, 1201, 0, 15, -1, 0, -1, -1, -1},
    {"on the right", 0, 0, 0, 0, -100, 15, 127, 1, 127, 224, 64},
    {"on the left", 0, 0, 0, 0, 100, 15, 127, 1, 127, 33, 64},
    {"behind", 0, 0, 0, -100, 0, 15, 127, 1, 127, 128, 64},
    {"east while facing north is right", 0, 0, ANG90, 100, 0, 15, 127, 1, 127, 224, 64},
    {"diagonal 3-4-5: 499 by the tables", 0, 0, 0, 300, 400, 15, 127, 1, 89, 52, 102},
    {"far from the origin", 20000, -20000, 0, 20700, -20000, 15, 127, 1, 63, 129, 128},
    {"volume 8 of 15", 0, 0, 0, 700, 0, 8, 127, 1, 33, 129, 158},
    {"volume 8 close", 0, 0, 0, 50, 0, 8, 127, 1, 67, 129, 124},
    {"quieted channel", 0, 0, 0, 100, 0, 15, 0, 0, 0, 129, 191},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    mobj_t listener = At(c.lx, c.ly, c.facing), source = At(c.sx, c.sy);
    snd_SfxVolume = c.sfxvolume;
    int vol = -1, sep = -1, pitch = 128, pri = 64;
    EXPECT_EQ(S_AdjustSoundParams(&listener, &source, c.chanvol, &vol, &sep, &pitch, &pri), c.audible);
    if (c.vol >= 0) {
      EXPECT_EQ(vol, c.vol);
      EXPECT_EQ(sep, c.sep);
      EXPECT_EQ(pri, c.pri);
    }
    EXPECT_EQ(pitch, 128);
  }
  snd_SfxVolume = 8;
}

TEST(SoundParams, PriorityCappedAndNoListener)
{
  mobj_t listener = At(0, 0), source = At(1000, 0);
  snd_SfxVolume = 15;
  int vol, sep, pitch = 128, pri = 250;
  ASSERT_EQ(S_AdjustSoundParams(&listener, &source, 127, &vol, &sep, &pitch, &pri), 1);
  EXPECT_EQ(pri, 255);

  vol = 5, sep = 7, pri = 9;
  EXPECT_EQ(S_AdjustSoundParams(nullptr, &source, 127, &vol, &sep, &pitch, &pri), 1);
  EXPECT_EQ(vol, 5);
  EXPECT_EQ(sep, 7);
  EXPECT_EQ(pri, 9);
  EXPECT_EXIT(S_AdjustSoundParams(&listener, nullptr, 127, &vol, &sep, &pitch, &pri),
              testing::ExitedWithCode(255), "S_AdjustSoundParams: NULL source");
  snd_SfxVolume = 8;
}

TEST(SoundParams, LevelMusic)
{
  struct Case {
    int commercial, episode, map, music;
  } cases[] = {
    {1, 1, 1, mus_runnin},
    {1, 1, 2, mus_stalks},
    {1, 1, 32, mus_ultima},
    {1, 1, 33, mus_runnin},   // past the map tracks: they start over
    {1, 1, 99, mus_countd},
    {0, 1, 1, mus_e1m1},
    {0, 2, 5, mus_e2m5},
    {0, 3, 9, mus_e3m9},
    {0, 4, 1, mus_e3m4},
    {0, 4, 4, mus_e1m5},
    {0, 4, 9, mus_e1m9},
    {0, 4, 10, mus_e3m4},
    {0, 1, 10, mus_e1m1},
    {0, 3, 12, mus_e3m3},
    {0, 0, 1, mus_e1m1},
    {0, 5, 2, mus_e3m2},
  };
  for (const Case &c : cases)
    EXPECT_EQ(S_LevelMusic(c.commercial, c.episode, c.map), c.music)
        << "commercial " << c.commercial << " episode " << c.episode << " map " << c.map;
}

struct SoundControlTest : testing::Test {
  mobj_t listener = At(0, 0);
  mobj_t *saved_mo;
  void SetUp() override
  {
    LoadSoundWad(SoundWad());
    OpenSound();
    ASSERT_TRUE(snd_init) << "the dummy audio driver did not open";
    saved_mo = players[0].mo;
    players[0].mo = &listener;
    displayplayer = 0;
    pitched_sounds = 0;
    idmusnum = -1;
    Init(3);
  }
  void TearDown() override
  {
    S_StopMusic();
    players[0].mo = saved_mo;
    numChannels = 32;
    pitched_sounds = 0;
    CloseSound();
  }
  void Init(int nchannels)
  {
    numChannels = nchannels;
    S_Init(15, 8);
  }
  int Busy() const
  {
    int n = 0;
    for (int i = 0; i < numChannels; i++)
      n += channels[i].sfxinfo != nullptr;
    return n;
  }
  // The sound on each channel, 0 for a free one.
  std::vector<int> Sounds() const
  {
    std::vector<int> v;
    for (int i = 0; i < numChannels; i++)
      v.push_back(channels[i].sfxinfo ? (int)(channels[i].sfxinfo - S_sfx) : 0);
    return v;
  }
};

TEST_F(SoundControlTest, OneSoundOfEachClassAnOrigin)
{
  mobj_t monster = At(100, 0), other = At(0, 100);
  S_StartSound(&monster, sfx_posact);
  int first = channels[0].handle;
  S_StartSound(&monster, sfx_pistol);     // cuts the first: same origin, same class
  EXPECT_EQ(Sounds(), (std::vector<int>{sfx_pistol, 0, 0}));
  EXPECT_EQ(I_SoundIsPlaying(channels[0].handle), 1);
  if (channels[0].handle != first) {
    EXPECT_EQ(I_SoundIsPlaying(first), 0);
  }
  S_StartSound(&other, sfx_pistol);       // another origin: its own channel
  EXPECT_EQ(Sounds(), (std::vector<int>{sfx_pistol, sfx_pistol, 0}));

  S_StopSound(&monster);
  EXPECT_EQ(Sounds(), (std::vector<int>{0, sfx_pistol, 0}));
  S_StopSound(&other);

  // an origin about to be freed loses all its sounds, not just the first
  S_StartSound(&monster, sfx_wpnup);
  S_StartSound(&monster, sfx_itemup);
  S_StartSound(&other, sfx_pistol);
  S_StopSound(&monster);
  EXPECT_EQ(Sounds(), (std::vector<int>{0, 0, sfx_pistol}));
  S_StopSound(&other);

  // the player's pick-up sound leaves the weapon sound playing
  S_StartSound(&listener, sfx_wpnup);
  S_StartSound(&listener, sfx_itemup);
  EXPECT_EQ(Sounds(), (std::vector<int>{sfx_wpnup, sfx_itemup, 0}));
  S_StartSound(&listener, sfx_itemup);
  EXPECT_EQ(Sounds(), (std::vector<int>{sfx_wpnup, sfx_itemup, 0}));
  EXPECT_EQ(Busy(), 2);

  // sounds without origin never cut each other
  S_StartSound(nullptr, sfx_pistol);
  EXPECT_EQ(Busy(), 3);
}

TEST_F(SoundControlTest, FullChannelsGiveWayToMoreImportantSounds)
{
  Init(2);
  S_StartSound(nullptr, sfx_pistol);     // priority 64
  S_StartSound(nullptr, sfx_pistol);
  S_StartSound(nullptr, sfx_posact);     // 120: less important than both, dropped
  EXPECT_EQ(Sounds(), (std::vector<int>{sfx_pistol, sfx_pistol}));
  S_StartSound(nullptr, sfx_telept);     // 32: takes the first of the least important
  EXPECT_EQ(Sounds(), (std::vector<int>{sfx_telept, sfx_pistol}));
  S_StartSound(nullptr, sfx_pistol);     // as important as the pistol: takes its place
  EXPECT_EQ(Sounds(), (std::vector<int>{sfx_telept, sfx_pistol}));
  EXPECT_EQ(channels[1].priority, 64);

  // a far sound gives way before a near one of the same kind
  mobj_t nearby = At(100, 0), far = At(1100, 0);
  Init(2);
  S_StartSound(&nearby, sfx_pistol);
  S_StartSound(&far, sfx_pistol);
  EXPECT_EQ(channels[0].priority, 64);
  EXPECT_EQ(channels[1].priority, 64 - 12 + 127);
  S_StartSound(nullptr, sfx_posact);
  EXPECT_EQ(Sounds(), (std::vector<int>{sfx_pistol, sfx_posact}));
  EXPECT_EQ(channels[0].origin, &nearby);
}

TEST_F(SoundControlTest, MovingSoundsFollowedEveryFrame)
{
  mobj_t monster = At(100, 0), leaving = At(0, 300);
  S_StartSound(&monster, sfx_pistol);
  S_StartSound(&leaving, sfx_posact);
  S_StartSound(&listener, sfx_itemup);
  EXPECT_EQ(channels[0].priority, 64);

  monster.x = 1000 * FRACUNIT;      // farther: less important
  leaving.y = 1300 * FRACUNIT;      // out of earshot: cut
  int cut = channels[1].handle;
  S_UpdateSounds(&listener);
  EXPECT_EQ(channels[0].priority, 64 - 25 + 127);
  EXPECT_EQ(Sounds(), (std::vector<int>{sfx_pistol, 0, sfx_itemup}));
  EXPECT_EQ(I_SoundIsPlaying(cut), 0);

  // with no listener the sounds are left as they are
  monster.x = 5000 * FRACUNIT;
  S_UpdateSounds(nullptr);
  EXPECT_EQ(Sounds(), (std::vector<int>{sfx_pistol, 0, sfx_itemup}));
  monster.x = 1000 * FRACUNIT;

  // a sound the device finished is let go
  Mix_HaltChannel(channels[0].handle);
  S_UpdateSounds(&listener);
  EXPECT_EQ(Sounds(), (std::vector<int>{0, 0, sfx_itemup}));
}

TEST_F(SoundControlTest, ReusedDeviceHandleIsNotStoppedForUs)
{
  mobj_t monster = At(100, 0);
  S_StartSound(&monster, sfx_pistol);
  int h = channels[0].handle;
  Mix_HaltChannel(h);
  I_UpdateSound();                       // the device frees the handle ...
  int other = I_StartSound(&S_sfx[sfx_posact], 0, 127, 128, 128, 64);
  ASSERT_EQ(other, h);                   // ... and plays another sound there
  S_StopSound(&monster);
  EXPECT_EQ(Busy(), 0);
  EXPECT_EQ(I_SoundIsPlaying(other), 1);
  S_StartSound(&monster, sfx_pistol);
  Mix_HaltChannel(channels[0].handle);
  I_UpdateSound();
  ASSERT_EQ(I_StartSound(&S_sfx[sfx_posact], 0, 127, 128, 128, 64), channels[0].handle);
  S_UpdateSounds(&listener);
  EXPECT_EQ(Busy(), 0);
  EXPECT_EQ(I_SoundIsPlaying(h), 1);
}

TEST_F(SoundControlTest, PitchOfLinksAndRandomPitches)
{
  Init(1);
  S_StartSound(nullptr, sfx_chgun);      // the pistol at a fixed pitch
  EXPECT_EQ(channels[0].pitch, 150);
  EXPECT_EQ(channels[0].sfxinfo, &S_sfx[sfx_chgun]);

  pitched_sounds = 1;
  struct Case {
    int sfx, low, high;
  } cases[] = {
    {sfx_pistol, 113, 144},
    {sfx_sawidl, 121, 136},
    {sfx_itemup, 128, 128},
    {sfx_tink, 128, 128},
    {sfx_chgun, 135, 166},
  };
  for (const Case &c : cases) {
    int low = 255, high = 0;
    for (int i = 0; i < 200; i++) {
      S_StartSound(nullptr, c.sfx);
      if (!channels[0].sfxinfo)
        continue;
      low = std::min(low, channels[0].pitch);
      high = std::max(high, channels[0].pitch);
      S_StopSound(nullptr);
    }
    EXPECT_EQ(low, c.low) << S_sfx[c.sfx].name;
    EXPECT_EQ(high, c.high) << S_sfx[c.sfx].name;
  }
}

TEST_F(SoundControlTest, SwitchedOffOrBadNumbers)
{
  // The mixer's thread may hold a lock at the fork of a fast death test,
  // leaving the child stuck in it: the child starts afresh instead.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(S_StartSound(nullptr, 0), testing::ExitedWithCode(255), "Bad sfx #: 0");
  EXPECT_EXIT(S_StartSound(nullptr, NUMSFX), testing::ExitedWithCode(255),
              "Bad sfx #: " + std::to_string(NUMSFX));
  EXPECT_EXIT(S_SetSfxVolume(128), testing::ExitedWithCode(255), "Attempt to set sfx volume at 128");
  EXPECT_EXIT(S_SetMusicVolume(17), testing::ExitedWithCode(255), "Attempt to set music volume at 17");
  EXPECT_EXIT(S_ChangeMusic(NUMMUSIC, 0), testing::ExitedWithCode(255),
              "Bad music number " + std::to_string(NUMMUSIC));

  // a larger channel setting after start-up reaches no channel that was never made
  numChannels = 128;
  for (int i = 0; i < 10; i++)
    S_StartSound(nullptr, sfx_pistol);
  S_UpdateSounds(&listener);
  S_Start();
  numChannels = 3;

  nosfxparm = true;
  S_StartSound(nullptr, sfx_pistol);
  EXPECT_EQ(Busy(), 0);
  nosfxparm = false;
  snd_SfxVolume = 0;
  S_StartSound(nullptr, sfx_pistol);     // nothing to hear
  EXPECT_EQ(Busy(), 0);
}

TEST_F(SoundControlTest, LevelStartStopsSoundsAndPlaysItsMusic)
{
  mobj_t monster = At(100, 0);
  S_StartSound(&monster, sfx_pistol);
  S_StartSound(nullptr, sfx_posact);
  gamemode = retail;
  gameepisode = 1;
  gamemap = 2;
  S_Start();
  EXPECT_EQ(Busy(), 0);
  EXPECT_NE(S_music[mus_e1m2].data, nullptr);

  idmusnum = mus_e1m1;                   // the music cheat's choice wins
  S_Start();
  EXPECT_NE(S_music[mus_e1m1].data, nullptr);
  EXPECT_EQ(S_music[mus_e1m2].data, nullptr);
  idmusnum = -1;

  // a track whose score does not convert plays nothing, and says so
  gamemode = commercial;
  gamemap = 1;
  testing::internal::CaptureStdout();
  S_Start();
  fflush(stdout);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("Error loading music"), std::string::npos);
  EXPECT_FALSE(I_QrySongPlaying(0));
  gamemode = indetermined;
}

TEST_F(SoundControlTest, MusicChangesPausesAndStops)
{
  if (!Mix_HasMusicDecoder("MIDI"))
    GTEST_SKIP() << "the mixer has no MIDI decoder";
  S_ChangeMusic(mus_e1m1, 1);
  void *data = S_music[mus_e1m1].data;
  ASSERT_NE(data, nullptr);
  EXPECT_TRUE(I_QrySongPlaying(1));
  Mix_HaltMusic();
  S_ChangeMusic(mus_e1m1, 1);            // already the music: not restarted
  EXPECT_FALSE(I_QrySongPlaying(1));
  EXPECT_EQ(S_music[mus_e1m1].data, data);

  S_StartMusic(mus_e1m2);
  EXPECT_TRUE(I_QrySongPlaying(1));
  EXPECT_EQ(S_music[mus_e1m1].data, nullptr);
  S_PauseSound();
  EXPECT_EQ(mus_paused, 1);
  EXPECT_EQ(Mix_VolumeMusic(-1), 0);
  S_SetMusicVolume(15);                  // while paused the music stays quiet
  EXPECT_EQ(Mix_VolumeMusic(-1), 0);
  S_ResumeSound();
  EXPECT_EQ(mus_paused, 0);
  EXPECT_EQ(Mix_VolumeMusic(-1), 128);

  S_PauseSound();
  S_StopMusic();                         // resumed on the way out
  EXPECT_EQ(mus_paused, 0);
  EXPECT_FALSE(I_QrySongPlaying(1));
  EXPECT_EQ(S_music[mus_e1m2].data, nullptr);
  S_ResumeSound();                       // nothing to resume
  EXPECT_EQ(mus_paused, 0);

  nomusicparm = true;
  S_StartMusic(mus_e1m1);
  EXPECT_FALSE(I_QrySongPlaying(1));
  nomusicparm = false;
}

}  // namespace
