// Tavro's program directory, told from the first argument.
#ifndef D_EXEDIR_H
#define D_EXEDIR_H

// The directory part of argv0 in a new malloc'd string: argv0 cut before
// its last '/' or '\\'. A name without any separator (or none at all)
// gives the working directory, or "." when that cannot be had; a file in
// the root keeps the root.
char *D_ExeDirOf(const char *argv0);

#endif
