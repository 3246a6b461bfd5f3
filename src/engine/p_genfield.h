// The bit fields of a generalized line's special, shared by the units
// that start the generalized movers.
#ifndef P_GENFIELD_H
#define P_GENFIELD_H

#include <stdint.h>

#include <p_spec.h>
#include <r_defs.h>
#include <r_state.h>
#include <s_sound.h>

// Trigger kinds of the low three bits; the manual ones act on the sector
// behind the line.
enum {
  PushOnce = 6,
  PushMany = 7
};

// The special as the unsigned number the bit fields are cut from.
static inline unsigned gen_value(const line_t *line)
{
  return (uint16_t)line->special;
}

static inline int gen_field(const line_t *line, unsigned mask, int shift)
{
  return (int)((gen_value(line) & mask) >> shift);
}

static inline boolean gen_manual(const line_t *line)
{
  int trigger = gen_field(line, TriggerType, TriggerTypeShift);
  return trigger == PushOnce || trigger == PushMany;
}

// The sectors a line acts on, one per call: a manual line the sector
// behind it, once; any other line every sector sharing its tag. Start
// with secnum -1; -1 comes back when there are no more.
static inline int gen_next_sector(const line_t *line, boolean manual, int secnum)
{
  if (manual)
    return secnum < 0 && line->backsector ? (int)(line->backsector - sectors) : -1;
  return P_FindSectorFromLineTag(line, secnum);
}

static inline void gen_sound(const sector_t *sec, int sfx)
{
  S_StartSound(reinterpret_cast<const mobj_t *>(&sec->soundorg), sfx);
}

#endif
