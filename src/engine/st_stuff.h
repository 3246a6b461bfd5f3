// Status bar.
#ifndef ST_STUFF_H
#define ST_STUFF_H

#include <vorntype.h>
#include <d_event.h>

// Settings of the status bar and of the HUD numbers' colours.
extern int sts_always_red;        // numbers in the pictures' own red
extern int sts_pct_always_gray;   // percent signs always grey
extern int sts_traditional_keys;  // a skull key hides the card of its colour
extern int health_red, health_yellow, health_green;   // absolute values
extern int armor_red, armor_yellow, armor_green;
extern int ammo_red, ammo_yellow;                     // percent of the maximum

// Faces: five pain levels of eight faces each, then the god and dead faces.
#define ST_NUMPAINFACES     5
#define ST_FACESTRIDE       8
#define ST_NUMSTRAIGHTFACES 3
#define ST_TURNOFFSET       3   // turned right; + 1 turned left
#define ST_OUCHOFFSET       5
#define ST_EVILGRINOFFSET   6
#define ST_RAMPAGEOFFSET    7
#define ST_GODFACE          (ST_NUMPAINFACES * ST_FACESTRIDE)
#define ST_DEADFACE         (ST_GODFACE + 1)
#define ST_NUMFACES         (ST_DEADFACE + 1)

// Palettes of "PLAYPAL" the bar tints the screen with.
#define ST_NUMPALETTES      14
#define ST_STARTREDPALS     1
#define ST_NUMREDPALS       8
#define ST_STARTBONUSPALS   9
#define ST_NUMBONUSPALS     4
#define ST_RADIATIONPAL     13

// What the bar shows now: the face (index into the faces), the palette in
// force (-1 until the first frame after ST_Start), the key box of each
// colour (index into the key pictures, -1 for none).
extern int st_faceindex;
extern int st_palette;
extern int keyboxes[3];

// Loads the pictures and allocates the bar's background screen.
void ST_Init(void);
// Follows the display player anew: at level start, spawn, spy changes.
void ST_Start(void);
// Gives the screen back palette 0.
void ST_Stop(void);
void ST_Drawer(boolean fullscreen, boolean refresh);

void ST_Ticker(void);
// Takes the event when the status bar (or its cheat matcher) uses it.
boolean ST_Responder(event_t *ev);

// Let the pictures go to the cache; nothing calls these now.
void ST_unloadGraphics(void);
void ST_unloadData(void);

#endif
