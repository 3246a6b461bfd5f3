// ReTALV opens a data file by the name start-up stored (D_AddFile gave it
// its extension): a demo name ending in ".lmp" that is no file is a lump
// of a loaded file instead, any other name that cannot be opened is fatal.
#include <string.h>
#include <strings.h>

#include <w_wad.h>
#include <i_system.h>

void W_AddFile(const char *name, int source)
{
  int handle = W_OpenFile(name);
  if (handle == -1) {
    size_t n = strlen(name);
    if (n >= 4 && !strcasecmp(name + n - 4, ".lmp"))
      return;
    I_Error("Error: couldn't open %s\n", name);
  }
  W_AddHandle(handle, name, source);
}
