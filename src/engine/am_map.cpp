// Automap: a top-down line drawing of the level in place of the 3-D view.
//
// The window is a rectangle of the map (m_x, m_y, m_w, m_h, in map units)
// shown in the top f_w x f_h pixels of screen 0 at scale_mtof pixels per
// unit. Rules kept here:
// - scale_mtof stays within [min_scale_mtof, max_scale_mtof] and m_w, m_h
//   always equal the frame size in map units at that scale;
// - the window centre stays inside the level's vertex extents;
// - every line is clipped to the frame before it is drawn, so no pixel is
//   written outside the f_w x f_h window whatever the map coordinates;
//   intermediate products are 64-bit, so far-away points cannot overflow.
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <am_map.h>
#include <d_deh.h>
#include <d_player.h>
#include <vorndata.h>
#include <vornstat.h>
#include <vornchecks.h>
#include <info.h>
#include <m_misc.h>
#include <p_local.h>
#include <p_feature.h>
#include <p_mobj.h>
#include <p_spec.h>
#include <r_main.h>
#include <r_state.h>
#include <st_stuff.h>
#include <tables.h>
#include <v_screen.h>
#include <v_video.h>
#include <w_wad.h>
#include <z_zone.h>

// Keeps the automap's window, takes its keys and paints it into screen 0. AM_Start fits the scale
// limits to the level when the map or resolution has changed, then places the window and loads the
// digit pictures. AM_Responder mostly records what a key asks for, as a pan step or a zoom factor,
// and AM_Ticker applies that once per tic. AM_Drawer paints from the resulting window: map lines
// go through AM_drawMline, which clips them and passes visible ones to AM_drawFline. Code that
// changes the scale or the window must keep both scales and the far corner in step.
int mapcolor_back = 247, mapcolor_grid = 104, mapcolor_wall = 23, mapcolor_fchg = 55;
int mapcolor_cchg = 215, mapcolor_clsd = 208, mapcolor_rkey = 175, mapcolor_bkey = 204;
int mapcolor_ykey = 231, mapcolor_rdor = 175, mapcolor_bdor = 204, mapcolor_ydor = 231;
// In seen_line_colour a 0 for the teleporter, secret, exit, closed or flat colour turns that test
// off, so the line falls through to the next one that matches.
int mapcolor_tele = 119, mapcolor_secr = 252, mapcolor_exit = 0, mapcolor_unsn = 104;
int mapcolor_flat = 88, mapcolor_sprt = 112, mapcolor_hair = 208, mapcolor_sngl = 208;
int mapcolor_plyr[MAXPLAYERS] = {112, 88, 64, 176};
int mapcolor_frnd = 252;
int map_point_coord = 1, map_secret_after = 1;

// Any nonzero value shows every line, seen or not, and a value of 2 also draws the things.
int kwz_cheating;
int followplayer = 1;
int automap_grid = 0;
mpoint_t *markpoints;
int markpointnum;
int markpointnum_max;

// The lower left corner and the size of the window, in fixed point; the map's y grows upwards.
fixed_t m_x, m_y, m_w, m_h;
fixed_t scale_mtof = 0x3333, min_scale_mtof, max_scale_mtof;
int f_w, f_h;

// Line figures, in map units; x forward along the facing angle, y left.
struct mline_t {
  // Ends of one stroke, in fixed point around the figure's own origin.
  mpoint_t a, b;
};

#define R_ARROW 1198372  // 8 * 16 / 7 units
static const mline_t player_arrow[] = {
  {{-R_ARROW + R_ARROW / 8, 0}, {R_ARROW, 0}},
  {{R_ARROW, 0}, {R_ARROW / 2, R_ARROW / 4}},
  {{R_ARROW, 0}, {R_ARROW / 2, -R_ARROW / 4}},
  {{-R_ARROW + R_ARROW / 8, 0}, {-R_ARROW - R_ARROW / 8, R_ARROW / 4}},
  {{-R_ARROW + R_ARROW / 8, 0}, {-R_ARROW - R_ARROW / 8, -R_ARROW / 4}},
  {{-R_ARROW + 3 * R_ARROW / 8, 0}, {-R_ARROW + R_ARROW / 8, R_ARROW / 4}},
  {{-R_ARROW + 3 * R_ARROW / 8, 0}, {-R_ARROW + R_ARROW / 8, -R_ARROW / 4}},
};

// The arrow with a small monogram ("LVZ") inside the shaft.
#define RF(f) ((fixed_t)(R_ARROW * (f)))
static const mline_t cheat_player_arrow[] = {
  {{-R_ARROW + R_ARROW / 8, 0}, {R_ARROW, 0}},
  {{R_ARROW, 0}, {R_ARROW / 2, R_ARROW / 4}},
  {{R_ARROW, 0}, {R_ARROW / 2, -R_ARROW / 4}},
  {{-R_ARROW + R_ARROW / 8, 0}, {-R_ARROW - R_ARROW / 8, R_ARROW / 4}},
  {{-R_ARROW + R_ARROW / 8, 0}, {-R_ARROW - R_ARROW / 8, -R_ARROW / 4}},
  {{-R_ARROW + 3 * R_ARROW / 8, 0}, {-R_ARROW + R_ARROW / 8, R_ARROW / 4}},
  {{-R_ARROW + 3 * R_ARROW / 8, 0}, {-R_ARROW + R_ARROW / 8, -R_ARROW / 4}},
  {{RF(-0.4), RF(0.2)}, {RF(-0.4), RF(-0.2)}},
  {{RF(-0.4), RF(-0.2)}, {RF(-0.2), RF(-0.2)}},
  {{RF(-0.15), RF(0.2)}, {RF(-0.05), RF(-0.2)}},
  {{RF(-0.05), RF(-0.2)}, {RF(0.05), RF(0.2)}},
  {{RF(0.1), RF(0.2)}, {RF(0.3), RF(0.2)}},
  {{RF(0.3), RF(0.2)}, {RF(0.1), RF(-0.2)}},
  {{RF(0.1), RF(-0.2)}, {RF(0.3), RF(-0.2)}},
};

