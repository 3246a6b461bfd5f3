// Fuzz target: a mutated configuration file through the defaults loader
// and writer, and a mutated OPTIONS lump through its loader. The input up
// to its first form feed (0x0C) is the configuration file; what follows
// the form feed, when there is one, is an OPTIONS lump in a PWAD.
//
// Every input must load without a fault, and then:
// - every number setting lies within its limits or holds its default;
// - an OPTIONS lump changes only the rows that allow it, and sets a row's
//   value in force together with its stored value;
// - the file written at exit, read again, gives back every setting as the
//   configuration file alone set it (OPTIONS values are never written);
// - from the second writing on, the file no longer changes;
// - the zone holds no more than it did before the input.
// Any memory fault, failed check, I_Error or leak is a finding.
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <string>
#include <vector>

#include <d_main.h>
#include "fuzz_common.h"
#include <m_argv.h>
#include <m_defaults.h>
#include <m_misc.h>
#include <r_data.h>
#include <w_wad.h>
#include <z_zone.h>

namespace {

typedef std::vector<uint8_t> bytes_t;

// One directory per process for the configuration file and its
// temporary file, so that parallel jobs never share them.
std::string dir, cfgpath, wadpath;

char progname[] = "winqel64";
char *args[] = {progname, NULL};

void RemoveDir()
{
  unlink(cfgpath.c_str());
  unlink(wadpath.c_str());
  rmdir(dir.c_str());
}

void WriteFile(const std::string &path, const uint8_t *data, size_t size)
{
  FILE *f = fopen(path.c_str(), "wb");
  if (!f || (size && fwrite(data, 1, size, f) != size) || fclose(f))
    abort();
}

std::string ReadFile(const std::string &path)
{
  std::string text;
  FILE *f = fopen(path.c_str(), "rb");
  if (!f)
    abort();
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, f)) > 0)
    text.append(buf, n);
  fclose(f);
  return text;
}

void Put32(bytes_t &b, uint32_t v)
{
  for (int i = 0; i < 4; i++)
    b.push_back((uint8_t)(v >> (8 * i)));
}

// A PWAD whose only lump is OPTIONS with the given bytes.
void WriteOptionsWad(const uint8_t *data, size_t size)
{
  // An OPTIONS lump may turn translucency on, which rebuilds the map: a
  // TRANMAP lump (all zeros) gives it one without a palette to build from.
  const size_t tranmap_size = 256 * 256;
  bytes_t b = {'P', 'W', 'A', 'D'};
  Put32(b, 2);
  Put32(b, (uint32_t)(12 + size + tranmap_size));
  b.insert(b.end(), data, data + size);
  b.insert(b.end(), tranmap_size, 0);
  Put32(b, 12);
  Put32(b, (uint32_t)size);
  const char name[8] = {'O', 'P', 'T', 'I', 'O', 'N', 'S', 0};
  b.insert(b.end(), name, name + 8);
  Put32(b, (uint32_t)(12 + size));
  Put32(b, (uint32_t)tranmap_size);
  const char tname[8] = {'T', 'R', 'A', 'N', 'M', 'A', 'P', 0};
  b.insert(b.end(), tname, tname + 8);
  WriteFile(wadpath, b.data(), b.size());
}

// Drops the directory of the previous input's WAD and its cached lumps.
void CloseWad()
{
  if (!lumpinfo)
    return;
  // a translucency map an OPTIONS lump asked for holds the TRANMAP lump
  if (main_tranmap) {
    Z_Free(main_tranmap);
    main_tranmap = NULL;
  }
  Z_FreeTags(PU_CACHE, PU_CACHE);
  Z_Free(lumpcache);
  lumpcache = NULL;
  Z_Free(lumpinfo);
  lumpinfo = NULL;
  numlumps = 0;
}

// Every setting back to its built-in default, both the stored value and
// the value in force, so that no input sees what an earlier one set.
void ResetSettings()
{
  for (default_t *dp = defaults; dp->name; dp++) {
    if (dp->isstr) {
      if (defaults_loaded) {
        Z_Free(*dp->location.s);
        if (dp->modified)
          Z_Free(dp->orig_default.s);
      }
      *dp->location.s = Z_Strdup(dp->defaultvalue.s, PU_STATIC, NULL);
    } else {
      *dp->location.i = dp->defaultvalue.i;
      if (dp->current.i)
        *dp->current.i = dp->defaultvalue.i;
    }
    dp->modified = 0;
    dp->orig_default.i = 0;
  }
  defaults_loaded = 1;
}

