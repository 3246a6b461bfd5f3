// Tavro's configuration file: "tavro.cfg" beside the program whatever the
// program file is called (and with "-cdrom" too), or the file named after
// "-config"; the choice is always reported. The path is used as given.
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>

#include <m_misc.h>
#include <d_main.h>
#include <d_texts.h>
#include <m_argv.h>
#include <z_zone.h>

void M_ChooseDefaultFile(void)
{
  int p = M_CheckParm("-config");
  if (p && p < myargc - 1)
    defaultfile = Z_Strdup(myargv[p + 1], PU_STATIC, nullptr);
  else {
    const char *dir = D_VornExeDir();
    size_t len = strlen(dir) + sizeof "/tavro.cfg";
    defaultfile = (char *)Z_Malloc(len, PU_STATIC, nullptr);
    snprintf(defaultfile, len, "%s/tavro.cfg", dir);
  }
  printf("default file: %s\n", defaultfile);
}

// The CD-ROM data directory is made, each level in turn, but the
// configuration stays tavro.cfg beside the program.
void M_CdromDefaults(void)
{
  printf("%s", s_D_CDROM);
  mkdir("c:", 0777);
  mkdir("c:/vorndata", 0777);
}