static const mline_t cross_mark[] = {
  {{-65536, 0}, {65536, 0}},
  {{0, -65536}, {0, 65536}},
};

// A triangle with its tip at (1, 0) and its back corners at (-0.5, -0.7) and (-0.5, 0.7), drawn at
// 16 times that size.
static const mline_t thintriangle_guy[] = {
  {{-32768, -45875}, {65536, 0}},
  {{65536, 0}, {-32768, 45875}},
  {{-32768, 45875}, {-32768, -45875}},
};

#define NUMELEMS(a) ((int)(sizeof(a) / sizeof((a)[0])))

#define INITSCALEMTOF 0x3333          // 0.2 pixels per unit
// Applied every tic while the key is held, so about 35 tics of zooming in double the scale.
#define ZOOM_IN_MUL   66846           // 1.02 per tic
#define ZOOM_OUT_MUL  64250           // 1 / 1.02 per tic
#define PAN_PIXELS    4               // pan step per tic, in frame pixels
#define NOFOLLOW      0x7FFFFFFF      // f_oldloc.x that forces a follow update
#define GRIDSTEP      0x800000        // 128 units, one blockmap cell
#define MIN_WINDOW    0x200000        // 32 units: twice the player radius

static int f_x, f_y;
static byte *fb;

// The far corner, m_x + m_w and m_y + m_h. AM_clipMline rejects lines against it, so a stale value
// would drop visible lines.
static fixed_t m_x2, m_y2;
// Map units per pixel, the inverse of scale_mtof: at 0.2 pixels per unit it is about 5.
static fixed_t scale_ftom;
static fixed_t min_x, min_y, max_x, max_y, max_w, max_h, min_w, min_h;
static mpoint_t m_paninc;
static fixed_t mtof_zoommul = FRACUNIT, ftom_zoommul = FRACUNIT;
static fixed_t old_m_x, old_m_y, old_m_w, old_m_h;
static mpoint_t f_oldloc;
static player_t *plr;
static int bigstate;
static boolean stopped = true;
static int lastlevel = -1, lastepisode = -1, lasthires = -1;
static patch_t *marknums[10];
static int refused_lines;   // lines the plotter left out

// Map length to frame pixels, 64-bit so a length across the whole level
// at the largest scale still fits.
static int64_t mtof64(int64_t v)
{
  // Both factors have 16 fraction bits, so the product has 32 and the shift leaves whole pixels:
  // 128 units at scale 0x3333 come to 25.6 and give 25.
  return (v * scale_mtof) >> 32;
}

static int MTOF(fixed_t v)
{
  return (int)mtof64(v);
}

// Frame pixels to map length.
static fixed_t FTOM(int p)
{
  // Pixels times units per pixel is already fixed point, so no shift is needed. The result is held
  // within the 32-bit range instead of wrapping.
  int64_t v = (int64_t)p * scale_ftom;
  if (v > INT32_MAX)
    v = INT32_MAX;
  if (v < -INT32_MAX)
    v = -INT32_MAX;
  return (fixed_t)v;
}

static int64_t cxmtof(fixed_t x)
{
  return f_x + mtof64((int64_t)x - m_x);
}

static int64_t cymtof(fixed_t y)
{
  // Screen rows grow downwards while map y grows upwards, hence the subtraction. The window's
  // lower edge m_y lands on row f_h, one past the last row, which the clipper pulls back in.
  return f_y + (f_h - mtof64((int64_t)y - m_y));
}

static void update_corner(void)
{
  m_x2 = m_x + m_w;
  m_y2 = m_y + m_h;
}

static void AM_activateNewScale(void)
{
  // Moves the corner to the centre, resizes, and moves back, so zooming holds the middle still.
  // With m_x = 100 and a width going from 200 to 100, the centre stays at 200 and m_x becomes 150.
  // scale_ftom must be up to date beforehand, because FTOM reads it.
  m_x += m_w / 2;
  m_y += m_h / 2;
  m_w = FTOM(f_w);
  m_h = FTOM(f_h);
  m_x -= m_w / 2;
  m_y -= m_h / 2;
  update_corner();
}

static void AM_saveScaleAndLoc(void)
{
  old_m_x = m_x;
  old_m_y = m_y;
  old_m_w = m_w;
  old_m_h = m_h;
}

static void AM_restoreScaleAndLoc(void)
{
  m_w = old_m_w;
  m_h = old_m_h;
  // The old size comes back in either case, but while following, the window is centred on where
  // the player is now, not where it was when saved.
  if (!followplayer || !plr || !plr->mo) {
    m_x = old_m_x;
    m_y = old_m_y;
  } else {
    m_x = plr->mo->x - m_w / 2;
    m_y = plr->mo->y - m_h / 2;
  }
  update_corner();
  // The scale itself was not saved; it follows from the width, so 320 pixels across 1600 units
  // give 0.2 again.
  scale_mtof = FixedDiv(f_w << FRACBITS, m_w);
  scale_ftom = FixedDiv(FRACUNIT, scale_mtof);
}

