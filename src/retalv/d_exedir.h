// ReTALV's program directory, told from the first argument.
#ifndef D_EXEDIR_H
#define D_EXEDIR_H

// The directory of argv0 in a new malloc'd string: argv0 cut before its
// last '/' or '\\'; one of fewer than two characters gives the working
// directory, or "." when that cannot be read.
char *D_ExeDirOf(const char *argv0);

#endif
