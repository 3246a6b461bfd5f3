// ReTALV's paths keep their form but for the separator: backslashes become
// slashes and one trailing separator goes; runs of slashes stay.
#include <string.h>

#include <w_wad.h>

void NormalizeSlashes(char *path)
{
  if (!path || !*path)
    return;
  size_t n = strlen(path);
  // a lone separator is the root, not a trailing one
  if (n > 1 && (path[n - 1] == '/' || path[n - 1] == '\\'))
    path[n - 1] = 0;
  for (char *p = path; *p; p++)
    if (*p == '\\')
      *p = '/';
}