static void AM_minOutWindowScale(void)
{
  // The smallest number of pixels per unit is the view zoomed out furthest, which shows the whole
  // level.
  scale_mtof = min_scale_mtof;
  scale_ftom = FixedDiv(FRACUNIT, scale_mtof);
  AM_activateNewScale();
}

static void AM_maxOutWindowScale(void)
{
  scale_mtof = max_scale_mtof;
  scale_ftom = FixedDiv(FRACUNIT, scale_mtof);
  AM_activateNewScale();
}

static void AM_findMinMaxBoundaries(void)
{
  min_x = min_y = INT32_MAX;
  max_x = max_y = -INT32_MAX;
  for (int i = 0; i < numvertexes; i++) {
    if (vertexes[i].x < min_x)
      min_x = vertexes[i].x;
    if (vertexes[i].x > max_x)
      max_x = vertexes[i].x;
    if (vertexes[i].y < min_y)
      min_y = vertexes[i].y;
    if (vertexes[i].y > max_y)
      max_y = vertexes[i].y;
  }
  if (numvertexes <= 0)  // nothing to show: a point at the origin
    min_x = min_y = max_x = max_y = 0;
  // Extents are at most 0xFFFF units apart, which fits in fixed_t only
  // when computed without overflow.
  int64_t w = (int64_t)max_x - min_x, h = (int64_t)max_y - min_y;
  max_w = (fixed_t)(w > INT32_MAX ? INT32_MAX : w);
  max_h = (fixed_t)(h > INT32_MAX ? INT32_MAX : h);
  min_w = min_h = MIN_WINDOW;

  fixed_t a = FixedDiv(f_w << FRACBITS, max_w);
  fixed_t b = FixedDiv(f_h << FRACBITS, max_h);
  // The smaller ratio lets the whole level fit both ways. In a frame of 320 x 168, a level of 3200
  // x 3200 units gives 0.1 and 0.0525, and 0.0525 is taken. At the largest scale MIN_WINDOW fills
  // the frame's height.
  min_scale_mtof = a < b ? a : b;
  max_scale_mtof = FixedDiv(f_h << FRACBITS, MIN_WINDOW);
}

static void AM_changeWindowLoc(void)
{
  // Panning by hand ends follow mode, or the next tic would pull the window back. AM_initVariables
  // calls this with no pan set, which leaves follow mode alone and only applies the limits below.
  if (m_paninc.x || m_paninc.y) {
    followplayer = 0;
    f_oldloc.x = NOFOLLOW;
  }
  int64_t x = (int64_t)m_x + m_paninc.x, y = (int64_t)m_y + m_paninc.y;
  // The limits hold for the centre, not the edges: with max_x at 1000 and a width of 400 units,
  // the corner can go as far as 800 and half the window may lie outside the level.
  if (x + m_w / 2 > max_x)
    x = (int64_t)max_x - m_w / 2;
  else if (x + m_w / 2 < min_x)
    x = (int64_t)min_x - m_w / 2;
  if (y + m_h / 2 > max_y)
    y = (int64_t)max_y - m_h / 2;
  else if (y + m_h / 2 < min_y)
    y = (int64_t)min_y - m_h / 2;
  m_x = (fixed_t)x;
  m_y = (fixed_t)y;
  update_corner();
}

static void notify_status_bar(int data)
{
  event_t ev;
  memset(&ev, 0, sizeof ev);
  // The status bar learns of the map opening and closing through a made-up key release whose data1
  // is the message code.
  ev.type = ev_keyup;
  ev.data1 = data;
  ST_Responder(&ev);
}

static void AM_initVariables(void)
{
  automapactive = true;
  fb = screens[0];
  f_oldloc.x = NOFOLLOW;
  m_paninc.x = m_paninc.y = 0;
  ftom_zoommul = mtof_zoommul = FRACUNIT;
  m_w = FTOM(f_w);
  m_h = FTOM(f_h);

  // Prefers the console player, then the first player in the game, then a bare slot. After this
  // plr is never null, which AM_Responder relies on when it sets messages, but plr->mo still can
  // be.
  plr = nullptr;
  if (consoleplayer >= 0 && consoleplayer < MAXPLAYERS && playeringame[consoleplayer])
    plr = &players[consoleplayer];
  for (int i = 0; !plr && i < MAXPLAYERS; i++)
    if (playeringame[i])
      plr = &players[i];
  if (!plr)  // nobody in the game: keep the console slot for its messages
    plr = &players[consoleplayer >= 0 && consoleplayer < MAXPLAYERS ? consoleplayer : 0];
  if (plr->mo) {
    m_x = plr->mo->x - m_w / 2;
    m_y = plr->mo->y - m_h / 2;
  }
  AM_changeWindowLoc();
  // Gives the go-big key a valid view to return to from the start.
  AM_saveScaleAndLoc();
  notify_status_bar(AM_MSGENTERED);
}

