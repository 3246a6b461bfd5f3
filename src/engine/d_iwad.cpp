// IWAD search and the identification of the game edition.
//
// The search tries, in order: the -iwad argument (a file, or a directory
// holding one of the standard names), the current directory, the program's
// directory, then the directories (or file) named by VORNWADDIR and HOME.
// A bare -iwad name that is not found as given becomes a custom name that
// replaces the standard names in the later places. Every candidate lives in
// a buffer of IWAD_PATH_MAX bytes; a longer one is refused, not truncated.
#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>
#include <sys/stat.h>

#include <d_iwad.h>
#include <d_main.h>
#include <d_program.h>
#include <vornstat.h>
#include <i_system.h>
#include <m_argv.h>
#include <w_wad.h>
#include <z_zone.h>


static const char *const envvars[] = { "VORNWADDIR", "HOME" };

static char iwad[IWAD_PATH_MAX];        // the candidate path
static char customiwad[IWAD_PATH_MAX];  // "/name.wad" from a bare -iwad name

boolean WadFileStatus(char *name, boolean *isdir)
{
  struct stat sbuf;

  *isdir = false;
  if (!name || !*name)
    return false;
  if (!stat(name, &sbuf)) {
    *isdir = S_ISDIR(sbuf.st_mode);
    return true;
  }
  size_t len = strlen(name);
  if (len >= 4 && !strcasecmp(name + len - 4, ".wad"))
    return false;
  if (len + 4 >= IWAD_PATH_MAX)
    return false;
  strcpy(name + len, ".wad");
  if (!stat(name, &sbuf)) {
    *isdir = S_ISDIR(sbuf.st_mode);
    return true;
  }
  name[len] = 0;
  return false;
}

// Sets the candidate to a + b; false when it would not fit.
static boolean SetCandidate(const char *a, const char *b)
{
  int n = snprintf(iwad, sizeof iwad, "%s%s", a, b);
  if (n < 0 || n >= (int)sizeof iwad) {
    printf("Warning: path too long, not searched: %s%s\n", a, b);
    iwad[0] = 0;
    return false;
  }
  NormalizeSlashes(iwad);
  return true;
}

// The candidate names an existing file (not a directory).
static boolean CandidateIsFile(void)
{
  boolean isdir;
  return WadFileStatus(iwad, &isdir) && !isdir;
}

// Tries the custom name, or else each standard name, in directory dir.
static boolean SearchDirectory(const char *dir)
{
  if (*customiwad)
    return SetCandidate(dir, customiwad) && CandidateIsFile();
  for (const char *const *name = vornprogram.iwads; *name; name++)
    if (SetCandidate(dir, *name) && CandidateIsFile())
      return true;
  return false;
}

const char *FindIWADFile(void)
{
  boolean isdir;

  iwad[0] = 0;
  customiwad[0] = 0;

  int p = M_CheckParm("-iwad");
  if (p && p < myargc - 1) {
    const char *name = myargv[p + 1];
    if (SetCandidate(name, "")) {
      if (WadFileStatus(iwad, &isdir)) {
        if (!isdir)
          return iwad;
        char dir[IWAD_PATH_MAX];
        strcpy(dir, iwad);
        if (SearchDirectory(dir))
          return iwad;
      } else if (!strchr(name, ':') && !strchr(name, '/')) {
        if (strlen(name) + 1 + 4 < sizeof customiwad) {
          customiwad[0] = '/';
          strcpy(customiwad + 1, name);
          AddDefaultExtension(customiwad, ".wad");
        } else
          printf("Warning: path too long, not searched: %s\n", name);
      }
    }
  }

  const char *dirs[] = { ".", D_VornExeDir() };
  for (const char *dir : dirs) {
    printf("Looking in %s\n", dir);
    if (SearchDirectory(dir))
      return iwad;
  }

  for (const char *var : envvars) {
    const char *value = getenv(var);
    if (!value)
      continue;
    if (!SetCandidate(value, ""))
      continue;
    if (!WadFileStatus(iwad, &isdir))
      continue;
    if (isdir) {
      char dir[IWAD_PATH_MAX];
      strcpy(dir, iwad);
      printf("Looking in %s\n", dir);
      if (SearchDirectory(dir))
        return iwad;
    } else if (!*customiwad) {
      printf("Looking for %s\n", iwad);
      return iwad;
    } else {
      // the custom name replaces the file name of the variable's path
      char dir[IWAD_PATH_MAX];
      strcpy(dir, iwad);
      char *slash = strrchr(dir, '/');
      if (slash)
        *slash = 0;
      else
        dir[0] = 0;
      if (!SetCandidate(dir, slash ? customiwad : customiwad + 1))
        continue;
      printf("Looking for %s\n", iwad);
      if (CandidateIsFile())
        return iwad;
    }
  }

  iwad[0] = 0;
  return iwad;
}

