// The map-object record. A program whose objects lack some of these fields
// brings its own mobj_rec.h, and the shared rules reach the fields it lacks
// only through p_feature.h.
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

// Internal flags (mobj_t.intflags); never taken from the tables.
enum {
  MIF_FALLING  = 1,  // being pushed off a ledge
  MIF_ARMED    = 2,  // a touchy object has come to rest and is live
  MIF_LINEDONE = 4   // a once-only line action from a state has fired
};

// The savegame stores this record with its pointers replaced by indices,
// so the fields and their order are part of the savegame format.
struct mobj_t {
  thinker_t     thinker;

  fixed_t       x, y, z;             // z is the bottom of the object

  mobj_t       *snext;               // next object in the sector's chain
  mobj_t      **sprev;               // the link that points to this object

  angle_t       angle;               // facing
  int           sprite;              // copied from the state
  int           frame;               // bit 0x8000 full bright

  mobj_t       *bnext;               // next object in the blockmap cell
  mobj_t      **bprev;               // null when in no cell

  subsector_t  *subsector;           // holds the centre

  fixed_t       floorz;              // highest floor under the whole box
  fixed_t       ceilingz;            // lowest ceiling over it
  fixed_t       dropoffz;            // lowest floor under it (ledge tests)

  fixed_t       radius;              // half-width of the box
  fixed_t       height;

  fixed_t       momx, momy, momz;    // momentum per tic

  int           validcount;          // visit mark

  mobjtype_t    type;
  mobjinfo_t   *info;                // &mobjinfo[type]

  int           tics;                // left in the state; -1 forever
  state_t      *state;
  uint32_t      flags;               // MF_ bits
  int           intflags;            // MIF_ bits
  int           health;

  int16_t       movedir;             // monster movement direction
  int16_t       movecount;           // steps left; dead-tic count for respawn
  int16_t       strafecount;

  mobj_t       *target;              // counted: chased, or who fired it

  int16_t       reactiontime;        // tics before attacking; frozen player
  int16_t       threshold;           // tics to keep the current target
  int16_t       pursuecount;         // tics to the next target check
  int16_t       gear;                // steps of the ledge push so far

  player_t     *player;              // owner of a player body, else null

  int16_t       lastlook;            // player slot to search from next

  mapthing_t    spawnpoint;          // the map thing it came from

  mobj_t       *tracer;              // counted: homing target
  mobj_t       *lastenemy;           // counted: previous target
  mobj_t       *above_thing;         // always null
  mobj_t       *below_thing;         // always null

  msecnode_t   *touching_sectorlist; // sectors the box touches
};

#endif
