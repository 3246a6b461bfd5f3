// Start-up sequence, main loop, frame display and the title sequence.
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

// Title sequence state.
extern int demosequence;          // row of the demo table, -1 before the first
extern int pagetic;               // tics left on the current page
extern const char *pagename;      // lump of the current page, or null
extern boolean advancedemo;       // step the sequence at the next tic

// The banner line.
extern char title[128];

extern "C" int SDL_main(int argc, char *argv[]);
[[noreturn]] void D_VornMain(void);

const char *D_VornExeDir(void);
const char *D_VornExeName(void);
void D_AddFile(const char *file);
const char *D_dehout(void);

void D_ProcessDehCommandLine(void);
void D_ProcessWadPreincludes(void);
void D_ProcessDehPreincludes(void);
void D_ProcessDehInWad(int i);

// Event queue: a ring filled by the platform layer, emptied once a tic.
void D_PostEvent(event_t *ev);
void D_ProcessEvents(void);
// Takes the oldest queued event without offering it to anyone; false when
// the queue is empty.
boolean D_PopEvent(event_t *ev);

void D_StartTitle(void);
void D_AdvanceDemo(void);
void D_DoAdvanceDemo(void);
void D_PageTicker(void);
void D_PageDrawer(void);
void D_SetPageName(const char *name);
void D_DrawTitle1(const char *name);
void D_DrawTitle2(const char *name);
// The state the screen shows; a level load sets it to -1 to force a wipe.
extern gamestate_t wipegamestate;

void D_Display(void);

#endif
