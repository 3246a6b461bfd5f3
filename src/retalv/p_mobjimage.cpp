// ReTALV's map-object record of the savegame: the record as it lies in
// memory (280 bytes in the 64-bit build, 172 in the 32-bit one), so a
// savegame is read only by the same build of this program. The numbers
// stand at their own offsets; the state, the player and the references
// are words of the pointer's width at the pointers' places; every other
// pointer and every padding byte is written as zeros, so no address of
// this run goes into the file and a game saved again after loading gives
// the same bytes.
#include <stddef.h>

#include <p_mobjimage.h>
#include <p_mobj.h>

#define COUNTOF(a) ((int)(sizeof(a) / sizeof((a)[0])))

#define MOBJFIELD(field) SAVEFIELD(offsetof(mobj_t, field), mobj_t, field)
static const savefield_t mobjfields[] = {
  MOBJFIELD(x),            MOBJFIELD(y),            MOBJFIELD(z),
  MOBJFIELD(angle),        MOBJFIELD(sprite),       MOBJFIELD(frame),
  MOBJFIELD(floorz),       MOBJFIELD(ceilingz),     MOBJFIELD(radius),
  MOBJFIELD(height),       MOBJFIELD(momx),         MOBJFIELD(momy),
  MOBJFIELD(momz),         MOBJFIELD(validcount),   MOBJFIELD(type),
  MOBJFIELD(tics),         MOBJFIELD(flags),        MOBJFIELD(health),
  MOBJFIELD(movedir),      MOBJFIELD(movecount),    MOBJFIELD(reactiontime),
  MOBJFIELD(threshold),    MOBJFIELD(lastlook),     MOBJFIELD(spawnpoint.x),
  MOBJFIELD(spawnpoint.y), MOBJFIELD(spawnpoint.angle), MOBJFIELD(spawnpoint.type),
  MOBJFIELD(spawnpoint.options),
};

const mobjimage_t mobjimage = {
  .size      = (int)sizeof(mobj_t),
  .word      = (int)sizeof(void *),
  .fields    = mobjfields,
  .numfields = COUNTOF(mobjfields),
  .state     = offsetof(mobj_t, state),
  .player    = offsetof(mobj_t, player),
  .refs      = {offsetof(mobj_t, target), offsetof(mobj_t, tracer), offsetof(mobj_t, lastenemy),
                offsetof(mobj_t, above_thing), offsetof(mobj_t, below_thing)},
};

// An index names one of the records read, or none (0); any other is a
// damaged file, refused before it is used.
uint32_t P_SavedIndex(int64_t v, int count, const char *what)
{
  if (v < 0 || v > count)
    G_SaveBad("%s %lld names none of the %d map objects", what, (long long)v, count);
  return (uint32_t)v;
}
