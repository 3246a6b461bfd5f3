// Video and input platform layer over SDL2: the window, the 8-bit screen
// with its palette, the frame presentation, the keyboard and the joystick.
// The event poll that turns SDL input into game events is i_input.
//
// The game draws into screens[0], the pixels of `sdlscreen`, an 8-bit
// surface of the physical screen size whose pitch equals its width. Each
// frame that surface is converted through its palette onto `rgbbuffer`, a
// 32-bit surface in the window's pixel format, which is uploaded to the
// streaming texture and presented scaled to the window. The window stays
// for the life of the program; a mode change rebuilds the renderer, the
// surfaces and the texture.
#include <stdlib.h>
#include <string.h>

#include <SDL.h>

#include <am_map.h>
#include <d_event.h>
#include <vornkeys.h>
#include <vornstat.h>
#include <g_game.h>
#include <i_system.h>
#include <i_video.h>
#include <d_program.h>
#include <m_argv.h>
#include <m_misc.h>
#include <r_main.h>
#include <st_stuff.h>
#include <v_video.h>
#include <w_wad.h>
#include <wi_stuff.h>
#include <z_zone.h>

int video_scale = 1;
int correct_aspect_ratio = 1;
int page_flip = 1;
int use_vsync = 1;
int grabmouse = 1;
int use_mouse = 1;
int use_joystick = 0;
int joystick_num = -1;
int joystickSens_x = 0;
int joystickSens_y = 0;
int disk_icon = 1;
int leds_always_off = 0;

boolean in_graphics_mode;
boolean fullscreen;
boolean window_focused = true;
boolean screenvisible = true;
boolean currently_grabbed;

void (*I_PostEvent)(event_t *ev) = D_PostEvent;

static SDL_Window *screen;
static SDL_Renderer *renderer;
static SDL_Texture *texture;
static SDL_Surface *sdlscreen;
static SDL_Surface *rgbbuffer;

static int lastfpstic;              // tic of the last frame, for the frame-rate dots

SDL_Window *I_GetWindow(void)
{
  return screen;
}

//
// Mouse grab
//

static boolean MouseShouldBeGrabbed(void)
{
  if (!in_graphics_mode || !window_focused)
    return false;
  if (fullscreen)
    return true;
  return grabmouse && !menuactive && !paused && gamestate == GS_LEVEL && !demoplayback;
}

// Relative mouse mode hides the pointer and reports motion without bounds;
// leaving it puts the pointer near the lower right corner, out of the way.
static void UpdateGrab(void)
{
  boolean grab = MouseShouldBeGrabbed();

  if (grab && !currently_grabbed) {
    SDL_SetRelativeMouseMode(SDL_TRUE);
    SDL_GetRelativeMouseState(NULL, NULL);
  } else if (!grab && currently_grabbed) {
    int w, h;
    SDL_SetRelativeMouseMode(SDL_FALSE);
    SDL_GetWindowSize(screen, &w, &h);
    SDL_WarpMouseInWindow(screen, w - 16, h - 16);
    SDL_GetRelativeMouseState(NULL, NULL);
  }
  currently_grabbed = grab;
}

//
// Keyboard
//

int I_VornCode2ScanCode(int key)
{
  return key;
}

int I_ScanCode2VornCode(int key)
{
  return key;
}

// The lock light of the autorun key shows whether autorun is on.
void I_InitKeyboard(void)
{
  saved_keymod = SDL_GetModState();

  int mod = saved_keymod & ~(KMOD_CAPS | KMOD_NUM | KMOD_MODE);
  if (autorun) {
    switch (key_autorun) {
    case KEYD_CAPSLOCK:   mod |= KMOD_CAPS; break;
    case KEYD_NUMLOCK:    mod |= KMOD_NUM;  break;
    case KEYD_SCROLLLOCK: mod |= KMOD_MODE; break;
    default: break;
    }
  }
  SDL_SetModState((SDL_Keymod)mod);
}

//
// Joystick
//

int I_SetJoystickDevice(int n)
{
  if (n < 0 || n >= SDL_NumJoysticks())
    return 0;

  joystick_device = SDL_JoystickOpen(n);
  if (!joystick_device)
    return 0;
  // The joystick events read two axes and four buttons.
  if (SDL_JoystickNumAxes(joystick_device) >= 2 && SDL_JoystickNumButtons(joystick_device) >= 4)
    return 1;
  SDL_JoystickClose(joystick_device);
  joystick_device = NULL;
  return 0;
}

static int AxisDirection(int value, int deadzone)
{
  if (value < -deadzone)
    return -1;
  if (value > deadzone)
    return 1;
  return 0;
}

