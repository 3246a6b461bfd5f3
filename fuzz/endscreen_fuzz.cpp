// Fuzz target: any bytes as the end screen's lump, of any length, shown
// by the end screen until the key waiting in the queue ends it. Each cell
// draws its glyph in its colours, blinking or not; a read past the lump
// or past a font, or a write past the screen's surface, is a finding.
#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>

#include <SDL.h>

#include "fuzz_common.h"
#include <i_endvorn.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
  static const bool ready = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("TEXTSCREEN_FONT", "small", 0);   // the cheapest surface to draw
    fuzz_quiet_stdout();
    // the queue outlives each screen's own hold on video
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  }();
  if (!ready || size > 8000)
    return 0;

  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  SDL_Event key = {};
  key.type = SDL_KEYDOWN;
  key.key.state = SDL_PRESSED;
  key.key.keysym.scancode = SDL_SCANCODE_RETURN;
  key.key.keysym.sym = SDLK_RETURN;
  SDL_PushEvent(&key);

  // exactly the input's bytes, so that a read past them is seen
  uint8_t *lump = (uint8_t *)malloc(size ? size : 1);
  for (size_t i = 0; i < size; i++)
    lump[i] = data[i];
  try {
    I_EndVorn(size ? lump : nullptr, (int)size);
  } catch (const fuzz_error_t &) {
  }
  free(lump);
  return 0;
}
