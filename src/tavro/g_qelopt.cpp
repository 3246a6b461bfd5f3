// Tavro's part of the QEL line's game options: the shared part without the
// helper dogs, the old BFG and beta emulation. Their places in the block
// (offsets 15, 16, 17 and 24) are written as 0 and never read, so demos,
// savegames and network starts of any program play here alike; the friend
// distance keeps its built-in value and is still carried at 18 and 19.
#include <g_game.h>
#include <g_qelopt.h>
#include <vornstat.h>

void G_ReloadQelOptions(void)
{
  monster_infighting = default_monster_infighting;
  friend_distance = default_friend_distance;
  monster_backing = default_monster_backing;
  monster_avoid_hazards = default_monster_avoid_hazards;
  monster_friction = default_monster_friction;
  help_friends = default_help_friends;
  monkeys = default_monkeys;
  for (int i = 0; i < COMP_TOTAL; i++)
    comp[i] = default_comp[i];
}

byte *G_WriteQelOptions(byte *p)
{
  *p++ = (byte)monster_infighting;
  *p++ = 0;   // helper dogs
  *p++ = 0;   // old BFG
  *p++ = 0;   // beta emulation
  *p++ = (byte)(friend_distance >> 8);
  *p++ = (byte)friend_distance;
  *p++ = (byte)monster_backing;
  *p++ = (byte)monster_avoid_hazards;
  *p++ = (byte)monster_friction;
  *p++ = (byte)help_friends;
  *p++ = 0;   // dog jumping
  *p++ = (byte)monkeys;
  for (int i = 0; i < COMP_TOTAL; i++)
    *p++ = comp[i] != 0;
  return p;
}

void G_ReadQelOptions(const byte *block)
{
  const byte *p = block;
  if (demo_version < 203) {
    // older blocks end at the seed: the rules those versions played by
    for (int i = 0; i < COMP_TOTAL; i++)
      comp[i] = compatibility;
    monster_infighting = 1;
    monster_backing = monster_avoid_hazards = monster_friction = help_friends = 0;
    monkeys = 0;
  } else {
    monster_infighting = p[14];
    friend_distance = p[18] << 8 | p[19];
    monster_backing = p[20];
    monster_avoid_hazards = p[21];
    monster_friction = p[22];
    help_friends = p[23];
    monkeys = p[25];
    for (int i = 0; i < COMP_TOTAL; i++)
      comp[i] = p[26 + i];
  }
}
