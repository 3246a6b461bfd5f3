// ReTALV's entry: the platform library (video, joystick, no parachute) and
// the end screen as the exit handler; its memory blocks need no start.
#include <stdio.h>

#include <SDL.h>

#include <d_endvorn.h>
#include <d_main.h>
#include <i_system.h>
#include <m_argv.h>

extern "C" int SDL_main(int argc, char *argv[])
{
  myargc = argc;
  myargv = argv;

  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK | SDL_INIT_NOPARACHUTE) == -1) {
    puts("Failed to initialize SDL library.\n");
    return -1;
  }

  // registered first, so it runs last: the quit routine inside it prints
  // the fatal message and saves the settings
  I_AtExit(D_Endvorn);
  I_ErrorsShownAtExit();

  D_VornMain();
}
