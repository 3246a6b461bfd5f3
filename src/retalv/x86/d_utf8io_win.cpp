// The UTF-8 file-name functions on Windows: each name is converted to the
// wide form and handed to the runtime library's wide-character function.
// A conversion that gives nothing is never passed on: the wrapper fails
// with its function's failure result and errno EINVAL.
#include <errno.h>
#include <fcntl.h>
#include <io.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <direct.h>
#include <windows.h>

#include "d_utf8io.h"

wchar_t *ConvertToUtf8(const char *text)
{
  if (!text)
    return nullptr;
  // the length includes the terminator; a name that is not UTF-8 gives 0
  int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text, -1, nullptr, 0);
  if (length <= 0)
    return nullptr;
  wchar_t *wide = (wchar_t *)malloc((size_t)length * sizeof(wchar_t));
  if (!wide)
    return nullptr;
  if (MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text, -1, wide, length) != length) {
    free(wide);
    return nullptr;
  }
  return wide;
}

FILE *D_fopen(const char *name, const char *mode)
{
  wchar_t *wname = ConvertToUtf8(name), *wmode = ConvertToUtf8(mode);
  FILE *f = nullptr;
  if (wname && wmode)
    f = _wfopen(wname, wmode);
  else
    errno = EINVAL;
  free(wname);
  free(wmode);
  return f;
}

// Calls `call` with the converted name, or fails with EINVAL.
template <typename Call>
static int WithWideName(const char *name, Call call)
{
  wchar_t *wname = ConvertToUtf8(name);
  if (!wname) {
    errno = EINVAL;
    return -1;
  }
  int r = call(wname);
  free(wname);
  return r;
}

int D_remove(const char *path)
{
  return WithWideName(path, [](const wchar_t *w) { return _wremove(w); });
}

int D_rename(const char *oldname, const char *newname)
{
  return WithWideName(oldname, [newname](const wchar_t *wold) {
    return WithWideName(newname, [wold](const wchar_t *wnew) { return _wrename(wold, wnew); });
  });
}

int D_open(const char *name, int flags)
{
  return WithWideName(name, [flags](const wchar_t *w) { return _wopen(w, flags, _S_IREAD | _S_IWRITE); });
}

int D_access(const char *path, int mode)
{
  return WithWideName(path, [mode](const wchar_t *w) { return _waccess(w, mode); });
}

int D_mkdir(const char *path)
{
  return WithWideName(path, [](const wchar_t *w) { return _wmkdir(w); });
}

int D_stat(const char *path, struct stat *result)
{
  memset(result, 0, sizeof *result);
  return WithWideName(path, [result](const wchar_t *w) {
    struct _stat own;
    int r = _wstat(w, &own);
    if (r == 0)
      result->st_mode = own.st_mode;
    return r;
  });
}
