// Level geometry shared by the play simulation, the renderer and the
// automap: vertexes, sectors, sidedefs, linedefs, segs, subsectors, nodes.
//
// All of it is built by P_SetupLevel from the map lumps into PU_LEVEL
// blocks and stays put until the next level: pointers between these
// records (a seg's linedef, a side's sector, a sector's line list) are
// valid for the whole level. Indices read from the map are checked once,
// at load, so code walking these records can trust them.
#ifndef R_DEFS_H
#define R_DEFS_H

#include <stdint.h>

#include <vorntype.h>
#include <d_think.h>
#include <m_fixed.h>
#include <tables.h>

struct mobj_t;
struct msecnode_t;
struct line_t;

struct vertex_t {
  fixed_t x, y;
};

// A point that sounds come from: the position fields of a map object,
// behind a thinker header that is never linked.
struct degenmobj_t {
  thinker_t thinker;
  fixed_t   x, y, z;
};

struct sector_t {
  fixed_t  floorheight;
  fixed_t  ceilingheight;
  int16_t  floorpic;
  int16_t  ceilingpic;
  int16_t  lightlevel;
  int16_t  special;
  int16_t  oldspecial;        // special as loaded, kept when specials change it
  int16_t  tag;
  int32_t  nexttag, firsttag; // tag hash chains, -1 ends
  int32_t  soundtraversed;    // sound propagation mark
  mobj_t  *soundtarget;       // who made the last noise heard here
  int32_t  blockbox[4];       // bounding box while loading, then cell range
  degenmobj_t soundorg;       // where sector sounds come from
  int32_t  validcount;        // visit mark
  mobj_t  *thinglist;         // objects whose centre is here (snext/sprev)
  int32_t  friction, movefactor;
  void    *floordata;         // thinker moving the floor, at most one
  void    *ceilingdata;       // thinker moving the ceiling
  void    *lightingdata;      // thinker changing the light
  int32_t  stairlock;         // stair-building chain
  int32_t  prevsec, nextsec;
  fixed_t  floor_xoffs, floor_yoffs;      // flat scrolling
  fixed_t  ceiling_xoffs, ceiling_yoffs;
  int32_t  heightsec;         // sector giving fake floor/ceiling, -1 none
  int32_t  floorlightsec;     // sector lighting the floor, -1 none
  int32_t  ceilinglightsec;   // sector lighting the ceiling, -1 none
  int32_t  bottommap, midmap, topmap;     // colormaps of a fake-floor sector
  int32_t  sky;               // 0, or a sky-transfer line number | 0x80000000
  msecnode_t *touching_thinglist;         // objects touching the sector
  int32_t  linecount;
  line_t **lines;             // the lines bounding the sector
};

struct side_t {
  fixed_t  textureoffset;
  fixed_t  rowoffset;
  int16_t  toptexture;        // texture numbers, 0 none
  int16_t  bottomtexture;
  int16_t  midtexture;
  sector_t *sector;
  // While loading, the special of the linedef whose front side this is;
  // after setup, for a translucent line its translucency lump + 1.
  int32_t  special;
};

enum slopetype_t {
  ST_HORIZONTAL,
  ST_VERTICAL,
  ST_POSITIVE,
  ST_NEGATIVE
};

struct line_t {
  vertex_t *v1, *v2;
  fixed_t   dx, dy;           // v2 - v1
  int16_t   flags;            // ML_ bits
  int16_t   special;
  int16_t   tag;
  int16_t   sidenum[2];       // front, back; -1 none
  fixed_t   bbox[4];          // BOXTOP, BOXBOTTOM, BOXLEFT, BOXRIGHT
  slopetype_t slopetype;
  sector_t *frontsector;      // null when the side is missing
  sector_t *backsector;
  int32_t   validcount;       // visit mark of the iterators
  void     *specialdata;      // thinker working for this line
  int32_t   tranlump;         // -1 none, 0 default table, else lump + 1
  int32_t   firsttag, nexttag;// tag hash chains, -1 ends
};

struct seg_t {
  vertex_t *v1, *v2;
  fixed_t   offset;           // along the linedef to the seg's start
  angle_t   angle;
  side_t   *sidedef;
  line_t   *linedef;
  sector_t *frontsector;
  sector_t *backsector;       // null on one-sided segs
};

struct subsector_t {
  sector_t *sector;
  uint16_t  numlines;         // seg count
  uint16_t  firstline;        // first seg number
};

// A BSP node: the partition starts with the four fields of a divline_t.
struct node_t {
  fixed_t  x, y, dx, dy;
  fixed_t  bbox[2][4];        // right child's box, then left child's
  uint16_t children[2];       // NF_SUBSECTOR marks a subsector number
};

#endif