static void AM_LevelInit(void)
{
  f_x = f_y = 0;
  f_w = SCREENWIDTH << hires;
  f_h = AM_WINDOWHEIGHT << hires;
  // Needs the frame size set above, and must come before the scale is chosen, since it works out
  // both limits.
  AM_findMinMaxBoundaries();
  // Dividing by 0.7 enlarges the fitted scale, so a minimum of 0.07 starts the map at about 0.1.
  scale_mtof = FixedDiv(min_scale_mtof, 45875);  // the whole map at 0.7
  if (scale_mtof > max_scale_mtof)
    scale_mtof = min_scale_mtof;
  scale_ftom = FixedDiv(FRACUNIT, scale_mtof);
}

static void AM_loadPics(void)
{
  char name[9];
  for (int i = 0; i < 10; i++) {
    snprintf(name, sizeof name, "AMMNUM%d", i);
    // PU_STATIC keeps the digits in memory while the map is open; AM_unloadPics later gives them a
    // tag that lets the zone purge them.
    marknums[i] = V_CachePatchName(name, PU_STATIC);
  }
}

static void AM_unloadPics(void)
{
  for (int i = 0; i < 10; i++)
    if (marknums[i]) {
      Z_ChangeTag(marknums[i], PU_CACHE);
      marknums[i] = nullptr;
    }
}

void AM_clearMarks(void)
{
  // Only the count is reset; the array stays and is filled again by later marks.
  markpointnum = 0;
}

void AM_addMark(void)
{
  if (!markpoints)   // none yet, or the heap they lived in was made again
    markpointnum = markpointnum_max = 0;
  if (markpointnum >= markpointnum_max) {
    // Room starts at 16 marks and doubles to 32, 64 and so on, so most additions need no
    // reallocation.
    int n = markpointnum_max ? markpointnum_max * 2 : 16;
    markpoints = (mpoint_t *)Z_Realloc(markpoints, n * sizeof(*markpoints), PU_STATIC,
                                       (void **)&markpoints);
    markpointnum_max = n;
  }
  // The mark is the window's centre in map units, so it stays on its spot when the view moves or
  // zooms.
  markpoints[markpointnum].x = m_x + m_w / 2;
  markpoints[markpointnum].y = m_y + m_h / 2;
  markpointnum++;
}

void AM_Stop(void)
{
  AM_unloadPics();
  automapactive = false;
  notify_status_bar(AM_MSGEXITED);
  stopped = true;
}

void AM_Shutdown(void)
{
  // the mark pictures go with the heap that the new start makes again
  for (patch_t *&p : marknums)
    p = nullptr;
  automapactive = false;
  stopped = true;
  // No level matches -1, so the next AM_Start measures the level afresh.
  lastlevel = lastepisode = lasthires = -1;
  // the view is the ordinary one again, not moving or zooming
  bigstate = 0;
  m_paninc.x = m_paninc.y = 0;
  mtof_zoommul = ftom_zoommul = FRACUNIT;
  refused_lines = 0;
}

void AM_Start(void)
{
  // Closing an open map first gives back its pictures and sends the exit message, so entries and
  // exits stay paired.
  if (!stopped)
    AM_Stop();
  stopped = false;
  // Reopening on the same level at the same resolution skips this, which is how the player's zoom
  // survives closing the map.
  if (lastlevel != gamemap || lastepisode != gameepisode || lasthires != hires) {
    lastlevel = gamemap;
    lastepisode = gameepisode;
    lasthires = hires;
    AM_LevelInit();
  }
  AM_initVariables();
  AM_loadPics();
}

boolean AM_Responder(event_t *ev)
{
  // Static because plr->message keeps pointing at this text after the function returns.
  static char buffer[64];

  if (!automapactive) {
    if (ev->type == ev_keydown && ev->data1 == key_map) {
      AM_Start();
      viewactive = false;
      return true;
    }
    return false;
  }

  const int key = ev->data1;
  if (ev->type == ev_keydown) {
    boolean rc = true;
    // The pan step is worked out when the key goes down, as four pixels at the current scale.
    // While following, the pan keys return false and are left unclaimed by the map.
    if (key == key_map_right) {
      if (!followplayer)
        m_paninc.x = FTOM(PAN_PIXELS);
      else
        rc = false;
    } else if (key == key_map_left) {
      if (!followplayer)
        m_paninc.x = -FTOM(PAN_PIXELS);
      else
        rc = false;
    } else if (key == key_map_up) {
      if (!followplayer)
        m_paninc.y = FTOM(PAN_PIXELS);
      else
        rc = false;
    } else if (key == key_map_down) {
      if (!followplayer)
        m_paninc.y = -FTOM(PAN_PIXELS);
      else
        rc = false;
    } else if (key == key_map_zoomout) {
      mtof_zoommul = ZOOM_OUT_MUL;
      ftom_zoommul = ZOOM_IN_MUL;
    } else if (key == key_map_zoomin) {
      mtof_zoommul = ZOOM_IN_MUL;
      ftom_zoommul = ZOOM_OUT_MUL;
    } else if (key == key_map) {
      bigstate = 0;
      viewactive = true;
      AM_Stop();
    } else if (key == key_map_gobig) {
      bigstate = !bigstate;
      if (bigstate) {
        // The current view must be saved before the scale changes, since the second press restores
        // it.
        AM_saveScaleAndLoc();
        AM_minOutWindowScale();
      } else {
        AM_restoreScaleAndLoc();
      }
    } else if (key == key_map_follow) {
      followplayer = !followplayer;
      // Matches no remembered position, so the next tic centres on the player even if he has not
      // moved.
      f_oldloc.x = NOFOLLOW;
      plr->message = followplayer ? s_AMSTR_FOLLOWON : s_AMSTR_FOLLOWOFF;
    } else if (key == key_map_grid) {
      automap_grid = !automap_grid;
      plr->message = automap_grid ? s_AMSTR_GRIDON : s_AMSTR_GRIDOFF;
    } else if (key == key_map_mark) {
      snprintf(buffer, sizeof buffer, "%s %d", s_AMSTR_MARKEDSPOT, markpointnum);
      plr->message = buffer;
      AM_addMark();
    } else if (key == key_map_clear) {
      AM_clearMarks();
      plr->message = s_AMSTR_MARKSCLEARED;
    } else {
      rc = false;
    }
    return rc;
  }

  if (ev->type == ev_keyup) {
    if (key == key_map_right || key == key_map_left) {
      if (!followplayer)
        m_paninc.x = 0;
    } else if (key == key_map_up || key == key_map_down) {
      if (!followplayer)
        m_paninc.y = 0;
    } else if (key == key_map_zoomout || key == key_map_zoomin) {
      mtof_zoommul = ftom_zoommul = FRACUNIT;
    }
  }
  // Releases stop the movement but are not claimed, so the caller sees every release reported as
  // unhandled.
  return false;
}

