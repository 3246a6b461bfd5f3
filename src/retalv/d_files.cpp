// ReTALV's data files: two fixed lists of 256 entries, the names and where
// each was named (0 the IWAD, 1 -file, 2 a demo), and their count. The
// names list keeps one null entry after the last place, so a reader that
// walks it to its end stops there even when all 256 are used.
#include <string.h>

#include <d_main.h>
#include <i_system.h>
#include <w_wad.h>
#include <z_zone.h>

#define MAXWADFILES 256

static char *wadfilenames[MAXWADFILES + 1];
static int   wadfilesource[MAXWADFILES + 1];
static int   numwadfiles;

char **wadfiles = wadfilenames;

void D_AddFile(const char *file, int source)
{
  if (!file)
    return;
  if (numwadfiles >= MAXWADFILES)
    I_Error("Error: Number of WAD files exceeds limit of %d", MAXWADFILES);
  char *name = (char *)Z_Malloc(strlen(file) + 5, PU_STATIC, nullptr);
  strcpy(name, file);
  AddDefaultExtension(name, ".wad");
  wadfilenames[numwadfiles] = name;
  wadfilesource[numwadfiles] = source;
  numwadfiles++;
}

void D_OpenWadFiles(void)
{
  W_InitMultipleFiles(wadfiles, wadfilesource);
}
