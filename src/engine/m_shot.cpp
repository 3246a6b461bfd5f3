// Screenshots: the next free name, the screen with the gamma-corrected palette.

#include <errno.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include <vornstat.h>
#include <g_game.h>
#include <i_video.h>
#include <m_file.h>
#include <m_misc.h>
#include <s_sound.h>
#include <sounds.h>
#include <v_video.h>
#include <w_wad.h>
#include <z_zone.h>

// ---------------------------------------------------------------------------
// Screenshots

// Takes the shot; returns 1 on success, 0 with errno telling why (or 0).
static int TakeScreenShot(void)
{
  static int shot;   // counts every name tried since the program started

  if (access(".", W_OK) != 0)
    return 0;

  char name[32];
  int tries = 10000;
  do
    snprintf(name, sizeof name, screenshot_pcx ? "vorn%02d.pcx" : "vorn%02d.bmp", shot++);
  while (access(name, F_OK) == 0 && --tries);
  if (!tries)
    return 0;
  errno = 0;   // the failed tests of the search are no error

  // the buffers' real size: a changed hires setting takes effect only
  // when the screens are made again
  int width = V_ScreenWidth(), height = V_ScreenHeight();
  int lump = W_CheckNumForName("PLAYPAL", ns_global);
  if (lump < 0 || W_LumpLength(lump) < 768 || !screens[2])
    return 0;

  const byte *playpal = (const byte *)W_CacheLumpNum(lump, PU_STATIC);
  byte palette[768];
  int gamma = usegamma < 0 ? 0 : usegamma >= NUMGAMMALEVELS ? NUMGAMMALEVELS - 1 : usegamma;
  for (int i = 0; i < 768; i++)
    palette[i] = gammatable[gamma][playpal[i]];

  I_ReadScreen(screens[2]);
  int ok = screenshot_pcx ? WritePCXfile(name, screens[2], width, height, palette)
                          : WriteBMPfile(name, screens[2], width, height, palette);
  int err = errno;
  Z_ChangeTag((void *)playpal, PU_CACHE);
  errno = err;
  return ok;
}

void M_ScreenShot(void)
{
  errno = 0;
  if (TakeScreenShot()) {
    S_StartSound(nullptr, gamemode == commercial ? sfx_radio : sfx_tink);
    return;
  }
  vorn_printf("%s", errno ? strerror(errno) : "Could not take screenshot");
  S_StartSound(nullptr, sfx_oof);
}
