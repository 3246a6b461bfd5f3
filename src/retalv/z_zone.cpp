// Memory blocks: each block is its own request to the system allocator,
// with a 64-byte header in front of the caller's data.
//
// Rules of the blocks:
// - Every live block is in exactly one circular list, blockbytag[its tag],
//   appended at the end; PU_FREE's list stays empty.
// - A block's size is the request raised to the next multiple of 32, and
//   that size is what free_memory and the tag counters move by.
// - An owner pointer holds the block's data address while the block lives
//   and is cleared when it is freed or purged.
// - When the system refuses a request, every PU_CACHE block goes and the
//   request is tried again; with no PU_CACHE block left it is fatal.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <z_zone.h>
#include <g_game.h>
#include <i_system.h>

struct memblock_t {
  memblock_t   *next;       // same tag, circular
  memblock_t   *prev;
  size_t        size;       // the request raised to a multiple of 32
  void        **user;       // the owner's pointer variable, or null
  uint32_t      id;         // ZONEID while the block lives
  unsigned char tag;
};

#define ZONEID      0x1d4a11u
#define CHUNK_SIZE  32
#define HEADER_SIZE 64

// No real request comes near this; bigger ones (often a wrapped negative
// size) fail cleanly instead of wrapping the round-up.
#define MAX_REQUEST ((size_t)(SIZE_MAX > ((uint64_t)1 << 40) ? (uint64_t)1 << 40 : SIZE_MAX / 2))

static_assert(HEADER_SIZE >= sizeof(memblock_t), "block header too large");

static memblock_t *blockbytag[PU_MAX];

int64_t free_memory;
int64_t memory_size;
size_t static_memory, purgable_memory, fragmentary_memory, virtual_memory;
boolean zone_memory_stats;

static inline void *payload(memblock_t *block)
{
  return (char *)block + HEADER_SIZE;
}

static inline memblock_t *header(void *p)
{
  return (memblock_t *)((char *)p - HEADER_SIZE);
}

static memblock_t *live_block(void *p, const char *who)
{
  memblock_t *block = header(p);
  if (block->id != ZONEID)
    I_Error("%s: not a live memory block", who);
  return block;
}

static void count(const memblock_t *block, int sign)
{
  size_t &counter = block->tag >= PU_CACHE ? purgable_memory : static_memory;
  if (sign > 0)
    counter += block->size;
  else
    counter -= block->size;
  free_memory -= sign * (int64_t)block->size;
}

static void link(memblock_t *block, int tag)
{
  block->tag = (unsigned char)tag;
  memblock_t *head = blockbytag[tag];
  if (!head) {
    block->next = block->prev = block;
    blockbytag[tag] = block;
  } else {
    block->next = head;
    block->prev = head->prev;
    head->prev->next = block;
    head->prev = block;
  }
}

static void unlink(memblock_t *block)
{
  if (block->next == block)
    blockbytag[block->tag] = NULL;
  else {
    block->prev->next = block->next;
    block->next->prev = block->prev;
    if (blockbytag[block->tag] == block)
      blockbytag[block->tag] = block->next;
  }
}

static void release(memblock_t *block)
{
  if (block->user)
    *block->user = NULL;
  unlink(block);
  count(block, -1);
  block->id = 0;
  free(block);
}

static void check_tag(const char *who, int tag)
{
  if (tag <= PU_FREE || tag >= PU_MAX)
    I_Error("%s: bad tag %i", who, tag);
}

void Z_Init(void)
{
}

// The program never calls this; a test that starts the engine anew does,
// and every owner learns that its block is gone, as Z_Free would tell it.
// All owners are told before anything is freed: an owner pointer may
// itself live in another block.
void Z_Close(void)
{
  Z_FreeTags(PU_STATIC, PU_CACHE);
  free_memory = 0;
  static_memory = purgable_memory = 0;
}

void Z_DumpHistory(char *buf)
{
}

void Z_ShowMemoryStats(void)
{
  if (!zone_memory_stats)
    return;
  vorn_printf("%-9lu\tstatic\n%-9lu\tpurgable\n",
              (unsigned long)static_memory, (unsigned long)purgable_memory);
}

