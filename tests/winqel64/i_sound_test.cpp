// Sound and music device layer: sound lump checks, conversion and panning
// by table, and channels, sharing, failures and music on the dummy device.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <SDL_mixer.h>

#include <vector>

#include "sound_fixture.h"

namespace {

using vornfix::Bytes;

// The patched bytes show the layout the check reads: format in bytes 0-1, rate in 2-3 and sample
// count in 4-7, low byte first, with samples from byte 8. The count must fit the data behind the
// header, so 101 is refused for a lump of 100 samples, while a spare byte at the end does no harm.
TEST(SoundLump, HeaderAndLengthChecked)
{
  Bytes good = vornfix::make_tone(11025, 100);
  struct Case {
    const char *what;
    Bytes lump;
    uint32_t samples;   // 0 = refused
    int rate;
  } cases[] = {
    {"a sound", good, 100, 11025},
    {"a sound with bytes to spare", [&] { Bytes b = good; b.push_back(0); return b; }(), 100, 11025},
    {"header only", Bytes(good.begin(), good.begin() + 8), 0, 0},
    {"one sample", vornfix::make_sound(22050, {200}), 1, 22050},
    {"nothing", {}, 0, 0},
    {"format 2", [&] { Bytes b = good; b[0] = 2; return b; }(), 0, 0},
    {"format 3 in the high byte", [&] { Bytes b = good; b[0] = 0; b[1] = 3; return b; }(), 0, 0},
    {"one sample more than it holds", [&] { Bytes b = good; b[4] = 101; return b; }(), 0, 0},
    {"a count past 2^31", [&] { Bytes b = good; b[7] = 0x80; return b; }(), 0, 0},
    {"rate 0", [&] { Bytes b = good; b[2] = b[3] = 0; return b; }(), 0, 0},
    {"no samples", vornfix::make_sound(11025, {}), 0, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    int rate = 0;
    EXPECT_EQ(I_CheckSoundLump(c.lump.data(), c.lump.size(), &rate), c.samples);
    // The rate is compared for accepted lumps only; what a refused lump leaves in it is not laid
    // down here.
    if (c.samples) {
      EXPECT_EQ(rate, c.rate);
    }
  }
}

// Passing no output buffer makes I_ResampleSound only count frames, at the 44100 Hz device rate.
// 64 pitch steps are an octave around 128. The rate is cut to whole Hz before the division: pitch
// 0 turns 11025 into 2756, and 1000 * 44100 / 2756 gives 16001. A single sample at 8000 Hz gives
// 5.51, cut to 5.
TEST(SoundLump, ResampledToDeviceRateAndPitch)
{
  I_SetChannels();
  struct Case {
    int rate, samples, pitch;
    uint32_t frames;
  } cases[] = {
    {11025, 1000, 128, 4000},   // four output samples an input one
    {22050, 1000, 128, 2000},
    {44100, 1000, 128, 1000},
    {11025, 1000, 192, 2000},   // an octave up
    {11025, 1000, 64, 8000},    // an octave down
    {11025, 1000, 0, 16001},    // two octaves down: 2756 Hz
    {8000, 1, 128, 5},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.rate << " Hz, pitch " << c.pitch);
    std::vector<uint8_t> in(c.samples, 128);
    EXPECT_EQ(I_ResampleSound(in.data(), c.samples, c.rate, c.pitch, nullptr, 0), c.frames);
  }
}

TEST(SoundLump, SampleValuesAndInterpolation)
{
  // Unsigned 8-bit samples centred on 128 become signed 16-bit ones by (s - 128) * 256, so 255
  // gives 32512 and 200 gives 18432. Interpolation is cut to whole 8-bit steps before widening: a
  // quarter of the way from 0 to 255 is 63.75, taken as 63, which gives -16640.
  struct Case {
    const char *what;
    std::vector<uint8_t> in;
    int rate;
    std::vector<int16_t> left;   // every frame; right is the same
  } cases[] = {
    {"loudest", {255, 255}, 44100, {32512, 32512}},
    {"quietest", {0, 0}, 44100, {-32768, -32768}},
    {"silence", {128, 128}, 44100, {0, 0}},
    // half a step between 0 and 254 is 127; the tail repeats the last value
    {"halfway", {0, 254}, 22050, {-32768, -256, -256, -256}},
    {"quarter steps", {0, 255, 255}, 11025, {-32768, -16640, -256, 16128, 32512, 32512, 32512, 32512, 32512, 32512, 32512, 32512}},
    {"one sample", {200}, 22050, {18432, 18432}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    // The first call only counts the frames; the buffer is sized from that count and the second
    // call fills it.
    uint32_t n = I_ResampleSound(c.in.data(), (uint32_t)c.in.size(), c.rate, 128, nullptr, 0);
    ASSERT_EQ(n, c.left.size());
    // Two values a frame, left then right, plus one spare pair filled with a pattern, so that a
    // write past the last frame shows.
    std::vector<int16_t> out(2 * n + 2, 0x5555);
    I_ResampleSound(c.in.data(), (uint32_t)c.in.size(), c.rate, 128, out.data(), n);
    for (uint32_t i = 0; i < n; i++) {
      EXPECT_EQ(out[2 * i], c.left[i]) << "frame " << i;
      EXPECT_EQ(out[2 * i + 1], c.left[i]) << "frame " << i;
    }
    EXPECT_EQ(out[2 * n], 0x5555);   // nothing past the frames asked for
  }
}

// At volume 127 the right side equals the separation and the left is 254 less it: 224 gives 30 and
// 224. Lower volumes scale both and round down: 64 * 128 / 127 is 64.5, taken as 64. Separation
// 300 would give -46 and 300, which are held to 0 and 255.
TEST(SoundLump, StereoVolumesBySeparation)
{
  struct Case {
    int vol, sep, flip, left, right;
  } cases[] = {
    {127, 128, 0, 126, 128},   // ahead: both sides
    {127, 224, 0, 30, 224},    // on the right
    {127, 32, 0, 222, 32},     // on the left
    {127, 32, 1, 32, 222},     // on the left, sides swapped
    {127, 254, 0, 0, 254},
    {127, 0, 0, 254, 0},
    {64, 128, 0, 63, 64},
    {0, 200, 0, 0, 0},
    {127, 300, 0, 0, 255},     // out of range clamps
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "vol " << c.vol << " sep " << c.sep << " flip " << c.flip);
    force_flip_pan = c.flip;
    int l, r;
    I_StereoVolumes(c.vol, c.sep, &l, &r);
    EXPECT_EQ(l, c.left);
    EXPECT_EQ(r, c.right);
  }
  // The flag is a global that I_StereoVolumes reads, so it is put back for the tests that follow.
  force_flip_pan = 0;
}

// Each test gets a freshly loaded sound WAD and an open device. The WAD is loaded first, so its
// lumps can be looked up once sound starts.
struct DeviceTest : testing::Test {
  void SetUp() override
  {
    LoadSoundWad(SoundWad());
    OpenSound();
    // A fatal failure in SetUp keeps the test body from running, so no test goes on without a
    // device.
    ASSERT_TRUE(snd_init) << "the dummy audio driver did not open";
  }
  void TearDown() override { CloseSound(); }
};

TEST_F(DeviceTest, PlaysStopsAndIsReleasedWhenPolled)
{
  sfxinfo_t *pistol = &S_sfx[sfx_pistol];
  int h = I_StartSound(pistol, 5, 127, 128, NORM_PITCH, 64);
  ASSERT_EQ(h, 0);   // the first free mixer channel, whatever the logical one
  EXPECT_TRUE(I_SoundIsPlaying(h));
  EXPECT_EQ(pistol->alen, 22050u * 4 * 4);
  // IDs count the sounds started, not the channels: the next start gets the next ID although it
  // lands on another channel.
  int id = I_SoundID(h);

  int h2 = I_StartSound(pistol, 0, 127, 128, NORM_PITCH, 64);
  EXPECT_EQ(h2, 1);
  EXPECT_EQ(I_SoundID(h2), id + 1);

  // A halted channel reads as not playing at once, but it is handed out again only after
  // I_UpdateSound has released it. The second sound still holds channel 1, so the next start gets
  // 0.
  Mix_HaltChannel(h);       // ends by itself
  EXPECT_FALSE(I_SoundIsPlaying(h));
  I_UpdateSound();          // notices it: the channel is free again
  EXPECT_EQ(I_StartSound(pistol, 0, 127, 128, NORM_PITCH, 64), 0);
  I_StopSound(h2);
  EXPECT_FALSE(I_SoundIsPlaying(h2));
}

TEST_F(DeviceTest, SharedSamplesStayLockedUntilTheLastChannelEnds)
{
  sfxinfo_t *pistol = &S_sfx[sfx_pistol];
  int a = I_StartSound(pistol, 0, 127, 128, NORM_PITCH, 64);
  // Taken once the first play has converted the samples, so any further growth would mean a second
  // copy.
  size_t locked = static_memory;
  int b = I_StartSound(pistol, 0, 127, 128, NORM_PITCH, 64);
  ASSERT_GE(b, 0);
  EXPECT_EQ(static_memory, locked);   // the second play shares the samples
  void *data = pistol->data;
  I_StopSound(a);
  EXPECT_EQ(static_memory, locked);
  EXPECT_EQ(pistol->data, data);
  I_StopSound(b);
  // Releasing only makes the block purgable: the static total falls while the effect's pointer
  // stays valid, ready for the next play.
  EXPECT_LT(static_memory, locked);   // released to the cache
  EXPECT_EQ(pistol->data, data);      // and still there until purged

  // another pitch converts samples of the channel's own, never the row's
  size_t before = static_memory;
  // Samples at a changed pitch must not land in the effect's row, where a play at normal pitch
  // would pick them up. The unchanged static total shows that they are not held in a static heap
  // block either.
  int c = I_StartSound(&S_sfx[sfx_itemup], 0, 127, 128, 192, 64);
  ASSERT_GE(c, 0);
  EXPECT_EQ(S_sfx[sfx_itemup].data, nullptr);
  EXPECT_EQ(static_memory, before);
  I_StopSound(c);
}

TEST_F(DeviceTest, DamagedLumpsAreRefusedWithOneWarningEach)
{
  struct Case {
    const char *what;
    int sfx;
  } cases[] = {
    {"format 2", sfx_shotgn},
    {"count larger than the lump", sfx_sgcock},
    {"header only", sfx_dshtgn},
    {"rate 0", sfx_dbopn},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    testing::internal::CaptureStdout();
    EXPECT_EQ(I_StartSound(&S_sfx[c.sfx], 0, 127, 128, NORM_PITCH, 64), -1);
    // The other pitch takes the path that converts for one channel alone. It must refuse the lump
    // too, without a second warning.
    EXPECT_EQ(I_StartSound(&S_sfx[c.sfx], 0, 127, 128, 200, 64), -1);
    fflush(stdout);
    std::string out = testing::internal::GetCapturedStdout();
    // The warning names the lump, which is DS and the effect's name in upper case, as in DSCHGUN
    // for chgun.
    std::string name = std::string("DS") + S_sfx[c.sfx].name;
    for (char &ch : name)
      ch = (char)toupper(ch);
    EXPECT_NE(out.find("Warning: sound lump " + name), std::string::npos) << out;
    // The search starts one character past the first warning, so it can only find a second one.
    EXPECT_EQ(out.find("Warning", out.find("Warning") + 1), std::string::npos) << out;
    EXPECT_EQ(S_sfx[c.sfx].data, nullptr);
  }
  // A refused start must not leave a mixer channel taken.
  for (int i = 0; i < MAX_CHANNELS; i++)
    EXPECT_FALSE(I_SoundIsPlaying(i));
}

TEST_F(DeviceTest, MissingLumpPlaysThePistol)
{
  // no DSCHGUN in the WAD
  ASSERT_EQ(I_GetSfxLumpNum(&S_sfx[sfx_chgun]), -1);
  int h = I_StartSound(&S_sfx[sfx_chgun], 0, 127, 128, NORM_PITCH, 64);
  ASSERT_GE(h, 0);
  // The length matches the pistol's in PlaysStopsAndIsReleasedWhenPolled, and it is stored in the
  // row of the effect that was asked for.
  EXPECT_EQ(S_sfx[sfx_chgun].alen, 22050u * 4 * 4);
}

TEST_F(DeviceTest, AllChannelsBusy)
{
  for (int i = 0; i < MAX_CHANNELS; i++)
    ASSERT_EQ(I_StartSound(&S_sfx[sfx_pistol], 0, 127, 128, NORM_PITCH, 64), i);
  // With all channels taken a further start is refused; no playing sound is cut off for it.
  EXPECT_EQ(I_StartSound(&S_sfx[sfx_pistol], 0, 127, 128, NORM_PITCH, 64), -1);
}

// Valid handles run from 0 to MAX_CHANNELS - 1, so the nearest bad value on either side is tried.
// In the threadsafe style the child runs the test program again, SetUp included, and so opens a
// device of its own. GoogleTest restores the flag after the test.
TEST_F(DeviceTest, HandlesOutOfRangeAreFatal)
{
  // The mixer's thread may hold a lock at the fork of a fast death test,
  // leaving the child stuck in it: the child starts afresh instead.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The lambdas give calls with different parameters and results one common signature.
  struct Case {
    void (*call)(int);
    const char *message;
  } cases[] = {
    {[](int h) { I_StopSound(h); }, "I_StopSound: handle out of range"},
    {[](int h) { I_SoundIsPlaying(h); }, "I_SoundIsPlaying: handle out of range"},
    {[](int h) { I_SoundID(h); }, "I_SoundID: handle out of range"},
    {[](int h) { I_UpdateSoundParams(h, 127, 128, 128); }, "I_UpdateSoundParams: handle out of range"},
  };
  for (const Case &c : cases) {
    EXPECT_EXIT(c.call(MAX_CHANNELS), testing::ExitedWithCode(255), c.message);
    EXPECT_EXIT(c.call(-1), testing::ExitedWithCode(255), c.message);
  }
}

TEST_F(DeviceTest, PrecachedSoundsLiveOutsideTheHeap)
{
  // SetUp has opened the device without precaching, so it is shut down and opened again with it.
  I_ShutdownSound();
  testing::internal::CaptureStdout();
  OpenSound(1);
  fflush(stdout);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("Precaching all sound effects..."), std::string::npos) << out;
  EXPECT_NE(out.find("done."), std::string::npos) << out;
  EXPECT_NE(S_sfx[sfx_pistol].data, nullptr);
  EXPECT_NE(S_sfx[sfx_chgun].data, nullptr);   // from the pistol's lump
  EXPECT_EQ(S_sfx[sfx_shotgn].data, nullptr);  // damaged
  // The sum is compared because a block going from static to purgable would leave it unchanged,
  // while any new heap block would raise it.
  size_t before = static_memory + purgable_memory;
  int h = I_StartSound(&S_sfx[sfx_pistol], 0, 127, 128, NORM_PITCH, 64);
  ASSERT_GE(h, 0);
  I_StopSound(h);
  EXPECT_EQ(static_memory + purgable_memory, before);
  EXPECT_NE(S_sfx[sfx_pistol].data, nullptr);
}

