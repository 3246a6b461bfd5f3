// ReTALV's window always covers the desktop, whatever the configuration's
// scale and full-screen settings say; there is no key to leave it.
#include <SDL.h>

#include <i_system.h>
#include <i_video.h>

SDL_Window *I_PlaceWindow(SDL_Window *window, int width, int height, int shownheight, int scale)
{
  (void)scale;   // the desktop decides the size
  fullscreen = true;
  if (!window) {
    // The title comes once the screen is ready.
    window = SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height,
                              SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_FULLSCREEN_DESKTOP);
    if (!window)
      I_Error("Error creating window for video startup: %s", SDL_GetError());
  }
  SDL_SetWindowMinimumSize(window, width, shownheight);
  return window;
}

void I_ToggleFullScreen(void)
{
}

// Alt+Return is a plain Return.
boolean I_IsFullScreenKey(const SDL_Keysym *key)
{
  (void)key;
  return false;
}
