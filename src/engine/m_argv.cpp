// The program's argument list, the option search every unit uses and the
// expansion of one response file.
//
// After an expansion myargv is a zone block of MAXARGVS pointers plus a
// terminating null; the new arguments point into the file's text, which
// stays in the zone for the life of the program.
#include <stdio.h>
#include <string.h>
#include <strings.h>

#include <m_argv.h>
#include <m_argvmax.h>
#include <i_system.h>
#include <m_file.h>
#include <w_wad.h>
#include <z_zone.h>

int    myargc;
char **myargv;


// Largest response file read (a list of options, never this long).
#define MAXRESPONSESIZE (1L << 24)

int M_CheckParm(const char *check)
{
  for (int i = 1; i < myargc; i++)
    if (myargv[i] && !strcasecmp(check, myargv[i]))
      return i;
  return 0;
}

// A byte that belongs to a word: '!' .. 'z', compared as signed, so that
// bytes from 0x80 up separate words too.
static bool IsWordByte(char c)
{
  signed char s = (signed char)c;
  return s >= '!' && s <= 'z';
}

void FindResponseFile(void)
{
  int at;
  for (at = 1; at < myargc; at++)
    if (myargv[at] && myargv[at][0] == '@')
      break;
  if (at >= myargc)
    return;

  const char *arg = myargv[at] + 1;
  char *filename = (char *)Z_Malloc(strlen(arg) + 5, PU_STATIC, 0);
  strcpy(filename, arg);
  AddDefaultExtension(filename, ".rsp");

  int notregular = 0;
  FILE *handle = M_FopenRegular(filename, "rb", &notregular);
  if (notregular)
    I_Error("Response file %s is not a regular file", filename);
  if (!handle)
    I_Error("No such response file!");
  printf("Found response file %s!\n", filename);

  long size = -1;
  if (fseek(handle, 0, SEEK_END) == 0)
    size = ftell(handle);
  // a directory or a device has no sensible size
  if (size < 0 || size > MAXRESPONSESIZE || fseek(handle, 0, SEEK_SET) != 0) {
    fclose(handle);
    I_Error("Response file %s cannot be read", filename);
  }
  // one byte more than the file, for the zero behind the last word
  char *file = (char *)Z_Malloc(size + 1, PU_STATIC, 0);
  if ((long)fread(file, 1, size, handle) != size) {
    fclose(handle);
    I_Error("Response file %s cannot be read", filename);
  }
  fclose(handle);
  file[size] = 0;

  int following = myargc - at - 1;
  if (following > MAXARGVS)
    I_Error("Too many arguments after response file %s: %d, at most %d",
            filename, following, MAXARGVS);
  char **moreargs = myargv + at + 1;

  char **newargv = (char **)Z_Malloc((MAXARGVS + 1) * sizeof *newargv, PU_STATIC, 0);
  int newargc = 0;
  newargv[newargc++] = myargv[0];

  // The first word starts at offset 0 even when the file starts with a
  // separator (it is then empty), so an empty file gives one empty word.
  long k = 0;
  do {
    if (newargc + following >= MAXARGVS)
      I_Error("Response file %s has too many arguments: at most %d with those after it",
              filename, MAXARGVS - 1);
    newargv[newargc++] = file + k;
    while (k < size && IsWordByte(file[k]))
      k++;
    file[k] = 0;
    while (k < size && !IsWordByte(file[k]))
      k++;
  } while (k < size);

  for (int i = 0; i < following; i++)
    newargv[newargc++] = moreargs[i];
  newargv[newargc] = nullptr;

  myargv = newargv;
  myargc = newargc;

  printf("%d command-line args:\n", myargc - 1);
  for (int i = 1; i < myargc; i++)
    printf("%s\n", myargv[i]);
}
