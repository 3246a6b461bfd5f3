// Fixed-point arithmetic: 16.16 numbers shared by play and renderer.
#ifndef M_FIXED_H
#define M_FIXED_H

#include <stdint.h>

#include <vorntype.h>

#define FRACBITS 16
#define FRACUNIT (1 << FRACBITS)

typedef int32_t fixed_t;

// Absolute value that keeps -2^31 as it is, as the division test expects.
inline int32_t D_abs(int32_t x)
{
  return x < 0 ? (int32_t)(0u - (uint32_t)x) : x;
}

inline fixed_t FixedMul(fixed_t a, fixed_t b)
{
  return (fixed_t)(((int64_t)a * b) >> FRACBITS);
}

// Saturates when the quotient would not fit (and for a zero divisor).
inline fixed_t FixedDiv(fixed_t a, fixed_t b)
{
  if (b == 0 || (D_abs(a) >> 14) >= D_abs(b))
    return ((a ^ b) >> 31) ^ MAXINT;
  return (fixed_t)(((int64_t)a * FRACUNIT) / b);
}

#endif
