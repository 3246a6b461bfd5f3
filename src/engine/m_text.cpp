// Small-font text straight onto the screen.

#include <ctype.h>

#include <m_text.h>
#include <hu_stuff.h>
#include <v_video.h>

// ---------------------------------------------------------------------------
// Small-font text

int M_DrawText(int x, int y, boolean direct, const char *string)
{
  while (*string) {
    int c = toupper((unsigned char)*string++) - HU_FONTSTART;
    // The range tests must precede the hu_font lookup, which c indexes; characters without a glyph
    // still advance x.
    if (c < 0 || c > '`' - HU_FONTSTART || !hu_font[c]) {
      x += 4;
      continue;
    }
    int w = hu_font[c]->width;
    // A glyph ending exactly at SCREENWIDTH is drawn; the first one past it ends the text.
    if (x + w > SCREENWIDTH)
      break;
    V_DrawPatchGeneral(x, y, 0, hu_font[c], 0);
    x += w;
  }
  return x;
}
