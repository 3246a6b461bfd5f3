// The TALV line's map-object record: no drop-off height, no internal flags,
// no strafe, pursuit or ledge-push counters. The savegame stores this record
// as it lies in memory, so its fields and their order are the format.
#ifndef MOBJ_REC_H
#define MOBJ_REC_H

#include <stdint.h>

#include <d_think.h>
#include <vorndata.h>
#include <vorntype.h>
#include <info.h>
#include <m_fixed.h>
#include <tables.h>

struct msecnode_t;
struct player_t;
struct subsector_t;

struct mobj_t {
  thinker_t     thinker;

  fixed_t       x, y, z;             // z is the bottom of the object

  mobj_t       *snext;               // next object in the sector's chain
  mobj_t      **sprev;               // the link that points to this object

  angle_t       angle;               // facing
  spritenum_t   sprite;              // copied from the state
  int           frame;               // bit 0x8000 full bright

  mobj_t       *bnext;               // next object in the blockmap cell
  mobj_t      **bprev;               // null when in no cell

  subsector_t  *subsector;           // holds the centre

  fixed_t       floorz;              // highest floor under the whole box
  fixed_t       ceilingz;            // lowest ceiling over it

  fixed_t       radius;              // half-width of the box
  fixed_t       height;

  fixed_t       momx, momy, momz;    // momentum per tic

  int           validcount;          // visit mark

  mobjtype_t    type;
  mobjinfo_t   *info;                // &mobjinfo[type]

  int           tics;                // left in the state; -1 forever
  state_t      *state;
  int           flags;               // MF_ bits; MF_TRANSLUCENT is the sign bit
  int           health;

  int16_t       movedir;             // monster movement direction
  int16_t       movecount;           // steps left; dead-tic count for respawn

  mobj_t       *target;              // chased, or who fired it

  int16_t       reactiontime;        // tics before attacking; frozen player
  int16_t       threshold;           // tics to keep the current target

  player_t     *player;              // owner of a player body, else null

  int16_t       lastlook;            // player slot to search from next

  mapthing_t    spawnpoint;          // the map thing it came from

  mobj_t       *tracer;              // homing target
  mobj_t       *lastenemy;           // previous target
  mobj_t       *above_thing;         // cleared at spawning
  mobj_t       *below_thing;         // cleared at spawning

  msecnode_t   *touching_sectorlist; // sectors the box touches
};

// The savegame is this record's memory image: 280 bytes with 8-byte
// pointers, 172 with 4-byte ones.
static_assert(sizeof(mobj_t) == (sizeof(void *) == 8 ? 280 : 172), "map-object record size");

#endif
