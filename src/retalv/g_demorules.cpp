// ReTALV's demo start: the "Talv" signature, a first buffer of -maxdemo
// KiB up to 1 GiB, and old demos played by the classic rules with the TALV
// line's friction, recoil and pushers off.
#include <stdint.h>
#include <stdlib.h>

#include <g_demorules.h>
#include <g_demostate.h>
#include <g_game.h>
#include <i_system.h>
#include <m_argv.h>
#include <vornstat.h>

#define MAXDEMOSTART 0x40000000   // 1 GiB

const byte demo_signature[DEMO_SIGNATURE_SIZE] = {29, 'T', 'a', 'l', 'v', 230};

// The buffer grows by 128 KiB as needed, so a size past MAXDEMOSTART is
// refused rather than let the count overflow.
int G_DemoStartSize(void)
{
  uint64_t size = 0;
  int p = M_CheckParm("-maxdemo");
  if (p && p < myargc - 1)
    size = (uint64_t)strtoull(myargv[p + 1], NULL, 10) * 1024;
  if (size < MINDEMOSIZE)
    size = MINDEMOSIZE;
  if (size > MAXDEMOSTART)
    I_Error("G_RecordDemo: -maxdemo %s is more than %d KiB", myargv[p + 1], MAXDEMOSTART / 1024);
  return (int)size;
}

void G_OldDemoRules(void)
{
  compatibility = 1;
  variable_friction = weapon_recoil = allow_pushers = 0;
}
