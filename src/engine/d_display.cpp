// Frame display: one frame by game state, with the wipe, the menu last and
// the pause picture.

#include <d_display.h>
#include <am_map.h>
#include <d_page.h>
#include <d_net.h>
#include <vornstat.h>
#include <f_finale.h>
#include <f_wipe.h>
#include <hu_stuff.h>
#include <i_system.h>
#include <i_video.h>
#include <m_menu.h>
#include <r_main.h>
#include <st_stuff.h>
#include <v_video.h>
#include <w_wad.h>
#include <wi_stuff.h>
#include <z_zone.h>

// The state the screen shows; a level load sets it to -1 to force a wipe.
gamestate_t wipegamestate = GS_DEMOSCREEN;

void D_Display(void)
{
  static int oldgamestate = -1;
  static int borderdrawcount;
  static boolean fullview;
  static boolean viewactivestate, menuactivestate, inhelpscreensstate;

  if (nodrawers)
    return;

  // A new view size poses as a change of state: with oldgamestate at -1 the tests below set the
  // palette or refill the back screen again. wipegamestate is left alone, so resizing starts no
  // melt.
  if (setsizeneeded) {
    R_ExecuteSetViewSize();
    oldgamestate = -1;
    borderdrawcount = 3;
  }

  boolean wipe = gamestate != wipegamestate;
  // The old picture has to be captured here, before any drawer of the new state paints over it.
  if (wipe)
    wipe_StartScreen(0, 0, SCREENWIDTH, SCREENHEIGHT);

  if (gamestate == GS_LEVEL && gametic)
    HU_Erase();

  switch (gamestate) {
  case GS_LEVEL:
    if (!gametic)
      break;
    if (automapactive)
      AM_Drawer();
    // The second argument is true when a wipe starts, when the view has just shrunk from full
    // height, or when a help screen has just closed.
    ST_Drawer(viewheight == SCREENHEIGHT,
              wipe || (viewheight != SCREENHEIGHT && fullview)
                   || (inhelpscreensstate && !inhelpscreens));
    fullview = viewheight == SCREENHEIGHT;
    break;
  case GS_INTERMISSION:
    WI_Drawer();
    break;
  case GS_FINALE:
    F_Drawer();
    break;
  case GS_DEMOSCREEN:
    D_PageDrawer();
    break;
  case GS_FORCEWIPE:   // only ever the state a screen shows
    break;
  }

  I_UpdateNoBlit();

  if (gamestate == GS_LEVEL && !automapactive && gametic)
    R_RenderPlayerView(&players[displayplayer]);

  if (gamestate == GS_LEVEL && gametic)
    HU_Drawer();

  if (gamestate != oldgamestate && gamestate != GS_LEVEL)
    I_SetPalette((const byte *)W_CacheLumpName("PLAYPAL", PU_CACHE));

  if (gamestate == GS_LEVEL && oldgamestate != GS_LEVEL) {
    viewactivestate = false;
    R_FillBackScreen();
  }

  if (gamestate == GS_LEVEL && !automapactive && scaledviewwidth != SCREENWIDTH) {
    // Each reset buys three frames of border. When a menu closes, menuactivestate is still true
    // for one frame, so the count goes 3, 2, 1 and drawing then stops.
    if (menuactive || menuactivestate || !viewactivestate)
      borderdrawcount = 3;
    if (borderdrawcount) {
      R_DrawViewBorder();
      borderdrawcount--;
    }
  }

  // Saved only after the tests above, which compare this frame with the one before.
  menuactivestate = menuactive;
  viewactivestate = viewactive;
  inhelpscreensstate = inhelpscreens;
  oldgamestate = wipegamestate = gamestate;

  if (paused) {
    int y = automapactive ? 4 : viewwindowy + 4;
    V_DrawPatch((scaledviewwidth - 68) / 2 + viewwindowx, y, 0,
                V_CachePatchName("M_PAUSE", PU_CACHE));
  }

  M_Drawer();
  NetUpdate();

  if (!wipe) {
    I_FinishUpdate();
    return;
  }

  // The melt: spin on the clock, drawing the menu over every step.
  wipe_EndScreen(0, 0, SCREENWIDTH, SCREENHEIGHT);
  // Starting one tic back makes the first step run at once with tics at least 1.
  int wipestart = I_GetTime() - 1;
  boolean done;
  do {
    int nowtime, tics;
    do {
      nowtime = I_GetTime();
      // Later steps wait for the clock to move, and a slow step passes all the tics it took to the
      // next.
      tics = nowtime - wipestart;
    } while (!tics);
    wipestart = nowtime;
    done = wipe_ScreenWipe(wipe_Melt, 0, 0, SCREENWIDTH, SCREENHEIGHT, tics);
    I_UpdateNoBlit();
    M_Drawer();
    I_FinishUpdate();
  } while (!done);
}
