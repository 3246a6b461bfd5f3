// IWAD search and the identification of the game edition.
#ifndef D_IWAD_H
#define D_IWAD_H

#include <vorntype.h>
#include <vorndef.h>

// Longest path the search handles (260 characters and the terminator).
#define IWAD_PATH_MAX 261

// Sets the configuration and savegame locations, finds the IWAD, decides
// gamemode, gamemission and hasbraklevels, and adds the IWAD as the first
// data file. Fatal when no IWAD is found or it is not one.
void IdentifyVersion(void);

// Sets basesavegame: "." or the existing directory named after "-save"
// (with a message when it names none).
void D_ChooseSaveDir(void);

// The path of the IWAD, or an empty string.
const char *FindIWADFile(void);

// Whether name exists (trying name + ".wad" too when it has no such
// ending; name must have room for it); *isdir tells a directory.
boolean WadFileStatus(char *name, boolean *isdir);

void CheckIWAD(const char *iwadname, GameMode_t *gmode, GameMission_t *gmission,
               boolean *hassec);

#endif
