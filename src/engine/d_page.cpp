// The title pages: the page of the title sequence drawn full-screen.

#include <d_page.h>
#include <d_title.h>
#include <i_system.h>
#include <m_menu.h>
#include <v_video.h>
#include <w_wad.h>
#include <z_zone.h>

// Hash of a page, bytes taken from the last to the first.
static uint32_t PageHash(const byte *data, int size)
{
  uint32_t h = 0;
  for (int i = size - 1; i >= 0; i--)
    h = h * 3 + data[i];
  return h;
}

// Hashes of the two title pages that get the "DOGOVRLY" overlay drawn over
// them; any other page is shown as it is.
static const uint32_t overlay_page_hashes[2] = { 0x8d7b6f2au, 0x2b30c1e5u };

void D_PageDrawer(void)
{
  if (!pagename) {
    M_DrawCreditScreen();
    return;
  }
  int lump = W_CheckNumForName(pagename);
  if (lump < 0)
    I_Error("D_PageDrawer: page %s not found", pagename);
  const byte *data = (const byte *)W_CacheLumpNum(lump, PU_CACHE);
  uint32_t h = PageHash(data, W_LumpLength(lump));
  V_DrawPatch(0, 0, 0, V_CachePatchNum(lump, PU_CACHE));
  if (h == overlay_page_hashes[0] || h == overlay_page_hashes[1]) {
    int overlay = W_CheckNumForName("DOGOVRLY");
    if (overlay >= 0)
      V_DrawPatch(0, 0, 0, V_CachePatchNum(overlay, PU_CACHE));
  }
}
