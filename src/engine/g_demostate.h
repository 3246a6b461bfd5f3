// The state a demo recording or playback keeps between its start, its tic
// records and its end (g_demostart, g_demo).
//
// While recording, demobuffer holds the header followed by the tic records
// written so far, demo_p is the next record, and at least 16 bytes lie
// after it (the buffer grows before that room runs out). While playing,
// demobuffer is the demo lump, demo_end its end, and nothing is read past
// demo_end: a demo that ends without its marker ends where its data ends.
#ifndef G_DEMOSTATE_H
#define G_DEMOSTATE_H

#include <vorntype.h>

#define DEMOMARKER 0x80
#define MINDEMOSIZE 0x20000        // the buffer starts at and grows by 128 KiB
#define DEMOHEADER_PADDING 28      // room kept for 32 players

extern byte *demobuffer;
extern byte *demo_p;
extern byte *demo_end;             // end of the buffer or of the lump
extern int maxdemosize;
extern boolean demoheader_written; // a recording has its header
extern int demolump;               // lump being played, -1 none

#endif
