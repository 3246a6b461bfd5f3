// ReTALV's title pages: the page lump drawn at the corner, with no overlay
// and no credit screen in place of a page.
#include <d_page.h>
#include <d_title.h>
#include <i_system.h>
#include <v_video.h>
#include <w_wad.h>
#include <z_zone.h>

void D_PageDrawer(void)
{
  if (!pagename)
    return;
  int lump = W_CheckNumForName(pagename);
  if (lump < 0)
    I_Error("D_PageDrawer: page %s not found", pagename);
  V_DrawPatch(0, 0, 0, V_CachePatchNum(lump, PU_CACHE));
}