static void AM_changeWindowScale(void)
{
  scale_mtof = FixedMul(scale_mtof, mtof_zoommul);
  // The inverse is taken from the new scale, not multiplied along with it, so the two cannot drift
  // apart; ftom_zoommul only serves AM_Ticker as the sign that a zoom is on.
  scale_ftom = FixedDiv(FRACUNIT, scale_mtof);
  if (scale_mtof < min_scale_mtof)
    AM_minOutWindowScale();
  else if (scale_mtof > max_scale_mtof)
    AM_maxOutWindowScale();
  else
    AM_activateNewScale();
}

static void AM_doFollowPlayer(void)
{
  if (!plr || !plr->mo)
    return;
  const mobj_t *mo = plr->mo;
  if (f_oldloc.x != mo->x || f_oldloc.y != mo->y) {
    // The player's position snapped to whole frame pixels.
    m_x = FTOM(MTOF(mo->x)) - m_w / 2;
    m_y = FTOM(MTOF(mo->y)) - m_h / 2;
    update_corner();
    f_oldloc.x = mo->x;
    f_oldloc.y = mo->y;
  }
}

void AM_Ticker(void)
{
  if (!automapactive)
    return;
  if (followplayer)
    AM_doFollowPlayer();
  if (ftom_zoommul != FRACUNIT)
    AM_changeWindowScale();
  if (m_paninc.x || m_paninc.y)
    AM_changeWindowLoc();
}

// ---------------------------------------------------------------------------
// Drawing

static void AM_clearFB(int colour)
{
  memset(fb, colour, (size_t)f_w * f_h);
}

// One bit for each side, so that ANDing the codes of two ends is nonzero just when both lie beyond
// the same side and the line cannot be seen.
enum { LEFT = 1, RIGHT = 2, BOTTOM = 4, TOP = 8 };

struct lpoint_t {
  int64_t x, y;
};

static int frame_outcode(lpoint_t p)
{
  int c = 0;
  if (p.y < 0)
    c |= TOP;
  else if (p.y >= f_h)
    c |= BOTTOM;
  if (p.x < 0)
    c |= LEFT;
  else if (p.x >= f_w)
    c |= RIGHT;
  return c;
}

// Cohen-Sutherland: rejects the line in map space first, then clips it to
// the frame in pixels. True when some of it is visible; fl then lies
// inside the frame.
static boolean AM_clipMline(const mline_t *ml, fline_t *fl)
{
  int c1 = 0, c2 = 0;
  if (ml->a.y > m_y2)
    c1 = TOP;
  else if (ml->a.y < m_y)
    c1 = BOTTOM;
  if (ml->b.y > m_y2)
    c2 = TOP;
  else if (ml->b.y < m_y)
    c2 = BOTTOM;
  if (c1 & c2)
    return false;
  if (ml->a.x < m_x)
    c1 |= LEFT;
  else if (ml->a.x > m_x2)
    c1 |= RIGHT;
  if (ml->b.x < m_x)
    c2 |= LEFT;
  else if (ml->b.x > m_x2)
    c2 |= RIGHT;
  if (c1 & c2)
    return false;

  // From here on the work is in pixels with fresh codes, because rounding can put a point that is
  // inside the window just outside the frame.
  lpoint_t a = {cxmtof(ml->a.x), cymtof(ml->a.y)};
  lpoint_t b = {cxmtof(ml->b.x), cymtof(ml->b.y)};
  c1 = frame_outcode(a);
  c2 = frame_outcode(b);

  for (;;) {
    if (c1 & c2)
      return false;
    if (!(c1 | c2))
      break;
    const int out = c1 ? c1 : c2;
    lpoint_t t;
    if (out & TOP) {
      // The division cannot be by zero: the ends share no code bit, so just one of them is above
      // the frame and their rows differ. A line from (10, -10) to (30, 10) is cut at 10 + 20 * -10
      // / -20 = 20 on row 0.
      t.x = a.x + (b.x - a.x) * a.y / (a.y - b.y);
      t.y = 0;
    } else if (out & BOTTOM) {
      t.x = a.x + (b.x - a.x) * (a.y - f_h) / (a.y - b.y);
      t.y = f_h - 1;
    } else if (out & RIGHT) {
      t.y = a.y + (b.y - a.y) * (f_w - 1 - a.x) / (b.x - a.x);
      t.x = f_w - 1;
    } else {
      t.y = a.y + (b.y - a.y) * (-a.x) / (b.x - a.x);
      t.x = 0;
    }
    // out equals c1 only when the first end was the one outside; otherwise c1 is 0 and the second
    // end is replaced.
    if (out == c1) {
      a = t;
      c1 = frame_outcode(a);
    } else {
      b = t;
      c2 = frame_outcode(b);
    }
  }
  fl->a.x = (int)a.x;
  fl->a.y = (int)a.y;
  fl->b.x = (int)b.x;
  fl->b.y = (int)b.y;
  return true;
}

