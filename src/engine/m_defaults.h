// The defaults table: its size, which every program that brings its own
// table states in its own copy of this header.
#ifndef M_DEFAULTS_H
#define M_DEFAULTS_H

#include <m_misc.h>

// Number of rows of the defaults table (without the terminating row);
// also the number of hash buckets.
#define NUMDEFAULTS 221

extern default_t defaults[NUMDEFAULTS + 1];

#endif
