// Savegame sections of the map objects and the random-number state, the
// records a program lays out its own way: each map object at fixed offsets
// through a field table, its references as thinker indices; the seeds and
// the two table positions as 32-bit values.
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

#define COUNTOF(a) ((int)(sizeof(a) / sizeof((a)[0])))

// ---------------------------------------------------------------------------
// Map objects

#define MOBJSIZE 288
enum { tc_end, tc_mobj };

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
#define MOBJ_STATE  176
#define MOBJ_PLAYER 224

// The references a map object holds, each stored as a thinker index.
#define NUMREFS 5
static mobj_t *mobj_t::*const mobjrefs[NUMREFS] = {
  &mobj_t::target, &mobj_t::tracer, &mobj_t::lastenemy, &mobj_t::above_thing, &mobj_t::below_thing,
};
static const int mobjrefoff[NUMREFS] = {208, 248, 256, 264, 272};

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
    G_SavePutLE(img + MOBJ_STATE, P_SaveStateNumber(mo->state), 8);
    G_SavePutLE(img + MOBJ_PLAYER, mo->player ? mo->player - players + 1 : 0, 8);
    for (int r = 0; r < NUMREFS; r++)
      G_SavePutLE(img + mobjrefoff[r], ThinkerIndex(mo->*mobjrefs[r]), 8);
    save_p += MOBJSIZE;
  }
  G_SaveWrite(tc_end, 1);

  for (int i = 0; i < numsectors; i++)
    G_SaveWrite(ThinkerIndex(sectors[i].soundtarget), 8);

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

static mobj_t *RestoreMobj(const byte *img)
{
  mobj_t *mo = (mobj_t *)Z_Malloc(sizeof *mo, PU_LEVEL, NULL);
  memset(mo, 0, sizeof *mo);
  G_SaveTakeImage(mo, img, mobjfields, COUNTOF(mobjfields));

  P_SaveChecked(G_SaveGetLE(img + 156, 4), 0, NUMMOBJTYPES - 1, "type");
  P_SaveChecked(mo->sprite, 0, NUMSPRITES - 1, "sprite");
  P_SaveChecked(mo->movedir, 0, DI_NODIR, "direction");
  mo->state = &states[P_SaveChecked(G_SaveGetLE(img + MOBJ_STATE, 8), 0, NUMSTATES - 1, "state")];
  int64_t pn = G_SaveGetLE(img + MOBJ_PLAYER, 8);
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
    uint32_t refs[NUMREFS];    // thinker indices; above count means none
  };
  restored_t *table = (restored_t *)Z_Malloc((size_t)(count + 1) * sizeof *table, PU_STATIC, 0);
  memset(table, 0, (size_t)(count + 1) * sizeof *table);

  auto clip = [count](int64_t v) { return v >= 0 && v <= count ? (uint32_t)v : (uint32_t)0; };
  for (int i = 1; i <= count; i++) {
    G_SaveWhere("thinkers", i);
    G_SaveReadBlock(1);
    G_SaveReadPad();
    const byte *img = G_SaveReadBlock(MOBJSIZE);
    table[i].mo = RestoreMobj(img);
    for (int r = 0; r < NUMREFS; r++)
      table[i].refs[r] = clip(G_SaveGetLE(img + mobjrefoff[r], 8));
  }
  G_SaveReadBlock(1);   // tc_end

  for (int i = 1; i <= count; i++)
    for (int r = 0; r < NUMREFS; r++)
      P_SetNewTarget(&(table[i].mo->*mobjrefs[r]), table[table[i].refs[r]].mo);

  for (int i = 0; i < numsectors; i++) {
    G_SaveWhere("thinkers (sound targets)", i);
    P_SetNewTarget(&sectors[i].soundtarget, table[clip(G_SaveRead(8))].mo);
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

// ---------------------------------------------------------------------------
// Random numbers

void P_ArchiveRNG(void)
{
  for (int i = 0; i < NUMPRCLASS; i++)
    G_SaveWrite(rng.seed[i], 4);
  G_SaveWrite(rng.rndindex, 4);
  G_SaveWrite(rng.prndindex, 4);
}

void P_UnArchiveRNG(void)
{
  G_SaveWhere("random numbers", 0);
  for (int i = 0; i < NUMPRCLASS; i++)
    rng.seed[i] = (uint32_t)G_SaveRead(4);
  rng.rndindex = (int)P_SaveChecked(G_SaveRead(4), 0, 255, "random index");
  rng.prndindex = (int)P_SaveChecked(G_SaveRead(4), 0, 255, "random index");
}

