// The window's shape: made resizable at the chosen scale, or covering the
// desktop with -fullscreen, and switched between the two by Alt+Return.
// A unit of its own because a program may keep its window on the desktop.
#include <SDL.h>

#include <d_program.h>
#include <i_system.h>
#include <i_video.h>
#include <m_argv.h>

static int window_width, window_height;   // restored when leaving full screen

SDL_Window *I_PlaceWindow(SDL_Window *window, int width, int height, int shownheight, int scale)
{
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (M_CheckParm("-fullscreen")) {
    fullscreen = true;
    flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  }

  if (!window) {
    window = SDL_CreateWindow(vornprogram.window_title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              width, height, flags);
    if (!window)
      I_Error("Error creating window for video startup: %s", SDL_GetError());
  }
  SDL_SetWindowMinimumSize(window, width, shownheight);

  window_width = scale * width;
  window_height = scale * shownheight;
  if (!fullscreen)
    SDL_SetWindowSize(window, window_width, window_height);
  return window;
}

void I_ToggleFullScreen(void)
{
  SDL_Window *screen = I_GetWindow();
  if (!screen)
    return;
  if (!fullscreen) {
    SDL_GetWindowSize(screen, &window_width, &window_height);
    SDL_SetWindowFullscreen(screen, SDL_WINDOW_FULLSCREEN_DESKTOP);
    fullscreen = true;
  } else {
    SDL_SetWindowFullscreen(screen, 0);
    SDL_SetWindowSize(screen, window_width, window_height);
    fullscreen = false;
  }
}

// Alt+Return switches full screen and is the game's neither on the way down
// nor on the way up.
boolean I_IsFullScreenKey(const SDL_Keysym *key)
{
  return key->scancode == SDL_SCANCODE_RETURN && (key->mod & KMOD_ALT);
}
