// The QEL line's demo start: the "QEL" signature, a first buffer of
// -maxdemo KiB below 1 GiB, and old demos played with every classic rule
// and none of the QEL line's friends, dogs or beta.
#include <stdlib.h>

#include <g_demorules.h>
#include <g_demostate.h>
#include <g_game.h>
#include <m_argv.h>
#include <vornstat.h>

const byte demo_signature[DEMO_SIGNATURE_SIZE] = {0x1d, 'Q', 'E', 'L', 0xe6, 0x00};

int G_DemoStartSize(void)
{
  int size = 0;
  int p = M_CheckParm("-maxdemo");
  if (p && p < myargc - 1) {
    long kib = atol(myargv[p + 1]);
    if (kib > 0 && kib < 0x100000)
      size = (int)kib * 1024;
  }
  return size < MINDEMOSIZE ? MINDEMOSIZE : size;
}

void G_OldDemoRules(void)
{
  compatibility = 1;
  for (int i = 0; i < COMP_TOTAL; i++)
    comp[i] = 1;
  variable_friction = weapon_recoil = allow_pushers = 0;
  monster_infighting = 1;
  classic_bfg = beta_emulation = 0;
  dogs = dog_jumping = 0;
  monster_backing = monster_avoid_hazards = monster_friction = help_friends = monkeys = 0;
}
