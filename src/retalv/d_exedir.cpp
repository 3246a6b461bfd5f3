// ReTALV's program directory: the first argument cut before its last
// separator. A directory of fewer than two characters (a bare name, "./x",
// "a/x", "/x") is taken to be the working directory instead, or "." when
// that cannot be read, so the configuration always has a place.
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <d_exedir.h>
#include <d_main.h>
#include <i_system.h>
#include <m_argv.h>

#define WORKDIRSIZE 1024

char *D_ExeDirOf(const char *argv0)
{
  char *dir = strdup(argv0 ? argv0 : "");
  if (!dir)
    I_Error("D_VornExeDir: out of memory");
  // back to the last separator, never before the first character
  char *p = dir + strlen(dir);
  while (p > dir && p[-1] != '/' && p[-1] != '\\')
    p--;
  if (p > dir)
    p--;
  *p = 0;
  if (strlen(dir) < 2) {
    free(dir);
    dir = (char *)malloc(WORKDIRSIZE);
    if (!dir)
      I_Error("D_VornExeDir: out of memory");
    if (!getcwd(dir, WORKDIRSIZE))
      strcpy(dir, ".");
  }
  return dir;
}

// Outside the zone: the name lives as long as the program.
static char *base;

const char *D_VornExeDir(void)
{
  if (!base)
    base = D_ExeDirOf(myargc > 0 ? myargv[0] : nullptr);
  return base;
}

void D_ForgetVornExeDir(void)
{
  free(base);
  base = nullptr;
}
