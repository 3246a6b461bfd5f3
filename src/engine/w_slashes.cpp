// One form for every path: backslashes become slashes, runs of slashes
// one, and a trailing slash goes. A unit of its own because programs keep
// their paths differently.
#include <w_wad.h>

void NormalizeSlashes(char *path)
{
  char *out = path;
  for (const char *in = path; *in; in++) {
    char c = *in == '\\' ? '/' : *in;
    if (c == '/' && out > path && out[-1] == '/')
      continue;
    *out++ = c;
  }
  // A lone "/" is the root, not a trailing separator.
  while (out > path + 1 && out[-1] == '/')
    out--;
  *out = 0;
}