void CheckIWAD(const char *iwadname, GameMode_t *gmode, GameMission_t *gmission,
               boolean *hassec)
{
  FILE *fp = fopen(iwadname, "rb");
  if (!fp)
    I_Error("Can't open IWAD: %s\n", iwadname);

  // header: "IWAD", lump count, directory offset (little-endian)
  unsigned char header[12];
  if (fread(header, 1, 12, fp) != 12 || memcmp(header, "IWAD", 4)) {
    fclose(fp);
    I_Error("IWAD tag not present: %s\n", iwadname);
  }
  int32_t numlumps = (int32_t)(header[4] | header[5] << 8 | header[6] << 16 | (uint32_t)header[7] << 24);
  int32_t dirofs = (int32_t)(header[8] | header[9] << 8 | header[10] << 16 | (uint32_t)header[11] << 24);

  int ud = 0, rg = 0, sw = 0, cm = 0, sc = 0, cav = 0, mc = 0;

  if (dirofs >= 0 && fseek(fp, dirofs, SEEK_SET) == 0) {
    // directory entries are 16 bytes: offset, size, name
    unsigned char entry[16];
    for (int32_t i = 0; i < numlumps && fread(entry, 1, 16, fp) == 16; i++) {
      char n[8];
      for (int k = 0; k < 8; k++)
        n[k] = (char)toupper(entry[8 + k]);
      if (n[0] == 'E' && n[2] == 'M' && !n[4]) {
        if (n[1] == '4')
          ++ud;
        else if (n[1] == '1')
          ++sw;
        else if (n[1] == '2' || n[1] == '3')
          ++rg;
      } else if (n[0] == 'M' && n[1] == 'A' && n[2] == 'P' && !n[5]) {
        ++cm;
        if (n[3] == '3' && (n[4] == '1' || n[4] == '2'))
          ++sc;
      }
      if (!strncmp(n, "CAV", 3) && !n[7])
        ++cav;
      if (n[0] == 'M' && n[1] == 'C' && !n[3])
        ++mc;
    }
  }
  fclose(fp);

  *hassec = false;
  if (cm >= 30) {
    *gmode = commercial;
    *gmission = cav >= 4 ? pack_zul : mc >= 8 ? pack_quss : vorn2;
    *hassec = sc >= 2;
  } else {
    *gmission = vorn;
    *gmode = ud >= 9 ? retail : rg >= 18 ? registered : sw >= 9 ? shareware : indetermined;
  }
}

// Whether path ends with suffix, ignoring case.
static boolean EndsWith(const char *path, const char *suffix)
{
  size_t n = strlen(path), m = strlen(suffix);
  return n >= m && !strcasecmp(path + n - m, suffix);
}

void IdentifyVersion(void)
{
  const char *exedir = D_VornExeDir(), *exename = D_VornExeName();
  size_t len = strlen(exedir) + strlen(exename) + 6;
  basedefault = (char *)Z_Malloc(len, PU_STATIC, 0);
  snprintf(basedefault, len, "%s/%s.cfg", exedir, exename);

  D_ChooseSaveDir();

  const char *found = FindIWADFile();
  if (!*found)
    I_Error("IWAD not found\n");
  char *path = Z_Strdup(found, PU_STATIC, 0);

  printf("IWAD found: %s\n", path);
  CheckIWAD(path, &gamemode, &gamemission, &hasbraklevels);

  switch (gamemode) {
  case retail:
    puts("Ultimate VORN version");
    break;
  case registered:
    puts("VORN Registered version");
    break;
  case shareware:
    puts("VORN Shareware version");
    break;
  case commercial:
    if (gamemission == pack_zul)
      puts("Final VORN: Zul version");
    else if (gamemission == pack_quss)
      puts("Final VORN: Quessara version");
    else if (strlen(path) >= 10 && EndsWith(path, "vorn2f.wad")) {
      language = french;
      puts("VORN 2 French version");
    } else if (!hasbraklevels)
      puts("VORN 2 German edition, no secret levels");
    else
      puts("VORN 2 version");
    break;
  default:
    puts("Unknown Game Version, may not work");
    break;
  }

  D_AddFile(path, 0);
}