TEST_F(DeviceTest, MusicFromMemory)
{
  int lump = W_GetNumForName("D_E1M1");
  // PU_STATIC keeps the score from being purged by later allocations, such as the load of the
  // second lump below.
  void *tune = W_CacheLumpNum(lump, PU_STATIC);

  // a score that does not convert is reported, and nothing plays
  int bad = W_GetNumForName("D_RUNNIN");
  testing::internal::CaptureStdout();
  // Handle 0 stands for no song, and playing it must do nothing.
  EXPECT_EQ(I_RegisterSong(W_CacheLumpNum(bad, PU_STATIC), W_LumpLength(bad)), 0);
  fflush(stdout);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("Error loading music: 4"), std::string::npos);
  I_PlaySong(0, 1);
  EXPECT_FALSE(I_QrySongPlaying(0));

  // The skip comes after the failure checks, which need no MIDI decoder.
  if (!Mix_HasMusicDecoder("MIDI"))
    GTEST_SKIP() << "the mixer has no MIDI decoder";
  ASSERT_EQ(I_RegisterSong(tune, W_LumpLength(lump)), 1);
  I_PlaySong(1, 1);
  EXPECT_TRUE(I_QrySongPlaying(1));
  I_PauseSong(1);
  // A volume of -1 only asks SDL_mixer for the current value and changes nothing.
  EXPECT_EQ(Mix_VolumeMusic(-1), 0);   // MIDI is muted, not paused
  I_ResumeSong(1);
  EXPECT_GT(Mix_VolumeMusic(-1), 0);
  I_UnRegisterSong(1);
  EXPECT_FALSE(I_QrySongPlaying(1));
}

