// Zone heap of system blocks: every block comes from the system allocator
// on its own, with a header in front, and hangs in a ring for its tag.
// There is no region to set up and nothing to check for consistency.
//
// Rules of the heap:
// - A block's data starts HEADER_SIZE bytes after its header; its size is
//   the request raised to a multiple of 32.
// - Each tag has one ring; its head is the oldest block, new blocks go
//   last. A block alone in its ring points to itself.
// - An owner pointer always holds the data address or null: it is cleared
//   when the block is freed, purged or the heap closes.
// - Running out of memory purges the cached blocks that have an owner to
//   tell and tries again. A cached block without an owner is never purged,
//   since whoever holds it would keep a freed pointer.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <stdint.h>

#include <z_zone.h>
#include <z_system.h>
#include <vornstat.h>
#include <g_game.h>
#include <i_system.h>

struct memblock_t {
  memblock_t *prev, *next;   // the tag's ring
  size_t size;               // data bytes, a multiple of 32
  void **user;               // the owner's pointer variable, or null
  int tag;
  const char *file;          // source position of the allocation
  int line;
};

#define CHUNK_SIZE  32
#define HEADER_SIZE 64

static_assert(HEADER_SIZE >= sizeof(memblock_t), "zone header too large");

void *(*zone_system_alloc)(size_t size) = malloc;

static memblock_t *blockbytag[PU_MAX];

// In use (tags below the cache tag) and purgeable, in data bytes; the
// others stay 0, there being no region to split.
size_t free_memory, fragmentary_memory, static_memory, purgable_memory, virtual_memory;
long long zone_balance;
boolean zone_memory_stats;

// The last few allocating and releasing call sites, for fatal reports.
#define ZONE_HISTORY 4
enum { malloc_history, free_history, NUM_HISTORY_TYPES };
static const char *file_history[NUM_HISTORY_TYPES][ZONE_HISTORY];
static int line_history[NUM_HISTORY_TYPES][ZONE_HISTORY];
static int history_index[NUM_HISTORY_TYPES];
static const char *const desc[NUM_HISTORY_TYPES] = {"malloc()'s", "free()'s"};

static void Z_RecordHistory(int type, const char *file, int line)
{
  file_history[type][history_index[type]] = file;
  line_history[type][history_index[type]++] = line;
  history_index[type] &= ZONE_HISTORY - 1;
}

void Z_DumpHistory(char *buf)
{
  strcat(buf, "\n");
  for (int i = 0; i < NUM_HISTORY_TYPES; i++) {
    char s[1024];
    snprintf(s, sizeof s, "\nLast several %s:\n\n", desc[i]);
    strcat(buf, s);
    for (int j = 0; j < ZONE_HISTORY; j++) {
      int k = (history_index[i] - j - 1) & (ZONE_HISTORY - 1);
      if (file_history[i][k]) {
        snprintf(s, sizeof s, "File: %s, Line: %d\n", file_history[i][k], line_history[i][k]);
        strcat(buf, s);
      }
    }
  }
}

void Z_ShowMemoryStats(void)
{
  if (!zone_memory_stats)
    return;
  size_t total = static_memory + purgable_memory;
  double s = total ? 100.0 / total : 0.0;
  vorn_printf("%-5lu\t%6.01f%%\tstatic\n"
              "%-5lu\t%6.01f%%\tpurgable\n"
              "%-5lu\t\ttotal\n",
              (unsigned long)static_memory, static_memory * s,
              (unsigned long)purgable_memory, purgable_memory * s,
              (unsigned long)total);
}

static inline void *payload(memblock_t *block)
{
  return (char *)block + HEADER_SIZE;
}

static inline memblock_t *header(void *p)
{
  return (memblock_t *)((char *)p - HEADER_SIZE);
}

static inline int gamefill(void)
{
  return gametic & 0xff;
}

static void check_tag(const char *who, int tag, const char *file, int line)
{
  if (tag <= PU_FREE || tag >= PU_MAX)
    I_Error("%s: bad tag %i\nSource: %s:%d", who, tag, file, line);
}

static void count(int tag, size_t size, int sign)
{
  size_t &counter = tag >= PU_CACHE ? purgable_memory : static_memory;
  if (sign > 0)
    counter += size;
  else
    counter -= size;
  zone_balance -= sign * (long long)size;
}

static void link_last(memblock_t *block, int tag)
{
  memblock_t *head = blockbytag[tag];
  if (!head) {
    block->prev = block->next = block;
    blockbytag[tag] = block;
  } else {
    block->next = head;
    block->prev = head->prev;
    head->prev->next = block;
    head->prev = block;
  }
  block->tag = tag;
}

static void unlink_block(memblock_t *block)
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
  unlink_block(block);
  count(block->tag, block->size, -1);
  memset(block, gamefill(), HEADER_SIZE + block->size);
  free(block);
}

