// Fuzz target: a mutated WAD file through the directory loader and the
// lump cache. Every input must either load, or be rejected through
// I_Error; any memory fault, leak or hang is a finding.
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

#include "fuzz_common.h"
#include <w_wad.h>
#include <z_zone.h>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
  // W_AddFile announces every file on standard output.
  fuzz_quiet_stdout();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
  const char *path = fuzz_write_input(data, size, ".wad");
  char *files[] = {const_cast<char *>(path), NULL};

  try {
    fuzz_empty_heap(false);
    W_InitMultipleFiles(files);

    // Read every lump through the cache, then let the zone purge them.
    for (int i = 0; i < numlumps; i++) {
      void *p = W_CacheLumpNum(i, PU_STATIC);
      if (p)
        Z_ChangeTag(p, PU_CACHE);
    }
    for (int i = 0; i < numlumps; i++)
      if (W_CheckNumForName(lumpinfo[i].name, lumpinfo[i].li_namespace) < 0)
        abort();  // every name must find an entry of that name
    Z_CheckHeap();
  } catch (const fuzz_error_t &) {
    // rejected through the engine's error path
  }
  return 0;
}
