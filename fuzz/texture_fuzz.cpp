// Fuzz target: mutated texture and picture lumps through the renderer's
// data loaders. The input is a PWAD (PNAMES, TEXTURE1/TEXTURE2, patch
// pictures, optionally sprites between S_START and S_END; the standard
// fixture IWAD of `mkwad minimal-iwad` makes a good seed) loaded after a
// base WAD with the palette, the colormap and one flat. Every input must
// either load or be rejected through I_Error; then every column of every
// texture is read to its full height, as the wall drawers read it, and the
// sprite definitions are built. Any memory fault is a finding.
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <string>
#include <vector>

#include "fuzz_common.h"
#include <info.h>
#include <r_data.h>
#include <r_things.h>
#include <v_video.h>
#include <w_wad.h>
#include <z_zone.h>

namespace {

std::string base_path;

void write_base()
{
  std::vector<fuzz_lump_t> lumps = {
    {"PLAYPAL", fuzz_bytes_t(14 * 768, 0)},
    {"COLORMAP", fuzz_bytes_t(34 * 256, 0)},
    {"F_START", {}},
    {"FLOOR", fuzz_bytes_t(4096, 96)},
    {"F_END", {}},
  };
  fuzz_bytes_t b = fuzz_wad_file(lumps, true);
  base_path = fuzz_write_input(b.data(), b.size(), "_base.wad");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
  fuzz_quiet_stdout();
  write_base();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
  const char *path = fuzz_write_input(data, size, ".wad");
  char *files[] = {base_path.data(), const_cast<char *>(path), NULL};
  static volatile unsigned sink;

  try {
    fuzz_empty_heap(false);

    W_InitMultipleFiles(files);
    V_ForgetCheckedPatches();   // the new lumps may lie where checked ones did
    general_translucency = 0;
    R_InitData();

    for (int t = 0; t < numtextures; t++) {
      const int width = textures[t]->width, height = textures[t]->height;
      for (int x = 0; x < width; x++) {
        const byte *col = R_GetColumn(t, x);
        for (int y = 0; y < height; y++)
          sink += col[y];
      }
    }
    R_InitSprites(sprnames);
    Z_CheckHeap();
  } catch (const fuzz_error_t &) {
  }
  return 0;
}
