// ReTALV expands a response file into a list of up to 1000 arguments, the
// program path included.
#ifndef M_ARGVMAX_H
#define M_ARGVMAX_H

#define MAXARGVS 1000

#endif
