// The version text of savegames: "QEL" and the version number.

#include <stdio.h>
#include <string.h>

#include <g_saveg.h>

void G_SaveVersionText(char text[VERSIONSIZE + 1])
{
  memset(text, 0, VERSIONSIZE + 1);
  snprintf(text, VERSIONSIZE + 1, "QEL %d", SAVEVERSION);
}
