// Zone heap: splitting, purging, outside blocks, tags, errors, counters.
#include <gtest/gtest.h>

#include <random>
#include <string.h>
#include <vector>

#include <vornstat.h>
#include <m_argv.h>
#include <z_zone.h>

namespace {

// Sizes in these tests are in bytes. The expected values are built from MIB and HEADER, so they
// change with the zone's layout.
const size_t MIB = 1024 * 1024;
// The cost of a block beyond its data. Splitting a block moves this many bytes from free_memory to
// fragmentary_memory, and an outside block adds them to virtual_memory.
const size_t HEADER = 64;

// These four counters share out the zone's own region, so their sum must stay constant while
// blocks are taken, retagged and freed. virtual_memory is left out because it counts blocks
// outside the region.
size_t counted_total()
{
  return free_memory + fragmentary_memory + static_memory + purgable_memory;
}

// Each test starts on a fresh zone of the default size, since Z_Init runs with an empty argument
// list. Blocks a test leaves allocated therefore don't reach the next one.
struct ZoneTest : testing::Test {
  void SetUp() override
  {
    myargc = 0;
    myargv = nullptr;
    // The low byte of gametic is the fill pattern of new blocks, so a value left by an earlier
    // test would show up in their contents.
    gametic = 0;
    zone_memory_stats = false;
    Z_Init();
  }
};

}

TEST_F(ZoneTest, HeapSizeOption)
{
  struct { std::vector<const char *> args; size_t want; } cases[] = {
    {{"prog"}, 7 * MIB},
    {{"prog", "-heapsize", "3"}, 7 * MIB},       // below the minimum
    {{"prog", "-heapsize", "-4"}, 7 * MIB},
    {{"prog", "-heapsize"}, 7 * MIB},            // no argument
    {{"prog", "-HEAPSIZE", "16"}, 16 * MIB},
    {{"prog", "-heapsize", "100000"}, 2047 * MIB},  // clamped, no overflow
  };
  for (auto &c : cases) {
    myargc = (int)c.args.size();
    // myargv borrows the case's own array, so the vector must outlive the Z_Init call that reads
    // it.
    myargv = const_cast<char **>(c.args.data());
    Z_Init();
    // 128 KiB of the requested size never shows up as free: the 7 MiB default gives 7,340,032 -
    // 131,072 = 7,208,960 bytes.
    EXPECT_EQ(free_memory, c.want - 128 * 1024) << c.args.size();
    EXPECT_EQ(fragmentary_memory, HEADER + 32);
    Z_CheckHeap();
  }
  // The argument vectors die with this test, so the globals must not go on pointing into them.
  myargc = 0;
  myargv = nullptr;
}

TEST_F(ZoneTest, ZeroSizedRequests)
{
  // The owner starts as its own address, merely a non-null value, so that clearing it can be told
  // from leaving it alone. Z_Malloc clears the owner on a zero size, while Z_Calloc does not touch
  // it.
  void *owner = (void *)&owner;
  EXPECT_EQ(Z_Malloc(0, PU_STATIC, &owner), nullptr);
  EXPECT_EQ(owner, nullptr);

  owner = (void *)&owner;
  struct { size_t count, elem; } zero[] = {{0, 10}, {10, 0}, {0, 0}};
  for (auto &z : zero) {
    EXPECT_EQ(Z_Calloc(z.count, z.elem, PU_STATIC, &owner), nullptr);
    EXPECT_EQ(owner, (void *)&owner);   // left alone
  }
}

