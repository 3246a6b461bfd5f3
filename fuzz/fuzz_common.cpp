// Shared support of the fuzz targets: fatal errors as exceptions, inputs
// as files, small WAD files, a fresh heap for each input.
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <string>
#include <unistd.h>

#include "fuzz_common.h"
#include <p_local.h>
#include <p_map.h>
#include <z_zone.h>

char fuzz_error_text[256];

// Every call of I_Error from the engine objects arrives here (the targets
// link with --wrap); the message is kept for the targets that tell one
// rejection from another.
[[noreturn]] extern "C" void __wrap__Z7I_ErrorPKcz(const char *error, ...)
{
  va_list ap;
  va_start(ap, error);
  vsnprintf(fuzz_error_text, sizeof fuzz_error_text, error, ap);
  va_end(ap);
  throw fuzz_error_t();
}

std::string fuzz_temp_dir(void)
{
  const char *tmp = getenv("TMPDIR");
  return tmp && *tmp ? tmp : "/tmp";
}

void fuzz_write_file(const char *path, const unsigned char *data, unsigned long size)
{
  FILE *f = fopen(path, "wb");
  if (!f || (size && fwrite(data, 1, size, f) != size) || fclose(f) != 0)
    abort();
}

const char *fuzz_write_input(const unsigned char *data, unsigned long size, const char *ext)
{
  static std::string path;
  path = fuzz_temp_dir() + "/vorn_fuzz_" + std::to_string(getpid()) + ext;
  fuzz_write_file(path.c_str(), data, size);
  return path.c_str();
}

void fuzz_quiet_stdout(void)
{
  if (!freopen("/dev/null", "w", stdout))
    abort();
}

void fuzz_empty_heap(bool level)
{
  // the heap starts itself on first use, in every program's build
  if (level)
    P_FreeSecNodeList();
  Z_FreeTags(PU_STATIC, PU_CACHE);
  if (level) {
    intercepts = intercept_p = NULL;
    num_intercepts = 0;
  }
}

void fuzz_put16(fuzz_bytes_t &b, int v)
{
  b.push_back(v & 0xFF);
  b.push_back((v >> 8) & 0xFF);
}

void fuzz_put32(fuzz_bytes_t &b, int32_t v)
{
  fuzz_put16(b, v & 0xFFFF);
  fuzz_put16(b, (v >> 16) & 0xFFFF);
}

void fuzz_putname(fuzz_bytes_t &b, const char *name)
{
  char n[8] = {0};
  strncpy(n, name, 8);
  b.insert(b.end(), n, n + 8);
}

fuzz_bytes_t fuzz_wad_file(const std::vector<fuzz_lump_t> &lumps, bool iwad)
{
  fuzz_bytes_t b = {iwad ? (uint8_t)'I' : (uint8_t)'P', 'W', 'A', 'D'};
  fuzz_put32(b, (int32_t)lumps.size());
  size_t dirpos = 12;
  for (const fuzz_lump_t &l : lumps)
    dirpos += l.data.size();
  fuzz_put32(b, (int32_t)dirpos);
  for (const fuzz_lump_t &l : lumps)
    b.insert(b.end(), l.data.begin(), l.data.end());
  size_t pos = 12;
  for (const fuzz_lump_t &l : lumps) {
    fuzz_put32(b, (int32_t)pos);
    fuzz_put32(b, (int32_t)l.data.size());
    fuzz_putname(b, l.name);
    pos += l.data.size();
  }
  return b;
}