void AM_drawFline(const fline_t *fl, int colour)
{
  if (fl->a.x < 0 || fl->a.x >= f_w || fl->a.y < 0 || fl->a.y >= f_h || fl->b.x < 0 ||
      fl->b.x >= f_w || fl->b.y < 0 || fl->b.y >= f_h) {
    // The clipper keeps lines inside the frame: one that is not is left
    // out, and counted where range checks are on.
    if (RANGECHECK)
      AM_ReportRefusedLine(refused_lines++);
    return;
  }
  const int dx = fl->b.x - fl->a.x, dy = fl->b.y - fl->a.y;
  // Lengths are doubled so that the error term d can start at half a step without fractions.
  const int ax = 2 * (dx < 0 ? -dx : dx), ay = 2 * (dy < 0 ? -dy : dy);
  const int sx = dx < 0 ? -1 : 1, sy = dy < 0 ? -1 : 1;
  int x = fl->a.x, y = fl->a.y;
  const byte c = (byte)colour;
  if (ax > ay) {
    // Steps along x and moves y whenever d has reached zero. From (0, 0) to (4, 2), ax is 8, ay is
    // 4 and d starts at 0, which plots (0, 0), (1, 1), (2, 1), (3, 2) and (4, 2).
    int d = ay - ax / 2;
    for (;;) {
      fb[y * f_w + x] = c;
      if (x == fl->b.x)
        return;
      if (d >= 0) {
        y += sy;
        d -= ax;
      }
      x += sx;
      d += ay;
    }
  } else {
    // The same walk along y. A line of a single point comes here too, as ax and ay are both 0, and
    // ends after one pixel.
    int d = ax - ay / 2;
    for (;;) {
      fb[y * f_w + x] = c;
      if (y == fl->b.y)
        return;
      if (d >= 0) {
        x += sx;
        d -= ay;
      }
      y += sy;
      d += ax;
    }
  }
}

static void AM_drawMline(const mline_t *ml, int colour)
{
  if (colour == -1)
    return;
  // As 0 turns several colour settings off, 247 is the setting that gets such a line drawn in
  // colour 0.
  if (colour == 247)
    colour = 0;
  fline_t fl;
  if (AM_clipMline(ml, &fl))
    AM_drawFline(&fl, colour);
}

static void AM_drawGrid(int colour)
{
  mline_t ml;
  const int64_t endx = (int64_t)m_x + m_w, endy = (int64_t)m_y + m_h;

  // Lines fall on the blockmap's cell edges; the remainder is taken
  // upwards so that a window left of the blockmap origin loses no line.
  int64_t r = ((int64_t)m_x - bmaporgx) % GRIDSTEP;
  if (r < 0)
    r += GRIDSTEP;
  // The first cell edge at or after the window's left side. With the window at 100 units and the
  // origin at -64, r is 164 % 128 = 36 and the first line is at 192, two cells from the origin.
  int64_t start = r ? m_x + GRIDSTEP - r : m_x;
  ml.a.y = m_y;
  ml.b.y = (fixed_t)(endy > INT32_MAX ? INT32_MAX : endy);
  // The counter is 64-bit, so stepping past the right edge near the end of the coordinate range
  // cannot wrap and loop again.
  for (int64_t x = start; x < endx; x += GRIDSTEP) {
    ml.a.x = ml.b.x = (fixed_t)x;
    AM_drawMline(&ml, colour);
  }

  r = ((int64_t)m_y - bmaporgy) % GRIDSTEP;
  if (r < 0)
    r += GRIDSTEP;
  start = r ? m_y + GRIDSTEP - r : m_y;
  ml.a.x = m_x;
  ml.b.x = (fixed_t)(endx > INT32_MAX ? INT32_MAX : endx);
  for (int64_t y = start; y < endy; y += GRIDSTEP) {
    ml.a.y = ml.b.y = (fixed_t)y;
    AM_drawMline(&ml, colour);
  }
}

// 0 red, 1 blue, 2 yellow, 3 any or all keys, -1 not a key door.
static int AM_DoorColor(int special)
{
  if (special >= 0x3800 && special <= 0x3BFF) {
    // Bits 6 to 8 hold the lock type. For 0x3880 k is 2, giving (2 - 1) % 3 = 1, blue; types 4 to
    // 6 repeat the three colours, and 0 and 7 have no single colour.
    const int k = ((special - 0x3800) & 0x1C0) >> 6;
    return (k == 0 || k == 7) ? 3 : (k - 1) % 3;
  }
  switch (special) {
    case 26: case 32: case 99: case 133:
      return 1;
    case 27: case 34: case 136: case 137:
      return 2;
    case 28: case 33: case 134: case 135:
      return 0;
  }
  return -1;
}

