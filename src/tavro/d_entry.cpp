// Tavro's entry: SDL for video and the joystick only, and no heap to start
// (its blocks come from the system one by one).
#include <stdio.h>

#include <SDL.h>

#include <d_main.h>
#include <i_system.h>
#include <m_argv.h>

extern "C" int SDL_main(int argc, char *argv[])
{
  myargc = argc;
  myargv = argv;

  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK) == -1) {
    puts("Failed to initialize SDL library.\n");
    return -1;
  }

  I_AtExit(I_Quit);

  D_VornMain();
}
