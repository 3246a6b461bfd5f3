// The probe program's defaults table: six rows, far fewer than the shared
// engine's, so that a shared unit that sees this header can be told from
// one that sees the shared engine's.
#ifndef M_DEFAULTS_H
#define M_DEFAULTS_H

#include <m_misc.h>

#define NUMDEFAULTS 6

extern default_t defaults[NUMDEFAULTS + 1];

#endif
