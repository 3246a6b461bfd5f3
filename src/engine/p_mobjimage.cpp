// The map-object record of the savegame at fixed offsets: 288 bytes, the
// numbers where the first engine's record held them, every pointer word 8
// bytes. An index that names no saved object is none.
#include <stddef.h>

#include <p_mobjimage.h>
#include <p_mobj.h>

// Describes the record as data only: the savegame walk takes from mobjimage where each number and
// pointer word lies, and passes loaded references through P_SavedIndex before it looks an object
// up.
#define COUNTOF(a) ((int)(sizeof(a) / sizeof((a)[0])))

// The offsets are positions in the saved record, not in mobj_t, so changing one makes existing
// savegames load wrongly. Pointers have no entry here because they need translating: the state
// word at 176, for one, sits between tics at 168 and flags at 184.
static const savefield_t mobjfields[] = {
  SAVEFIELD( 48, mobj_t, x),
  SAVEFIELD( 52, mobj_t, y),
  SAVEFIELD( 56, mobj_t, z),
  SAVEFIELD( 80, mobj_t, angle),
  SAVEFIELD( 84, mobj_t, sprite),
  SAVEFIELD( 88, mobj_t, frame),
  SAVEFIELD(120, mobj_t, floorz),
  SAVEFIELD(124, mobj_t, ceilingz),
  SAVEFIELD(128, mobj_t, dropoffz),
  SAVEFIELD(132, mobj_t, radius),
  SAVEFIELD(136, mobj_t, height),
  SAVEFIELD(140, mobj_t, momx),
  SAVEFIELD(144, mobj_t, momy),
  SAVEFIELD(148, mobj_t, momz),
  SAVEFIELD(152, mobj_t, validcount),
  SAVEFIELD(156, mobj_t, type),
  SAVEFIELD(168, mobj_t, tics),
  SAVEFIELD(184, mobj_t, flags),
  SAVEFIELD(188, mobj_t, intflags),
  SAVEFIELD(192, mobj_t, health),
  SAVEFIELD(196, mobj_t, movedir),
  SAVEFIELD(198, mobj_t, movecount),
  SAVEFIELD(200, mobj_t, strafecount),
  SAVEFIELD(216, mobj_t, reactiontime),
  SAVEFIELD(218, mobj_t, threshold),
  SAVEFIELD(220, mobj_t, pursuecount),
  SAVEFIELD(222, mobj_t, gear),
  SAVEFIELD(232, mobj_t, lastlook),
  SAVEFIELD(234, mobj_t, spawnpoint.x),
  SAVEFIELD(236, mobj_t, spawnpoint.y),
  SAVEFIELD(238, mobj_t, spawnpoint.angle),
  SAVEFIELD(240, mobj_t, spawnpoint.type),
  SAVEFIELD(242, mobj_t, spawnpoint.options),
};

// The refs follow the order given at NUMSAVEREFS, so target is at 208, apart from the other four,
// which run from tracer at 248 to below_thing at 272.
const mobjimage_t mobjimage = {
  .size      = 288,
  .word      = 8,
  .fields    = mobjfields,
  .numfields = COUNTOF(mobjfields),
  .state     = 176,
  .player    = 224,
  .refs      = {208, 248, 256, 264, 272},
};

uint32_t P_SavedIndex(int64_t v, int count, const char *what)
{
  // The range test runs on all 64 bits before the cast; narrowing first would turn 4294967297 into
  // a valid-looking 1. With count 5, 5 is kept, while 6 and -1 give 0.
  return v >= 0 && v <= count ? (uint32_t)v : 0;
}
