// WAD directory and lump cache: the built-in lumps, then every file of the
// command line, looked up by name through a hash.
//
// Rules of the directory:
// - Entries are in load order: built-in lumps first, then each file's
//   lumps; a name found more than once resolves to its last entry, so later
//   files override earlier ones.
// - Lumps between S_START/S_END, F_START/F_END and C_START/C_END of every
//   file are gathered, in order, into one bracket per namespace at the end
//   of the directory; only lookups in that namespace find them.
// - lumpinfo[b].index heads the chain of bucket b (hash mod numlumps);
//   chains run through next and list later entries first.
// - lumpcache[i] is the owner pointer of lump i's cached block, or null.
// - A file is untrusted: its header, directory and every lump extent are
//   checked against the file's length when it is added, so reads later
//   stay inside the file.
#include <ctype.h>
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include <w_wad.h>
#include <i_system.h>
#include <i_video.h>
#include <m_file.h>
#include <z_zone.h>

lumpinfo_t *lumpinfo;
int numlumps;
void **lumpcache;

// Every file opened so far; they stay open for the life of the program.
static std::vector<int> open_handles;

static int32_t read_le32(const unsigned char *p)
{
  return (int32_t)((uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24);
}

// Lump names are 8 bytes, NUL-padded, without a terminator when full.
static void copy_name(char *dest, const char *src)
{
  size_t n = strnlen(src, 8);
  memset(dest, 0, 8);
  memcpy(dest, src, n);
}

static bool ends_with_nocase(const char *s, const char *suffix)
{
  size_t n = strlen(s), m = strlen(suffix);
  return n >= m && !strcasecmp(s + n - m, suffix);
}

char *AddDefaultExtension(char *path, const char *ext)
{
  for (char *p = path + strlen(path); p-- > path && *p != '/' && *p != '\\';)
    if (*p == '.')
      return path;
  if (*ext != '.')
    strcat(path, ".");
  return strcat(path, ext);
}

void ExtractFileBase(const char *path, char *dest)
{
  const char *src = path + strlen(path);
  while (src > path && src[-1] != ':' && src[-1] != '\\' && src[-1] != '/')
    src--;

  memset(dest, 0, 8);
  for (int length = 0; *src && *src != '.'; src++) {
    if (++length == 9)
      I_Error("Filename base of %s >8 chars", path);
    *dest++ = (char)toupper((unsigned char)*src);
  }
}

// Reads exactly n bytes at offset, or returns false.
static bool read_at(int handle, void *dest, size_t n, off_t offset)
{
  char *p = (char *)dest;
  while (n) {
    ssize_t r = pread(handle, p, n, offset);
    if (r < 0 && errno == EINTR)
      continue;
    if (r <= 0)
      return false;
    p += r;
    n -= (size_t)r;
    offset += r;
  }
  return true;
}

// Only a regular file is a data file: a directory, a FIFO or a device is
// refused by name, since its length says nothing about what can be read
// from it and reading it may never end.
int W_OpenFile(const char *path)
{
  int handle = M_OpenRegular(path);
  if (handle == M_NOTREGULAR)
    I_Error("W_AddFile: %s is not a regular file", path);
  return handle;
}

static void grow_directory(int extra, const char *filename)
{
  if (extra > 0x7fffffff / (int)sizeof(lumpinfo_t) - numlumps)
    I_Error("W_AddFile: too many lumps with %s", filename);
  lumpinfo = (lumpinfo_t *)Z_Realloc(lumpinfo, (size_t)(numlumps + extra) * sizeof(lumpinfo_t),
                                     PU_STATIC, (void **)&lumpinfo);
}

void W_AddHandle(int handle, const char *fname, int source)
{
  open_handles.push_back(handle);

  printf(" adding %s\n", fname);
  int filelength = W_FileLength(handle);

  if (strlen(fname) < 5 || !ends_with_nocase(fname, ".wad")) {
    // A single file is one lump, named after the file.
    grow_directory(1, fname);
    lumpinfo_t *lump = &lumpinfo[numlumps++];
    memset(lump, 0, sizeof *lump);
    ExtractFileBase(fname, lump->name);
    lump->size = filelength;
    lump->handle = handle;
    lump->li_namespace = ns_global;
    lump->source = source;
    return;
  }

  // header: identification, numlumps, infotableofs (12 bytes)
  unsigned char header[12];
  if (filelength < 12 || !read_at(handle, header, sizeof header, 0))
    I_Error("Wad file %s is too short for its header\n", fname);
  if (memcmp(header, "IWAD", 4) && memcmp(header, "PWAD", 4))
    I_Error("Wad file %s doesn't have IWAD or PWAD id\n", fname);
  int32_t count = read_le32(header + 4);
  int32_t infotableofs = read_le32(header + 8);
  if (count < 0 || infotableofs < 0 || infotableofs > filelength ||
      count > (filelength - infotableofs) / 16)
    I_Error("Wad file %s has a directory of %d lumps at offset %d beyond its %d bytes\n",
            fname, count, infotableofs, filelength);
  if (!count)
    return;

  // directory entries are 16 bytes: offset, size, name
  unsigned char *dir = (unsigned char *)Z_Malloc((size_t)count * 16, PU_STATIC, NULL);
  if (!read_at(handle, dir, (size_t)count * 16, infotableofs))
    I_Error("Wad file %s: could not read its directory\n", fname);

  grow_directory(count, fname);
  for (int i = 0; i < count; i++) {
    const unsigned char *entry = dir + i * 16;
    int32_t filepos = read_le32(entry);
    int32_t size = read_le32(entry + 4);
    char lumpname[9] = {0};
    memcpy(lumpname, entry + 8, 8);
    // Empty lumps (markers) are never read, so their offset does not matter.
    if (size < 0 || (size > 0 && (filepos < 0 || filepos > filelength || size > filelength - filepos)))
      I_Error("Wad file %s: lump %d (%s) of %d bytes at offset %d lies outside the file\n",
              fname, i, lumpname, size, filepos);

    lumpinfo_t *lump = &lumpinfo[numlumps + i];
    memset(lump, 0, sizeof *lump);
    copy_name(lump->name, lumpname);
    lump->size = size;
    lump->position = filepos;
    lump->handle = handle;
    lump->data = NULL;
    lump->li_namespace = ns_global;
    lump->source = source;
  }
  numlumps += count;
  Z_Free(dir);
}

static bool IsMarker(const char *marker, const char *name)
{
  return !strncasecmp(name, marker, 8) ||
         (*name == *marker && !strncasecmp(name + 1, marker, 7));
}

static void W_CoalesceMarkedResource(const char *start_marker, const char *end_marker, int li_namespace)
{
  lumpinfo_t *marked = (lumpinfo_t *)Z_Malloc(sizeof *marked * numlumps, PU_STATIC, NULL);
  size_t num_marked = 0, num_unmarked = 0;
  bool is_marked = false, mark_end = false;

  for (int i = 0; i < numlumps; i++) {
    lumpinfo_t *lump = &lumpinfo[i];
    if (IsMarker(start_marker, lump->name)) {
      if (!num_marked) {
        memset(&marked[0], 0, sizeof marked[0]);
        copy_name(marked[0].name, start_marker);
        marked[0].li_namespace = ns_global;
        marked[0].handle = -1;
        num_marked = 1;
      }
      is_marked = true;
    } else if (IsMarker(end_marker, lump->name)) {
      is_marked = false;
      mark_end = true;
    } else if (is_marked) {
      marked[num_marked] = *lump;
      marked[num_marked++].li_namespace = li_namespace;
    } else {
      lumpinfo[num_unmarked++] = *lump;
    }
  }

  // The markers dropped make room for the two brackets, so the directory
  // never grows here.
  memcpy(lumpinfo + num_unmarked, marked, num_marked * sizeof *marked);
  numlumps = (int)(num_unmarked + num_marked);
  if (mark_end) {
    lumpinfo_t *end = &lumpinfo[numlumps++];
    memset(end, 0, sizeof *end);
    copy_name(end->name, end_marker);
    end->li_namespace = ns_global;
    end->handle = -1;
  }
  Z_Free(marked);
}

// Stops at the end of a shorter name; the eighth character is taken with
// the seventh, so names of 7 and 8 characters hash alike up to it.
unsigned W_LumpNameHash(const char *s)
{
  unsigned hash = (unsigned)toupper((unsigned char)s[0]);
  static const unsigned factor[] = {0, 3, 2, 2, 2, 2, 2};
  for (int i = 1; i < 7; i++) {
    if (!s[i - 1] || !s[i])
      return hash;
    hash = hash * factor[i] + (unsigned)toupper((unsigned char)s[i]);
  }
  return hash * 2 + (unsigned)toupper((unsigned char)s[7]);
}

static void W_InitLumpHash(void)
{
  for (int i = 0; i < numlumps; i++)
    lumpinfo[i].index = -1;
  for (int i = 0; i < numlumps; i++) {
    int b = (int)(W_LumpNameHash(lumpinfo[i].name) % (unsigned)numlumps);
    lumpinfo[i].next = lumpinfo[b].index;
    lumpinfo[b].index = i;
  }
}

void W_InitMultipleFiles(char *const *filenames, const int *sources)
{
  // A directory built before (tests build several) is dropped; its blocks
  // stay in the zone, where cached lumps may still name its owner slots.
  for (int handle : open_handles)
    close(handle);
  open_handles.clear();
  lumpinfo = NULL;
  lumpcache = NULL;

  numlumps = num_predefined_lumps;
  lumpinfo = (lumpinfo_t *)Z_Malloc(sizeof *lumpinfo * numlumps, PU_STATIC, (void **)&lumpinfo);
  memcpy(lumpinfo, predefined_lumps, sizeof *lumpinfo * numlumps);
  for (int i = 0; i < numlumps; i++)
    lumpinfo[i].source = 3;

  for (int i = 0; filenames && filenames[i]; i++)
    W_AddFile(filenames[i], sources ? sources[i] : 0);

  if (!numlumps)
    I_Error("W_InitFiles: no files found");

  W_CoalesceMarkedResource("S_START", "S_END", ns_sprites);
  W_CoalesceMarkedResource("F_START", "F_END", ns_flats);
  W_CoalesceMarkedResource("C_START", "C_END", ns_colormaps);

  lumpcache = (void **)Z_Calloc(numlumps, sizeof *lumpcache, PU_STATIC, NULL);
  if (!lumpcache)
    I_Error("Couldn't allocate lumpcache");

  W_InitLumpHash();
}

int W_CheckNumForName(const char *name, int li_namespace)
{
  if (numlumps <= 0 || !lumpinfo)
    return -1;
  int i = lumpinfo[W_LumpNameHash(name) % (unsigned)numlumps].index;
  while (i >= 0 && (strncasecmp(lumpinfo[i].name, name, 8) || lumpinfo[i].li_namespace != li_namespace))
    i = lumpinfo[i].next;
  return i;
}

int W_GetNumForName(const char *name)
{
  int i = W_CheckNumForName(name, ns_global);
  if (i == -1)
    I_Error("W_GetNumForName: %.8s not found!", name);
  return i;
}

int W_LumpLength(int lump)
{
  if (lump < 0 || lump >= numlumps)
    I_Error("W_LumpLength: %i >= numlumps", lump);
  return lumpinfo[lump].size;
}

void W_ReadLump(int lump, void *dest)
{
  if (lump < 0 || lump >= numlumps)
    I_Error("W_ReadLump: %i >= numlumps", lump);
  lumpinfo_t *l = &lumpinfo[lump];
  if (l->size <= 0)
    return;
  if (l->data) {
    memcpy(dest, l->data, l->size);
    return;
  }

  I_BeginRead();
  char *p = (char *)dest;
  int done = 0;
  while (done < l->size) {
    ssize_t r = pread(l->handle, p + done, l->size - done, (off_t)l->position + done);
    if (r < 0 && errno == EINTR)
      continue;
    if (r <= 0)
      break;
    done += (int)r;
  }
  if (done < l->size)
    I_Error("W_ReadLump: only read %i of %i on lump %i", done, l->size, lump);
  I_EndRead();
}

void *W_CacheLumpNum(int lump, int tag)
{
  if (lump < 0 || lump >= numlumps)
    I_Error("W_CacheLumpNum: %i >= numlumps", lump);
  if (!lumpcache[lump]) {
    Z_Malloc(W_LumpLength(lump), tag, &lumpcache[lump]);
    if (lumpcache[lump])
      W_ReadLump(lump, lumpcache[lump]);
  } else {
    Z_ChangeTag(lumpcache[lump], tag);
  }
  return lumpcache[lump];
}

static void put_le32(unsigned char *p, int32_t v)
{
  uint32_t u = (uint32_t)v;
  p[0] = (unsigned char)u;
  p[1] = (unsigned char)(u >> 8);
  p[2] = (unsigned char)(u >> 16);
  p[3] = (unsigned char)(u >> 24);
}

void WritePredefinedLumpWad(const char *filename)
{
  if (!filename || !*filename)
    return;

  std::string name(filename);
  name.resize(strlen(filename) + 5);
  AddDefaultExtension(name.data(), ".wad");
  name.resize(strlen(name.c_str()));

  // Written beside the target and renamed, so a failure leaves no half file.
  std::string temp = name + ".tmp";
  FILE *file = fopen(temp.c_str(), "wb");
  if (!file)
    I_Error("Cannot open predefined lumps wad %s for output\n", filename);

  std::vector<unsigned char> head(12 + 16 * num_predefined_lumps, 0);
  memcpy(head.data(), "PWAD", 4);
  put_le32(&head[4], num_predefined_lumps);
  put_le32(&head[8], 12);
  int32_t filepos = 12 + 16 * num_predefined_lumps;
  for (int i = 0; i < num_predefined_lumps; i++) {
    unsigned char *entry = &head[12 + 16 * i];
    put_le32(entry, filepos);
    put_le32(entry + 4, predefined_lumps[i].size);
    copy_name((char *)entry + 8, predefined_lumps[i].name);
    filepos += predefined_lumps[i].size;
  }

  bool ok = fwrite(head.data(), 1, head.size(), file) == head.size();
  for (int i = 0; ok && i < num_predefined_lumps; i++) {
    size_t size = (size_t)predefined_lumps[i].size;
    ok = !size || fwrite(predefined_lumps[i].data, 1, size, file) == size;
  }
  ok = ok && M_SyncStream(file);
  if (fclose(file) != 0)
    ok = false;
  if (!ok || rename(temp.c_str(), name.c_str()) != 0) {
    remove(temp.c_str());
    I_Error("Cannot write predefined lumps wad %s\n", filename);
  }

  I_Error("Predefined lumps wad, %s written, exiting\n", filename);
}
