// Tavro's event poll: keys and mouse buttons as they come, the mouse's
// motion once a tic as one accelerated event.
#include <limits.h>
#include <stdlib.h>

#include <SDL.h>

#include <d_event.h>
#include <i_input.h>
#include <i_video.h>
#include <vornstat.h>

// Buttons held, by bit: left 1, right 2, middle 4, fourth 8, fifth 16.
static int mousebuttons;

// The held-buttons bit of SDL button 1 to 5, 0 for any other.
static int ButtonBit(int button)
{
  switch (button) {
  case SDL_BUTTON_LEFT:   return 1;
  case SDL_BUTTON_MIDDLE: return 4;
  case SDL_BUTTON_RIGHT:  return 2;
  case SDL_BUTTON_X1:     return 8;
  case SDL_BUTTON_X2:     return 16;
  default:                return 0;
  }
}

static void PostKey(evtype_t type, int key)
{
  if (key < 1 || key > 255)
    return;
  event_t ev = {type, key, 0, 0};
  I_PostEvent(&ev);
}

static void HandleWindowEvent(const SDL_WindowEvent *w)
{
  SDL_Window *screen = I_GetWindow();
  if (!screen || w->windowID != SDL_GetWindowID(screen))
    return;
  switch (w->event) {
  case SDL_WINDOWEVENT_MINIMIZED:    screenvisible = false; break;
  case SDL_WINDOWEVENT_MAXIMIZED:
  case SDL_WINDOWEVENT_RESTORED:     screenvisible = true; break;
  case SDL_WINDOWEVENT_FOCUS_GAINED: window_focused = true; break;
  case SDL_WINDOWEVENT_FOCUS_LOST:   window_focused = false; break;
  default: break;
  }
}

// Alt+Return switches full screen and is the game's neither on the way down
// nor on the way up.
static boolean IsFullScreenKey(const SDL_KeyboardEvent *k)
{
  return k->keysym.scancode == SDL_SCANCODE_RETURN && (k->keysym.mod & KMOD_ALT);
}

void I_HandleEvent(const SDL_Event *sdlev)
{
  switch (sdlev->type) {
  case SDL_KEYDOWN:
    if (IsFullScreenKey(&sdlev->key))
      I_ToggleFullScreen();
    else
      PostKey(ev_keydown, I_TranslateKey(&sdlev->key.keysym));
    break;

  case SDL_KEYUP:
    if (!IsFullScreenKey(&sdlev->key))
      PostKey(ev_keyup, I_TranslateKey(&sdlev->key.keysym));
    break;

  case SDL_MOUSEBUTTONDOWN:
  case SDL_MOUSEBUTTONUP: {
    int bit = ButtonBit(sdlev->button.button);
    if (!use_mouse || !window_focused || !bit)
      break;
    if (sdlev->type == SDL_MOUSEBUTTONDOWN)
      mousebuttons |= bit;
    else
      mousebuttons &= ~bit;
    event_t ev = {ev_mouse, mousebuttons, 0, 0};
    I_PostEvent(&ev);
    break;
  }

  case SDL_WINDOWEVENT:
    HandleWindowEvent(&sdlev->window);
    break;

  case SDL_QUIT:
    // The exit handlers save the configuration and shut down.
    exit(0);

  default:
    // motion is read once a tic; the wheel and the rest mean nothing here
    break;
  }
}

void I_GetEvent(void)
{
  // one pump a tic: taking the events one at a time must not pump again,
  // as each poll would
  SDL_Event sdlev;
  SDL_PumpEvents();
  while (SDL_PeepEvents(&sdlev, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1)
    I_HandleEvent(&sdlev);
}

int I_AccelerateMouse(int value)
{
  // in unsigned arithmetic, so that no value, the most negative one
  // included, overflows on the way
  unsigned magnitude = value < 0 ? 0u - (unsigned)value : (unsigned)value;
  if (magnitude > 10) {
    unsigned limit = (unsigned)INT_MAX / 2 + 5;
    magnitude = magnitude > limit ? (unsigned)INT_MAX : magnitude * 2 - 10;
  }
  return value < 0 ? -(int)magnitude : (int)magnitude;
}

void I_PostMouseMotion(int xrel, int yrel)
{
  if (!xrel && !yrel)
    return;
  event_t ev = {ev_mouse, mousebuttons, I_AccelerateMouse(xrel), -I_AccelerateMouse(yrel)};
  I_PostEvent(&ev);
}

void I_StartTic(void)
{
  I_GetEvent();
  if (!use_mouse || !window_focused)
    return;
  int xrel, yrel;
  SDL_GetRelativeMouseState(&xrel, &yrel);
  I_PostMouseMotion(xrel, yrel);
}
