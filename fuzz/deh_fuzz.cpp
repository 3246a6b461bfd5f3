// Fuzz target: mutated patch text through the patch loader, from a file or
// (when the first byte is odd) from a "dehacked" lump. After each input the
// tables must still hold only rows that exist: a state, sprite, sound or
// ammunition type a patch made a table point at, outside its table, is a
// finding, as is any memory fault or hang. The tables are put back as they
// were built before each input, so inputs stay independent.
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <vector>

#include <d_deh.h>
#include <d_items.h>
#include "fuzz_common.h"
#include <info.h>
#include <m_cheat.h>
#include <p_inter.h>
#include <p_pspr.h>
#include <sounds.h>
#include <w_wad.h>
#include <z_zone.h>

static int *const misc_vars[] = {
  &initial_health, &initial_bullets, &maxhealth, &max_armor, &green_armor_class,
  &blue_armor_class, &max_soul, &soul_health, &mega_health, &god_health, &tevu_armor,
  &tevu_armor_class, &lunmo_armor, &lunmo_armor_class, &bfgcells,
};

struct pristine_t {
  std::vector<state_t> st;
  std::vector<mobjinfo_t> mi;
  std::vector<sfxinfo_t> sfx;
  std::vector<weaponinfo_t> wi;
  std::vector<int> ammo, clip, misc;
  std::vector<cheat_s> ch;
};

static pristine_t pristine;

static void Keep(void)
{
  pristine.st.assign(states, states + NUMSTATES);
  pristine.mi.assign(mobjinfo, mobjinfo + NUMMOBJTYPES);
  pristine.sfx.assign(S_sfx, S_sfx + NUMSFX);
  pristine.wi.assign(weaponinfo, weaponinfo + NUMWEAPONS);
  pristine.ammo.assign(maxammo, maxammo + NUMAMMO);
  pristine.clip.assign(clipammo, clipammo + NUMAMMO);
  for (int *v : misc_vars)
    pristine.misc.push_back(*v);
  int n = 0;
  while (cheat[n].cheat)
    n++;
  pristine.ch.assign(cheat, cheat + n + 1);
}

static void Reset(void)
{
  std::copy(pristine.st.begin(), pristine.st.end(), states);
  std::copy(pristine.mi.begin(), pristine.mi.end(), mobjinfo);
  std::copy(pristine.sfx.begin(), pristine.sfx.end(), S_sfx);
  std::copy(pristine.wi.begin(), pristine.wi.end(), weaponinfo);
  std::copy(pristine.ammo.begin(), pristine.ammo.end(), maxammo);
  std::copy(pristine.clip.begin(), pristine.clip.end(), clipammo);
  for (size_t i = 0; i < pristine.misc.size(); i++)
    *misc_vars[i] = pristine.misc[i];
  std::copy(pristine.ch.begin(), pristine.ch.end(), cheat);
}

static bool IsState(int s)
{
  return s >= 0 && s < NUMSTATES;
}

static bool IsSound(int s)
{
  return s >= 0 && s < NUMSFX;
}

// Every row number the tables hold names a row that exists.
static void Check(void)
{
  for (int i = 0; i < NUMSTATES; i++)
    if (states[i].sprite < 0 || states[i].sprite >= NUMSPRITES || !IsState(states[i].nextstate))
      abort();
  for (int i = 0; i < NUMMOBJTYPES; i++) {
    const mobjinfo_t *m = &mobjinfo[i];
    for (int s : {m->spawnstate, m->seestate, m->painstate, m->meleestate, m->missilestate,
                  m->deathstate, m->xdeathstate, m->raisestate})
      if (!IsState(s))
        abort();
    for (int s : {m->seesound, m->attacksound, m->painsound, m->deathsound, m->activesound})
      if (!IsSound(s))
        abort();
  }
  for (int i = 0; i < NUMWEAPONS; i++) {
    const weaponinfo_t *w = &weaponinfo[i];
    if (!((w->ammo >= 0 && w->ammo < NUMAMMO) || w->ammo == am_noammo))
      abort();
    for (int s : {w->upstate, w->downstate, w->readystate, w->atkstate, w->flashstate})
      if (!IsState(s))
        abort();
  }
  for (int i = 0; cheat[i].cheat; i++)
    if (!*cheat[i].cheat)
      abort();
}

// A PWAD holding the patch as its one "DEHACKED" lump.
static const char *WriteWad(const uint8_t *data, size_t size)
{
  fuzz_bytes_t file = fuzz_wad_file({{"DEHACKED", fuzz_bytes_t(data, data + size)}}, false);
  return fuzz_write_input(file.data(), file.size(), "_deh.wad");
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
  // the loader announces every patch on standard output
  fuzz_quiet_stdout();
  Keep();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
  if (size < 1)
    return 0;
  Reset();
  // an empty heap for each input: patched cheat codes are zone copies
  Z_FreeTags(PU_STATIC, PU_CACHE);
  bool lump = data[0] & 1;
  try {
    if (lump) {
      char *files[] = {const_cast<char *>(WriteWad(data + 1, size - 1)), nullptr};
      W_InitMultipleFiles(files);
      int i = W_CheckNumForName("DEHACKED");
      if (i < 0)
        abort();
      ProcessDehFile(nullptr, "/dev/null", i);
    } else {
      const char *path = fuzz_write_input(data + 1, size - 1, ".deh");
      ProcessDehFile(path, "/dev/null", 0);
    }
  } catch (const fuzz_error_t &) {
    // rejected through the engine's error path
  }
  Check();
  return 0;
}
