// Tavro's heap of system blocks: sizes raised to 32, rings by tag, owners
// told of every release, cached blocks dropped when the system runs out,
// and no request that wraps round.
#include <gtest/gtest.h>

#include <stdint.h>
#include <string.h>

#include <g_game.h>
#include <vornstat.h>
#include <z_system.h>
#include <z_zone.h>

namespace {

int refusals;   // how many more system requests fail

void *Refusing(size_t size)
{
  if (refusals > 0) {
    refusals--;
    return nullptr;
  }
  return malloc(size);
}

void *Exhausted(size_t size)
{
  return nullptr;
}

struct TavroZone : testing::Test {
  void TearDown() override
  {
    zone_system_alloc = malloc;
    Z_Close();
  }
};

}  // namespace

TEST_F(TavroZone, SizesAreRaisedToThirtyTwoAndCounted)
{
  struct {
    size_t request, counted;
  } cases[] = {{1, 32}, {32, 32}, {33, 64}, {1000, 1024}};
  for (auto &c : cases) {
    Z_Close();
    void *p = Z_Malloc(c.request, PU_STATIC, nullptr);
    EXPECT_EQ(static_memory, c.counted) << c.request;
    EXPECT_EQ(zone_balance, -(long long)c.counted) << c.request;
    void *q = Z_Malloc(c.request, PU_CACHE, &q);
    EXPECT_EQ(purgable_memory, c.counted) << c.request;
    Z_ChangeTag(q, PU_LEVEL);
    EXPECT_EQ(purgable_memory, 0u);
    EXPECT_EQ(static_memory, 2 * c.counted);
    Z_Free(p);
    Z_Free(q);
    EXPECT_EQ(static_memory, 0u);
    EXPECT_EQ(zone_balance, 0);
  }
}

TEST_F(TavroZone, NewBlocksAreFilledAndOwnersSet)
{
  gametic = 0x1234;
  void *owner = nullptr;
  unsigned char *p = (unsigned char *)Z_Malloc(40, PU_LEVEL, &owner);
  EXPECT_EQ(owner, p);
  for (int i = 0; i < 64; i++)
    ASSERT_EQ(p[i], 0x34) << i;

  // a request of nothing is none, and the owner learns it
  void *none = p;
  EXPECT_EQ(Z_Malloc(0, PU_STATIC, &none), nullptr);
  EXPECT_EQ(none, nullptr);
  EXPECT_EQ(Z_Calloc(0, 8, PU_STATIC, nullptr), nullptr);

  Z_Free(p);
  EXPECT_EQ(owner, nullptr);
  Z_Free(nullptr);
  gametic = 0;
}

TEST_F(TavroZone, FreeTagsTakesTheRangeOfRealTags)
{
  void *owners[PU_MAX] = {};
  struct {
    int low, high;
    bool gone[PU_MAX];    // by tag
  } cases[] = {
    {PU_LEVEL, PU_LEVSPEC, {false, false, false, false, true, true, false}},
    {PU_CACHE, PU_CACHE,   {false, false, false, false, false, false, true}},
    {-5, 100,              {false, true, true, true, true, true, true}},
    {PU_LEVSPEC, PU_LEVEL, {false, false, false, false, false, false, false}},
  };
  for (auto &c : cases) {
    Z_Close();
    for (int tag = PU_STATIC; tag < PU_MAX; tag++) {
      Z_Malloc(16, tag, &owners[tag]);
      Z_Malloc(16, tag, nullptr);   // a second in the ring
    }
    Z_FreeTags(c.low, c.high);
    for (int tag = PU_STATIC; tag < PU_MAX; tag++)
      EXPECT_EQ(owners[tag] == nullptr, c.gone[tag]) << c.low << ".." << c.high << " tag " << tag;
  }
}

// An owner pointer may live in another block that goes in the same call
// (a directory of cached lumps, freed with the lumps): every owner is told
// before any block goes, so nothing is written into freed memory (the
// sanitizer build sees it if it were).
TEST_F(TavroZone, OwnersInsideFreedBlocksAreToldFirst)
{
  struct {
    int holder_tag, held_tag;
    bool free_tags;      // Z_FreeTags over both, else running out of memory
  } cases[] = {
    {PU_LEVEL, PU_LEVEL, true},
    {PU_STATIC, PU_CACHE, true},
    {PU_CACHE, PU_CACHE, false},
  };
  for (auto &c : cases) {
    Z_Close();
    void *holder_owner = nullptr;
    void **holder = (void **)Z_Malloc(4 * sizeof(void *), c.holder_tag, &holder_owner);
    for (int i = 0; i < 4; i++)
      Z_Malloc(100, c.held_tag, &holder[i]);
    if (c.free_tags)
      Z_FreeTags(PU_STATIC, PU_CACHE);
    else {
      zone_system_alloc = Refusing;
      refusals = 1;
      EXPECT_NE(Z_Malloc(8, PU_STATIC, nullptr), nullptr);
      zone_system_alloc = malloc;
    }
    EXPECT_EQ(purgable_memory, 0u) << c.holder_tag << " " << c.held_tag;
    EXPECT_EQ(holder_owner, nullptr);
  }
}

