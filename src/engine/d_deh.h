// DeHackEd and BEX patch loader.
#ifndef D_DEH_H
#define D_DEH_H

// Applies a patch from a file (filename) or, when filename is null, from
// lump lumpnum; outfilename names the log file, "" for none.
void ProcessDehFile(const char *filename, const char *outfilename, int lumpnum);

#endif