void I_JoystickEvents(void)
{
  if (!joystickpresent || !use_joystick || !joystick_device)
    return;

  SDL_JoystickUpdate();

  event_t ev;
  ev.type = ev_joystick;
  ev.data1 = 0;
  for (int b = 0; b < 4; b++)
    if (SDL_JoystickGetButton(joystick_device, b))
      ev.data1 |= 1 << b;
  ev.data2 = AxisDirection(SDL_JoystickGetAxis(joystick_device, 0), joystickSens_x);
  ev.data3 = AxisDirection(SDL_JoystickGetAxis(joystick_device, 1), joystickSens_y);
  I_PostEvent(&ev);
}

void I_StartFrame(void)
{
  static boolean firsttime = true;

  if (firsttime) {
    firsttime = false;
    SDL_EventState(SDL_MOUSEMOTION, SDL_ENABLE);
  }
  I_JoystickEvents();
}

//
// Palette and frames
//

void I_SetPalette(const byte *palette)
{
  if (!in_graphics_mode || !palette)
    return;

  int level = usegamma < 0 ? 0 : usegamma >= NUMGAMMALEVELS ? NUMGAMMALEVELS - 1 : usegamma;
  const byte *gamma = gammatable[level];
  SDL_Color colors[256];
  for (int i = 0; i < 256; i++) {
    colors[i].r = gamma[*palette++];
    colors[i].g = gamma[*palette++];
    colors[i].b = gamma[*palette++];
    colors[i].a = SDL_ALPHA_OPAQUE;
  }
  SDL_SetPaletteColors(sdlscreen->format->palette, colors, 0, 256);
}

void I_UpdateNoBlit(void)
{
}

// A dot every other pixel for each tic the last frame took, up to 20, on
// the bottom row; the rest of the 20 places cleared.
static void DrawFrameRateDots(void)
{
  int now = I_GetTime();
  int tics = now - lastfpstic;
  lastfpstic = now;
  if (tics > 20)
    tics = 20;
  if (tics < 0)
    tics = 0;

  int pitch = V_ScreenWidth();
  int s = V_ScreenWidth() / SCREENWIDTH;   // 1 or 2 physical pixels a logical one
  byte *row = screens[0] + (V_ScreenHeight() - s) * pitch;
  for (int x = 0; x < 40; x += 2) {
    byte colour = x < tics * 2 ? 0xff : 0x00;
    for (int dy = 0; dy < s; dy++)
      for (int dx = 0; dx < s; dx++)
        row[dy * pitch + x * s + dx] = colour;
  }
}

void I_FinishUpdate(void)
{
  if (noblit || !in_graphics_mode)
    return;

  UpdateGrab();

  if (devparm)
    DrawFrameRateDots();

  SDL_BlitSurface(sdlscreen, NULL, rgbbuffer, NULL);
  SDL_UpdateTexture(texture, NULL, rgbbuffer->pixels, rgbbuffer->pitch);
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, texture, NULL, NULL);
  SDL_RenderPresent(renderer);
}

void I_ReadScreen(byte *dst)
{
  size_t size = (size_t)V_ScreenWidth() * V_ScreenHeight();
  if (screens[0])
    memcpy(dst, screens[0], size);
  else
    memset(dst, 0, size);
}

void I_BeginRead(void)
{
}

void I_EndRead(void)
{
}

void I_InitDiskFlash(void)
{
}

//
// Mode set-up
//

static void FreeSurfaces(void)
{
  if (texture)
    SDL_DestroyTexture(texture);
  if (sdlscreen)
    SDL_FreeSurface(sdlscreen);
  if (rgbbuffer)
    SDL_FreeSurface(rgbbuffer);
  texture = NULL;
  sdlscreen = rgbbuffer = NULL;
  screens[0] = NULL;
}

