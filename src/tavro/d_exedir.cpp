// Tavro's program directory: the first argument without its file name, or
// the working directory for a program started by bare name.
#include <errno.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <d_exedir.h>
#include <d_main.h>
#include <i_system.h>
#include <m_argv.h>

static char *Copy(const char *s, size_t n)
{
  char *p = (char *)malloc(n + 1);
  if (!p)
    I_Error("D_VornExeDir: out of memory");
  memcpy(p, s, n);
  p[n] = 0;
  return p;
}

// The working directory, however long; "." when it cannot be had, which
// still names it for every later open.
static char *WorkingDir(void)
{
  for (size_t size = 1024; size <= ((size_t)1 << 20); size *= 2) {
    char *buf = (char *)malloc(size);
    if (!buf)
      break;
    if (getcwd(buf, size))
      return buf;
    free(buf);
    if (errno != ERANGE)
      break;
  }
  return Copy(".", 1);
}

char *D_ExeDirOf(const char *argv0)
{
  if (!argv0)
    argv0 = "";
  const char *sep = nullptr;
  for (const char *p = argv0; *p; p++)
    if (*p == '/' || *p == '\\')
      sep = p;
  if (!sep)
    return WorkingDir();
  // "/tavro" lives in the root: the separator is the whole directory
  return Copy(argv0, sep == argv0 ? 1 : (size_t)(sep - argv0));
}

// Outside the zone heap: the name lives as long as the program.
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
