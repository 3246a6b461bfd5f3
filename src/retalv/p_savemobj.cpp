// Savegame sections of the map objects and the random-number state, as the
// records lie in memory: a savegame is read only by the same build of this
// program (8-byte pointer fields in the 64-bit build, 4-byte in the 32-bit).
//
// Each map object is its tag byte 1, padding to a 4-byte boundary of the
// file, then its record with the state as a row number, the player as its
// slot plus 1 and each reference as the 1-based index of the object it
// names (0 for none). Every other pointer and every padding byte is
// written as zeros, so no address of this run goes into the file and a
// game saved again after loading gives the same bytes; a record read back
// rebuilds its pointers, never taking one from the file.
#include <stddef.h>
#include <string.h>

#include <p_saveg.h>
#include <vornstat.h>
#include <g_game.h>
#include <g_saveg.h>
#include <i_system.h>
#include <info.h>
#include <m_random.h>
#include <p_enemy.h>
#include <p_local.h>
#include <p_map.h>
#include <p_mobj.h>
#include <p_spec.h>
#include <p_tick.h>
#include <r_state.h>
#include <z_zone.h>

enum { tc_end, tc_mobj };

#define MOBJSIZE ((int)sizeof(mobj_t))
#define PTRSIZE  ((int)sizeof(void *))
#define COUNTOF(a) ((int)(sizeof(a) / sizeof((a)[0])))

// The numbers of a record, each where it lies in memory.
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

// The references a map object holds, each stored as an object index.
#define NUMREFS 5
static mobj_t *mobj_t::*const mobjrefs[NUMREFS] = {
  &mobj_t::target, &mobj_t::tracer, &mobj_t::lastenemy, &mobj_t::above_thing, &mobj_t::below_thing,
};

static boolean IsMobj(const thinker_t *th)
{
  return th->function == (think_t)P_MobjThinker;
}

// While saving, each map object's prev link holds its index; a reference
// to anything else is 0.
static int64_t ObjectIndex(const mobj_t *mo)
{
  return mo && IsMobj(&mo->thinker) ? (int64_t)(intptr_t)mo->thinker.prev : 0;
}

static void PutWord(byte *img, size_t off, int64_t v)
{
  G_SavePutLE(img + off, v, PTRSIZE);
}

void P_ArchiveThinkers(void)
{
  G_SaveWrite(brain.easy, 4);
  G_SaveWrite(brain.targeton, 4);

  intptr_t n = 0;
  for (thinker_t *th = thinkercap.next; th != &thinkercap; th = th->next)
    if (IsMobj(th))
      th->prev = (thinker_t *)++n;
  CheckSaveGame((size_t)n * (MOBJSIZE + 4));

  for (thinker_t *th = thinkercap.next; th != &thinkercap; th = th->next) {
    if (!IsMobj(th))
      continue;
    const mobj_t *mo = (const mobj_t *)th;
    G_SaveWrite(tc_mobj, 1);
    G_SavePad();
    CheckSaveGame(MOBJSIZE);
    byte *img = save_p;
    memset(img, 0, MOBJSIZE);
    G_SaveFillImage(img, mo, mobjfields, COUNTOF(mobjfields));
    PutWord(img, offsetof(mobj_t, state), P_SaveStateNumber(mo->state));
    PutWord(img, offsetof(mobj_t, player), mo->player ? mo->player - players + 1 : 0);
    for (int r = 0; r < NUMREFS; r++)
      PutWord(img, (size_t)((const byte *)&(mo->*mobjrefs[r]) - (const byte *)mo),
              ObjectIndex(mo->*mobjrefs[r]));
    save_p += MOBJSIZE;
  }
  G_SaveWrite(tc_end, 1);

  CheckSaveGame((size_t)numsectors * PTRSIZE);
  for (int i = 0; i < numsectors; i++)
    G_SaveWrite(ObjectIndex(sectors[i].soundtarget), PTRSIZE);

  thinker_t *prev = &thinkercap;
  for (thinker_t *th = thinkercap.next; th != &thinkercap; prev = th, th = th->next)
    th->prev = prev;
}

// Every thinker of the level just loaded goes: the file holds them all.
static void RemoveLevelThinkers(void)
{
  thinker_t *th = thinkercap.next;
  while (th != &thinkercap) {
    thinker_t *next = th->next;
    if (IsMobj(th))
      P_RemoveMobj((mobj_t *)th);
    else
      Z_Free(th);
    th = next;
  }
  P_RemoveAllActiveCeilings();
  P_RemoveAllActivePlats();
  iquehead = iquetail = 0;
  P_InitThinkers();
}

// Counts the map object records from the current position without reading
// past the file; ends on tc_end.
static int CountMobjRecords(void)
{
  const byte *p = savein.p;
  int count = 0;
  for (;;) {
    G_SaveWhere("thinkers", count + 1);
    if (p >= savein.end)
      G_SaveBad("the file ends before the end of the map objects");
    int tclass = *p++;
    if (tclass == tc_end)
      return count;
    if (tclass != tc_mobj)
      I_Error("Unknown tclass %i in savegame", tclass);
    size_t pad = (size_t)((4 - (p - savein.base) % 4) % 4);
    if ((size_t)(savein.end - p) < pad + MOBJSIZE)
      G_SaveBad("the file ends %zu bytes early", pad + MOBJSIZE - (size_t)(savein.end - p));
    p += pad + MOBJSIZE;
    count++;
  }
}

