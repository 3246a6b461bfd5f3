// Zone heap: the engine's tagged, purgeable memory allocator.
#ifndef Z_ZONE_H
#define Z_ZONE_H

#include <stddef.h>

#include <vorntype.h>

// Purge tags, in order of permanence. Blocks tagged PU_CACHE or higher may
// be released whenever space is needed; they must have an owner pointer.
enum {
  PU_FREE,      // free block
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

void Z_Init(void);
void Z_Close(void);

// Every routine below takes the caller's source file and line for its
// messages and history; the macros of the same name supply them. A
// parenthesised name, as in (Z_Malloc)(...), calls the routine directly.
void *(Z_Malloc)(size_t size, int tag, void **user, const char *file, int line);
void (Z_Free)(void *ptr, const char *file, int line);
void (Z_FreeTags)(int lowtag, int hightag, const char *file, int line);
void (Z_ChangeTag)(void *ptr, int tag, const char *file, int line);
void *(Z_Realloc)(void *ptr, size_t n, int tag, void **user, const char *file, int line);
void *(Z_Calloc)(size_t count, size_t elem_size, int tag, void **user, const char *file, int line);
char *(Z_Strdup)(const char *s, int tag, void **user, const char *file, int line);
void (Z_CheckHeap)(const char *file, int line);

// Appends the last allocating and releasing call sites to buf.
void Z_DumpHistory(char *buf);
void Z_ShowMemoryStats(void);

#define Z_Malloc(a, b, c)     (Z_Malloc)(a, b, c, __FILE__, __LINE__)
#define Z_Free(a)             (Z_Free)(a, __FILE__, __LINE__)
#define Z_FreeTags(a, b)      (Z_FreeTags)(a, b, __FILE__, __LINE__)
#define Z_ChangeTag(a, b)     (Z_ChangeTag)(a, b, __FILE__, __LINE__)
#define Z_Realloc(a, b, c, d) (Z_Realloc)(a, b, c, d, __FILE__, __LINE__)
#define Z_Calloc(a, b, c, d)  (Z_Calloc)(a, b, c, d, __FILE__, __LINE__)
#define Z_Strdup(a, b, c)     (Z_Strdup)(a, b, c, __FILE__, __LINE__)
#define Z_CheckHeap()         (Z_CheckHeap)(__FILE__, __LINE__)

// Usage counters, in bytes (shown by Z_ShowMemoryStats, read by tests).
extern size_t free_memory;
extern size_t fragmentary_memory;
extern size_t static_memory;
extern size_t purgable_memory;
extern size_t virtual_memory;

#endif
