// Binary angles and the fine-angle trigonometric tables.
#ifndef TABLES_H
#define TABLES_H

#include <stdint.h>

#include <m_fixed.h>

#define FINEANGLES       8192
#define FINEMASK         (FINEANGLES - 1)
#define ANGLETOFINESHIFT 19   // angle_t >> this gives a fine angle

// A full turn is 2^32.
typedef uint32_t angle_t;

#define ANG45  0x20000000u
#define ANG90  0x40000000u
#define ANG180 0x80000000u
#define ANG270 0xc0000000u
#define ANGLE_MAX 0xffffffffu
#define ANG1   (ANG45 / 45)
#define ANG60  (ANG180 / 3)

#define SLOPERANGE 2048
#define SLOPEBITS  11
#define DBITS      (FRACBITS - SLOPEBITS)

// Five quarter turns, so that finecosine can start a quarter in.
extern fixed_t finesine[5 * FINEANGLES / 4];
extern fixed_t *const finecosine;

// Index i stands for the angle (i - 2048 + 0.5) fine steps.
extern fixed_t finetangent[FINEANGLES / 2];

// Angle whose tangent is i / SLOPERANGE, for i in 0 .. SLOPERANGE.
extern angle_t tantoangle[SLOPERANGE + 1];

// num / den scaled to an index of tantoangle, capped at SLOPERANGE.
int SlopeDiv(unsigned num, unsigned den);

#endif