TEST_F(ZoneTest, SplitOnlyWhenRemainderHoldsAWorthwhileBlock)
{
  // The whole zone is one free block; take all of it but a remainder.
  struct { size_t remainder; bool splits; } cases[] = {
    {1088, true},
    {1056, false},   // 1,087 or less: the whole block is taken
    {32, false},
    {4096, true},
  };
  for (auto &c : cases) {
    Z_Init();
    size_t zone = free_memory;
    size_t frag = fragmentary_memory;
    // The request is 5 bytes short of want and is rounded up to it, so those 5 bytes must appear
    // as fragmentary. With a remainder of 1,088 the split leaves 1,088 - 64 = 1,024 bytes free.
    // With 1,056 only 992 would be left, so all 1,056 go to the block as fragmentary memory.
    size_t want = zone - c.remainder;
    void *p = Z_Malloc(want - 5, PU_STATIC, nullptr);
    ASSERT_NE(p, nullptr);
    // Zero here proves that the block came from the zone and not from the outside fallback.
    EXPECT_EQ(virtual_memory, 0u);
    if (c.splits) {
      EXPECT_EQ(free_memory, c.remainder - HEADER) << c.remainder;
      EXPECT_EQ(fragmentary_memory, frag + HEADER + 5);
    } else {
      EXPECT_EQ(free_memory, 0u) << c.remainder;
      EXPECT_EQ(fragmentary_memory, frag + c.remainder + 5);
    }
    EXPECT_EQ(static_memory, want - 5);
    EXPECT_EQ(counted_total(), zone + frag);
    Z_CheckHeap();
  }
}

TEST_F(ZoneTest, SearchPurgesCachedBlocksOnItsWay)
{
  // Ring: C (cached) S1 H S2 T, with the rover back on C after T took the
  // whole tail; then H is released, so a later free block could serve.
  void *cached = nullptr;
  // The order of these calls builds the ring. S1 stands between the cached block and the hole, so
  // the purged 1,024 bytes can't merge with the hole and move the address checked below.
  Z_Malloc(1024, PU_CACHE, &cached);
  Z_Malloc(1024, PU_STATIC, nullptr);
  void *hole = Z_Malloc(100000, PU_STATIC, nullptr);
  Z_Malloc(1024, PU_STATIC, nullptr);
  Z_Malloc(free_memory, PU_STATIC, nullptr);
  ASSERT_EQ(free_memory, 0u);
  Z_Free(hole);
  ASSERT_NE(cached, nullptr);

  void *p = Z_Malloc(50000, PU_STATIC, nullptr);
  EXPECT_EQ(p, hole);             // served by the hole...
  EXPECT_EQ(cached, nullptr);     // ...but the cached block went first
  EXPECT_EQ(purgable_memory, 0u);
  EXPECT_EQ(virtual_memory, 0u);
  Z_CheckHeap();
}

TEST_F(ZoneTest, FullZoneFallsBackToOutsideBlocks)
{
  // Nothing is allocated yet, so free and fragmentary memory make up the whole region, and the sum
  // can be compared with counted_total later.
  size_t zone = free_memory + fragmentary_memory;
  void *big = nullptr, *level = nullptr;
  Z_Malloc(free_memory - 2048, PU_STATIC, &big);
  // 8 MiB is more than the whole 7 MiB zone, so no purging could make room for it.
  void *q = Z_Malloc(8 * MIB, PU_LEVEL, &level);
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(level, q);
  EXPECT_EQ(virtual_memory, 8 * MIB + HEADER);
  EXPECT_EQ(counted_total(), zone);   // outside blocks are counted apart
  memset(q, 1, 8 * MIB);

  void *cached = nullptr;
  Z_Malloc(3 * MIB, PU_CACHE, &cached);
  EXPECT_EQ(virtual_memory, 11 * MIB + 2 * HEADER);
  // Retagging must work on an outside block too, in both directions. Going back to PU_CACHE is
  // allowed because the block has an owner.
  Z_ChangeTag(cached, PU_STATIC);
  Z_ChangeTag(cached, PU_CACHE);

  // The range takes in both outside blocks, PU_LEVEL and PU_CACHE, but not the PU_STATIC block
  // inside the zone.
  Z_FreeTags(PU_LEVEL, PU_MAX);
  EXPECT_EQ(level, nullptr);
  EXPECT_EQ(cached, nullptr);
  EXPECT_NE(big, nullptr);
  EXPECT_EQ(virtual_memory, 0u);

  Z_Free(big);
  EXPECT_EQ(big, nullptr);
  EXPECT_EQ(static_memory, 0u);
  Z_CheckHeap();
}

