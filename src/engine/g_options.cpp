// The game options: their reset for a new game and the 64-byte block that
// demos, savegames and the network start carry.

#include <stdlib.h>
#include <time.h>

#include <g_game.h>
#include <vornstat.h>
#include <i_system.h>
#include <m_argv.h>
#include <m_random.h>

int G_HelperDogCount(void)
{
  int p = M_CheckParm("-dog");
  if (!p)
    p = M_CheckParm("-dogs");
  if (p)
    return p < myargc - 1 ? atoi(myargv[p + 1]) : 1;
  return default_dogs;
}

void G_ReloadDefaults(void)
{
  weapon_recoil = default_weapon_recoil;
  player_bobbing = default_player_bobbing;
  variable_friction = 1;
  allow_pushers = 1;
  monsters_remember = default_monsters_remember;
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

  respawnparm = clrespawnparm;
  fastparm = clfastparm;
  nomonsters = clnomonsters;

  if (startskill == sk_none)
    startskill = G_SkillOf(defaultskill - 1);

  demoplayback = false;
  singledemo = false;
  netdemo = false;
  for (int i = 1; i < MAXPLAYERS; i++)
    playeringame[i] = false;
  consoleplayer = 0;
  compatibility = 0;

  for (int i = 0; i < COMP_TOTAL; i++)
    comp[i] = default_comp[i];

  demo_version = DEMO_VERSION;
  demo_insurance = default_demo_insurance == 1;

  rngseed = (uint32_t)time(NULL);
}

byte *G_WriteOptions(byte *p)
{
  byte *start = p;
  *p++ = (byte)monsters_remember;
  *p++ = (byte)variable_friction;
  *p++ = (byte)weapon_recoil;
  *p++ = (byte)allow_pushers;
  *p++ = 0;
  *p++ = (byte)player_bobbing;
  *p++ = (byte)respawnparm;
  *p++ = (byte)fastparm;
  *p++ = (byte)nomonsters;
  *p++ = (byte)demo_insurance;
  *p++ = (byte)(rngseed >> 24);
  *p++ = (byte)(rngseed >> 16);
  *p++ = (byte)(rngseed >> 8);
  *p++ = (byte)rngseed;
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
  while (p < start + GAME_OPTION_SIZE)
    *p++ = 0;
  if (p - start != GAME_OPTION_SIZE)
    I_Error("G_WriteOptions: GAME_OPTION_SIZE is too small");
  return p;
}

const byte *G_ReadOptions(const byte *p)
{
  const byte *start = p;
  monsters_remember = p[0];
  variable_friction = p[1];
  weapon_recoil = p[2];
  allow_pushers = p[3];
  player_bobbing = p[5];
  respawnparm = p[6];
  fastparm = p[7];
  nomonsters = p[8];
  demo_insurance = p[9];
  rngseed = (uint32_t)p[10] << 24 | (uint32_t)p[11] << 16 | (uint32_t)p[12] << 8 | p[13];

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
    G_ReadBetaOptions(start);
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
  return start + GAME_OPTION_SIZE;
}
