// ReTALV's random numbers: 64-bit seeds that give, for one seed, the very
// numbers of the shared engine's 32-bit generator.
#include <gtest/gtest.h>

#include <stdint.h>

#include <g_game.h>
#include <m_random.h>
#include <vornstat.h>

namespace {

// The shared engine's generator, written from its rule: seeds s·69069^k
// from s = 2·seed + 1 in 32 bits; each draw steps the class's seed by
// ×1664525 + 221297 + 2·class and gives bits 20.. of the previous seed.
struct reference_t {
  uint32_t seed[62];
  int index = 0;

  explicit reference_t(uint32_t rngseed)
  {
    uint32_t s = rngseed * 2 + 1;
    for (auto &v : seed)
      v = s *= 69069u;
  }

  int draw(int cls, bool insurance, int tic)
  {
    index = (index + 1) & 255;
    if (!insurance)
      cls = pr_all_in_one;
    uint32_t r = seed[cls];
    seed[cls] = r * 1664525u + 221297u + (uint32_t)cls * 2u;
    r >>= 20;
    if (insurance)
      r += (uint32_t)tic * 7u;
    return (int)(r & 255);
  }
};

}  // namespace

TEST(RetalvRandom, SameNumbersAsTheSharedGenerator)
{
  struct { uint32_t seed; int insurance; } cases[] = {
    {1993, 0}, {1993, 1}, {0, 0}, {0xffffffffu, 1}, {123456789, 1},
  };
  for (const auto &c : cases) {
    rngseed = c.seed;
    demo_version = 203;
    demo_insurance = c.insurance;
    gametic = basetic = 0;
    M_ClearRandom();
    reference_t ref(c.seed);
    for (int i = 0; i < 3000; i++) {
      int cls = (i * 7) % NUMPRCLASS;
      if (cls == pr_misc)
        continue;   // a table of its own
      gametic = i / 5;
      ASSERT_EQ(P_Random((pr_class_t)cls), ref.draw(cls, c.insurance, gametic))
          << "seed " << c.seed << " draw " << i << " class " << cls;
    }
  }
}

// The seeds themselves are 64-bit: the high halves carry on where the
// shared engine's 32-bit seeds are cut, the low halves agree with them.
TEST(RetalvRandom, SeedsAreStoredInSixtyFourBits)
{
  rngseed = 1993;
  M_ClearRandom();
  uint64_t s = 1993 * 2 + 1;
  s *= 69069u;
  EXPECT_EQ(rng.seed[0], s);
  s *= 69069u;
  EXPECT_EQ(rng.seed[1], s);
  uint64_t s49 = 1993 * 2 + 1;
  for (int i = 0; i < 50; i++)
    s49 *= 69069u;
  EXPECT_EQ(rng.seed[49], s49);
  EXPECT_NE(rng.seed[49] >> 32, 0u);   // wider than the shared seed
  EXPECT_EQ(rng.rndindex, 0);
  EXPECT_EQ(rng.prndindex, 0);

  demo_version = 203;
  demo_insurance = 1;
  uint64_t before = rng.seed[pr_damage];
  P_Random(pr_damage);
  EXPECT_EQ(rng.seed[pr_damage], before * 1664525u + 221297u + 2u * pr_damage);
}

// Demos of the first engine draw from the old table; the table position
// moves with every draw, pr_misc's apart.
TEST(RetalvRandom, OldDemosDrawFromTheTable)
{
  rngseed = 1993;
  M_ClearRandom();
  demo_version = 109;
  demo_insurance = 0;
  EXPECT_EQ(P_Random(pr_damage), rndtable[1]);
  EXPECT_EQ(P_Random(pr_misc), rndtable[1]);
  EXPECT_EQ(P_Random(pr_lights), rndtable[2]);
  EXPECT_EQ(rng.rndindex, 2);
  EXPECT_EQ(rng.prndindex, 1);
}

// The shared rules' classes this program has no stream for draw from the
// one shared stream, never past the 50 seeds.
TEST(RetalvRandom, ClassesBeyondTheTableShareOneStream)
{
  rngseed = 7;
  demo_version = 203;
  demo_insurance = 1;
  gametic = basetic = 0;
  M_ClearRandom();
  uint64_t before = rng.seed[pr_all_in_one];
  P_Random((pr_class_t)(NUMPRCLASS + 3));
  EXPECT_EQ(rng.seed[pr_all_in_one],
            before * 1664525u + 221297u + 2u * (uint64_t)pr_all_in_one);
}
