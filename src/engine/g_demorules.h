// What a program's demos differ in at their start (g_demorules): the
// signature a recording writes, the size of a recording's first buffer,
// and the rules a demo older than the options block plays by. The start
// of a recording and of a playback (g_demostart) asks these.
#ifndef G_DEMORULES_H
#define G_DEMORULES_H

#include <vorntype.h>

#define DEMO_SIGNATURE_SIZE 6      // after the version byte; never compared

extern const byte demo_signature[DEMO_SIGNATURE_SIZE];

// Bytes of a recording's first buffer, from -maxdemo (KiB); at least
// MINDEMOSIZE.
int G_DemoStartSize(void);

// The rules a demo of a version below 200 was recorded with.
void G_OldDemoRules(void);

#endif
