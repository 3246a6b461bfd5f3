// The PWADs named on the command line: every word after "-file" and after
// every later "-file". A unit of its own because programs read the option
// differently.
#include <strings.h>

#include <d_main.h>
#include <vornstat.h>
#include <m_argv.h>

void D_AddPwadFiles(void)
{
  int p;
  if ((p = M_CheckParm("-file"))) {
    modifiedgame = true;
    boolean file = true;
    while (++p < myargc) {
      if (*myargv[p] == '-')
        file = !strcasecmp(myargv[p], "-file");
      else if (file)
        D_AddFile(myargv[p], 1);
    }
  }
}
