// The defaults table: its size, which every program that brings its own
// table states in its own copy of this header.
#ifndef M_DEFAULTS_H
#define M_DEFAULTS_H

#include <m_misc.h>
#include <vornkinds.h>

// Number of rows of the defaults table (without the terminating row);
// also the number of hash buckets. The settings of the helper dogs and of
// the old BFG count only in a program that keeps those kinds of rows.
#define NUMDEFAULTS (217 VORN_ROWS_BETA(+ 1) VORN_ROWS_DOG(+ 3))

extern default_t defaults[NUMDEFAULTS + 1];

#endif
