// The sky: its texture, its flat and the row drawn at the view's centre.
#include <m_fixed.h>
#include <r_sky.h>

int     skyflatnum;
int     skytexture;
fixed_t skytexturemid;

void R_InitSkyMap(void)
{
  skytexturemid = 100 * FRACUNIT;
}