static int64_t GetWord(const byte *img, size_t off)
{
  return G_SaveGetLE(img + off, PTRSIZE);
}

static mobj_t *RestoreMobj(const byte *img)
{
  // Only the record's numbers come from the file.
  mobj_t *mo = (mobj_t *)Z_Calloc(1, sizeof *mo, PU_LEVEL, NULL);
  G_SaveTakeImage(mo, img, mobjfields, COUNTOF(mobjfields));

  P_SaveChecked(mo->type, 0, NUMMOBJTYPES - 1, "type");
  P_SaveChecked(mo->sprite, 0, NUMSPRITES - 1, "sprite");
  P_SaveChecked(mo->movedir, 0, DI_NODIR, "direction");
  mo->state = &states[P_SaveChecked(GetWord(img, offsetof(mobj_t, state)), 0, NUMSTATES - 1, "state")];
  int64_t pn = GetWord(img, offsetof(mobj_t, player));
  if (pn) {
    P_SaveChecked(pn, 1, MAXPLAYERS, "player");
    if (!playeringame[pn - 1])
      G_SaveBad("player %lld is not in the game", (long long)pn);
    mo->player = &players[pn - 1];
    mo->player->mo = mo;
  }
  P_SetThingPosition(mo);
  mo->info = &mobjinfo[mo->type];
  mo->thinker.function = (think_t)P_MobjThinker;
  P_AddThinker(&mo->thinker);
  return mo;
}

void P_UnArchiveThinkers(void)
{
  G_SaveWhere("thinkers", 0);
  brain_t saved;
  saved.easy = (int32_t)G_SaveRead(4);
  saved.targeton = (int32_t)G_SaveRead(4);

  RemoveLevelThinkers();

  int count = CountMobjRecords();
  struct restored_t {
    mobj_t  *mo;
    uint32_t refs[NUMREFS];    // object indices, 0 for none
  };
  restored_t *table = (restored_t *)Z_Calloc((size_t)count + 1, sizeof *table, PU_STATIC, 0);

  // An index names one of the records read, or none (0); any other is a
  // damaged file, refused before it is used.
  auto index = [count](int64_t v, const char *what) {
    if (v < 0 || v > count)
      G_SaveBad("%s %lld names none of the %d map objects", what, (long long)v, count);
    return (uint32_t)v;
  };
  for (int i = 1; i <= count; i++) {
    G_SaveWhere("thinkers", i);
    G_SaveReadBlock(1);
    G_SaveReadPad();
    const byte *img = G_SaveReadBlock(MOBJSIZE);
    table[i].mo = RestoreMobj(img);
    for (int r = 0; r < NUMREFS; r++)
      table[i].refs[r] = index(GetWord(img, (size_t)((byte *)&(table[i].mo->*mobjrefs[r])
                                                     - (byte *)table[i].mo)), "reference");
  }
  G_SaveReadBlock(1);   // tc_end

  for (int i = 1; i <= count; i++)
    for (int r = 0; r < NUMREFS; r++)
      P_SetNewTarget(&(table[i].mo->*mobjrefs[r]), table[table[i].refs[r]].mo);

  for (int i = 0; i < numsectors; i++) {
    G_SaveWhere("thinkers (sound targets)", i);
    P_SetNewTarget(&sectors[i].soundtarget, table[index(G_SaveRead(PTRSIZE), "sound target")].mo);
  }
  Z_Free(table);

  G_SaveWhere("thinkers", 0);
  for (int i = 0; i < MAXPLAYERS; i++)
    if (playeringame[i] && !players[i].mo)
      G_SaveBad("player %d has no map object", i + 1);

  if (gamemode == commercial) {
    P_SpawnBrainTargets();
    if (numbraintargets > 0 && saved.targeton >= 0 && saved.targeton < numbraintargets)
      brain.targeton = saved.targeton;
    brain.easy = saved.easy;
  } else
    brain = saved;
}

// The whole state: 50 seeds of 64 bits, then the two table positions.
void P_ArchiveRNG(void)
{
  CheckSaveGame(sizeof rng);
  for (int i = 0; i < NUMPRCLASS; i++)
    G_SaveWrite((int64_t)rng.seed[i], 8);
  G_SaveWrite(rng.rndindex, 4);
  G_SaveWrite(rng.prndindex, 4);
}

void P_UnArchiveRNG(void)
{
  G_SaveWhere("random numbers", 0);
  for (int i = 0; i < NUMPRCLASS; i++)
    rng.seed[i] = (uint64_t)G_SaveRead(8);
  rng.rndindex = (int)P_SaveChecked(G_SaveRead(4), 0, 255, "random index");
  rng.prndindex = (int)P_SaveChecked(G_SaveRead(4), 0, 255, "random index");
}
