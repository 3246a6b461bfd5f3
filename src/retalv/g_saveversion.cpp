// ReTALV's savegame version text: "TalvVer" and the version number, so a
// savegame of the QEL line is asked about before it is loaded here.

#include <stdio.h>
#include <string.h>

#include <g_saveg.h>

void G_SaveVersionText(char text[VERSIONSIZE + 1])
{
  memset(text, 0, VERSIONSIZE + 1);
  snprintf(text, VERSIONSIZE + 1, "TalvVer %d", SAVEVERSION);
}
