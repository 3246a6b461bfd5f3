// Whether the sound, renderer, sight, video and WAD routines test their
// arguments before they act and stop through I_Error when a value is out of
// range. A program's own vornchecks.h, found first on the include path,
// makes this its build's choice; the shared engine always tests.
//
// With the tests off a routine given a value outside its range does not
// stop the program; where acting on it would reach outside a table or the
// screen it does nothing instead. Outside data never depends on these
// tests: every loader refuses bad values before a drawer or a sound
// routine sees them.
#ifndef VORNCHECKS_H
#define VORNCHECKS_H

inline constexpr bool RANGECHECK = true;

#endif
