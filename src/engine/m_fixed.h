// Fixed-point arithmetic: 16.16 signed numbers.
#ifndef M_FIXED_H
#define M_FIXED_H

#include <stdint.h>

#define FRACBITS 16
#define FRACUNIT (1 << FRACBITS)

typedef int32_t fixed_t;

fixed_t FixedMul(fixed_t a, fixed_t b);
fixed_t FixedDiv(fixed_t a, fixed_t b);

#endif
