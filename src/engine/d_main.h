// Start-up sequence and the main loop; the program name, data files and
// patch files.
#ifndef D_MAIN_H
#define D_MAIN_H

#include <vorntype.h>
#include <d_event.h>
#include <vorndef.h>

// PWADs and patch files named in the configuration (wadfile_1, wadfile_2,
// dehfile_1, dehfile_2), loaded at every start unless -noload.
#define MAXLOADFILES 2
extern char *wad_files[MAXLOADFILES];
extern char *deh_files[MAXLOADFILES];

// Extra start-up lines a patch may set; printed when not empty.
extern const char *startup1, *startup2, *startup3, *startup4, *startup5;

// The data files to open, ending with a null entry once start-up closes it.
extern char **wadfiles;

// The banner line.
extern char title[128];

extern "C" int SDL_main(int argc, char *argv[]);
[[noreturn]] void D_VornMain(void);

const char *D_VornExeDir(void);
// Forgets the directory D_VornExeDir found, so that the next call tells it
// from the arguments (and working directory) of a new start.
void D_ForgetVornExeDir(void);
const char *D_VornExeName(void);
// Adds a data file to open (d_files), with where it was named: 0 the IWAD,
// 1 a PWAD (-file, the configuration), 2 a demo.
void D_AddFile(const char *file, int source);
// Closes the list and opens every file of it into the lump directory.
void D_OpenWadFiles(void);
// Adds the PWADs named after "-file" (d_cmdfiles).
void D_AddPwadFiles(void);
// A zone copy of name with ext appended when name has no extension.
char *D_WithExtension(const char *name, const char *ext);
const char *D_dehout(void);

void D_ProcessDehCommandLine(void);
void D_ProcessWadPreincludes(void);
void D_ProcessDehPreincludes(void);
void D_ProcessDehInWad(int i);

#endif
