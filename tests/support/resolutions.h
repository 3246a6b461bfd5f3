// The screen resolutions a program draws in: 320x200 always, 640x400 only
// when it has high resolution. Tests that every program reruns loop over
// these, and leave out what holds for the high resolution alone where the
// program has none (its mode choice keeps it at 320x200 whatever a test
// asks for).
#ifndef RESOLUTIONS_H
#define RESOLUTIONS_H

#include <vector>

#include <d_program.h>

inline std::vector<int> Resolutions()
{
  return vornprogram.hires ? std::vector<int>{0, 1} : std::vector<int>{0};
}

#endif
