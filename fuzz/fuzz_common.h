// Shared support of the fuzz targets: fatal errors as exceptions, inputs
// as files, small WAD files built in memory, a fresh heap for each input.
#ifndef FUZZ_COMMON_H
#define FUZZ_COMMON_H

#include <stdint.h>
#include <string>
#include <vector>

// Thrown in place of the process exit of I_Error: the input was rejected
// through the engine's own error path, which is the expected outcome.
struct fuzz_error_t {};

// The message of the last I_Error, as the program would have printed it.
extern char fuzz_error_text[256];

// The folder for the targets' files: $TMPDIR, or /tmp.
std::string fuzz_temp_dir(void);

// Writes the bytes to the file; any failure ends the process.
void fuzz_write_file(const char *path, const unsigned char *data, unsigned long size);

// Writes the input to a file of this process with the given extension
// and returns its path.
const char *fuzz_write_input(const unsigned char *data, unsigned long size, const char *ext);

// Start-up and load messages go to standard output: sends it nowhere.
void fuzz_quiet_stdout(void);

// Makes the zone heap on the first call and empties it on every call, as
// a rejected input may leave blocks behind. With level set, the arrays
// that play keeps in the heap (sector node free list, intercepts) are
// forgotten first, so nothing points into freed blocks.
void fuzz_empty_heap(bool level);

// WAD files in memory, little-endian as on disk.
typedef std::vector<uint8_t> fuzz_bytes_t;

struct fuzz_lump_t {
  const char *name;
  fuzz_bytes_t data;
};

void fuzz_put16(fuzz_bytes_t &b, int v);
void fuzz_put32(fuzz_bytes_t &b, int32_t v);
void fuzz_putname(fuzz_bytes_t &b, const char *name);   // 8 bytes, zero-padded

// A whole WAD file ("IWAD" or "PWAD" by iwad) of the lumps in order: the
// header, the lump data, then the directory.
fuzz_bytes_t fuzz_wad_file(const std::vector<fuzz_lump_t> &lumps, bool iwad);

#endif
