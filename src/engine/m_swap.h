// Byte order of file data: every number in a WAD is little-endian.
#ifndef M_SWAP_H
#define M_SWAP_H

#include <bit>
#include <stdint.h>

// The unsigned 16-bit value of a little-endian field; callers cast to
// int16_t where the field is signed.
inline uint16_t SHORT(uint16_t x)
{
  if constexpr (std::endian::native == std::endian::big)
    return (uint16_t)((x >> 8) | (x << 8));
  return x;
}

inline int32_t LONG(int32_t x)
{
  if constexpr (std::endian::native == std::endian::big) {
    uint32_t u = (uint32_t)x;
    return (int32_t)((u >> 24) | ((u >> 8) & 0xff00) | ((u << 8) & 0xff0000) | (u << 24));
  }
  return x;
}

#endif
