// Start-up sequence, main loop and the program's own location.
#ifndef D_MAIN_H
#define D_MAIN_H

// Directory part of the program path ("." when there is none) and the
// program's base name without extension; both computed once.
const char *D_VornExeDir(void);
const char *D_VornExeName(void);

// Settings: files loaded at every start (empty: none).
extern char *wad_files[2];
extern char *deh_files[2];

#endif
