// The end screen: the cells handed over at exit, shown on the text screen
// until the player is done with them. Nothing here ends the wait but the
// player (or a close request): automated runs send one.
#include <string.h>

#include <d_program.h>
#include <i_endvorn.h>
#include <i_system.h>
#include <txt_sdl.h>

void I_EndVorn(const byte *screen, int length)
{
  I_Quit();

  if (!TXT_Init()) {
    TXT_Shutdown();
    return;
  }
  TXT_SetWindowTitle(vornprogram.window_title);

  // row by row, never past the end of what was handed over
  unsigned char *cells = TXT_GetScreenData();
  int available = screen && length > 0 ? length : 0;
  for (int row = 0; row < TXT_SCREEN_H; row++) {
    int start = row * TXT_SCREEN_W * 2;
    int n = available - start;
    if (n <= 0)
      break;
    memcpy(cells + start, screen + start, n < TXT_SCREEN_W * 2 ? n : TXT_SCREEN_W * 2);
  }

  // mouse motion (0), keys of no code (0) and no event (-1) keep it up
  for (;;) {
    TXT_UpdateScreen();
    if (TXT_GetChar() > 0)
      break;
    TXT_Sleep(0);
  }

  TXT_Shutdown();
}
