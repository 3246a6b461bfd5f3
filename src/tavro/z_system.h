// The heap of system blocks: what it takes from the system and its books.
#ifndef Z_SYSTEM_H
#define Z_SYSTEM_H

#include <stddef.h>

// The system allocator the heap takes each block from (malloc; a test puts
// one here that runs out).
extern void *(*zone_system_alloc)(size_t size);

// Bytes freed minus bytes allocated since the heap was last closed.
extern long long zone_balance;

#endif
