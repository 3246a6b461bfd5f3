// The program's directory: where the configuration, the translucency cache
// and a second place of the IWAD search are. A unit of its own because
// programs tell it from the command line differently.
#include <stdlib.h>
#include <string.h>

#include <d_main.h>
#include <i_system.h>
#include <m_argv.h>

// Outside the zone heap: the name lives as long as the program, also
// across a heap started anew.
static char *base;

const char *D_VornExeDir(void)
{
  if (!base) {
    const char *argv0 = myargc > 0 && myargv[0] ? myargv[0] : "";
    base = strdup(*argv0 ? argv0 : ".");
    if (!base)
      I_Error("D_VornExeDir: out of memory");
    char *p = base + strlen(base);
    while (p > base && p[-1] != '/' && p[-1] != '\\')
      p--;
    if (p > base)
      p--;
    *p = 0;
    if (!*base)
      strcpy(base, ".");
  }
  return base;
}

void D_ForgetVornExeDir(void)
{
  free(base);
  base = nullptr;
}
