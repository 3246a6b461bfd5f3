// The argument tests of the sound routines as this program's build has
// them (RANGECHECK of vornchecks.h): with them each call stops the program
// at the first value past its bound and passes at the bound; without them
// the same calls test nothing and stop nothing.
#include <gtest/gtest.h>

#include <string>

#include <vornchecks.h>
#include <d_player.h>
#include <p_mobj.h>
#include <i_sound.h>
#include <s_sound.h>
#include <sounds.h>
#include <vornstat.h>
#include "sound_fixture.h"

namespace {

struct RangeCheckTest : testing::Test {
  mobj_t listener = {};
  mobj_t *saved_mo;
  void SetUp() override
  {
    LoadSoundWad(SoundWad());
    OpenSound();
    ASSERT_TRUE(snd_init) << "the dummy audio driver did not open";
    saved_mo = players[0].mo;
    players[0].mo = &listener;
    displayplayer = 0;
    numChannels = 8;
    S_Init(15, 8);
  }
  void TearDown() override
  {
    S_StopMusic();
    players[0].mo = saved_mo;
    numChannels = 32;
    CloseSound();
  }
};

TEST_F(RangeCheckTest, ValuesPastTheirBoundsAreFatalOnlyWithTheTests)
{
  // Each call with the value it is given, what must hold when it was
  // accepted (with the tests, or always without them), and its message
  // when the tests refuse it (empty: accepted in every build).
  struct Case {
    const char *what;
    void (*call)();
    bool (*holds)();
    std::string message;
  } cases[] = {
    {"music volume at the top", [] { S_SetMusicVolume(16); }, [] { return snd_MusicVolume == 16; }, ""},
    {"music volume at nothing", [] { S_SetMusicVolume(0); }, [] { return snd_MusicVolume == 0; }, ""},
    {"music volume one past the top", [] { S_SetMusicVolume(17); }, [] { return snd_MusicVolume == 17; },
     "Attempt to set music volume at 17"},
    {"music volume below nothing", [] { S_SetMusicVolume(-1); }, [] { return snd_MusicVolume == -1; },
     "Attempt to set music volume at -1"},
    {"effects volume at the top", [] { S_SetSfxVolume(127); }, [] { return snd_SfxVolume == 127; }, ""},
    {"effects volume one past the top", [] { S_SetSfxVolume(128); }, [] { return snd_SfxVolume == 128; },
     "Attempt to set sfx volume at 128"},
    {"effects volume below nothing", [] { S_SetSfxVolume(-1); }, [] { return snd_SfxVolume == -1; },
     "Attempt to set sfx volume at -1"},
    {"the first sound", [] { S_StartSound(nullptr, 1); }, [] { return true; }, ""},
    {"the last sound", [] { S_StartSound(nullptr, NUMSFX - 1); }, [] { return true; }, ""},
    {"sound 0 plays nothing", [] { S_StartSound(nullptr, 0); }, [] { return !channels[0].sfxinfo; },
     "Bad sfx #: 0"},
    {"a sound past the table plays nothing", [] { S_StartSound(nullptr, NUMSFX); },
     [] { return !channels[0].sfxinfo; }, "Bad sfx #: " + std::to_string(NUMSFX)},
    {"a sound without a source is not heard",
     [] {
       int vol, sep, pitch, pri;
       (void)S_AdjustSoundParams(players[0].mo, nullptr, 127, &vol, &sep, &pitch, &pri);
     },
     [] { return true; }, "S_AdjustSoundParams: NULL source"},
    {"a handle past the channels stops nothing", [] { I_StopSound(MAX_CHANNELS); }, [] { return true; },
     "I_StopSound: handle out of range"},
    {"a handle below the channels is not playing", [] { (void)I_SoundIsPlaying(-1); }, [] { return true; },
     "I_SoundIsPlaying: handle out of range"},
    {"a handle past the channels has no id", [] { (void)I_SoundID(MAX_CHANNELS); }, [] { return true; },
     "I_SoundID: handle out of range"},
    {"a handle past the channels is not panned", [] { I_UpdateSoundParams(MAX_CHANNELS, 127, 128, 128); },
     [] { return true; }, "I_UpdateSoundParams: handle out of range"},
  };
  // The mixer's thread holds its lock at times; a child forked then would
  // wait for it for ever in the exit handlers, so each death runs anew.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const Case &c : cases) {
    if (RANGECHECK && !c.message.empty()) {
      EXPECT_EXIT(c.call(), testing::ExitedWithCode(255), c.message) << c.what;
    } else {
      c.call();
      EXPECT_TRUE(c.holds()) << c.what;
    }
  }
  if (!RANGECHECK) {
    EXPECT_EQ(I_SoundIsPlaying(-1), 0);
    EXPECT_EQ(I_SoundID(MAX_CHANNELS), 0);
  }
}

// A source-less sound in a level with no listener still counts as heard,
// before any test of the source.
TEST_F(RangeCheckTest, NoListenerIsHeardBeforeTheSourceIsTested)
{
  int vol = 0, sep = 0, pitch = 0, pri = 0;
  EXPECT_EQ(S_AdjustSoundParams(nullptr, nullptr, 127, &vol, &sep, &pitch, &pri), 1);
}

}  // namespace
