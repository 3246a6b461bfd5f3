// The event poll: SDL input as game events, once a tic. A unit of its own
// because programs read the mouse differently.
#include <stdlib.h>

#include <SDL.h>

#include <d_event.h>
#include <i_video.h>
#include <vornstat.h>

static int mousebuttons;            // bit 0 left, bit 1 right, bit 2 middle

// Codes outside 1 to 255 are dropped here, so a key for which I_TranslateKey returns 0 posts
// nothing.
static void PostKey(evtype_t type, int key)
{
  if (key < 1 || key > 255)
    return;
  event_t ev = {type, key, 0, 0};
  I_PostEvent(&ev);
}

// Events of another window, or any that come while there is no window, leave both flags as they
// are.
static void HandleWindowEvent(const SDL_WindowEvent *w)
{
  SDL_Window *screen = I_GetWindow();
  if (!screen || w->windowID != SDL_GetWindowID(screen))
    return;
  switch (w->event) {
  case SDL_WINDOWEVENT_MINIMIZED:   screenvisible = false; break;
  case SDL_WINDOWEVENT_MAXIMIZED:
  case SDL_WINDOWEVENT_RESTORED:    screenvisible = true; break;
  case SDL_WINDOWEVENT_FOCUS_GAINED: window_focused = true; break;
  case SDL_WINDOWEVENT_FOCUS_LOST:  window_focused = false; break;
  default: break;
  }
}

// Empties the SDL queue in one call. Keys and buttons are posted as they come, motion only once
// after the loop; a paused, unfocused or hidden game then sleeps 1 ms.
void I_GetEvent(void)
{
  SDL_Event sdlev;
  boolean mouseevent = false;
  int xmove = 0, ymove = 0;

  while (SDL_PollEvent(&sdlev)) {
    // Only mouse events are skipped without focus; window events must still pass, or the focus
    // gain that sets window_focused again would be lost.
    if (!window_focused
        && (sdlev.type == SDL_MOUSEMOTION || sdlev.type == SDL_MOUSEBUTTONDOWN
            || sdlev.type == SDL_MOUSEBUTTONUP))
      continue;

    switch (sdlev.type) {
    case SDL_KEYDOWN:
      if (I_IsFullScreenKey(&sdlev.key.keysym))
        I_ToggleFullScreen();
      else
        PostKey(ev_keydown, I_TranslateKey(&sdlev.key.keysym));
      break;

    case SDL_KEYUP:
      // The press of this key was not posted either, so the game sees neither half.
      if (!I_IsFullScreenKey(&sdlev.key.keysym))
        PostKey(ev_keyup, I_TranslateKey(&sdlev.key.keysym));
      break;

    case SDL_MOUSEMOTION:
      if (use_mouse) {
        // Motion is summed over the whole poll: steps of 3 and 5 become one move of 8.
        xmove += sdlev.motion.xrel;
        ymove += sdlev.motion.yrel;
        mouseevent = true;
      }
      break;

    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (use_mouse) {
        // Every button other than left and middle counts as right.
        int bit = sdlev.button.button == SDL_BUTTON_LEFT ? 1
                : sdlev.button.button == SDL_BUTTON_MIDDLE ? 4 : 2;
        boolean down = sdlev.type == SDL_MOUSEBUTTONDOWN;
        if (down)
          mousebuttons |= bit;
        else
          mousebuttons &= ~bit;
        event_t ev = {down ? ev_keydown : ev_keyup, mousebuttons, 0, 0};
        I_PostEvent(&ev);
        mouseevent = true;
      }
      break;

    case SDL_WINDOWEVENT:
      HandleWindowEvent(&sdlev.window);
      break;

    case SDL_QUIT:
      // The exit handlers save the configuration and shut down.
      exit(0);

    default:
      break;
    }
  }

  if (mouseevent) {
    // SDL's y grows downwards, so the sign is turned: 8 down is posted as -8. After a button
    // change alone both moves are 0.
    event_t ev = {ev_mouse, mousebuttons, xmove, -ymove};
    I_PostEvent(&ev);
  }

  // Nothing to show or nothing to do: give the time back.
  if (paused || !window_focused || !screenvisible)
    SDL_Delay(1);
}

void I_StartTic(void)
{
  I_GetEvent();
}
