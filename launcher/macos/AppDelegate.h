// The launcher application's delegate: its defaults, its menu, and the
// rule that closing the window ends the launcher.
#import <AppKit/AppKit.h>

@interface AppDelegate : NSObject <NSApplicationDelegate>

- (void)makeMainMenu;
- (IBAction)showPrefPanel:(id)sender;

@end
