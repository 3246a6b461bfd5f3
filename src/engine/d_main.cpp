// Start-up sequence and main loop of the engine.
#include <stdio.h>
#include <SDL.h>

#include "doomtype.h"
#include "i_system.h"
#include "m_argv.h"

extern "C" int SDL_main(int argc, char *argv[])
{
  myargc = argc;
  myargv = argv;
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK | SDL_INIT_NOPARACHUTE) == -1) {
    puts("Failed to initialize SDL library.\n");
    return -1;
  }
  I_AtExit(I_Quit);
  return 0;
}
