// The files the builds of one program leave each other for CI's
// cross-build step: a directory named by VORN_CROSS_DIR, and in it files
// named by a stem and the pointer width of the build that wrote them, so a
// 32-bit build reads what the 64-bit one wrote and the other way round.
#ifndef CROSS_BUILD_H
#define CROSS_BUILD_H

#include <stdlib.h>

#include <string>

// The directory, or null when no cross-build step runs.
inline const char *CrossDir(void)
{
  return getenv("VORN_CROSS_DIR");
}

// DIR/STEM64ENDING from a 64-bit build ("fight64", "save64.dsg"); with
// `other`, the name the other build gives the same file.
inline std::string CrossBuildFile(const std::string &stem, bool other, const std::string &ending = "")
{
  int bits = (int)sizeof(void *) * 8;
  if (other)
    bits = bits == 64 ? 32 : 64;
  return std::string(CrossDir()) + "/" + stem + std::to_string(bits) + ending;
}

#endif
