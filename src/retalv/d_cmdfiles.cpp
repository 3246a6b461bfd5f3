// ReTALV's PWADs of the command line: the words after "-file" up to the
// end or the first option word; a later "-file" adds nothing more.
#include <d_main.h>
#include <vornstat.h>
#include <m_argv.h>

void D_AddPwadFiles(void)
{
  int p = M_CheckParm("-file");
  if (!p)
    return;
  modifiedgame = true;
  while (++p < myargc && myargv[p][0] != '-')
    D_AddFile(myargv[p], 1);
}
