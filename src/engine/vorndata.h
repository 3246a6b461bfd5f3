// Map lump layout: the order of a level's lumps, the line flag bits and
// the map thing record that spawning and savegames share.
//
// A level is a marker lump followed by ten lumps found by position only.
// All records are little-endian with signed 16-bit fields unless noted;
// the loaders in p_setup read them through length-checked helpers, so the
// record sizes below are the only layout fact they depend on.
#ifndef VORNDATA_H
#define VORNDATA_H

#include <stdint.h>

// Position of each lump after the map marker.
enum {
  ML_LABEL,
  ML_THINGS,
  ML_LINEDEFS,
  ML_SIDEDEFS,
  ML_VERTEXES,
  ML_SEGS,
  ML_SSECTORS,
  ML_NODES,
  ML_SECTORS,
  ML_REJECT,
  ML_BLOCKMAP
};

// Record sizes in bytes.
#define MAPTHING_SIZE     10
#define MAPLINEDEF_SIZE   14
#define MAPSIDEDEF_SIZE   30
#define MAPVERTEX_SIZE     4
#define MAPSEG_SIZE       12
#define MAPSUBSECTOR_SIZE  4
#define MAPNODE_SIZE      28
#define MAPSECTOR_SIZE    26

// Line flag bits.
#define ML_BLOCKING       1     // blocks players and monsters
#define ML_BLOCKMONSTERS  2     // blocks monsters only
#define ML_TWOSIDED       4     // set only when both sidedefs exist
#define ML_DONTPEGTOP     8     // upper texture drawn from the top
#define ML_DONTPEGBOTTOM  16    // lower texture drawn from the bottom
#define ML_SECRET         32    // drawn one-sided on the automap
#define ML_SOUNDBLOCK     64    // halves sound propagation
#define ML_DONTDRAW       128   // never on the automap
#define ML_MAPPED         256   // seen, so drawn on the automap
#define ML_PASSUSE        512   // the use key goes on past this special line

// Child number bit marking a subsector rather than a node.
#define NF_SUBSECTOR 0x8000

// A map thing in host order; map objects keep a copy of the one that
// spawned them, and the savegame stores that copy as these five shorts.
struct mapthing_t {
  int16_t x;
  int16_t y;
  int16_t angle;     // degrees, 0 east, counter-clockwise
  int16_t type;      // editor number
  int16_t options;   // MTF_ bits
};

// mapthing_t options.
#define MTF_EASY        1
#define MTF_NORMAL      2
#define MTF_HARD        4
#define MTF_AMBUSH      8
#define MTF_NOTSINGLE   16
#define MTF_NOTDM       32
#define MTF_NOTCOOP     64
#define MTF_FRIEND      128
#define MTF_RESERVED    256

#endif
