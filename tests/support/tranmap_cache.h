// The translucency cache file of the programs that keep Tavro's layout
// beside the program: the percentage, the whole 768-byte palette, the
// 256 x 256 table. Files of other layouts are made for the cases that
// must refuse them, with a table of one value so that a table read from a
// file is told from a built one.
#ifndef TRANMAP_CACHE_H
#define TRANMAP_CACHE_H

#include <string.h>

#include <algorithm>
#include <string>

#include <d_main.h>
#include <r_data.h>
#include "vornfix.h"

namespace trancache {

const size_t HEADER = 769;    // the percentage and the palette
const size_t TABLE = 65536;

// Where the program keeps the cache: beside itself.
inline std::string CachePath()
{
  return std::string(D_VornExeDir()) + "/tranmap.dat";
}

// A cache of a percentage with the first palette_bytes bytes of the palette
// as its header, the table all `fill`.
inline vornfix::Bytes CacheFile(int pct, const vornfix::Bytes &playpal, size_t palette_bytes, uint8_t fill = 7)
{
  vornfix::Bytes b(1 + palette_bytes + TABLE, fill);
  b[0] = (uint8_t)pct;
  std::copy(playpal.begin(), playpal.begin() + palette_bytes, b.begin() + 1);
  return b;
}

// Whether main_tranmap holds the table built for pct: palette 0 of the
// fixture is a grey ramp, so the mix of foreground f over background b is
// the grey nearest to pct% of f and the rest of b.
inline bool HoldsBuiltTable(int pct)
{
  for (int b : {0, 100, 255})
    for (int f : {0, 50, 200}) {
      int mix = (pct * f + (100 - pct) * b + 50) / 100;
      int got = main_tranmap[b * 256 + f];
      if (got < mix - 1 || got > mix + 1)
        return false;
    }
  return true;
}

}  // namespace trancache

#endif
