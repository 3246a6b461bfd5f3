// The UTF-8 file-name functions where the system takes UTF-8 names as they
// are: each is the system call itself, with a null name refused.
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include "d_utf8io.h"

// Each wrapper fails with errno EINVAL on a null name, as the Windows form
// does when the conversion gives nothing.
static bool Refused(const char *name)
{
  if (name)
    return false;
  errno = EINVAL;
  return true;
}

FILE *D_fopen(const char *name, const char *mode)
{
  if (Refused(name) || Refused(mode))
    return nullptr;
  return fopen(name, mode);
}

int D_remove(const char *path)
{
  return Refused(path) ? -1 : remove(path);
}

int D_rename(const char *oldname, const char *newname)
{
  return Refused(oldname) || Refused(newname) ? -1 : rename(oldname, newname);
}

int D_open(const char *name, int flags)
{
  return Refused(name) ? -1 : open(name, flags, 0666);
}

int D_access(const char *path, int mode)
{
  return Refused(path) ? -1 : access(path, mode);
}

int D_mkdir(const char *path)
{
  return Refused(path) ? -1 : mkdir(path, 0777);
}

int D_stat(const char *path, struct stat *result)
{
  memset(result, 0, sizeof *result);
  if (Refused(path))
    return -1;
  struct stat own;
  int r = stat(path, &own);
  if (r == 0)
    result->st_mode = own.st_mode;
  return r;
}
