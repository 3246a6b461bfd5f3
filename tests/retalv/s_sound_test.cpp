// ReTALV's sound and music over the shared units: a second song registered
// over a first leaves the second alone loaded, and data without sound or
// music lumps plays silence with one warning for each missing name.
#include <gtest/gtest.h>

#include <stdint.h>
#include <stdio.h>

#include <string>
#include <vector>

#include <SDL_mixer.h>

#include <d_player.h>
#include <i_sound.h>
#include <p_mobj.h>
#include <s_sound.h>
#include <sounds.h>
#include <vornstat.h>
#include "sound_fixture.h"

namespace {

// A mono 8-bit WAV of a square tone lasting `frames` at 11025 Hz, which the
// mixer plays as music without a MIDI decoder.
std::vector<uint8_t> Wave(int frames)
{
  std::vector<uint8_t> w;
  w.reserve(44 + frames);
  auto put = [&](uint32_t v, int bytes) {
    for (int i = 0; i < bytes; i++)
      w.push_back((uint8_t)(v >> (8 * i)));
  };
  auto tag = [&](const char *t) {
    for (int i = 0; i < 4; i++)
      w.push_back((uint8_t)t[i]);
  };
  tag("RIFF");
  put(36 + frames, 4);
  tag("WAVE");
  tag("fmt ");
  put(16, 4);
  put(1, 2);          // PCM
  put(1, 2);          // mono
  put(11025, 4);
  put(11025, 4);      // bytes a second
  put(1, 2);          // bytes a frame
  put(8, 2);
  tag("data");
  put(frames, 4);
  for (int i = 0; i < frames; i++)
    w.push_back(i / 16 % 2 ? 0xa0 : 0x60);
  return w;
}

struct RetalvSound : testing::Test {
  mobj_t listener = {};
  mobj_t *saved_mo = nullptr;
  void Open(const vornfix::Wad &wad)
  {
    LoadSoundWad(wad);
    OpenSound();
    saved_mo = players[0].mo;
    players[0].mo = &listener;
    displayplayer = consoleplayer = 0;
    S_Init(15, 8);
  }
  void TearDown() override
  {
    S_StopMusic();
    I_UnRegisterSong(1);
    players[0].mo = saved_mo;
    CloseSound();
  }
};

TEST_F(RetalvSound, ASecondSongReplacesTheFirstWithoutAnUnregister)
{
  Open(SoundWad());
  if (!mus_init)
    GTEST_SKIP() << "the dummy audio driver did not open";
  std::vector<uint8_t> first = Wave(11025 / 2), second = Wave(11025 * 3 / 2);

  ASSERT_EQ(I_RegisterSong(first.data(), (int)first.size()), 1);
  I_PlaySong(1, 0);
  ASSERT_TRUE(I_QrySongPlaying(1));
  EXPECT_NEAR(Mix_MusicDuration(nullptr), 0.5, 0.01);

  ASSERT_EQ(I_RegisterSong(second.data(), (int)second.size()), 1);
  EXPECT_FALSE(I_QrySongPlaying(1)) << "the first song was taken off when the second came";
  I_PlaySong(1, 0);
  EXPECT_NEAR(Mix_MusicDuration(nullptr), 1.5, 0.01) << "the second song is the one loaded";

  // a song the mixer cannot read and that is no score leaves nothing loaded
  std::vector<uint8_t> noise(64, 0x55);
  testing::internal::CaptureStdout();
  EXPECT_EQ(I_RegisterSong(noise.data(), (int)noise.size()), 0);
  fflush(stdout);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("Error loading music: "), std::string::npos);
  I_PlaySong(1, 0);
  EXPECT_FALSE(I_QrySongPlaying(1));
}

size_t Count(const std::string &text, const std::string &what)
{
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
    n++;
  return n;
}

TEST_F(RetalvSound, MissingLumpsWarnOnceAndPlaySilence)
{
  vornfix::Wad wad;
  wad.kind = vornfix::IWAD;
  wad.add("FILLER", vornfix::Bytes(16, 0));
  Open(wad);

  testing::internal::CaptureStdout();
  for (int round = 0; round < 3; round++) {
    S_ChangeMusic(mus_e1m1, 1);
    S_ChangeMusic(mus_runnin, 0);
    S_StartSound(nullptr, sfx_pistol);
    S_StartSound(&listener, sfx_pistol);
    S_UpdateSounds(&listener);
  }
  fflush(stdout);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(Count(out, "no music lump d_e1m1, playing none"), 1u) << out;
  EXPECT_EQ(Count(out, "no music lump d_runnin, playing none"), 1u) << out;
  if (snd_init) {
    EXPECT_EQ(Count(out, "sound lump DSPISTOL is not played"), 1u) << out;
  }
  EXPECT_FALSE(I_QrySongPlaying(1));
}

}  // namespace
