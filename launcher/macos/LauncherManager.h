// The launcher's window: the command-line field, kept in the user
// defaults, and the button that starts the game with it.
#import <AppKit/AppKit.h>

@interface LauncherManager : NSObject
{
    NSWindow *launcherWindow;
    NSTextField *commandLineArguments;
    NSTextField *packageLabel;
}

- (void)loadWindow;
- (void)setConfig;
- (void)saveConfig;
- (IBAction)launchtavro:(id)sender;

@end
