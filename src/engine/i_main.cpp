// Program entry: hands the command line to SDL_main, as the SDL2main
// wrapper does on the platforms that have one.
#include <SDL.h>

extern "C" int SDL_main(int argc, char *argv[]);

int main(int argc, char *argv[])
{
  return SDL_main(argc, argv);
}
