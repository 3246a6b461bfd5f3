// Scrolling walls and flats, conveyors, ice and mud, wind, currents and
// point pushers: the line types that act on every tic from level start.
#ifndef P_SCROLL_H
#define P_SCROLL_H

#include <d_think.h>
#include <vorntype.h>
#include <m_fixed.h>

struct line_t;
struct mobj_t;

enum scrolltype_e {
  sc_side,               // 0: a wall's texture
  sc_floor,
  sc_ceiling,
  sc_carry               // 3: moves the objects on the floor, not the flat
};

// The savegame stores this record, so the fields and their order are part
// of its format.
struct scroll_t {
  thinker_t    thinker;
  fixed_t      dx, dy;        // per tic, or per unit of height change when controlled
  int32_t      affectee;      // side number or sector number
  int32_t      control;       // controlling sector, -1 none
  fixed_t      last_height;   // control sector's floor + ceiling at the last tic
  fixed_t      vdx, vdy;      // accumulated amounts of an accelerative scroller
  boolean      accel;
  scrolltype_e type;
};

enum pushertype_e {
  p_push,                // 0: a point source pushing or pulling
  p_pull,                // not made: a pull is a push whose source is MT_PULL
  p_wind,
  p_current
};

// The savegame stores this record, so the fields and their order are part
// of its format.
struct pusher_t {
  thinker_t    thinker;
  pushertype_e type;
  mobj_t      *source;        // the MT_PUSH or MT_PULL object; null for wind and current
  int32_t      x_mag, y_mag;  // whole units
  int32_t      magnitude;
  fixed_t      radius;        // where a point force ends
  fixed_t      x, y;          // the source's position when made
  int32_t      affectee;      // sector number
};

void T_Scroll(scroll_t *s);
void T_Pusher(pusher_t *p);

void Add_Scroller(int type, fixed_t dx, fixed_t dy, int control, int affectee, int accel);
void Add_WallScroller(fixed_t dx, fixed_t dy, const line_t *l, int control, int accel);
void Add_Pusher(int type, int x_mag, int y_mag, mobj_t *source, int affectee);

// Blockmap callback: the point pusher being applied pushes or pulls the
// thing; always true, so the walk goes on.
// The point pusher PIT_PushThing is applying.
extern pusher_t *tmpusher;
boolean PIT_PushThing(mobj_t *thing);

// The first push or pull object in the sector's thing list, or null.
mobj_t *P_GetPushThing(int secnum);

#endif
