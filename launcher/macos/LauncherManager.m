// The launcher's window: the command-line field, kept in the user defaults
// under "command_line_args", and the button that starts the game with it.
// The window stays after a launch; a failed start is shown in an alert and
// on standard error. Manual retain/release: the three outlets are owned
// here and released with the manager.
#import "LauncherManager.h"

#include <stdio.h>
#include <string.h>

#include "launch.h"

static NSString *const argsKey = @"command_line_args";

@implementation LauncherManager

static NSTextField *MakeField(NSRect frame, BOOL editable)
{
    NSTextField *field = [[NSTextField alloc] initWithFrame:frame];
    [field setEditable:editable];
    [field setSelectable:editable];
    [field setBordered:editable];
    [field setBezeled:editable];
    [field setDrawsBackground:editable];
    return field;
}

// What an interface file would hold: the window with its label, field and
// button; then, as after loading one, awakeFromNib and the window shown.
- (void)loadWindow
{
    launcherWindow = [[NSWindow alloc] initWithContentRect:NSMakeRect(200, 300, 520, 130)
                                                 styleMask:NSWindowStyleMaskTitled | NSWindowStyleMaskClosable |
                                                           NSWindowStyleMaskMiniaturizable
                                                   backing:NSBackingStoreBuffered
                                                     defer:NO];
    [launcherWindow setReleasedWhenClosed:NO];
    NSView *content = [launcherWindow contentView];

    packageLabel = MakeField(NSMakeRect(20, 92, 480, 20), NO);
    [content addSubview:packageLabel];

    commandLineArguments = MakeField(NSMakeRect(20, 56, 480, 24), YES);
    [content addSubview:commandLineArguments];

    NSButton *launch = [[NSButton alloc] initWithFrame:NSMakeRect(360, 12, 140, 32)];
    [launch setTitle:@"Launch Tavro"];
    [launch setBezelStyle:NSRoundedBezelStyle];
    [launch setTarget:self];
    [launch setAction:@selector(launchtavro:)];
    [content addSubview:launch];
    [launch release];

    [self awakeFromNib];
    [launcherWindow makeKeyAndOrderFront:nil];
    [launcherWindow makeFirstResponder:commandLineArguments];
}

- (void)dealloc
{
    [launcherWindow release];
    [commandLineArguments release];
    [packageLabel release];
    [super dealloc];
}

- (void)awakeFromNib
{
    [packageLabel setStringValue:@"Tavro Launcher"];
    [launcherWindow setTitle:@"Tavro Launcher"];
    [self setConfig];
}

- (void)setConfig
{
    NSString *args = [[NSUserDefaults standardUserDefaults] stringForKey:argsKey];
    if (args != nil)
        [commandLineArguments setStringValue:args];
}

// written out at once, so that a launcher ended any way keeps the text
- (void)saveConfig
{
    NSUserDefaults *defaults = [NSUserDefaults standardUserDefaults];
    [defaults setObject:[commandLineArguments stringValue] forKey:argsKey];
    [defaults synchronize];
}

static void ReportFailure(const char *error)
{
    fprintf(stderr, "tavrolauncher: %s\n", error);
    NSString *reason = [NSString stringWithCString:error encoding:NSUTF8StringEncoding];
    NSAlert *alert = [[NSAlert alloc] init];
    [alert setMessageText:@"Tavro was not started"];
    [alert setInformativeText:reason != nil ? reason : @"The reason is not readable text."];
    [alert addButtonWithTitle:@"OK"];
    [alert runModal];
    [alert release];
}

- (IBAction)launchtavro:(id)sender
{
    [self saveConfig];
    const char *text = [[commandLineArguments stringValue] UTF8String];
    NSString *tempdir = NSTemporaryDirectory();
    char error[2048];
    if (ExecuteProgram("tavro", text, strlen(text),
                       tempdir != nil ? [tempdir fileSystemRepresentation] : "/tmp",
                       error, sizeof error) < 0)
        ReportFailure(error);
}

@end
