// Tavro's savegame directory: "-save" is kept with its slashes made plain,
// so the names built from it have one form.
#include <stdio.h>
#include <sys/stat.h>

#include <d_iwad.h>
#include <m_argv.h>
#include <vornstat.h>
#include <w_wad.h>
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
      NormalizeSlashes(basesavegame);
    } else
      puts("Error: -save path does not exist, using current dir");
  }
}
