// Zone heap: tagged, purgeable memory blocks with owner pointers.
#ifndef Z_ZONE_H
#define Z_ZONE_H

#include <stddef.h>

enum {
  PU_FREE,
  PU_STATIC,
  PU_SOUND,
  PU_MUSIC,
  PU_LEVEL,
  PU_LEVSPEC,
  PU_CACHE,
  PU_MAX
};

void *(Z_Malloc)(size_t size, int tag, void **user, const char *file, int line);
void (Z_Free)(void *p, const char *file, int line);

#define Z_Malloc(s, t, u) (Z_Malloc)(s, t, u, __FILE__, __LINE__)
#define Z_Free(p)         (Z_Free)(p, __FILE__, __LINE__)

#endif
