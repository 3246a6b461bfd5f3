// The OPTIONS lump at a new game: its settings, then the translucency map
// and the main menus they may have changed. A unit of its own because
// programs refresh different things after it.
#include <m_misc.h>
#include <m_menu.h>

void M_LoadOptions(void)
{
  M_ParseOptionsLump();
  M_ResetTranslucency();
  M_ResetMenu();
}
