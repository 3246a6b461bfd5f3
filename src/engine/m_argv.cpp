// The program's argument list and the option search every unit uses.
#include <strings.h>

#include "m_argv.h"

int    myargc;
char **myargv;

int M_CheckParm(const char *check)
{
  for (int i = 1; i < myargc; i++)
    if (myargv[i] && !strcasecmp(check, myargv[i]))
      return i;
  return 0;
}
