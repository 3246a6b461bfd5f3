// ReTALV's built-in lumps: the shared list in its order without the rows of
// the QEL line's own features, and its end screen "ENDTALV" last: 98 lumps.
#ifndef W_PREDEFROWS_H
#define W_PREDEFROWS_H

#include <w_endtalv.h>

#define PREDEF_QEL_ROWS(...)
#define PREDEF_PROGRAM_ROWS \
  {"ENDTALV", [] { bytes_t b(ENDTALV_BYTES); W_EndTalvLump(b.data()); return b; }},

#define NUMPREDEFS 98

#endif
