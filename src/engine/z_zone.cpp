// Zone heap: one region from the system carved into tagged blocks, with
// purging of cached blocks and separate "outside" blocks when it is full.
//
// Rules of the heap:
// - Zone blocks form one circular doubly linked list in address order,
//   starting at zone_head; each block's payload starts HEADER_SIZE bytes
//   after its header, and a block touches the next one (header + size)
//   except the last, whose next is zone_head again.
// - Sizes are multiples of 32. Two free blocks are never neighbours, except
//   that zone_head is never merged into the last block.
// - zone_rover is where the next search starts; searches purge every
//   purgeable block they pass, so cached data goes roughly first in, first
//   out around the ring.
// - Outside blocks hang in blockbytag[tag]; a block's prev holds the
//   address of the pointer that points at it, so it unlinks itself.
// - An owner pointer always holds the payload address or null.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <stdint.h>

#include <z_zone.h>
#include <vornstat.h>
#include <g_game.h>
#include <i_system.h>
#include <m_argv.h>

struct memblock_t {
  uint32_t signature;   // ZONEID in a live block, 0 otherwise
  memblock_t *next;
  memblock_t *prev;
  size_t size;          // payload bytes, a multiple of 32
  void **user;          // the owner's pointer variable, or null
  unsigned char tag;
  unsigned char outside; // 1: obtained directly from the system
  unsigned short slack; // aligned size minus requested size
  const char *file;     // source position of the allocation
  int line;
};

#define ZONEID      0x931D4A11u
#define CHUNK_SIZE  32
#define HEADER_SIZE 64
#define MIN_RAM     (7 * 1024 * 1024)
#define LEAVE_ASIDE (128 * 1024)
#define MIN_SPLIT   1024           // smallest free remainder worth a block
#define RETRY_AMOUNT (256 * 1024)  // step down when the region is refused

// No real request comes near this; bigger ones (often a wrapped negative
// size) fail cleanly instead of confusing the system allocator.
// A 32-bit build takes half its address space as the bound.
#define MAX_REQUEST ((size_t)(SIZE_MAX > ((uint64_t)1 << 40) ? (uint64_t)1 << 40 : SIZE_MAX / 2))

static_assert(HEADER_SIZE >= sizeof(memblock_t), "zone header too large");
static_assert(MIN_RAM > LEAVE_ASIDE, "zone minimum below the reserve");

static memblock_t *zone_head, *zone_rover;
static void *zone_base;
static size_t zone_base_size;
static memblock_t *blockbytag[PU_MAX];

