// Binary angles and the fine-angle trigonometric tables.
#ifndef TABLES_H
#define TABLES_H

#include <stdint.h>

typedef uint32_t angle_t;

#define ANG45  0x20000000u
#define ANG90  0x40000000u
#define ANG180 0x80000000u
#define ANG270 0xc0000000u

#endif
