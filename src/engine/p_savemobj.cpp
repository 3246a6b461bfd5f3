// Savegame section of the map objects: the walk over the thinker ring that
// writes each map object as its tag, padding to a 4-byte boundary and its
// record, then every sector's sound target; and the walk that reads them
// back over a freshly loaded level. How a record is laid out is the
// program's own (p_mobjimage); references are object indices while saving,
// kept in each map object's prev link.
#include <stddef.h>
#include <string.h>

#include <p_saveg.h>
#include <vornstat.h>
#include <g_game.h>
#include <g_saveg.h>
#include <i_system.h>
#include <info.h>
#include <p_enemy.h>
#include <p_local.h>
#include <p_map.h>
#include <p_mobj.h>
#include <p_mobjimage.h>
#include <p_spec.h>
#include <p_tick.h>
#include <r_state.h>
#include <z_zone.h>

enum { tc_end, tc_mobj };

// The references a map object holds, in the order of the layout's words.
static mobj_t *mobj_t::*const mobjrefs[NUMSAVEREFS] = {
  &mobj_t::target, &mobj_t::tracer, &mobj_t::lastenemy, &mobj_t::above_thing, &mobj_t::below_thing,
};

static boolean IsMobj(const thinker_t *th)
{
  return th->function == (think_t)P_MobjThinker;
}

// While saving, each map object's prev link holds its thinker index. A
// reference to anything else, such as an object already removed, is 0: its
// prev link is still a real pointer.
static int64_t ThinkerIndex(const mobj_t *mo)
{
  return mo && IsMobj(&mo->thinker) ? (int64_t)(intptr_t)mo->thinker.prev : 0;
}

void P_ArchiveThinkers(void)
{
  G_SaveWrite(brain.easy, 4);
  G_SaveWrite(brain.targeton, 4);

  intptr_t n = 0;
  for (thinker_t *th = thinkercap.next; th != &thinkercap; th = th->next)
    if (IsMobj(th))
      th->prev = (thinker_t *)++n;
  const mobjimage_t &L = mobjimage;
  CheckSaveGame((size_t)n * (size_t)(L.size + 4));

  for (thinker_t *th = thinkercap.next; th != &thinkercap; th = th->next) {
    if (!IsMobj(th))
      continue;
    const mobj_t *mo = (const mobj_t *)th;
    G_SaveWrite(tc_mobj, 1);
    G_SavePad();
    CheckSaveGame((size_t)L.size);
    byte *img = save_p;
    memset(img, 0, (size_t)L.size);
    G_SaveFillImage(img, mo, L.fields, L.numfields);
    G_SavePutLE(img + L.state, P_SaveStateNumber(mo->state), L.word);
    G_SavePutLE(img + L.player, mo->player ? mo->player - players + 1 : 0, L.word);
    for (int r = 0; r < NUMSAVEREFS; r++)
      G_SavePutLE(img + L.refs[r], ThinkerIndex(mo->*mobjrefs[r]), L.word);
    save_p += L.size;
  }
  G_SaveWrite(tc_end, 1);

  CheckSaveGame((size_t)numsectors * (size_t)L.word);
  for (int i = 0; i < numsectors; i++)
    G_SaveWrite(ThinkerIndex(sectors[i].soundtarget), L.word);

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
  // The removals queued every item of the level for a respawn; the game
  // saved had queued none of them.
  iquehead = iquetail = 0;
  P_InitThinkers();
}

// Counts the map object records from the current position without reading
// past the file; ends on tc_end.
static int CountMobjRecords(void)
{
  const size_t size = (size_t)mobjimage.size;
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
    if ((size_t)(savein.end - p) < pad + size)
      G_SaveBad("the file ends %zu bytes early", pad + size - (size_t)(savein.end - p));
    p += pad + size;
    count++;
  }
}

// Only the record's numbers come from the file; its pointers are built
// here, never taken from it.
static mobj_t *RestoreMobj(const byte *img)
{
  const mobjimage_t &L = mobjimage;
  mobj_t *mo = (mobj_t *)Z_Malloc(sizeof *mo, PU_LEVEL, NULL);
  memset(mo, 0, sizeof *mo);
  G_SaveTakeImage(mo, img, L.fields, L.numfields);

  P_SaveChecked(mo->type, 0, NUMMOBJTYPES - 1, "type");
  P_SaveChecked(mo->sprite, 0, NUMSPRITES - 1, "sprite");
  P_SaveChecked(mo->movedir, 0, DI_NODIR, "direction");
  mo->state = &states[P_SaveChecked(G_SaveGetLE(img + L.state, L.word), 0, NUMSTATES - 1, "state")];
  int64_t pn = G_SaveGetLE(img + L.player, L.word);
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
    uint32_t refs[NUMSAVEREFS];   // object indices, 0 for none
  };
  restored_t *table = (restored_t *)Z_Malloc((size_t)(count + 1) * sizeof *table, PU_STATIC, 0);
  memset(table, 0, (size_t)(count + 1) * sizeof *table);

  const mobjimage_t &L = mobjimage;
  for (int i = 1; i <= count; i++) {
    G_SaveWhere("thinkers", i);
    G_SaveReadBlock(1);
    G_SaveReadPad();
    const byte *img = G_SaveReadBlock((size_t)L.size);
    table[i].mo = RestoreMobj(img);
    for (int r = 0; r < NUMSAVEREFS; r++)
      table[i].refs[r] = P_SavedIndex(G_SaveGetLE(img + L.refs[r], L.word), count, "reference");
  }
  G_SaveReadBlock(1);   // tc_end

  for (int i = 1; i <= count; i++)
    for (int r = 0; r < NUMSAVEREFS; r++)
      P_SetNewTarget(&(table[i].mo->*mobjrefs[r]), table[table[i].refs[r]].mo);

  for (int i = 0; i < numsectors; i++) {
    G_SaveWhere("thinkers (sound targets)", i);
    P_SetNewTarget(&sectors[i].soundtarget,
                   table[P_SavedIndex(G_SaveRead(L.word), count, "sound target")].mo);
  }
  Z_Free(table);

  G_SaveWhere("thinkers", 0);
  for (int i = 0; i < MAXPLAYERS; i++)
    if (playeringame[i] && !players[i].mo)
      G_SaveBad("player %d has no map object", i + 1);

  if (gamemode == commercial) {
    P_SpawnBrainTargets();
    // the spots are found again; the brain goes on where it was
    if (numbraintargets > 0 && saved.targeton >= 0 && saved.targeton < numbraintargets)
      brain.targeton = saved.targeton;
    brain.easy = saved.easy;
  } else
    brain = saved;
}
