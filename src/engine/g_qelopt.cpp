// The QEL line's game options: infighting, the helper dogs, the friends'
// rules, the old BFG and beta (g_betaopt) and the per-rule compatibility
// switches; their reset for a new game and their part of the options
// block, from byte 14. A demo older than version 203 has none of them in
// its block and plays with each switch set by compatibility.
#include <stdlib.h>

#include <g_game.h>
#include <g_qelopt.h>
#include <vornstat.h>
#include <m_argv.h>

int G_HelperDogCount(void)
{
  int p = M_CheckParm("-dog");
  if (!p)
    p = M_CheckParm("-dogs");
  if (p)
    return p < myargc - 1 ? atoi(myargv[p + 1]) : 1;
  return default_dogs;
}

void G_ReloadQelOptions(void)
{
  monster_infighting = default_monster_infighting;
  dogs = netgame ? 0 : G_HelperDogCount();
  dog_jumping = default_dog_jumping;
  friend_distance = default_friend_distance;
  monster_backing = default_monster_backing;
  monster_avoid_hazards = default_monster_avoid_hazards;
  monster_friction = default_monster_friction;
  help_friends = default_help_friends;
  monkeys = default_monkeys;
  G_ReloadBetaOptions();
  for (int i = 0; i < COMP_TOTAL; i++)
    comp[i] = default_comp[i];
}

byte *G_WriteQelOptions(byte *p)
{
  *p++ = (byte)monster_infighting;
  *p++ = (byte)dogs;
  *p++ = (byte)classic_bfg;
  *p++ = (byte)beta_emulation;
  *p++ = (byte)(friend_distance >> 8);
  *p++ = (byte)friend_distance;
  *p++ = (byte)monster_backing;
  *p++ = (byte)monster_avoid_hazards;
  *p++ = (byte)monster_friction;
  *p++ = (byte)help_friends;
  *p++ = (byte)dog_jumping;
  *p++ = (byte)monkeys;
  for (int i = 0; i < COMP_TOTAL; i++)
    *p++ = comp[i] != 0;
  return p;
}

void G_ReadQelOptions(const byte *block)
{
  const byte *p = block;
  if (demo_version < 203) {
    for (int i = 0; i < COMP_TOTAL; i++)
      comp[i] = compatibility;
    monster_infighting = 1;
    monster_backing = monster_avoid_hazards = monster_friction = help_friends = 0;
    classic_bfg = beta_emulation = 0;
    dogs = dog_jumping = monkeys = 0;
  } else {
    monster_infighting = p[14];
    dogs = p[15];
    G_ReadBetaOptions(block);
    friend_distance = p[18] << 8 | p[19];
    monster_backing = p[20];
    monster_avoid_hazards = p[21];
    monster_friction = p[22];
    help_friends = p[23];
    dog_jumping = p[24];
    monkeys = p[25];
    for (int i = 0; i < COMP_TOTAL; i++)
      comp[i] = p[26 + i];
  }
}
