// Memory blocks: a layer over the system allocator with the engine's purge
// tags and owner pointers. There is no heap of fixed size; the calls take
// no source file and line.
#ifndef Z_ZONE_H
#define Z_ZONE_H

#include <stddef.h>
#include <stdint.h>

#include <vorntype.h>

// Purge tags, in order of permanence. Blocks tagged PU_CACHE may be
// released whenever the system refuses memory; they must have an owner.
enum {
  PU_FREE,      // never given to a block
  PU_STATIC,    // permanent until released explicitly
  PU_SOUND,     // sound effect data
  PU_MUSIC,     // music data
  PU_LEVEL,     // level data, released when the next level is set up
  PU_LEVSPEC,   // level thinkers and specials, released with PU_LEVEL
  PU_CACHE,     // purgeable (cached lumps)
  PU_MAX        // number of tags
};

#define PU_PURGELEVEL PU_CACHE

// The memory-statistics display is on (flipped by a cheat).
extern boolean zone_memory_stats;

void  Z_Init(void);
void  Z_Close(void);
void *Z_Malloc(size_t size, int tag, void **user);
void  Z_Free(void *ptr);
void  Z_FreeTags(int lowtag, int hightag);
void  Z_ChangeTag(void *ptr, int tag);
void *Z_Realloc(void *ptr, size_t n, int tag, void **user);
void *Z_Calloc(size_t count, size_t elem_size, int tag, void **user);
char *Z_Strdup(const char *s, int tag, void **user);
void  Z_CheckHeap(void);
void  Z_DumpHistory(char *buf);
void  Z_ShowMemoryStats(void);

// The size a request is given: raised to the next multiple of 32.
size_t Z_BlockSize(void *ptr);

// free_memory falls by each block's size and rises when it is freed: with
// no limit (memory_size 0) it is minus the bytes in use. The others count
// the bytes of the blocks below PU_CACHE and at PU_CACHE.
extern int64_t free_memory;
extern int64_t memory_size;
extern size_t  static_memory;
extern size_t  purgable_memory;
extern size_t  fragmentary_memory;
extern size_t  virtual_memory;

#endif
