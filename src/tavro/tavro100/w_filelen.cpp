// Tavro 1.00's data-file length: a failed status query ends in this
// build's own words.
#include <sys/stat.h>

#include <i_system.h>
#include <w_wad.h>

int W_FileLength(int handle)
{
  struct stat st;
  if (fstat(handle, &st) == -1)
    I_Error("W_FileLength: Error fstating\n");
  // Offsets in a WAD are signed 32-bit, so nothing beyond them is reachable.
  if (st.st_size > 0x7fffffff)
    I_Error("W_FileLength: file larger than 2 GiB\n");
  return (int)st.st_size;
}