void *Z_Malloc(size_t size, int tag, void **user)
{
  check_tag("Z_Malloc", tag);
  if (tag >= PU_CACHE && !user)
    I_Error("Z_Malloc: an owner is required for purgable blocks");
  if (!size) {
    if (user)
      *user = NULL;
    return NULL;
  }
  if (size > MAX_REQUEST)
    I_Error("Z_Malloc: Failure trying to allocate %lu bytes", (unsigned long)size);
  size = (size + CHUNK_SIZE - 1) & ~(size_t)(CHUNK_SIZE - 1);

  memblock_t *block;
  while (!(block = (memblock_t *)malloc(size + HEADER_SIZE))) {
    if (!blockbytag[PU_CACHE])
      I_Error("Z_Malloc: Failure trying to allocate %lu bytes", (unsigned long)size);
    Z_FreeTags(PU_CACHE, PU_CACHE);
  }

  block->size = size;
  block->user = user;
  block->id = ZONEID;
  link(block, tag);
  count(block, +1);
  void *p = payload(block);
  if (user)
    *user = p;
  Z_ShowMemoryStats();
  return p;
}

void Z_Free(void *p)
{
  if (p)
    release(live_block(p, "Z_Free"));
}

// Tells the owners of the blocks of tags low..high that their blocks go,
// and forgets them, before any of those blocks is freed: an owner pointer
// may itself live in another block of the range.
static void ForgetOwners(int lowtag, int hightag)
{
  for (int tag = lowtag; tag <= hightag; tag++) {
    memblock_t *head = blockbytag[tag];
    if (!head)
      continue;
    memblock_t *block = head;
    do {
      if (block->user)
        *block->user = NULL;
      block->user = NULL;
      block = block->next;
    } while (block != head);
  }
}

void Z_FreeTags(int lowtag, int hightag)
{
  if (lowtag < PU_STATIC)
    lowtag = PU_STATIC;
  if (hightag > PU_CACHE)
    hightag = PU_CACHE;
  ForgetOwners(lowtag, hightag);
  for (int tag = lowtag; tag <= hightag; tag++)
    while (blockbytag[tag])
      release(blockbytag[tag]);
}

void Z_ChangeTag(void *ptr, int tag)
{
  if (!ptr)
    return;
  memblock_t *block = live_block(ptr, "Z_ChangeTag");
  check_tag("Z_ChangeTag", tag);
  if (block->tag == tag)
    return;
  if (tag >= PU_CACHE && !block->user)
    I_Error("Z_ChangeTag: an owner is required for purgable blocks");
  count(block, -1);
  unlink(block);
  link(block, tag);
  count(block, +1);
}

size_t Z_BlockSize(void *ptr)
{
  return live_block(ptr, "Z_BlockSize")->size;
}

void *Z_Realloc(void *ptr, size_t n, int tag, void **user)
{
  memblock_t *old = ptr ? live_block(ptr, "Z_Realloc") : NULL;
  // The old block no longer names its owner, so freeing it below cannot
  // clear an owner that now names the new block.
  void **olduser = NULL;
  if (old) {
    olduser = old->user;
    old->user = NULL;
  }
  void *p = Z_Malloc(n, tag, user);
  if (old) {
    if (p)
      memcpy(p, ptr, old->size < n ? old->size : n);
    release(old);
    if (olduser && olduser != user)
      *olduser = NULL;
  }
  return p;
}

void *Z_Calloc(size_t count, size_t elem_size, int tag, void **user)
{
  if (elem_size && count > MAX_REQUEST / elem_size)
    I_Error("Z_Calloc: Failure trying to allocate %lu x %lu bytes",
            (unsigned long)count, (unsigned long)elem_size);
  size_t n = count * elem_size;
  void *p = Z_Malloc(n, tag, user);
  return p ? memset(p, 0, n) : NULL;
}

char *Z_Strdup(const char *s, int tag, void **user)
{
  size_t n = strlen(s) + 1;
  return (char *)memcpy(Z_Malloc(n, tag, user), s, n);
}

// Every list is walked once: each block is live, carries its list's tag
// and is linked both ways.
void Z_CheckHeap(void)
{
  for (int tag = PU_FREE; tag < PU_MAX; tag++) {
    memblock_t *head = blockbytag[tag];
    if (!head)
      continue;
    if (tag == PU_FREE)
      I_Error("Z_CheckHeap: a block is tagged free");
    memblock_t *block = head;
    do {
      if (block->id != ZONEID || block->tag != tag || block->next->prev != block)
        I_Error("Z_CheckHeap: a block of tag %d is broken", tag);
      block = block->next;
    } while (block != head);
  }
}
