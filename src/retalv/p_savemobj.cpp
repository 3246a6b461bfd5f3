// Savegame sections of the map objects and the random-number state, as the
// records lie in memory: a savegame is read only by the same build of this
// program (8-byte pointer fields in the 64-bit build, 4-byte in the 32-bit).
//
// Each map object is its tag byte 1, padding to a 4-byte boundary of the
// file, then its record with the state as a row number, the player as its
// slot plus 1 and each reference as the 1-based index of the object it
// names (0 for none). Every other pointer of a record read back is
// rebuilt, never taken from the file.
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
    memcpy(img, mo, MOBJSIZE);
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
  mobj_t *mo = (mobj_t *)Z_Malloc(sizeof *mo, PU_LEVEL, NULL);
  memcpy(mo, img, sizeof *mo);

  // Only the record's numbers come from the file.
  memset(&mo->thinker, 0, sizeof mo->thinker);
  mo->snext = mo->bnext = NULL;
  mo->sprev = mo->bprev = NULL;
  mo->subsector = NULL;
  mo->touching_sectorlist = NULL;
  mo->player = NULL;
  for (int r = 0; r < NUMREFS; r++)
    mo->*mobjrefs[r] = NULL;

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
    uint32_t refs[NUMREFS];    // object indices; above count means none
  };
  restored_t *table = (restored_t *)Z_Calloc((size_t)count + 1, sizeof *table, PU_STATIC, 0);

  auto clip = [count](int64_t v) { return v >= 0 && v <= count ? (uint32_t)v : (uint32_t)0; };
  for (int i = 1; i <= count; i++) {
    G_SaveWhere("thinkers", i);
    G_SaveReadBlock(1);
    G_SaveReadPad();
    const byte *img = G_SaveReadBlock(MOBJSIZE);
    table[i].mo = RestoreMobj(img);
    for (int r = 0; r < NUMREFS; r++)
      table[i].refs[r] = clip(GetWord(img, (size_t)((byte *)&(table[i].mo->*mobjrefs[r])
                                                    - (byte *)table[i].mo)));
  }
  G_SaveReadBlock(1);   // tc_end

  for (int i = 1; i <= count; i++)
    for (int r = 0; r < NUMREFS; r++)
      P_SetNewTarget(&(table[i].mo->*mobjrefs[r]), table[table[i].refs[r]].mo);

  for (int i = 0; i < numsectors; i++) {
    G_SaveWhere("thinkers (sound targets)", i);
    P_SetNewTarget(&sectors[i].soundtarget, table[clip(G_SaveRead(PTRSIZE))].mo);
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
