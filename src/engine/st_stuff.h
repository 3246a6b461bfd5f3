// Status bar.
#ifndef ST_STUFF_H
#define ST_STUFF_H

#include "doomtype.h"
#include "d_event.h"

// Settings of the status bar and of the HUD numbers' colours.
extern int sts_always_red;        // numbers in the pictures' own red
extern int sts_pct_always_gray;   // percent signs always grey
extern int sts_traditional_keys;  // a skull key hides the card of its colour
extern int health_red, health_yellow, health_green;   // absolute values
extern int armor_red, armor_yellow, armor_green;
extern int ammo_red, ammo_yellow;                     // percent of the maximum

void ST_Start(void);

void ST_Init(void);
void ST_Drawer(boolean fullscreen, boolean refresh);

void ST_Ticker(void);
// Takes the event when the status bar (or its cheat matcher) uses it.
boolean ST_Responder(event_t *ev);

#endif