TEST_F(ZoneTest, FreeTagsReleasesTheRangeOnly)
{
  // The zone keeps the address of each owner and clears it on release, so the entries must stay
  // where they are until the blocks are gone.
  struct { int tag; void *owner; } blocks[] = {
    {PU_STATIC, nullptr}, {PU_LEVEL, nullptr}, {PU_SOUND, nullptr},
    {PU_LEVSPEC, nullptr}, {PU_LEVEL, nullptr}, {PU_MUSIC, nullptr},
  };
  for (auto &b : blocks)
    Z_Malloc(5000, b.tag, &b.owner);
  Z_FreeTags(PU_LEVEL, PU_LEVSPEC);
  for (auto &b : blocks) {
    bool released = b.tag == PU_LEVEL || b.tag == PU_LEVSPEC;
    EXPECT_EQ(b.owner == nullptr, released) << "tag " << b.tag;
  }
  // The sound and music blocks count as static memory along with the PU_STATIC one, which makes
  // 15,000 bytes.
  EXPECT_EQ(static_memory, 3 * 5000u);
  Z_CheckHeap();

  Z_FreeTags(0, PU_MAX);  // a low tag of 0 never touches free blocks
  EXPECT_EQ(static_memory, 0u);
  Z_CheckHeap();
}

TEST_F(ZoneTest, ReallocCallocStrdup)
{
  char *p = nullptr;
  Z_Malloc(10, PU_STATIC, (void **)&p);
  memcpy(p, "abcdefghij", 10);
  char *old = p;
  // The pointer is passed by value and its variable also serves as the owner, so p already holds
  // the new address when the call returns.
  char *q = (char *)Z_Realloc(p, 4000, PU_LEVEL, (void **)&p);
  EXPECT_EQ(p, q);
  EXPECT_NE(q, old);
  EXPECT_EQ(memcmp(q, "abcdefghij", 10), 0);

  q = (char *)Z_Realloc(q, 3, PU_STATIC, (void **)&p);
  EXPECT_EQ(memcmp(q, "abc", 3), 0);
  // A size of 0 frees the block and clears the owner, as the counter below confirms.
  EXPECT_EQ(Z_Realloc(q, 0, PU_STATIC, (void **)&p), nullptr);
  EXPECT_EQ(p, nullptr);
  EXPECT_EQ(static_memory, 0u);

  // Only the low byte, 0x34, is used as the fill. Being non-zero, it would also expose a Z_Calloc
  // that returned its 63 bytes without clearing them.
  gametic = 0x1234;
  unsigned char *c = (unsigned char *)Z_Calloc(7, 9, PU_STATIC, nullptr);
  for (int i = 0; i < 63; i++)
    ASSERT_EQ(c[i], 0) << i;
  unsigned char *m = (unsigned char *)Z_Malloc(40, PU_STATIC, nullptr);
  for (int i = 0; i < 64; i++)   // the whole aligned size is filled
    ASSERT_EQ(m[i], 0x34) << i;

  char *s = Z_Strdup("VORN", PU_STATIC, nullptr);
  EXPECT_STREQ(s, "VORN");
}

TEST_F(ZoneTest, CountersStayBalancedUnderChurn)
{
  // Whatever the mix, the zone's counters add up to the region and every
  // block touches the next.
  size_t total = counted_total();
  // The fixed seed makes a failing step repeatable. The owners vector is never resized, because
  // the zone holds the addresses of its elements.
  std::mt19937 gen(7);
  std::vector<void *> owners(400, nullptr);
  for (int step = 0; step < 5000; step++) {
    int slot = gen() % owners.size();
    // A null slot means no block, even when the zone purged it by itself during another
    // allocation, since purging clears the owner as freeing does.
    if (owners[slot]) {
      if (gen() % 3 == 0)
        Z_ChangeTag(owners[slot], gen() % 2 ? PU_CACHE : PU_STATIC);
      else
        Z_Free(owners[slot]);
    } else {
      size_t size = gen() % 3 ? gen() % 2000 + 1 : gen() % 200000 + 1;
      // PU_MAX is 7, so this picks one of six tags starting at PU_STATIC. Every block has an
      // owner, which the purgeable tags require.
      int tag = PU_STATIC + gen() % (PU_MAX - 1);
      Z_Malloc(size, tag, &owners[slot]);
    }
    ASSERT_EQ(counted_total(), total) << "step " << step;
    if (step % 100 == 0)
      Z_CheckHeap();
  }
  Z_FreeTags(PU_STATIC, PU_CACHE);
  EXPECT_EQ(static_memory + purgable_memory + virtual_memory, 0u);
  for (void *o : owners)
    EXPECT_EQ(o, nullptr);
  Z_CheckHeap();
}

