// Which configuration file the program reads and writes. A unit of its own
// because programs name and report their file differently.
#include <stdio.h>
#include <string.h>

#include <string>

#include <m_misc.h>
#include <d_main.h>
#include <d_program.h>
#include <d_texts.h>
#include <m_argv.h>
#include <vornstat.h>
#include <w_wad.h>
#include <z_zone.h>

// The -config argument wins over basedefault, which wins over a file in the program's own folder.
// M_CdromDefaults sways this choice only if it runs first.
void M_ChooseDefaultFile(void)
{
  int p = M_CheckParm("-config");
  // A -config that ends the list names no file: with myargc 3 and p 2 it is passed over.
  if (p && p < myargc - 1) {
    defaultfile = Z_Strdup(myargv[p + 1], PU_STATIC, nullptr);
    printf(" default file: %s\n", defaultfile);
  } else if (basedefault)
    defaultfile = Z_Strdup(basedefault, PU_STATIC, nullptr);
  else {
    std::string name = std::string(D_VornExeDir()) + "/"
                       + (vornprogram.config_name ? std::string(vornprogram.config_name)
                                                  : std::string(D_VornExeName()) + ".cfg");
    // The string's buffer dies with this block, hence the zone copy.
    defaultfile = Z_Strdup(name.c_str(), PU_STATIC, nullptr);
  }
  NormalizeSlashes(defaultfile);
}

void M_CdromDefaults(void)
{
  printf("%s", s_D_CDROM);
  const char *name = D_VornExeName();
  // Folder 12, extension 4 and terminating zero make 17, so one byte stays spare.
  size_t len = strlen(name) + 18;
  basedefault = (char *)Z_Malloc(len, PU_STATIC, 0);
  snprintf(basedefault, len, "c:/vorndata/%s.cfg", name);
}