size_t free_memory, fragmentary_memory, static_memory, purgable_memory, virtual_memory;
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
  size_t total = static_memory + purgable_memory + free_memory + fragmentary_memory + virtual_memory;
  double s = total ? 100.0 / total : 0.0;
  vorn_printf("%-5lu\t%6.01f%%\tstatic\n"
              "%-5lu\t%6.01f%%\tpurgable\n"
              "%-5lu\t%6.01f%%\tfree\n"
              "%-5lu\t%6.01f%%\tfragmentary\n"
              "%-5lu\t%6.01f%%\tvirtual\n"
              "%-5lu\t\ttotal\n",
              (unsigned long)static_memory, static_memory * s,
              (unsigned long)purgable_memory, purgable_memory * s,
              (unsigned long)free_memory, free_memory * s,
              (unsigned long)fragmentary_memory, fragmentary_memory * s,
              (unsigned long)virtual_memory, virtual_memory * s,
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

void Z_Close(void)
{
  // Every owner learns that its block is gone, as Z_Free would tell it, so
  // that a unit holding a block of this heap starts afresh with the next.
  // All owners are told before anything is freed: an owner pointer may
  // itself live in another block.
  // A heap found broken (by the check whose fatal error brought us here)
  // is followed only as far as its headers hold together.
  size_t steps = zone_base_size / HEADER_SIZE;
  for (memblock_t *block = zone_head; block && steps--; ) {
    if ((char *)block < (char *)zone_base ||
        (char *)block + HEADER_SIZE > (char *)zone_base + zone_base_size)
      break;
    if (block->signature == ZONEID) {
      if (block->user)
        *block->user = NULL;
    } else if (block->signature != 0)
      break;
    block = block->next;
    if (block == zone_head)
      break;
  }
  for (int tag = 0; tag < PU_MAX; tag++)
    for (memblock_t *block = blockbytag[tag]; block; block = block->next)
      if (block->user)
        *block->user = NULL;

  // Outside blocks go too, so that a heap made again starts empty.
  for (int tag = 0; tag < PU_MAX; tag++) {
    memblock_t *block = blockbytag[tag];
    blockbytag[tag] = NULL;
    while (block) {
      memblock_t *next = block->next;
      block->signature = 0;
      free(block);
      block = next;
    }
  }
  free(zone_base);
  zone_base = NULL;
  zone_head = zone_rover = NULL;
  zone_base_size = 0;
  free_memory = fragmentary_memory = static_memory = purgable_memory = virtual_memory = 0;
}

void Z_Init(void)
{
  size_t size = MIN_RAM;

  int p = M_CheckParm("-heapsize");
  if (p && p < myargc - 1) {
    // Megabytes; kept below 2048 so the product fits any 32-bit reader.
    long mb = strtol(myargv[p + 1], NULL, 10);
    if (mb > 2047)
      mb = 2047;
    if (mb > 0 && (size_t)mb * 1024 * 1024 > size)
      size = (size_t)mb * 1024 * 1024;
  }

  size -= LEAVE_ASIDE;
  I_AtExit(Z_Close);
  size = (size + CHUNK_SIZE - 1) & ~(size_t)(CHUNK_SIZE - 1);

  if (zone_base)
    Z_Close();
  for (;;) {
    zone_base_size = size + HEADER_SIZE + CHUNK_SIZE;
    zone_base = malloc(zone_base_size);
    if (zone_base)
      break;
    if (size < MIN_RAM - LEAVE_ASIDE)
      I_Error("Z_Init: failed on allocation of %lu bytes", (unsigned long)zone_base_size);
    size -= RETRY_AMOUNT;
  }

  // The first block starts at the first 32-byte boundary above the base.
  uintptr_t first = ((uintptr_t)zone_base + CHUNK_SIZE) & ~(uintptr_t)(CHUNK_SIZE - 1);
  zone_head = zone_rover = (memblock_t *)first;
  memset(zone_head, 0, sizeof *zone_head);
  zone_head->next = zone_head->prev = zone_head;
  zone_head->size = size;
  zone_head->tag = PU_FREE;

  free_memory = size;
  fragmentary_memory = zone_base_size - size;
  static_memory = purgable_memory = virtual_memory = 0;
}

static void check_tag(const char *who, int tag, const char *file, int line)
{
  if (tag <= PU_FREE || tag >= PU_MAX)
    I_Error("%s: bad tag %i\nSource: %s:%d", who, tag, file, line);
}

void *(Z_Malloc)(size_t size, int tag, void **user, const char *file, int line)
{
  Z_RecordHistory(malloc_history, file, line);

  check_tag("Z_Malloc", tag, file, line);
  if (tag >= PU_CACHE && !user)
    I_Error("Z_Malloc: an owner is required for purgable blocks\nSource: %s:%d", file, line);
  if (!zone_head)  // units tested on their own may allocate before start-up
    Z_Init();

  if (!size) {
    if (user)
      *user = NULL;
    return NULL;
  }
  if (size > MAX_REQUEST)
    I_Error("Z_Malloc: Failure trying to allocate %lu bytes\nSource: %s:%d",
            (unsigned long)size, file, line);

  size_t request = size;
  size = (size + CHUNK_SIZE - 1) & ~(size_t)(CHUNK_SIZE - 1);

  memblock_t *block = zone_rover;
  if (block->prev->tag == PU_FREE)
    block = block->prev;
  memblock_t *start = block;

  for (;;) {
    if (block->tag >= PU_CACHE) {
      memblock_t *prev = block->prev;
      (Z_Free)(payload(block), file, line);
      if (prev->next != block)  // merged into its predecessor
        block = prev;
      start = block;
    }
    if (block->tag == PU_FREE && block->size >= size)
      break;
    block = block->next;
    if (block == start) {
      block = NULL;
      break;
    }
  }

  if (block) {
    size_t extra = block->size - size;
    if (extra >= MIN_SPLIT + HEADER_SIZE) {
      memblock_t *newb = (memblock_t *)((char *)block + HEADER_SIZE + size);
      memset(newb, 0, sizeof *newb);
      newb->tag = PU_FREE;
      newb->size = extra - HEADER_SIZE;
      newb->prev = block;
      newb->next = block->next;
      newb->next->prev = newb;
      block->next = newb;
      block->size = size;
      fragmentary_memory += HEADER_SIZE;
      free_memory -= HEADER_SIZE;
    }
    zone_rover = block->next;
    block->slack = (unsigned short)(block->size - request);
    fragmentary_memory += block->slack;
    if (tag >= PU_CACHE)
      purgable_memory += request;
    else
      static_memory += request;
    free_memory -= block->size;
    block->outside = 0;
  } else {
    while (!(block = (memblock_t *)malloc(size + HEADER_SIZE))) {
      if (!blockbytag[PU_CACHE])
        I_Error("Z_Malloc: Failure trying to allocate %lu bytes\nSource: %s:%d",
                (unsigned long)size, file, line);
      (Z_FreeTags)(PU_CACHE, PU_CACHE, file, line);
    }
    block->next = blockbytag[tag];
    if (block->next)
      block->next->prev = (memblock_t *)&block->next;
    blockbytag[tag] = block;
    block->prev = (memblock_t *)&blockbytag[tag];
    block->outside = 1;
    block->slack = 0;
    block->size = size;
    virtual_memory += size + HEADER_SIZE;
  }

  block->file = file;
  block->line = line;
  block->signature = ZONEID;
  block->tag = (unsigned char)tag;
  block->user = user;
  void *p = payload(block);
  if (user)
    *user = p;
  Z_ShowMemoryStats();
  memset(p, gamefill(), size);
  return p;
}

void (Z_Free)(void *p, const char *file, int line)
{
  Z_RecordHistory(free_history, file, line);
  if (!p)
    return;

  memblock_t *block = header(p);
  if (block->signature != ZONEID)
    I_Error("Z_Free: freed a pointer without ZONEID\nSource: %s:%d\nSource of malloc: %s:%d",
            file, line, block->file ? block->file : "(none)", block->line);

  block->signature = 0;
  memset(p, gamefill(), block->size - block->slack);
  if (block->user)
    *block->user = NULL;

  if (block->outside) {
    *(memblock_t **)block->prev = block->next;
    if (block->next)
      block->next->prev = block->prev;
    virtual_memory -= block->size + HEADER_SIZE;
    free(block);
  } else {
    free_memory += block->size;
    fragmentary_memory -= block->slack;
    if (block->tag >= PU_CACHE)
      purgable_memory -= block->size - block->slack;
    else
      static_memory -= block->size - block->slack;
    block->tag = PU_FREE;
    block->user = NULL;
    block->slack = 0;

    memblock_t *other;
    if (block != zone_head && (other = block->prev)->tag == PU_FREE) {
      if (zone_rover == block)
        zone_rover = other;
      other->next = block->next;
      other->next->prev = other;
      other->size += block->size + HEADER_SIZE;
      fragmentary_memory -= HEADER_SIZE;
      free_memory += HEADER_SIZE;
      block = other;
    }
    if ((other = block->next)->tag == PU_FREE && other != zone_head) {
      if (zone_rover == other)
        zone_rover = block;
      block->next = other->next;
      block->next->prev = block;
      block->size += other->size + HEADER_SIZE;
      fragmentary_memory -= HEADER_SIZE;
      free_memory += HEADER_SIZE;
    }
  }
  Z_ShowMemoryStats();
}

void (Z_FreeTags)(int lowtag, int hightag, const char *file, int line)
{
  if (lowtag <= PU_FREE)
    lowtag = PU_FREE + 1;
  if (!zone_head)
    return;

  memblock_t *block = zone_head;
  do {
    if (block->tag >= lowtag && block->tag <= hightag) {
      memblock_t *prev = block->prev;
      (Z_Free)(payload(block), file, line);
      if (prev->next != block)  // merged into its predecessor
        block = prev;
    }
    block = block->next;
  } while (block != zone_head);

  if (hightag > PU_CACHE)
    hightag = PU_CACHE;
  for (; lowtag <= hightag; lowtag++) {
    block = blockbytag[lowtag];
    blockbytag[lowtag] = NULL;
    while (block) {
      memblock_t *next = block->next;
      if (block->signature != ZONEID)
        I_Error("Z_FreeTags: Changed a tag without ZONEID\nSource: %s:%d\nSource of malloc: %s:%d",
                file, line, block->file ? block->file : "(none)", block->line);
      block->signature = 0;
      virtual_memory -= block->size + HEADER_SIZE;
      if (block->user)
        *block->user = NULL;
      free(block);
      block = next;
    }
  }
}

void (Z_ChangeTag)(void *ptr, int tag, const char *file, int line)
{
  memblock_t *block = header(ptr);
  if (block->signature != ZONEID)
    I_Error("Z_ChangeTag: Changed a tag without ZONEID\nSource: %s:%d\nSource of malloc: %s:%d",
            file, line, block->file ? block->file : "(none)", block->line);
  check_tag("Z_ChangeTag", tag, file, line);
  if (tag >= PU_CACHE && !block->user)
    I_Error("Z_ChangeTag: an owner is required for purgable blocks\nSource: %s:%d\nSource of malloc: %s:%d",
            file, line, block->file, block->line);

  if (block->outside) {
    *(memblock_t **)block->prev = block->next;
    if (block->next)
      block->next->prev = block->prev;
    block->next = blockbytag[tag];
    if (block->next)
      block->next->prev = (memblock_t *)&block->next;
    blockbytag[tag] = block;
    block->prev = (memblock_t *)&blockbytag[tag];
  } else {
    size_t used = block->size - block->slack;
    if (block->tag < PU_CACHE && tag >= PU_CACHE) {
      static_memory -= used;
      purgable_memory += used;
    } else if (block->tag >= PU_CACHE && tag < PU_CACHE) {
      purgable_memory -= used;
      static_memory += used;
    }
  }
  block->tag = (unsigned char)tag;
}

void *(Z_Realloc)(void *ptr, size_t n, int tag, void **user, const char *file, int line)
{
  if (ptr && header(ptr)->signature == ZONEID && header(ptr)->tag >= PU_CACHE)
    I_Error("Z_Realloc: the old block is purgable\nSource: %s:%d\nSource of malloc: %s:%d",
            file, line, header(ptr)->file, header(ptr)->line);
  void *p = (Z_Malloc)(n, tag, user, file, line);
  if (ptr) {
    memblock_t *block = header(ptr);
    if (block->signature != ZONEID)
      I_Error("Z_Realloc: reallocated a pointer without ZONEID\nSource: %s:%d", file, line);
    if (p)
      memcpy(p, ptr, n <= block->size ? n : block->size);
    (Z_Free)(ptr, file, line);
    if (user)
      *user = p;
  }
  return p;
}

void *(Z_Calloc)(size_t count, size_t elem_size, int tag, void **user, const char *file, int line)
{
  if (!count || !elem_size)
    return NULL;
  if (count > MAX_REQUEST / elem_size)
    I_Error("Z_Calloc: Failure trying to allocate %lu x %lu bytes\nSource: %s:%d",
            (unsigned long)count, (unsigned long)elem_size, file, line);
  size_t n = count * elem_size;
  return memset((Z_Malloc)(n, tag, user, file, line), 0, n);
}

char *(Z_Strdup)(const char *s, int tag, void **user, const char *file, int line)
{
  size_t n = strlen(s) + 1;
  return (char *)memcpy((Z_Malloc)(n, tag, user, file, line), s, n);
}

void (Z_CheckHeap)(const char *file, int line)
{
  if (!zone_head)
    return;
  memblock_t *block = zone_head;
  do {
    if ((block->next != zone_head &&
         (memblock_t *)((char *)block + HEADER_SIZE + block->size) != block->next) ||
        block->next->prev != block || block->prev->next != block)
      I_Error("Z_CheckHeap: Block size does not touch the next block\nSource: %s:%d\n"
              "Source of offending block: %s:%d",
              file, line, block->file ? block->file : "(none)", block->line);
    block = block->next;
  } while (block != zone_head);
}