TEST_F(ZoneTest, HistoryListsNewestFirst)
{
  // The parentheses keep the macro from expanding, so the test can pass a file name and line of
  // its own to the function.
  void *a = (Z_Malloc)(8, PU_STATIC, nullptr, "alpha.cpp", 1);
  (Z_Malloc)(8, PU_STATIC, nullptr, "beta.cpp", 2);
  (Z_Free)(a, "gamma.cpp", 3);
  char buf[4096] = "";
  Z_DumpHistory(buf);
  // The heading and both entries are matched as one string, which fixes their order and leaves no
  // room for another entry between them.
  const char *m = strstr(buf, "\nLast several malloc()'s:\n\nFile: beta.cpp, Line: 2\n"
                              "File: alpha.cpp, Line: 1\n");
  const char *f = strstr(buf, "\nLast several free()'s:\n\nFile: gamma.cpp, Line: 3\n");
  EXPECT_NE(m, nullptr) << buf;
  EXPECT_NE(f, nullptr) << buf;
  EXPECT_LT(m, f);
}

using ZoneDeathTest = ZoneTest;

TEST_F(ZoneDeathTest, MisuseIsFatal)
{
  // Each case runs in a child process, so the damage it does to the heap stays there. The message
  // is a regular expression looked for in the child's error output. In the impossible size case,
  // (size_t)-64 plus a 64-byte header would wrap around to 0.
  struct { const char *what; void (*run)(); const char *message; } cases[] = {
    {"double free",
     [] {
       void *p = (Z_Malloc)(100, PU_STATIC, nullptr, "maker.cpp", 10);
       (Z_Free)(p, "first.cpp", 20);
       (Z_Free)(p, "second.cpp", 30);
     },
     "Z_Free: freed a pointer without ZONEID\nSource: second.cpp:30\nSource of malloc: maker.cpp:10"},
    {"purgeable without owner",
     [] { (Z_Malloc)(100, PU_CACHE, nullptr, "here.cpp", 5); },
     "Z_Malloc: an owner is required for purgable blocks\nSource: here.cpp:5"},
    {"retag to purgeable without owner",
     [] {
       void *p = (Z_Malloc)(100, PU_STATIC, nullptr, "maker.cpp", 1);
       (Z_ChangeTag)(p, PU_CACHE, "tagger.cpp", 2);
     },
     "Z_ChangeTag: an owner is required for purgable blocks\nSource: tagger.cpp:2\nSource of malloc: maker.cpp:1"},
    {"retag a released block",
     [] {
       void *owner;
       void *p = (Z_Malloc)(100, PU_STATIC, &owner, "maker.cpp", 1);
       Z_Free(p);
       (Z_ChangeTag)(p, PU_STATIC, "tagger.cpp", 2);
     },
     "Z_ChangeTag: Changed a tag without ZONEID\nSource: tagger.cpp:2"},
    {"impossible size",
     [] { (Z_Malloc)((size_t)-64, PU_STATIC, nullptr, "huge.cpp", 9); },
     "Z_Malloc: Failure trying to allocate [0-9]+ bytes\nSource: huge.cpp:9"},
    {"overflowing calloc",
     [] { Z_Calloc(SIZE_MAX / 2, 4, PU_STATIC, nullptr); },
     "Z_Calloc: Failure trying to allocate"},
    {"bad tag",
     [] { Z_Malloc(10, PU_MAX, nullptr); },
     "Z_Malloc: bad tag 7"},
    {"broken chain",
     [] {
       // 100 bytes round up to 128, so p + 128 is where the next header begins, and 64 bytes cover
       // it whole.
       char *p = (char *)(Z_Malloc)(100, PU_STATIC, nullptr, "victim.cpp", 4);
       memset(p + 128, 0x55, 64);   // the next block's header
       (Z_CheckHeap)("checker.cpp", 8);
     },
     "Z_CheckHeap: Block size does not touch the next block\nSource: checker.cpp:8"},
  };
  for (auto &c : cases)
    EXPECT_EXIT(c.run(), testing::ExitedWithCode(255), c.message) << c.what;
}
