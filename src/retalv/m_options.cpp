// ReTALV's OPTIONS lump at a new game: its settings, then the main menus;
// the translucency map stays as start-up built it.
#include <m_misc.h>
#include <m_menu.h>

void M_LoadOptions(void)
{
  M_ParseOptionsLump();
  M_ResetMenu();
}
