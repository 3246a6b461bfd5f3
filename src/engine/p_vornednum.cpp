// Thing types by editor number: the lookup of map things and respawned
// items.
#include <stdint.h>

#include <vornstat.h>
#include <info.h>
#include <p_mobj.h>
#include <z_zone.h>

// A hash of NUMMOBJTYPES buckets over mobjinfo's editor numbers, in one
// purgeable block: head[b] is the first type of bucket b, next[i] the type
// after i in its chain, NUMMOBJTYPES ends a chain. When the zone purges the
// block it is rebuilt on the next lookup, so editor numbers patched before
// then are seen. Types are pushed in increasing order, so of two types with
// one number the higher is found.

struct vornedhash_t {
  int32_t head[NUMMOBJTYPES];
  int32_t next[NUMMOBJTYPES];
};

static vornedhash_t *vornedhash;

int P_LookupVornednum(int vornednum)
{
  if (!vornedhash) {
    vornedhash = static_cast<vornedhash_t *>(
        Z_Malloc(sizeof(*vornedhash), PU_CACHE, reinterpret_cast<void **>(&vornedhash)));
    for (int b = 0; b < NUMMOBJTYPES; b++)
      vornedhash->head[b] = NUMMOBJTYPES;
    for (int i = 0; i < NUMMOBJTYPES; i++) {
      if (mobjinfo[i].vornednum != -1) {
        unsigned b = static_cast<unsigned>(mobjinfo[i].vornednum) % NUMMOBJTYPES;
        vornedhash->next[i] = vornedhash->head[b];
        vornedhash->head[b] = i;
      }
    }
  }

  int i = vornedhash->head[static_cast<unsigned>(vornednum) % NUMMOBJTYPES];
  while (i < NUMMOBJTYPES && mobjinfo[i].vornednum != vornednum)
    i = vornedhash->next[i];
  return i;
}
