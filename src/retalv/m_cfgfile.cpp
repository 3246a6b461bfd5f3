// ReTALV's configuration file: "retalv.cfg" in the program's directory, or
// the file named after "-config" as given; the choice is always reported.
// The name start-up formed (basedefault, also the one of "-cdrom") is never
// read here, and no slash is rewritten.
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>

#include <m_misc.h>
#include <d_main.h>
#include <d_texts.h>
#include <m_argv.h>
#include <vornstat.h>
#include <z_zone.h>

void M_ChooseDefaultFile(void)
{
  int p = M_CheckParm("-config");
  if (p && p < myargc - 1)
    defaultfile = Z_Strdup(myargv[p + 1], PU_STATIC, nullptr);
  else {
    const char *dir = D_VornExeDir();
    size_t len = strlen(dir) + sizeof "/retalv.cfg";
    defaultfile = (char *)Z_Malloc(len, PU_STATIC, nullptr);
    snprintf(defaultfile, len, "%s/retalv.cfg", dir);
  }
  printf("default file: %s\n", defaultfile);
}

// The CD-ROM data directory is made (whether it could be is not asked) and
// start-up's name follows the program's; the configuration itself stays
// beside the program.
void M_CdromDefaults(void)
{
  printf("%s", s_D_CDROM);
  mkdir("c:/vorndata", 0777);
  const char *name = D_VornExeName();
  size_t len = strlen(name) + sizeof "c:/vorndata/.cfg";
  basedefault = (char *)Z_Malloc(len, PU_STATIC, nullptr);
  snprintf(basedefault, len, "c:/vorndata/%s.cfg", name);
}
