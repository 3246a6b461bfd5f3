// The data files start-up opens: the IWAD, the files of the command line
// and of the configuration, each with where it was named. A unit of its own
// because programs keep the list differently.
#include <d_main.h>
#include <w_wad.h>
#include <z_zone.h>

char **wadfiles;
static int *wadfilesource;
static int numwadfiles, numwadfiles_alloc;

void D_AddFile(const char *file, int source)
{
  if (numwadfiles >= numwadfiles_alloc) {
    numwadfiles_alloc = numwadfiles_alloc ? numwadfiles_alloc * 2 : 8;
    wadfiles = (char **)Z_Realloc(wadfiles, numwadfiles_alloc * sizeof *wadfiles, PU_STATIC, 0);
    wadfilesource = (int *)Z_Realloc(wadfilesource, numwadfiles_alloc * sizeof *wadfilesource, PU_STATIC, 0);
  }
  wadfilesource[numwadfiles] = source;
  wadfiles[numwadfiles++] = file ? Z_Strdup(file, PU_STATIC, 0) : nullptr;
}

void D_OpenWadFiles(void)
{
  D_AddFile(nullptr, 0);
  W_InitMultipleFiles(wadfiles, wadfilesource);
}
