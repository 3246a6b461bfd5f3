// tavrolauncher: a window that starts the tavro program beside it with a
// command line the player types.
#import <AppKit/AppKit.h>

#include <errno.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#import "AppDelegate.h"
#import "LauncherManager.h"
#include "launch.h"

int main(int argc, const char *argv[])
{
    (void)argc;
    (void)argv;
    NSAutoreleasePool *pool = [[NSAutoreleasePool alloc] init];

    // the game beside the real executable, whatever name or link started us
    char *self_path = ProgramRealPath();
    if (self_path == NULL || SetProgramLocation(self_path) != 0) {
        fprintf(stderr, "tavrolauncher: cannot find its own executable: %s\n", strerror(errno));
        return 1;
    }
    free(self_path);
    // started games are reaped by the system; they get default signals back
    signal(SIGCHLD, SIG_IGN);

    [NSApplication sharedApplication];
    AppDelegate *delegate = [[AppDelegate alloc] init];
    [NSApp setDelegate:delegate];
    [delegate makeMainMenu];
    [delegate awakeFromNib];
    LauncherManager *manager = [[LauncherManager alloc] init];
    [manager loadWindow];

    [NSApp run];

    [manager release];
    [delegate release];
    [pool release];
    return 0;
}
