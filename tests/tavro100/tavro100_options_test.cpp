// Tavro 1.00's game options: the dogs' bytes of the options block are the
// shared engine's (offsets 15 and 24), while the beta emulation and the old
// BFG, which this build lacks, are written 0 at offsets 16 and 17 and never
// read, whatever "-beta", the configuration or the block say.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include <SDL.h>

#include <d_program.h>
#include <g_game.h>
#include <i_video.h>
#include <m_argv.h>
#include <m_misc.h>
#include <vornstat.h>
#include <z_zone.h>
#include <w_wad.h>
#include "engine_state.h"
#include "program_run.h"
#include "vornfix.h"

namespace {

// The command line of a test; kept alive for myargv.
void SetArgs(const std::vector<std::string> &args)
{
  static std::vector<std::string> &store = *new std::vector<std::string>;
  static std::vector<char *> &argv = *new std::vector<char *>;
  store = {"tavro100"};
  store.insert(store.end(), args.begin(), args.end());
  argv.clear();
  for (std::string &s : store)
    argv.push_back(s.data());
  argv.push_back(nullptr);
  myargc = (int)store.size();
  myargv = argv.data();
}

}  // namespace

// A new game's reset with "-beta" given and a classic_bfg line read: both
// modes stay off, the dogs come from "-dogs" and the settings, and the
// block written carries them.
TEST(Tavro100Options, NewGameWritesTheDogsAndNoBeta)
{
  struct {
    std::vector<std::string> args;
    int default_dogs, default_jumping;
    int dogs, jumping;
  } cases[] = {
    {{"-beta"},                     0, 1, 0, 1},
    {{"-beta", "-dogs", "2"},       0, 0, 2, 0},
    {{"-dogs", "3", "-beta"},       1, 1, 3, 1},
    {{},                            2, 1, 2, 1},
  };
  for (auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.dogs << " dogs, jumping " << c.jumping);
    ResetEngineState();
    SetArgs(c.args);
    // a classic_bfg line is no setting: nothing changes
    EXPECT_NE(M_ParseOption("classic_bfg 1\n", 0), 0);
    EXPECT_NE(M_ParseOption("classic_bfg 1\n", 1), 0);
    EXPECT_EQ(default_classic_bfg, 0);
    default_dogs = c.default_dogs;
    default_dog_jumping = c.default_jumping;
    netgame = false;
    G_ReloadDefaults();
    EXPECT_FALSE(beta_emulation);
    EXPECT_EQ(classic_bfg, 0);
    EXPECT_EQ(dogs, c.dogs);

    byte block[GAME_OPTION_SIZE];
    memset(block, 0xee, sizeof block);
    EXPECT_EQ(G_WriteOptions(block), block + GAME_OPTION_SIZE);
    EXPECT_EQ(block[15], c.dogs);
    EXPECT_EQ(block[16], 0);
    EXPECT_EQ(block[17], 0);
    EXPECT_EQ(block[18], 0);     // friend distance 128, high byte first
    EXPECT_EQ(block[19], 128);
    EXPECT_EQ(block[24], c.jumping);
  }
}

// A block read from a demo, savegame or network start: offsets 15 and 24
// set the dogs, 16 and 17 are passed over (a shared engine's beta demo
// plays without "-beta"); an old demo's block turns the dogs off.
TEST(Tavro100Options, BlockReadTakesTheDogsAndPassesOverTheBeta)
{
  struct {
    int version;
    byte dogs, classic, beta, jumping;
    int want_dogs, want_jumping;
  } cases[] = {
    {203, 2, 0, 0, 1, 2, 1},
    {203, 3, 1, 1, 0, 3, 0},
    {203, 0, 1, 0, 1, 0, 1},
    {203, 1, 0, 1, 1, 1, 1},
    {202, 2, 1, 1, 1, 0, 0},
  };
  for (auto &c : cases) {
    SCOPED_TRACE(testing::Message() << "version " << c.version << ", beta " << (int)c.beta);
    SetArgs({});
    byte block[GAME_OPTION_SIZE] = {};
    block[15] = c.dogs;
    block[16] = c.classic;
    block[17] = c.beta;
    block[18] = 1;
    block[19] = 44;
    block[24] = c.jumping;
    demo_version = c.version;
    classic_bfg = 0;
    beta_emulation = false;
    EXPECT_EQ(G_ReadOptions(block), block + GAME_OPTION_SIZE);
    EXPECT_FALSE(beta_emulation);
    EXPECT_EQ(classic_bfg, 0);
    EXPECT_EQ(dogs, c.want_dogs);
    EXPECT_EQ(dog_jumping, c.want_jumping);
    if (c.version >= 203) {
      EXPECT_EQ(friend_distance, 300);
    }
  }
}

// The window carries this build's title.
TEST(Tavro100Options, WindowTitle)
{
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SetArgs({});
  Z_Init();
  vornfix::Wad wad;
  wad.add("PLAYPAL", vornfix::make_playpal());
  std::string path = MakeTempDir("tavro100-title") + "/playpal.wad";
  wad.write(path);
  char *files[] = {path.data(), nullptr};
  W_InitMultipleFiles(files);
  I_InitGraphicsMode();
  ASSERT_NE(I_GetWindow(), nullptr);
  EXPECT_STREQ(SDL_GetWindowTitle(I_GetWindow()), "Tavro - Version 1.00");
  Z_Close();
}
