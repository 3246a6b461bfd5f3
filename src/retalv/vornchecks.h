// ReTALV's choice of the argument tests of the sound, renderer, sight,
// video and WAD routines: the build option VORN_RANGECHECK, on in the x86
// build and off in the x86-64 one (see the shared vornchecks.h).
#ifndef VORNCHECKS_H
#define VORNCHECKS_H

inline constexpr bool RANGECHECK = VORN_RANGECHECK;

#endif