static boolean is_exit(int special)
{
  return special == 11 || special == 52 || special == 197 || special == 51 || special == 124 ||
         special == 198;
}

static boolean is_teleporter(int special)
{
  return special == 39 || special == 97 || special == 125 || special == 126;
}

static boolean is_key_door(int special)
{
  // Has to accept the same numbers as AM_DoorColor: one known here but not there would get -1, and
  // the closed door would vanish from the map.
  return (special >= 26 && special <= 28) || (special >= 32 && special <= 34) ||
         (special >= 133 && special <= 137) || special == 99 ||
         (special >= 0x3800 && special <= 0x3BFF);
}

static boolean shows_secret(const sector_t *sec)
{
  if (!sec)
    return false;
  // With map_secret_after set, a sector is marked only once it has stopped being secret; otherwise
  // it is marked from the start.
  if (map_secret_after)
    return P_WasSecret(sec) && !P_IsSecret(sec);
  return P_WasSecret(sec);
}

static boolean closed(const sector_t *sec)
{
  return sec && sec->floorheight == sec->ceilingheight;
}

static int or_cchg(int colour)
{
  return colour ? colour : mapcolor_cchg;
}

// The colour of a seen (or cheat-shown) line; -1 when it is not drawn.
static int seen_line_colour(const line_t *line)
{
  // The tests run in order of priority and the first match wins. back may be null for a one-sided
  // line, but front must not be; AM_drawWalls skips lines without a front sector.
  const sector_t *front = line->frontsector, *back = line->backsector;
  const int special = line->special;

  if (!back) {
    if (mapcolor_exit && is_exit(special))
      return mapcolor_exit;
    if (mapcolor_secr && shows_secret(front))
      return mapcolor_secr;
    return mapcolor_wall;
  }
  if (mapcolor_tele && !(line->flags & ML_SECRET) && is_teleporter(special))
    return mapcolor_tele;
  if (mapcolor_exit && is_exit(special))
    return mapcolor_exit;
  // A key door shows its key's colour only while it is shut; once open it is drawn like any change
  // of ceiling.
  if ((mapcolor_bdor || mapcolor_ydor || mapcolor_rdor) && is_key_door(special)) {
    if (closed(back) || closed(front)) {
      switch (AM_DoorColor(special)) {
        case 0: return or_cchg(mapcolor_rdor);
        case 1: return or_cchg(mapcolor_bdor);
        case 2: return or_cchg(mapcolor_ydor);
        case 3: return or_cchg(mapcolor_clsd);
        default: return -1;
      }
    }
    return mapcolor_cchg;
  }
  // A two-sided line flagged secret looks like plain wall, so this must come before the height
  // tests, which would give the opening away.
  if (line->flags & ML_SECRET)
    return mapcolor_wall;
  if (mapcolor_clsd && (closed(back) || closed(front)))
    return mapcolor_clsd;
  if (mapcolor_secr && (shows_secret(front) || shows_secret(back)))
    return mapcolor_secr;
  if (back->floorheight != front->floorheight)
    return mapcolor_fchg;
  if (back->ceilingheight != front->ceilingheight)
    return mapcolor_cchg;
  if (mapcolor_flat && kwz_cheating)
    return mapcolor_flat;
  return -1;
}

static void AM_drawWalls(void)
{
  const boolean allmap = plr && plr->powers[pw_allmap];
  for (int i = 0; i < numlines; i++) {
    const line_t *line = &lines[i];
    if (!line->v1 || !line->v2 || !line->frontsector)
      continue;
    mline_t l = {{line->v1->x, line->v1->y}, {line->v2->x, line->v2->y}};
    if (kwz_cheating || (line->flags & ML_MAPPED)) {
      if ((line->flags & ML_DONTDRAW) && !kwz_cheating)
        continue;
      // The result may be -1, which AM_drawMline takes as nothing to draw.
      AM_drawMline(&l, seen_line_colour(line));
    } else if (allmap && !(line->flags & ML_DONTDRAW)) {
      const sector_t *front = line->frontsector, *back = line->backsector;
      if (!mapcolor_flat && back && back->floorheight == front->floorheight &&
          back->ceilingheight == front->ceilingheight)
        continue;
      AM_drawMline(&l, mapcolor_unsn);
    }
  }
}

static void AM_rotate(fixed_t *x, fixed_t *y, angle_t a)
{
  const int f = a >> ANGLETOFINESHIFT;
  // Held in a temporary because the new y still needs the old x.
  const fixed_t tmpx = FixedMul(*x, finecosine[f]) - FixedMul(*y, finesine[f]);
  *y = FixedMul(*x, finesine[f]) + FixedMul(*y, finecosine[f]);
  *x = tmpx;
}

static void AM_drawLineCharacter(const mline_t *lineguy, int n, fixed_t scale, angle_t angle,
                                 int colour, fixed_t x, fixed_t y)
{
  for (int i = 0; i < n; i++) {
    // Works on a copy, so the shared figure is unchanged. Scaling and turning come before the
    // shift, so the figure turns about its own origin and not the map's; a scale of 0 means its
    // size is used as it is.
    mline_t l = lineguy[i];
    mpoint_t *ends[2] = {&l.a, &l.b};
    for (mpoint_t *p : ends) {
      if (scale) {
        p->x = FixedMul(scale, p->x);
        p->y = FixedMul(scale, p->y);
      }
      if (angle)
        AM_rotate(&p->x, &p->y, angle);
      p->x += x;
      p->y += y;
    }
    AM_drawMline(&l, colour);
  }
}

