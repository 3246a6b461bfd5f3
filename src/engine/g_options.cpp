// The game options: their reset for a new game and the 64-byte block that
// demos, savegames and the network start carry. Every program's block
// begins with ten one-byte settings and the seed (bytes 0 to 13); what
// follows is the QEL line's (g_qelopt), and the rest of the block is zero.

#include <string.h>
#include <time.h>

#include <g_game.h>
#include <g_qelopt.h>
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
  G_ReloadQelOptions();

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

  demo_version = DEMO_VERSION;
  demo_insurance = default_demo_insurance == 1;

  rngseed = (uint32_t)time(NULL);
}

// The block's one-byte settings by offset, for the writer and the reader
// alike. Offset 4 has no row (written 0, never read); the seed takes 10 to
// 13, high byte first.
struct option_byte_t {
  int offset;
  int *setting;
};

static const option_byte_t option_bytes[] = {
  {0, &monsters_remember},
  {1, &variable_friction},
  {2, &weapon_recoil},
  {3, &allow_pushers},
  {5, &player_bobbing},
  {6, &respawnparm},
  {7, &fastparm},
  {8, &nomonsters},
  {9, &demo_insurance},
};

#define SEED_OFFSET 10

byte *G_WriteOptions(byte *p)
{
  memset(p, 0, GAME_OPTION_SIZE);
  for (const option_byte_t &o : option_bytes)
    p[o.offset] = (byte)*o.setting;
  for (int i = 0; i < 4; i++)
    p[SEED_OFFSET + i] = (byte)(rngseed >> (24 - 8 * i));
  const byte *end = G_WriteQelOptions(p + QEL_OPTIONS_OFFSET);
  if (end - p > GAME_OPTION_SIZE)
    I_Error("G_WriteOptions: GAME_OPTION_SIZE is too small");
  return p + GAME_OPTION_SIZE;
}

const byte *G_ReadOptions(const byte *p)
{
  for (const option_byte_t &o : option_bytes)
    *o.setting = p[o.offset];
  rngseed = (uint32_t)p[SEED_OFFSET] << 24 | (uint32_t)p[SEED_OFFSET + 1] << 16
            | (uint32_t)p[SEED_OFFSET + 2] << 8 | p[SEED_OFFSET + 3];
  G_ReadQelOptions(p);
  return p + GAME_OPTION_SIZE;
}
