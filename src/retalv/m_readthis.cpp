// ReTALV's read-this pages by the game's edition: the editions' own help
// and credit pictures around the key list, which takes the credit screen's
// place.
#include <m_menutree.h>
#include <vornstat.h>

void M_DrawReadThis1(void)
{
  inhelpscreens = true;
  switch (gamemode) {
  case shareware:
  case registered:
    M_DrawPic(0, 0, "HELP2");
    break;
  case commercial:
    M_DrawHelp();
    break;
  case retail:
    M_DrawPic(0, 0, "CREDIT");
    break;
  default:
    break;
  }
}

void M_DrawReadThis2(void)
{
  inhelpscreens = true;
  if (gamemode == commercial)
    M_DrawPic(0, 0, "CREDIT");
  else
    M_DrawHelp();
}