static void AM_drawPlayers(void)
{
  if (!netgame) {
    if (!plr || !plr->mo)
      return;
    if (kwz_cheating)
      AM_drawLineCharacter(cheat_player_arrow, NUMELEMS(cheat_player_arrow), 0, plr->mo->angle,
                           mapcolor_sngl, plr->mo->x, plr->mo->y);
    else
      AM_drawLineCharacter(player_arrow, NUMELEMS(player_arrow), 0, plr->mo->angle,
                           mapcolor_sngl, plr->mo->x, plr->mo->y);
    return;
  }
  for (int i = 0; i < MAXPLAYERS; i++) {
    player_t *p = &players[i];
    // In a deathmatch the other players stay hidden, except during demo playback.
    if (deathmatch && !demoplayback && p != plr)
      continue;
    if (!playeringame[i] || !p->mo)
      continue;
    const int colour = p->powers[pw_invisibility] ? 246 : mapcolor_plyr[i];
    AM_drawLineCharacter(player_arrow, NUMELEMS(player_arrow), 0, p->mo->angle, colour, p->mo->x,
                         p->mo->y);
  }
}

static void AM_drawThings(void)
{
  const boolean keys = mapcolor_rkey || mapcolor_ykey || mapcolor_bkey;
  for (int i = 0; i < numsectors; i++) {
    for (const mobj_t *t = sectors[i].thinglist; t; t = t->snext) {
      if (keys) {
        const int ednum = mobjinfo[t->type].vornednum;
        // -2 means the thing is no key. It differs from -1, which a key colour may be set to and
        // which draws the cross in the ordinary thing colour.
        int colour = -2;
        if (ednum == 13 || ednum == 38)
          colour = mapcolor_rkey;
        else if (ednum == 6 || ednum == 39)
          colour = mapcolor_ykey;
        else if (ednum == 5 || ednum == 40)
          colour = mapcolor_bkey;
        if (colour != -2) {
          AM_drawLineCharacter(cross_mark, NUMELEMS(cross_mark), 16 << FRACBITS, t->angle,
                               colour != -1 ? colour : mapcolor_sprt, t->x, t->y);
          continue;
        }
      }
      const int colour = (t->flags & MF_FRIEND) && !t->player ? mapcolor_frnd : mapcolor_sprt;
      AM_drawLineCharacter(thintriangle_guy, NUMELEMS(thintriangle_guy), 16 << FRACBITS,
                           t->angle, colour, t->x, t->y);
    }
  }
}

static void AM_drawCrosshair(int colour)
{
  // The middle of the middle row: for 320 x 168 the index is 320 * 169 / 2 = 27040, which is row
  // 84, column 160.
  fb[(f_w * (f_h + 1)) / 2] = (byte)colour;
}

static void AM_drawMarks(void)
{
  const int w = 5 << hires, h = 6 << hires;
  for (int i = 0; i < markpointnum; i++) {
    if (markpoints[i].x == -1)
      continue;
    int64_t fx = cxmtof(markpoints[i].x);
    const int64_t fy = cymtof(markpoints[i].y);
    // Digits are drawn from the last to the first, moving left. Without hires the step is 4 pixels
    // and a 1 is shifted right by one, so for mark 12 the 2 is at fx and the 1 at fx - 3.
    int j = i + AM_FirstMarkNumber();
    do {
      const int d = j % 10;
      if (d == 1)
        fx += 1 << hires;
      // A digit is drawn only if it fits wholly inside the frame; one that would cross the edge is
      // left out.
      if (fx >= f_x && fx < f_w - w && fy >= f_y && fy < f_h - h && marknums[d])
        V_DrawPatchGeneral((int)(fx >> hires), (int)(fy >> hires), 0, marknums[d], false);
      fx -= w - (1 << hires);
      j /= 10;
    } while (j > 0);
  }
}

void AM_Drawer(void)
{
  if (!automapactive)
    return;
  // Painting goes from back to front: each later step overwrites the earlier ones, so marks and
  // the crosshair stay visible over the walls.
  fb = screens[0];
  AM_clearFB(mapcolor_back);
  if (automap_grid)
    AM_drawGrid(mapcolor_grid);
  AM_drawWalls();
  AM_drawPlayers();
  if (kwz_cheating == 2)
    AM_drawThings();
  AM_drawCrosshair(mapcolor_hair);
  AM_drawMarks();
}

void AM_mapPointCoords(const mobj_t *mo, fixed_t *x, fixed_t *y, fixed_t *z)
{
  // Gives the position of mo, or zeros without one, unless the map is panned freely and
  // map_point_coord is on. Then it gives the window's centre and the floor height there, looked up
  // only if the level has subsectors.
  if (followplayer || !map_point_coord) {
    *x = mo ? mo->x : 0;
    *y = mo ? mo->y : 0;
    *z = mo ? mo->z : 0;
    return;
  }
  *x = m_x + m_w / 2;
  *y = m_y + m_h / 2;
  *z = numsubsectors > 0 ? R_PointInSubsector(*x, *y)->sector->floorheight : 0;
}
