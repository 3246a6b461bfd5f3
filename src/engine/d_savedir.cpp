// The savegame directory: "." unless "-save" names an existing directory.
// A unit of its own because programs keep the named path differently.
#include <stdio.h>
#include <sys/stat.h>

#include <d_iwad.h>
#include <m_argv.h>
#include <vornstat.h>
#include <z_zone.h>

void D_ChooseSaveDir(void)
{
  basesavegame = Z_Strdup(".", PU_STATIC, 0);
  int p = M_CheckParm("-save");
  if (p && p < myargc - 1) {
    struct stat sbuf;
    if (!stat(myargv[p + 1], &sbuf) && S_ISDIR(sbuf.st_mode)) {
      Z_Free(basesavegame);
      basesavegame = Z_Strdup(myargv[p + 1], PU_STATIC, 0);
    } else
      puts("Error: -save path does not exist, using current dir");
  }
}
