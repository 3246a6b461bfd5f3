// WAD directory and lump cache: every piece of game data as a named lump.
#ifndef W_WAD_H
#define W_WAD_H

#include <stdint.h>

#include <vorntype.h>

// File header: 12 bytes, little-endian.
struct wadinfo_t {
  char identification[4];  // "IWAD" or "PWAD"
  int32_t numlumps;
  int32_t infotableofs;
};

// One directory entry in a file: 16 bytes.
struct filelump_t {
  int32_t filepos;
  int32_t size;
  char name[8];            // NUL-padded, not always NUL-terminated
};

// Lumps between marker pairs live in their own namespace, so a flat or
// sprite never hides a global lump of the same name.
enum {
  ns_global,
  ns_sprites,
  ns_flats,
  ns_colormaps
};

struct lumpinfo_t {
  char name[8];
  int size;
  const void *data;   // built-in lump contents; null for lumps in files
  int index;          // head of the hash chain of this bucket, or -1
  int next;           // next entry of this entry's chain, or -1
  int li_namespace;   // ns_global .. ns_colormaps
  int handle;         // open file descriptor
  int position;       // file offset of the data
  int source;         // where its file was named: 0 the IWAD, 1 -file, 2 a
                      // demo, 3 a built-in lump; 0 where no one tells
};

extern lumpinfo_t *lumpinfo;
extern int numlumps;
extern void **lumpcache;

// The built-in lumps that start every directory.
extern lumpinfo_t predefined_lumps[];
extern const int num_predefined_lumps;

// Builds the directory: the built-in lumps, then every file of the
// null-ended list; sources[i] (when given) says where file i was named.
void W_InitMultipleFiles(char *const *filenames, const int *sources = nullptr);
// Adds one named file (which name is opened differs by program).
void W_AddFile(const char *name, int source = 0);
// Opens a data file read-only: the handle, or -1 when it cannot be opened;
// a name that is no regular file is fatal.
int W_OpenFile(const char *path);
// Adds the lumps of the file open as handle, named fname: a ".wad" file's
// directory (header and every extent checked against the file), any other
// file as one lump named after it.
void W_AddHandle(int handle, const char *fname, int source);

int W_CheckNumForName(const char *name, int li_namespace = ns_global);
int W_GetNumForName(const char *name);
int W_LumpLength(int lump);
void W_ReadLump(int lump, void *dest);
void *W_CacheLumpNum(int lump, int tag);
#define W_CacheLumpName(name, tag) W_CacheLumpNum(W_GetNumForName(name), (tag))
unsigned W_LumpNameHash(const char *s);

// Writes the built-in lumps as a PWAD and ends the program (-dumplumps).
void WritePredefinedLumpWad(const char *filename);

// File-name helpers shared with start-up and the configuration code.
void NormalizeSlashes(char *path);
char *AddDefaultExtension(char *path, const char *ext);
void ExtractFileBase(const char *path, char *dest);
int W_FileLength(int handle);

#endif
