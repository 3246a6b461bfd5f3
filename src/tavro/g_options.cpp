// Tavro's game options: the shared reset and 64-byte block without the
// helper dogs, the old BFG and beta emulation. Their places in the block
// (offsets 15, 16, 17 and 24) are written as 0 and never read, so demos,
// savegames and network starts of any program play here alike; the friend
// distance keeps its built-in value and is still carried at 18 and 19.

#include <string.h>
#include <time.h>

#include <g_game.h>
#include <vornstat.h>
#include <i_system.h>
#include <m_random.h>

void G_ReloadDefaults(void)
{
  weapon_recoil = default_weapon_recoil;
  player_bobbing = default_player_bobbing;
  variable_friction = 1;
  allow_pushers = 1;
  monsters_remember = default_monsters_remember;
  monster_infighting = default_monster_infighting;

  friend_distance = default_friend_distance;
  monster_backing = default_monster_backing;
  monster_avoid_hazards = default_monster_avoid_hazards;
  monster_friction = default_monster_friction;
  help_friends = default_help_friends;
  monkeys = default_monkeys;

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

// The block's one-byte settings by offset, for the writer and the reader
// alike; the rows from 14 on are read from version 203 on. Offsets 4, 15
// (helper dogs), 16 (old BFG), 17 (beta emulation) and 24 (dog jumping)
// have no row: they are written as 0 and never read. The seed (10 to 13),
// the friend distance (18, 19) and the compatibility flags (from 26) are
// numbers of more than one byte or a run of them, written apart.
struct option_byte_t {
  int offset;
  int *setting;
};

static const option_byte_t option_bytes[] = {
  {0,  &monsters_remember},
  {1,  &variable_friction},
  {2,  &weapon_recoil},
  {3,  &allow_pushers},
  {5,  &player_bobbing},
  {6,  &respawnparm},
  {7,  &fastparm},
  {8,  &nomonsters},
  {9,  &demo_insurance},
  {14, &monster_infighting},
  {20, &monster_backing},
  {21, &monster_avoid_hazards},
  {22, &monster_friction},
  {23, &help_friends},
  {25, &monkeys},
};

#define FIRST_NEW_OFFSET 14    // rows read only from version 203 on
#define COMP_OFFSET      26

byte *G_WriteOptions(byte *p)
{
  if (COMP_OFFSET + COMP_TOTAL > GAME_OPTION_SIZE)
    I_Error("G_WriteOptions: GAME_OPTION_SIZE is too small");
  memset(p, 0, GAME_OPTION_SIZE);
  for (const option_byte_t &o : option_bytes)
    p[o.offset] = (byte)*o.setting;
  p[10] = (byte)(rngseed >> 24);
  p[11] = (byte)(rngseed >> 16);
  p[12] = (byte)(rngseed >> 8);
  p[13] = (byte)rngseed;
  p[18] = (byte)(friend_distance >> 8);
  p[19] = (byte)friend_distance;
  for (int i = 0; i < COMP_TOTAL; i++)
    p[COMP_OFFSET + i] = comp[i] != 0;
  return p + GAME_OPTION_SIZE;
}

const byte *G_ReadOptions(const byte *p)
{
  boolean all = demo_version >= 203;
  for (const option_byte_t &o : option_bytes)
    if (all || o.offset < FIRST_NEW_OFFSET)
      *o.setting = p[o.offset];
  rngseed = (uint32_t)p[10] << 24 | (uint32_t)p[11] << 16 | (uint32_t)p[12] << 8 | p[13];

  if (all) {
    friend_distance = p[18] << 8 | p[19];
    for (int i = 0; i < COMP_TOTAL; i++)
      comp[i] = p[COMP_OFFSET + i];
  } else {
    // older blocks end at the seed: the rules those versions played by
    for (int i = 0; i < COMP_TOTAL; i++)
      comp[i] = compatibility;
    monster_infighting = 1;
    monster_backing = monster_avoid_hazards = monster_friction = help_friends = 0;
    monkeys = 0;
  }
  return p + GAME_OPTION_SIZE;
}
