// Every test runs headless: SDL takes the dummy video and audio drivers
// unless the environment names others. ctest sets them as well, but the
// test binary may be run by hand, and programs a test starts inherit them.
#include <stdlib.h>

static const int headless_env = [] {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  return 0;
}();
