// Shared support of the fuzz targets: fatal errors as exceptions.
#ifndef FUZZ_COMMON_H
#define FUZZ_COMMON_H

// Thrown in place of the process exit of I_Error: the input was rejected
// through the engine's own error path, which is the expected outcome.
struct fuzz_error_t {};

// Writes the input to a file of this process with the given extension
// and returns its path.
const char *fuzz_write_input(const unsigned char *data, unsigned long size, const char *ext);

#endif
