// Basic types shared by every unit of the engine.
#ifndef VORNTYPE_H
#define VORNTYPE_H

#include <stdint.h>
#include <stddef.h>
#include <limits.h>

// An int, not a bool: flags of this type are stored in savegames and
// network packets with the width of an int.
typedef int boolean;
typedef uint8_t byte;

#define MAXCHAR  ((char)0x7f)
#define MAXSHORT ((short)0x7fff)
#define MAXINT   ((int)0x7fffffff)
#define MAXLONG  ((long)0x7fffffff)
#define MINCHAR  ((char)0x80)
#define MINSHORT ((short)0x8000)
#define MININT   ((int)0x80000000)
#define MINLONG  ((long)0x80000000)

#endif
