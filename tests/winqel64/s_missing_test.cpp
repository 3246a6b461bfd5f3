// A game over data without music or sound lumps, with sound on: the title
// pages, a level and its intermission play in silence, each missing name
// warned about once.
#include <gtest/gtest.h>

#include <string>

#include "game_fixture.h"
#include <i_sound.h>
#include <s_sound.h>
#include <sounds.h>
#include <d_title.h>

namespace {

size_t Count(const std::string &text, const std::string &what)
{
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
    n++;
  return n;
}

struct SilentGameTest : GameFixture {
  void TearDown() override
  {
    S_StopMusic();
    I_ShutdownSound();
    GameFixture::TearDown();
  }
};

}  // namespace

TEST_F(SilentGameTest, TitleLevelAndIntermissionWithoutMusicOrSoundLumps)
{
  vornfix::IwadOptions opt;
  opt.sprites = false;
  vornfix::Wad full = vornfix::minimal_iwad(opt);
  vornfix::Wad wad;
  wad.kind = vornfix::IWAD;
  for (const vornfix::Lump &l : full.lumps)
    if (l.name.compare(0, 2, "D_") && l.name.compare(0, 2, "DS"))
      wad.lumps.push_back(l);
  open(wad, commercial);
  for (int i = 0; i < NUMMUSIC; i++)
    S_music[i].lumpnum = 0;

  nosfxparm = nomusicparm = false;
  snd_card = mus_card = -1;
  precache_sounds = 0;
  I_InitSound();
  S_Init(8, 8);

  testing::internal::CaptureStdout();
  // the title loop: page, demo, page, demo, credits, so the title track is
  // asked for twice
  D_StartTitle();
  for (int t = 0; t < 2000 && demosequence < 5; t++) {
    if (advancedemo)
      D_DoAdvanceDemo();
    tic();
  }
  EXPECT_GE(demosequence, 4) << "the title loop went on";

  G_DeferedInitNew(sk_medium, 1, 1);
  tic();
  ASSERT_EQ(gamestate, GS_LEVEL);
  S_StartSound(players[0].mo, sfx_pistol);   // no sound lump at all
  S_StartSound(nullptr, sfx_pistol);
  for (int i = 0; i < 35; i++)
    tic();
  G_ExitLevel();
  tic();
  ASSERT_EQ(gamestate, GS_INTERMISSION);
  for (int i = 0; i < 10; i++)
    tic();
  EXPECT_EQ(gamestate, GS_INTERMISSION);
  fflush(stdout);
  std::string out = testing::internal::GetCapturedStdout();

  EXPECT_EQ(Count(out, "no music lump d_vn2ttl"), 1u) << out;
  EXPECT_EQ(Count(out, "no music lump d_runnin"), 1u) << out;
  EXPECT_EQ(Count(out, "no music lump d_vn2int"), 1u) << out;
  if (snd_card) {   // the dummy device opened
    EXPECT_EQ(Count(out, "sound lump DSPISTOL is not played"), 1u) << out;
  }
}
