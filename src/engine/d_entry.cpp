// Program entry: the platform library, the heap and the exit handler, then
// the start-up sequence. A unit of its own because programs start the
// platform and the heap differently.
#include <stdio.h>

#include <SDL.h>

#include <d_main.h>
#include <i_system.h>
#include <m_argv.h>
#include <z_zone.h>

extern "C" int SDL_main(int argc, char *argv[])
{
  myargc = argc;
  myargv = argv;

  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK | SDL_INIT_NOPARACHUTE) == -1) {
    puts("Failed to initialize SDL library.\n");
    return -1;
  }

  Z_Init();
  I_AtExit(I_Quit);

  D_VornMain();
}