TEST_F(TavroZone, ReallocCopiesAndMovesTheOwner)
{
  char *p = nullptr;
  Z_Malloc(8, PU_STATIC, (void **)&p);
  memcpy(p, "abcdefgh", 8);
  char *q = (char *)Z_Realloc(p, 100, PU_LEVEL, (void **)&p);
  EXPECT_EQ(p, q);
  EXPECT_EQ(memcmp(q, "abcdefgh", 8), 0);
  EXPECT_EQ(static_memory, 128u);
  // freeing the new block tells the owner, which is the new block's now
  Z_FreeTags(PU_LEVEL, PU_LEVEL);
  EXPECT_EQ(p, nullptr);
  EXPECT_EQ(zone_balance, 0);
}

// Out of memory: the cached blocks with owners go, the owners see none,
// and the request is made again; a cached block without an owner stays.
TEST_F(TavroZone, RunningOutDropsCachedBlocks)
{
  void *lump1 = nullptr, *lump2 = nullptr;
  Z_Malloc(100, PU_CACHE, &lump1);
  Z_Malloc(100, PU_CACHE, &lump2);
  char *held = (char *)Z_Malloc(64, PU_CACHE, nullptr);
  strcpy(held, "kept");
  void *level = nullptr;
  Z_Malloc(100, PU_LEVEL, &level);

  zone_system_alloc = Refusing;
  refusals = 1;
  void *p = Z_Malloc(500, PU_STATIC, nullptr);
  EXPECT_NE(p, nullptr);
  EXPECT_EQ(lump1, nullptr);
  EXPECT_EQ(lump2, nullptr);
  EXPECT_NE(level, nullptr);
  EXPECT_STREQ(held, "kept");
  EXPECT_EQ(purgable_memory, 64u);
}

TEST_F(TavroZone, NothingLeftToDropIsFatal)
{
  Z_Malloc(64, PU_CACHE, nullptr);    // no owner: never dropped
  EXPECT_EXIT(
      {
        zone_system_alloc = Exhausted;
        Z_Malloc(100, PU_STATIC, nullptr);
      },
      testing::ExitedWithCode(255), "Z_Malloc: Failure trying to allocate 128 bytes");
}

TEST_F(TavroZone, HugeRequestsNeverWrap)
{
  struct {
    size_t size;
    const char *message;
  } cases[] = {
    {SIZE_MAX, "Z_Malloc: Failure trying to allocate"},
    {SIZE_MAX - 60, "Z_Malloc: Failure trying to allocate"},
    {SIZE_MAX - 95, "Z_Malloc: Failure trying to allocate"},
  };
  for (auto &c : cases)
    EXPECT_EXIT(Z_Malloc(c.size, PU_STATIC, nullptr), testing::ExitedWithCode(255), c.message) << c.size;
  EXPECT_EXIT(Z_Calloc(SIZE_MAX / 2, 4, PU_STATIC, nullptr), testing::ExitedWithCode(255),
              "Z_Malloc: Failure trying to allocate");
  EXPECT_EXIT(Z_Malloc(16, PU_MAX, nullptr), testing::ExitedWithCode(255), "Z_Malloc: bad tag 7");
}

TEST_F(TavroZone, HistoryListsTheLastFourCalls)
{
  for (int i = 0; i < 6; i++)
    (Z_Malloc)(8, PU_STATIC, nullptr, "alloc.cpp", 10 + i);
  for (int i = 0; i < 4; i++)
    (Z_Free)(nullptr, "free.cpp", 1 + i);
  char buf[2048] = "";
  Z_DumpHistory(buf);
  EXPECT_STREQ(buf,
               "\n\nLast several malloc()'s:\n\n"
               "File: alloc.cpp, Line: 15\nFile: alloc.cpp, Line: 14\n"
               "File: alloc.cpp, Line: 13\nFile: alloc.cpp, Line: 12\n"
               "\nLast several free()'s:\n\n"
               "File: free.cpp, Line: 4\nFile: free.cpp, Line: 3\n"
               "File: free.cpp, Line: 2\nFile: free.cpp, Line: 1\n");
  Z_CheckHeap();   // nothing to check, nothing happens
}
