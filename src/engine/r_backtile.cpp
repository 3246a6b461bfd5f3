// The ground of the view border: the border flat tiled over the whole back
// screen, as the menus tile theirs.
#include <v_video.h>
#include <m_menu.h>
#include <r_draw.h>

void R_TileBackScreen(const char *flat)
{
  M_DrawBackground(flat, screens[1]);
}
