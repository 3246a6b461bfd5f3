// Whole-file reading and writing, and the PCX and BMP picture writers.
#ifndef M_FILE_H
#define M_FILE_H

#include <stdio.h>

#include <vorntype.h>

// Opens a file for reading only when it is a regular file, without
// blocking on a FIFO or a device on the way: the file descriptor, -1 when
// it cannot be opened (errno tells why), M_NOTREGULAR when it is something
// other than a regular file.
#define M_NOTREGULAR (-2)
int M_OpenRegular(const char *name);
// The same as a stdio stream; *notregular (when given) tells the two
// failures apart.
FILE *M_FopenRegular(const char *name, const char *mode, int *notregular);

// Flushes a stream written for a rename and forces it to the disk, so the
// renamed file is whole even after a crash of the system; 0 on failure.
int M_SyncStream(FILE *f);

// Whole files.
int M_WriteFile(const char *name, const void *source, int length);
int M_ReadFile(const char *name, byte **buffer);

// Pictures of 8-bit pixels with a 768-byte palette.
int WritePCXfile(const char *filename, const byte *data, int width, int height,
                 const byte *palette);
int WriteBMPfile(const char *filename, const byte *data, int width, int height,
                 const byte *palette);

#endif