// The stored value of every row, strings by their text.
typedef std::vector<std::string> snapshot_t;

snapshot_t Snapshot()
{
  snapshot_t s;
  for (default_t *dp = defaults; dp->name; dp++)
    s.push_back(dp->isstr ? std::string(*dp->location.s) : std::to_string(*dp->location.i));
  return s;
}

void Fail(const char *what, const default_t *dp)
{
  fprintf(stderr, "config_fuzz: %s%s%s\n", what, dp ? ": " : "", dp ? dp->name : "");
  abort();
}

void CheckValues()
{
  for (default_t *dp = defaults; dp->name; dp++) {
    if (dp->isstr) {
      if (!*dp->location.s)
        Fail("string setting without a value", dp);
      continue;
    }
    int v = *dp->location.i;
    if (v == dp->defaultvalue.i)
      continue;
    if ((dp->limit.min != UL && v < dp->limit.min) || (dp->limit.max != UL && v > dp->limit.max))
      Fail("value outside the limits", dp);
  }
}

void CheckOptions(const snapshot_t &before)
{
  snapshot_t after = Snapshot();
  for (default_t *dp = defaults; dp->name; dp++) {
    size_t i = (size_t)(dp - defaults);
    if (dp->modified && !dp->wad_allowed)
      Fail("OPTIONS changed a row that forbids it", dp);
    if (!dp->modified && after[i] != before[i])
      Fail("a row changed without being marked", dp);
    if (dp->modified && !dp->isstr && dp->current.i && *dp->current.i != *dp->location.i)
      Fail("value in force differs from the stored value", dp);
  }
}

void CheckSame(const snapshot_t &a, const snapshot_t &b, const char *what)
{
  for (size_t i = 0; i < a.size(); i++)
    if (a[i] != b[i]) {
      fprintf(stderr, "config_fuzz: \"%s\" then \"%s\"\n", a[i].c_str(), b[i].c_str());
      Fail(what, &defaults[i]);
    }
}

size_t ZoneInUse()
{
  return static_memory + virtual_memory;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
  // Warnings of the loader go to standard output.
  fuzz_quiet_stdout();
  std::string tmpl = fuzz_temp_dir() + "/vorn_config_fuzzXXXXXX";
  if (!mkdtemp(tmpl.data()))
    abort();
  dir = tmpl;
  cfgpath = dir + "/winqel64.cfg";
  wadpath = dir + "/options.wad";
  atexit(RemoveDir);

  myargc = 1;
  myargv = args;
  defaultfile = Z_Strdup(cfgpath.c_str(), PU_STATIC, NULL);
  // The program's name and directory are made once, on first use; made
  // here, they are part of the zone's use before the first input.
  D_VornExeName();
  D_VornExeDir();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
  const uint8_t *ff = (const uint8_t *)memchr(data, 0x0C, size);
  size_t cfgsize = ff ? (size_t)(ff - data) : size;

  static size_t inuse;
  CloseWad();
  ResetSettings();
  if (!inuse)
    inuse = ZoneInUse();
  else if (ZoneInUse() != inuse) {
    fprintf(stderr, "config_fuzz: zone in use grew from %zu to %zu bytes\n", inuse, ZoneInUse());
    abort();
  }

  try {
    WriteFile(cfgpath, data, cfgsize);
    M_LoadDefaults();
    CheckValues();
    snapshot_t fromfile = Snapshot();

    if (ff) {
      WriteOptionsWad(ff + 1, size - cfgsize - 1);
      char *files[] = {wadpath.data(), NULL};
      W_InitMultipleFiles(files);
      M_LoadOptions();
      CheckValues();
      CheckOptions(fromfile);
    }

    // The first file written may still gather the blank lines around a
    // generated header differently; from the second on it must be fixed.
    M_SaveDefaults();
    M_LoadDefaults();
    CheckSame(fromfile, Snapshot(), "the written file gives back another value");
    M_SaveDefaults();
    std::string written = ReadFile(cfgpath);
    M_LoadDefaults();
    CheckSame(fromfile, Snapshot(), "the file written twice gives back another value");
    M_SaveDefaults();
    std::string again = ReadFile(cfgpath);
    if (again != written) {
      fprintf(stderr, "config_fuzz: written:\n%s\nthen:\n%s\n", written.c_str(), again.c_str());
      Fail("writing the file read back changes it", NULL);
    }
    Z_CheckHeap();
  } catch (const fuzz_error_t &) {
    // Neither the reader nor the writer of a file in our own directory
    // has a reason to fail.
    Fail("I_Error", NULL);
  }
  return 0;
}
