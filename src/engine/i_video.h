// Video and input platform layer: the SDL window, the 8-bit screen and its
// palette, and the translation of SDL input into game events.
#ifndef I_VIDEO_H
#define I_VIDEO_H

#include <SDL.h>

#include <vorntype.h>

// Settings of the configuration file kept by this unit (`hires` and
// `usegamma` are kept by the screen buffers, v_video).
extern int video_scale;           // window size in screen sizes, 1..5 (high resolution only)
extern int correct_aspect_ratio;  // show the screen 6/5 as tall, as on the original displays
extern int page_flip;             // accelerated renderer; off: software renderer
extern int use_vsync;             // wait for the vertical retrace when presenting
extern int grabmouse;             // grab the mouse while playing
extern int use_mouse;
extern int use_joystick;
extern int joystick_num;          // joystick to open, -1 none
extern int joystickSens_x;        // axis dead zones
extern int joystickSens_y;
extern int disk_icon;             // flash an icon during disk access (no icon is drawn)
extern int leds_always_off;       // keep the keyboard lights off

// State of the window.
extern boolean in_graphics_mode;  // the mode is open: window, renderer and surfaces exist
extern boolean fullscreen;
extern boolean window_focused;
extern boolean screenvisible;     // not minimised
extern boolean currently_grabbed;

void I_InitGraphics(void);
void I_InitGraphicsMode(void);
void I_ShutdownGraphics(void);
void I_ResetScreen(void);

// Sets the palette from 256 RGB triples (768 bytes), through the gamma
// table of the current level.
void I_SetPalette(const byte *palette);

void I_UpdateNoBlit(void);
void I_FinishUpdate(void);

// Copies the visible screen (one physical screen's size) to dst.
void I_ReadScreen(byte *dst);

// Where the poll delivers game events: D_PostEvent, unless a test puts a
// recorder here.
struct event_t;
extern void (*I_PostEvent)(event_t *ev);

void I_StartFrame(void);
void I_StartTic(void);
void I_GetEvent(void);
void I_JoystickEvents(void);

// Game key code (vornkeys.h) of an SDL key, 0 when the key has none.
int I_TranslateKey(const SDL_Keysym *key);

// True for the key that switches full screen instead of reaching the game.
boolean I_IsFullScreenKey(const SDL_Keysym *key);

// Makes the window (when window is null) or reshapes it for a screen of
// width x height shown as width x shownheight, scale times that size
// unless it covers the desktop; returns the window.
SDL_Window *I_PlaceWindow(SDL_Window *window, int width, int height, int shownheight, int scale);

// The configuration file stores key settings as game key codes.
int I_VornCode2ScanCode(int key);
int I_ScanCode2VornCode(int key);

// Opens joystick n; 1 when it exists and has at least 2 axes and 4 buttons.
int I_SetJoystickDevice(int n);

void I_InitKeyboard(void);

// Called when the "leds_always_off" setting changes.
void I_ResetLEDs(void);

// Switches between the window and the desktop full screen, keeping the
// window's size for the way back.
void I_ToggleFullScreen(void);

// Disk-activity hooks around file reads and writes (nothing to show).
void I_BeginRead(void);
void I_EndRead(void);
void I_InitDiskFlash(void);

// The window, for tests and for the few callers that need SDL's own calls.
SDL_Window *I_GetWindow(void);

#endif
