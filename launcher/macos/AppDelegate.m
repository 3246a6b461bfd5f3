// The launcher application's delegate: its defaults, its menu, and the
// rule that closing the window ends the launcher. Manual retain/release,
// so that the same source builds with AppKit and with GNUstep.
#import "AppDelegate.h"

@implementation AppDelegate

+ (void)initialize
{
    if (self != [AppDelegate class])
        return;
    NSUserDefaults *defaults = [NSUserDefaults standardUserDefaults];
    [defaults registerDefaults:[NSDictionary dictionary]];
    [defaults synchronize];
}

static void AddItem(NSMenu *menu, NSString *title, SEL action, NSString *key)
{
    [menu addItemWithTitle:title action:action keyEquivalent:key];
}

// The menus a window without an interface file lacks: the application's
// (close, quit) and Edit, without which a text field takes no copy or paste.
- (void)makeMainMenu
{
    NSMenu *mainMenu = [[NSMenu alloc] initWithTitle:@"Tavro"];

    NSMenu *appMenu = [[NSMenu alloc] initWithTitle:@"Tavro"];
    AddItem(appMenu, @"Close Window", @selector(performClose:), @"w");
    AddItem(appMenu, @"Quit Tavro Launcher", @selector(terminate:), @"q");
    NSMenuItem *appItem = [mainMenu addItemWithTitle:@"Tavro" action:NULL keyEquivalent:@""];
    [mainMenu setSubmenu:appMenu forItem:appItem];
    [appMenu release];

    NSMenu *editMenu = [[NSMenu alloc] initWithTitle:@"Edit"];
    AddItem(editMenu, @"Cut", @selector(cut:), @"x");
    AddItem(editMenu, @"Copy", @selector(copy:), @"c");
    AddItem(editMenu, @"Paste", @selector(paste:), @"v");
    AddItem(editMenu, @"Select All", @selector(selectAll:), @"a");
    NSMenuItem *editItem = [mainMenu addItemWithTitle:@"Edit" action:NULL keyEquivalent:@""];
    [mainMenu setSubmenu:editMenu forItem:editItem];
    [editMenu release];

    [NSApp setMainMenu:mainMenu];
    [mainMenu release];
}

- (void)awakeFromNib
{
    [[NSApp mainMenu] setTitle:@"Tavro"];
}

- (NSApplicationTerminateReply)applicationShouldTerminate:(NSApplication *)sender
{
    return NSTerminateNow;
}

// "id": GNUstep declares the sender so, AppKit as the application
- (BOOL)applicationShouldTerminateAfterLastWindowClosed:(id)sender
{
    return YES;
}

// the launcher opens no documents
- (BOOL)application:(NSApplication *)sender openFile:(NSString *)filename
{
    return NO;
}

- (void)applicationDidFinishLaunching:(NSNotification *)notification
{
}

- (void)applicationWillTerminate:(NSNotification *)notification
{
}

- (IBAction)showPrefPanel:(id)sender
{
}

@end
