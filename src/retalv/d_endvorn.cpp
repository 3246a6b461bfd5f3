// The end of every orderly exit: the quit routine and then the end screen
// of the "ENDTALV" lump. The lump is looked up without a fatal lookup, and
// a failure to read it ends that step only, so the settings are still
// saved when the directory was never built or the lump cannot be read.
#include <d_endvorn.h>
#include <i_endvorn.h>
#include <i_system.h>
#include <w_wad.h>
#include <z_zone.h>

static const byte *endscreen;
static int endlength;

static void FindEndScreen(void)
{
  if (!lumpinfo || numlumps <= 0)
    return;
  int lump = W_CheckNumForName("ENDTALV");
  if (lump < 0)
    return;
  endlength = W_LumpLength(lump);
  endscreen = (const byte *)W_CacheLumpNum(lump, PU_STATIC);
}

void D_Endvorn(void)
{
  endscreen = nullptr;
  endlength = 0;
  I_ExitStep(FindEndScreen);
  if (endscreen)
    I_EndVorn(endscreen, endlength);
  else
    I_Quit();
}
