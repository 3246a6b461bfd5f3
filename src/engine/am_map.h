// Automap.
#ifndef AM_MAP_H
#define AM_MAP_H

#include "doomdef.h"
#include "d_event.h"

// Automap colours (palette indices; 0 for an optional class: not shown apart).
extern int mapcolor_back, mapcolor_grid, mapcolor_wall, mapcolor_fchg;
extern int mapcolor_cchg, mapcolor_clsd, mapcolor_rkey, mapcolor_bkey;
extern int mapcolor_ykey, mapcolor_rdor, mapcolor_bdor, mapcolor_ydor;
extern int mapcolor_tele, mapcolor_secr, mapcolor_exit, mapcolor_unsn;
extern int mapcolor_flat, mapcolor_sprt, mapcolor_hair, mapcolor_sngl;
extern int mapcolor_plyr[MAXPLAYERS];
extern int mapcolor_frnd;
extern int map_point_coord;       // coordinates of the window centre
extern int map_secret_after;      // secret sectors shown once found

void AM_Start(void);

// Closes the automap (the console player died while it was up).
void AM_Stop(void);

void AM_Drawer(void);

void AM_Ticker(void);
// Takes the event when the automap uses it.
boolean AM_Responder(event_t *ev);
// Forgets the marks placed on the automap.
void AM_clearMarks(void);

#endif
