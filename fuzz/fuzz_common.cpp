// Shared support of the fuzz targets: fatal errors as exceptions, inputs
// as files.
#include <stdio.h>
#include <string>
#include <unistd.h>

#include "fuzz_common.h"

// Every call of I_Error from the engine objects arrives here (the targets
// link with --wrap); the message is dropped, only the rejection matters.
[[noreturn]] extern "C" void __wrap__Z7I_ErrorPKcz(const char *, ...)
{
  throw fuzz_error_t();
}

const char *fuzz_write_input(const unsigned char *data, unsigned long size, const char *ext)
{
  static std::string path;
  const char *tmp = getenv("TMPDIR");
  path = std::string(tmp && *tmp ? tmp : "/tmp") + "/vorn_fuzz_" + std::to_string(getpid()) + ext;
  FILE *f = fopen(path.c_str(), "wb");
  if (!f)
    abort();
  if (size && fwrite(data, 1, size, f) != size)
    abort();
  fclose(f);
  return path.c_str();
}