void I_InitGraphicsMode(void)
{
  static boolean firsttime = true;

  int w = SCREENWIDTH, h = SCREENHEIGHT;
  int scale = video_scale < 1 ? 1 : video_scale > 5 ? 5 : video_scale;

  if (firsttime) {
    firsttime = false;
    I_InitKeyboard();
    if (M_CheckParm("-hires"))
      hires = 1;
    else if (M_CheckParm("-nohires"))
      hires = 0;
  }

  // The one choice of resolution (V_Init, which follows, keeps it): the
  // renderer, automap, HUD and primitives all read `hires`.
  if (!vornprogram.hires || !V_HIRES_AVAILABLE)
    hires = 0;
  if (hires) {
    w *= 2;
    h *= 2;
  } else {
    // A 320x200 screen is always shown at twice its size.
    scale = 2;
  }

  if (M_CheckParm("-grabmouse"))
    grabmouse = 1;
  else if (M_CheckParm("-nograbmouse"))
    grabmouse = 0;

  boolean aspect = correct_aspect_ratio || M_CheckParm("-aspect");
  int shownheight = aspect ? h * 6 / 5 : h;

  screen = I_PlaceWindow(screen, w, h, shownheight, scale);

  Uint32 pixel_format = SDL_GetWindowPixelFormat(screen);
  int display = SDL_GetWindowDisplayIndex(screen);
  SDL_DisplayMode mode;
  if (SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) != 0)
    I_Error("Could not get display mode for video display #%d: %s", display, SDL_GetError());

  // The frame goes through a 32-bit surface: a window in another format
  // gets a texture of the common one and SDL converts when it presents.
  if (SDL_BITSPERPIXEL(pixel_format) != 32 || SDL_ISPIXELFORMAT_INDEXED(pixel_format))
    pixel_format = SDL_PIXELFORMAT_ARGB8888;

  Uint32 renderflags = 0;
  if (page_flip) {
    if (use_vsync && !singletics && mode.refresh_rate > 0)
      renderflags |= SDL_RENDERER_PRESENTVSYNC;
  } else {
    renderflags = SDL_RENDERER_SOFTWARE;
    use_vsync = 0;
  }

  FreeSurfaces();
  if (renderer)
    SDL_DestroyRenderer(renderer);
  renderer = SDL_CreateRenderer(screen, -1, renderflags);
  if (!renderer && page_flip) {
    renderer = SDL_CreateRenderer(screen, -1, SDL_RENDERER_SOFTWARE);
    if (renderer)
      page_flip = use_vsync = 0;
  }
  if (!renderer)
    I_Error("Error creating renderer for screen window: %s", SDL_GetError());

  SDL_RenderSetLogicalSize(renderer, w, shownheight);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);

  int bpp;
  Uint32 rmask, gmask, bmask, amask;
  SDL_PixelFormatEnumToMasks(pixel_format, &bpp, &rmask, &gmask, &bmask, &amask);
  sdlscreen = SDL_CreateRGBSurface(0, w, h, 8, 0, 0, 0, 0);
  rgbbuffer = SDL_CreateRGBSurface(0, w, h, bpp, rmask, gmask, bmask, amask);
  if (!sdlscreen || !rgbbuffer)
    I_Error("Error creating screen surfaces: %s", SDL_GetError());
  // Every drawing routine steps rows by the screen width.
  if (sdlscreen->pitch != w)
    I_Error("Error creating screen surfaces: pitch %d for width %d", sdlscreen->pitch, w);
  SDL_FillRect(sdlscreen, NULL, 0);
  SDL_FillRect(rgbbuffer, NULL, 0);
  screens[0] = (byte *)sdlscreen->pixels;

  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  texture = SDL_CreateTexture(renderer, pixel_format, SDL_TEXTUREACCESS_STREAMING, w, h);
  if (!texture)
    I_Error("Error creating screen texture: %s", SDL_GetError());

  V_Init();
  SDL_SetWindowTitle(screen, vornprogram.window_title);
  UpdateGrab();
  in_graphics_mode = true;
  setsizeneeded = true;

  int playpal = W_GetNumForName("PLAYPAL");
  if (W_LumpLength(playpal) < 768)
    I_Error("I_InitGraphicsMode: PLAYPAL has %d bytes, a palette needs 768", W_LumpLength(playpal));
  I_SetPalette((const byte *)W_CacheLumpNum(playpal, PU_CACHE));
}

void I_ShutdownGraphics(void)
{
  if (!in_graphics_mode)
    return;
  // Closed first, so that the grab is let go.
  in_graphics_mode = false;
  UpdateGrab();
}

void I_InitGraphics(void)
{
  static boolean firsttime = true;

  if (!firsttime)
    return;
  firsttime = false;

  I_AtExit(I_ShutdownGraphics);
  I_InitGraphicsMode();
  Z_CheckHeap();
}

void I_ResetScreen(void)
{
  if (!in_graphics_mode) {
    setsizeneeded = true;
    V_Init();
    return;
  }

  I_ShutdownGraphics();
  I_InitGraphicsMode();

  if (automapactive)
    AM_Start();
  ST_Start();
  if (gamestate == GS_INTERMISSION) {
    WI_DrawBackground();
    V_CopyRect(0, 0, 1, SCREENWIDTH, SCREENHEIGHT, 0, 0, 0);
  }
  Z_CheckHeap();
}
