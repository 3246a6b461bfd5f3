// ReTALV's memory blocks over the system allocator: sizes raised to 32,
// tags and owners, and requests that would wrap refused.
#include <gtest/gtest.h>

#include <string.h>

#include <i_system.h>
#include <z_zone.h>

TEST(RetalvZone, RequestsAreRaisedToThirtyTwo)
{
  struct { size_t request, reserved; } cases[] = {
    {1, 32}, {31, 32}, {32, 32}, {33, 64}, {100, 128}, {4096, 4096},
  };
  for (const auto &c : cases) {
    int64_t before = free_memory;
    void *p = Z_Malloc(c.request, PU_STATIC, NULL);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Z_BlockSize(p), c.reserved) << c.request;
    EXPECT_EQ(before - free_memory, (int64_t)c.reserved) << c.request;
    Z_Free(p);
    EXPECT_EQ(free_memory, before);
  }
}

TEST(RetalvZone, ZeroBytesGiveNothing)
{
  void *owner = &owner;
  EXPECT_EQ(Z_Malloc(0, PU_STATIC, &owner), nullptr);
  EXPECT_EQ(owner, nullptr);
  EXPECT_EQ(Z_Calloc(0, 8, PU_STATIC, NULL), nullptr);
  Z_Free(NULL);               // ignored
  Z_ChangeTag(NULL, PU_CACHE);
}

TEST(RetalvZone, OwnersFollowTheirBlocks)
{
  void *owner = NULL;
  char *p = (char *)Z_Malloc(10, PU_CACHE, &owner);
  EXPECT_EQ(owner, p);
  Z_FreeTags(PU_CACHE, PU_CACHE);
  EXPECT_EQ(owner, nullptr);

  // Static blocks survive a purge of the cache; level blocks go with their range.
  void *stat = NULL, *level = NULL;
  Z_Malloc(10, PU_STATIC, &stat);
  Z_Malloc(10, PU_LEVEL, &level);
  Z_FreeTags(PU_LEVEL, PU_PURGELEVEL - 1);
  EXPECT_NE(stat, nullptr);
  EXPECT_EQ(level, nullptr);

  // A retagged block is purged with its new tag.
  Z_ChangeTag(stat, PU_CACHE);
  Z_FreeTags(PU_CACHE, PU_CACHE);
  EXPECT_EQ(stat, nullptr);
  Z_CheckHeap();
}

// Z_Realloc keeps the first bytes and leaves the owner naming the new block.
TEST(RetalvZone, ReallocKeepsContentsAndOwner)
{
  char *owner = NULL;
  Z_Malloc(64, PU_STATIC, (void **)&owner);
  for (int i = 0; i < 64; i++)
    owner[i] = (char)i;
  char *smaller = (char *)Z_Realloc(owner, 16, PU_STATIC, (void **)&owner);
  EXPECT_EQ(owner, smaller);
  for (int i = 0; i < 16; i++)
    EXPECT_EQ(smaller[i], (char)i);
  char *larger = (char *)Z_Realloc(smaller, 200, PU_LEVEL, (void **)&owner);
  EXPECT_EQ(owner, larger);
  for (int i = 0; i < 16; i++)
    EXPECT_EQ(larger[i], (char)i);
  Z_FreeTags(PU_LEVEL, PU_LEVEL);
  EXPECT_EQ(owner, nullptr);
  Z_CheckHeap();
}

TEST(RetalvZone, CallocZeroesAndStrdupCopies)
{
  unsigned char *p = (unsigned char *)Z_Calloc(7, 9, PU_STATIC, NULL);
  for (int i = 0; i < 63; i++)
    EXPECT_EQ(p[i], 0);
  char *s = Z_Strdup("retalv", PU_STATIC, NULL);
  EXPECT_STREQ(s, "retalv");
  EXPECT_EQ(Z_BlockSize(s), 32u);
}

// A size that wraps (a negative count, an overflowing product) ends in the
// fatal message instead of a small block.
TEST(RetalvZoneDeath, WrappedSizesAreFatal)
{
  EXPECT_EXIT(Z_Malloc((size_t)-5, PU_STATIC, NULL), testing::ExitedWithCode(255),
              "Z_Malloc: Failure trying to allocate");
  EXPECT_EXIT(Z_Calloc(SIZE_MAX / 2, 4, PU_STATIC, NULL),
              testing::ExitedWithCode(255), "Z_Calloc: Failure trying to allocate");
  EXPECT_EXIT(Z_Malloc(8, PU_CACHE, NULL), testing::ExitedWithCode(255),
              "an owner is required");
}

// An owner pointer that lives in another block of the range freed is told
// before that block goes, never written after.
TEST(RetalvZone, OwnerInsideAnotherFreedBlock)
{
  struct holder_t { void *owned; };
  holder_t *holder = (holder_t *)Z_Malloc(sizeof(holder_t), PU_LEVEL, NULL);
  Z_Malloc(100, PU_CACHE, &holder->owned);
  void *outside = NULL;
  Z_Malloc(10, PU_LEVSPEC, &outside);
  Z_FreeTags(PU_LEVEL, PU_CACHE);   // the sanitizer build catches a late write
  EXPECT_EQ(outside, nullptr);
  Z_CheckHeap();
}
