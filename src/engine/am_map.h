// Automap.
#ifndef AM_MAP_H
#define AM_MAP_H

#include <vorndef.h>
#include <d_event.h>
#include <m_fixed.h>

struct mobj_t;

// Logical rows of the map window: the screen above the status bar.
#define AM_WINDOWHEIGHT 168

// Data of the key-up events that tell the status bar the automap opened
// or closed.
#define AM_MSGHEADER  (('a' << 24) + ('m' << 16))
#define AM_MSGENTERED (AM_MSGHEADER | ('e' << 8))
#define AM_MSGEXITED  (AM_MSGHEADER | ('x' << 8))

// A point in map coordinates.
struct mpoint_t {
  fixed_t x, y;
};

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

// Set by the map cheat: 1 shows every line, 2 also every thing.
extern int kwz_cheating;

// Kept by savegames along with automapactive.
extern int followplayer;          // the window follows the player
extern int automap_grid;          // the blockmap grid is drawn
extern mpoint_t *markpoints;      // marks; x == -1 is not drawn
extern int markpointnum;          // marks in use
extern int markpointnum_max;      // marks allocated

// The window: its lower-left corner and size in map units, its scale in
// frame pixels per map unit and the scale's limits, and its size in frame
// pixels (read by the HUD and the tests).
extern fixed_t m_x, m_y, m_w, m_h;
extern fixed_t scale_mtof, min_scale_mtof, max_scale_mtof;
extern int f_w, f_h;

// A line between two points of the frame, as the clipper gives it.
struct fpoint_t {
  int x, y;
};
struct fline_t {
  fpoint_t a, b;
};

// Plots a line of the frame into the frame buffer, both ends included. The
// clipper keeps lines inside the frame; a line with an end outside is left
// out, and counted where range checks are on.
void AM_drawFline(const fline_t *fl, int colour);
// Tells that the plotter left out line number `count` (from 0 since the
// automap was last shut down): the count and a carriage return, no newline,
// so each report overwrites the last.
void AM_ReportRefusedLine(int count);

// Opens the automap (also after a change of resolution while it is open).
void AM_Start(void);

// Closes the automap (the console player died while it was up).
void AM_Stop(void);

// Closes the automap and forgets the level it last showed and the whole-map
// view, panning and zooming, so that the next AM_Start sets its window up
// afresh (an engine started anew may load another level under the same
// number).
void AM_Shutdown(void);

// Draws the map window into screen 0.
void AM_Drawer(void);

// Pans, zooms and follows the player; one game tic.
void AM_Ticker(void);
// Takes the event when the automap uses it.
boolean AM_Responder(event_t *ev);
// Forgets the marks placed on the automap.
void AM_clearMarks(void);
// Adds a mark at the window centre.
void AM_addMark(void);

// The point whose coordinates the HUD shows while the automap is up: the
// object's own, or the window centre (with its sector's floor height) when
// the window does not follow the player and map_point_coord is set.
void AM_mapPointCoords(const mobj_t *mo, fixed_t *x, fixed_t *y, fixed_t *z);

#endif