// Only the WAD is loaded here; each test opens the device itself under its own conditions.
struct DeviceFailureTest : testing::Test {
  void SetUp() override { LoadSoundWad(SoundWad()); }
  void TearDown() override
  {
    // The switches are globals and would silence the tests that follow.
    nosfxparm = nomusicparm = false;
    CloseSound();
  }
};

TEST_F(DeviceFailureTest, NoDeviceTurnsSoundAndMusicOff)
{
  const char *old = getenv("SDL_AUDIODRIVER");
  // The text is copied because setenv may invalidate the pointer that getenv returned.
  std::string saved = old ? old : "";
  setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  testing::internal::CaptureStdout();
  OpenSound();
  fflush(stdout);
  std::string out = testing::internal::GetCapturedStdout();
  // The variable is restored before the checks, and removed if it was not set, since SDL reads it
  // whenever a later test opens the device.
  if (old)
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  else
    unsetenv("SDL_AUDIODRIVER");
  EXPECT_NE(out.find("I_InitSound: Couldn't initialize SDL audio."), std::string::npos) << out;
  EXPECT_FALSE(snd_init);
  EXPECT_EQ(snd_card, 0);
  EXPECT_EQ(mus_card, 0);
  // every call does nothing now
  EXPECT_EQ(I_StartSound(&S_sfx[sfx_pistol], 0, 127, 128, NORM_PITCH, 64), -1);
  EXPECT_EQ(I_SoundIsPlaying(3), 0);
  I_StopSound(3);
  I_UpdateSound();
  EXPECT_EQ(I_RegisterSong(W_CacheLumpName("D_E1M1", PU_STATIC), 100), 0);
}

