// Whole-file reading and writing, and the PCX and BMP picture writers.
#ifndef M_FILE_H
#define M_FILE_H

#include <vorntype.h>

// Whole files.
int M_WriteFile(const char *name, const void *source, int length);
int M_ReadFile(const char *name, byte **buffer);

// Pictures of 8-bit pixels with a 768-byte palette.
int WritePCXfile(const char *filename, const byte *data, int width, int height,
                 const byte *palette);
int WriteBMPfile(const char *filename, const byte *data, int width, int height,
                 const byte *palette);

#endif