// Frees the blocks of tags low to high (only those with an owner when
// owned_only); true when one went. Every owner is told before any block
// goes, since an owner pointer may live in another of the blocks.
static boolean release_tags(int low, int high, boolean owned_only, const char *file, int line)
{
  boolean any = false;
  for (int tag = low; tag <= high; tag++) {
    memblock_t *block = blockbytag[tag];
    if (block)
      do {
        if (block->user) {
          *block->user = NULL;
          any = true;
        } else if (!owned_only)
          any = true;
        block = block->next;
      } while (block != blockbytag[tag]);
  }
  for (int tag = low; tag <= high; tag++) {
    memblock_t *block = blockbytag[tag];
    if (!block)
      continue;
    size_t n = 0;
    for (memblock_t *b = block; n++, (b = b->next) != block; )
      ;
    while (n--) {
      memblock_t *next = block->next;
      if (!owned_only || block->user) {
        if (file)
          Z_RecordHistory(free_history, file, line);
        block->user = NULL;
        release(block);
      }
      block = next;
    }
  }
  return any;
}

void Z_Close(void)
{
  release_tags(PU_FREE, PU_MAX - 1, false, nullptr, 0);
  static_memory = purgable_memory = 0;
  zone_balance = 0;
}

void *(Z_Malloc)(size_t size, int tag, void **user, const char *file, int line)
{
  Z_RecordHistory(malloc_history, file, line);
  check_tag("Z_Malloc", tag, file, line);

  if (!size) {
    if (user)
      *user = NULL;
    return NULL;
  }
  // A size this near the top cannot be raised and headed without wrapping
  // round to a small block.
  if (size > SIZE_MAX - HEADER_SIZE - CHUNK_SIZE)
    I_Error("Z_Malloc: Failure trying to allocate %lu bytes\nSource: %s:%d",
            (unsigned long)size, file, line);
  size = (size + CHUNK_SIZE - 1) & ~(size_t)(CHUNK_SIZE - 1);

  memblock_t *block;
  while (!(block = (memblock_t *)zone_system_alloc(size + HEADER_SIZE)))
    if (!release_tags(PU_CACHE, PU_CACHE, true, nullptr, 0))
      I_Error("Z_Malloc: Failure trying to allocate %lu bytes\nSource: %s:%d",
              (unsigned long)size, file, line);

  void *p = payload(block);
  memset(p, gamefill(), size);
  block->size = size;
  block->user = user;
  block->file = file;
  block->line = line;
  link_last(block, tag);
  count(tag, size, 1);
  if (user)
    *user = p;
  Z_ShowMemoryStats();
  return p;
}

void (Z_Free)(void *p, const char *file, int line)
{
  Z_RecordHistory(free_history, file, line);
  if (!p)
    return;
  release(header(p));
  Z_ShowMemoryStats();
}

void (Z_FreeTags)(int lowtag, int hightag, const char *file, int line)
{
  if (lowtag < PU_STATIC)
    lowtag = PU_STATIC;
  if (hightag > PU_CACHE)
    hightag = PU_CACHE;
  release_tags(lowtag, hightag, false, file, line);
}

void (Z_ChangeTag)(void *ptr, int tag, const char *file, int line)
{
  if (!ptr)
    return;
  check_tag("Z_ChangeTag", tag, file, line);
  memblock_t *block = header(ptr);
  if (block->tag == tag)
    return;
  unlink_block(block);
  if ((block->tag >= PU_CACHE) != (tag >= PU_CACHE)) {
    count(block->tag, block->size, -1);
    count(tag, block->size, 1);
  }
  link_last(block, tag);
}

void *(Z_Realloc)(void *ptr, size_t n, int tag, void **user, const char *file, int line)
{
  void *p = (Z_Malloc)(n, tag, user, file, line);
  if (ptr) {
    memblock_t *block = header(ptr);
    if (p)
      memcpy(p, ptr, n <= block->size ? n : block->size);
    (Z_Free)(ptr, file, line);
    if (user)
      *user = p;
    if (p)
      header(p)->user = user;
  }
  return p;
}

void *(Z_Calloc)(size_t count, size_t elem_size, int tag, void **user, const char *file, int line)
{
  if (!count || !elem_size)
    return NULL;
  if (count > SIZE_MAX / elem_size)
    I_Error("Z_Malloc: Failure trying to allocate %lu x %lu bytes\nSource: %s:%d",
            (unsigned long)count, (unsigned long)elem_size, file, line);
  size_t n = count * elem_size;
  return memset((Z_Malloc)(n, tag, user, file, line), 0, n);
}

char *(Z_Strdup)(const char *s, int tag, void **user, const char *file, int line)
{
  size_t n = strlen(s) + 1;
  return (char *)memcpy((Z_Malloc)(n, tag, user, file, line), s, n);
}

// Nothing to check: the system allocator keeps its own books.
void (Z_CheckHeap)(const char *file, int line)
{
}