TEST_F(DeviceFailureTest, CommandLineSwitches)
{
  struct Case {
    bool nosfx, nomusic;
    int opened, music;
  } cases[] = {
    {true, true, 0, 0},    // -nosound
    {true, false, 1, 1},   // -nosfx: the device still plays music
    {false, true, 1, 0},   // -nomusic
    {false, false, 1, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "nosfx " << c.nosfx << " nomusic " << c.nomusic);
    // A start without a device leaves both cards at 0, as the test above shows, so each round sets
    // them anew.
    snd_card = mus_card = -1;
    nosfxparm = c.nosfx;
    nomusicparm = c.nomusic;
    // With precaching on, the printed line tells whether sound effects were converted at all.
    precache_sounds = 1;
    testing::internal::CaptureStdout();
    I_InitSound();
    fflush(stdout);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(snd_init, c.opened);
    EXPECT_EQ(mus_init, c.music);
    // sound effects are converted only when they may be played
    EXPECT_EQ(out.find("Precaching") != std::string::npos, c.opened && !c.nosfx) << out;
    // Each round must end with the device closed, so that the next I_InitSound starts from
    // nothing.
    I_ShutdownSound();
    EXPECT_FALSE(snd_init);
    EXPECT_FALSE(mus_init);
  }
}

}  // namespace
