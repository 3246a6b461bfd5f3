// Random classes, seeding and the old-table mode.
#include <gtest/gtest.h>

#include <vornstat.h>
#include <g_game.h>
#include <m_random.h>

namespace {

struct RandomTest : testing::Test {
  // With both tic counters at 0, no game time mixes into the numbers until a test sets gametic.
  void SetUp() override { gametic = basetic = 0; }
};

}

TEST_F(RandomTest, SeedingExpandsRngseed)
{
  rngseed = 1993;
  M_ClearRandom();
  // The running value starts odd, at 3987 for seed 1993, and an odd factor keeps it odd. Each
  // class's seed follows from the one before, so the order of the classes matters.
  uint32_t s = 1993 * 2 + 1;
  for (int i = 0; i < NUMPRCLASS; i++) {
    s *= 69069u;
    ASSERT_EQ(rng.seed[i], s) << i;
  }
  EXPECT_EQ(rng.rndindex, 0);
  EXPECT_EQ(rng.prndindex, 0);
}

TEST_F(RandomTest, OldVersionsReplayTheTable)
{
  demo_version = 109;
  demo_insurance = 0;
  M_ClearRandom();
  pr_class_t classes[] = {pr_damage, pr_misc, pr_see, pr_misc, pr_crush, pr_lights};
  // Both counters start at 0 and are advanced before the read, so the first number of each is
  // table entry 1.
  int game = 1, misc = 1;
  for (pr_class_t c : classes) {
    // pr_misc has an index of its own, so draws outside the game logic do not shift the sequence
    // the other classes replay.
    int want = c == pr_misc ? rndtable[misc++] : rndtable[game++];
    EXPECT_EQ(P_Random(c), want) << "class " << c;
  }
  EXPECT_EQ(rng.rndindex, 4);
  EXPECT_EQ(rng.prndindex, 2);
}

TEST_F(RandomTest, StreamsFollowTheSeedUpdate)
{
  demo_version = 203;
  struct { int insurance; pr_class_t cls; pr_class_t stream; int tics; } cases[] = {
    {0, pr_damage, pr_all_in_one, 0},   // one shared stream
    {0, pr_misc, pr_misc, 5},           // never shared, never mixed
    {1, pr_damage, pr_damage, 0},
    {1, pr_defect, pr_defect, 3},       // tic mixing
  };
  for (auto &c : cases) {
    demo_insurance = c.insurance;
    gametic = c.tics;
    M_ClearRandom();
    // Read before the draw, because P_Random derives its result from the old seed and then
    // replaces it.
    uint32_t r = rng.seed[c.stream];
    // Bits 20 to 27 of the seed form the number. With insurance on, seven times the tic is added
    // first, so tic 3 adds 21.
    int want = (int)(((r >> 20) + (c.insurance ? (uint32_t)c.tics * 7 : 0)) & 255);
    EXPECT_EQ(P_Random(c.cls), want) << "class " << c.cls;
    EXPECT_EQ(rng.seed[c.stream], r * 1664525u + 221297u + 2u * c.stream);
  }
}

TEST_F(RandomTest, SameSeedSameNumbersClassByClass)
{
  demo_version = 203;
  demo_insurance = 1;
  rngseed = 4242;
  // Reseeds on each call, so two calls must agree whatever was drawn before.
  auto draw = [] {
    std::vector<int> v;
    M_ClearRandom();
    for (int i = 0; i < 200; i++)
      v.push_back(P_Random((pr_class_t)(i % NUMPRCLASS)));
    return v;
  };
  std::vector<int> a = draw(), b = draw();
  EXPECT_EQ(a, b);
  rngseed = 4243;
  EXPECT_NE(draw(), a);
}
