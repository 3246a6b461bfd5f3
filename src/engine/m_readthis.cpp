// The two read-this pages, chosen by the game's edition.
#include <m_menutree.h>
#include <vornstat.h>

void M_DrawReadThis1(void)
{
  inhelpscreens = true;
  if (gamemode == shareware)
    M_DrawPic(0, 0, "HELP2");
  else
    M_DrawCreditScreen();
}

void M_DrawReadThis2(void)
{
  inhelpscreens = true;
  if (gamemode == shareware)
    M_DrawCreditScreen();
  else
    M_DrawPic(0, 0, "CREDIT");
}

