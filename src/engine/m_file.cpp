// Whole-file reading and writing, and the PCX and BMP picture writers.

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include <m_file.h>
#include <i_system.h>
#include <i_video.h>
#include <z_zone.h>

static const char *ErrorText(int err)
{
  return err ? strerror(err) : "(Unknown Error)";
}

// ---------------------------------------------------------------------------
// Whole files

int M_SyncStream(FILE *f)
{
  return fflush(f) == 0 && fsync(fileno(f)) == 0;
}

int M_OpenRegular(const char *name)
{
  // O_NONBLOCK: opening a FIFO for reading would wait for a writer
  int fd = open(name, O_RDONLY | O_NONBLOCK);
  if (fd < 0)
    return -1;
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return M_NOTREGULAR;
  }
  int flags = fcntl(fd, F_GETFL);
  if (flags != -1)
    fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  return fd;
}

FILE *M_FopenRegular(const char *name, const char *mode, int *notregular)
{
  int fd = M_OpenRegular(name);
  if (notregular)
    *notregular = fd == M_NOTREGULAR;
  if (fd < 0)
    return nullptr;
  FILE *f = fdopen(fd, mode);
  if (!f)
    close(fd);
  return f;
}

// Ends a write through a temporary file: a whole write replaces the target,
// a failed one leaves the target as it was and removes the temporary. The
// result is whether the target now holds the new data; errno says why not.
static int M_CommitTemp(int ok, const std::string &tmp, const char *name)
{
  if (ok && rename(tmp.c_str(), name) == 0)
    return 1;
  int err = errno;
  unlink(tmp.c_str());
  errno = err;
  return 0;
}

// Writes through a temporary file beside the target, flushes it to the disk
// and renames it over the target, so neither a failed write nor a crash
// leaves a broken file in place of the old one. On failure errno tells why.
int M_WriteFile(const char *name, const void *source, int length)
{
  if (length < 0 || (length > 0 && !source)) {
    errno = EINVAL;
    return 0;
  }
  std::string tmp = std::string(name) + ".tmp";
  int ok = 0;

  I_BeginRead();
  int fd = open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
  if (fd >= 0) {
    const byte *p = (const byte *)source;
    int left = length;
    ok = 1;
    while (left > 0) {
      ssize_t n = write(fd, p, (size_t)left);
      if (n <= 0) {
        if (n < 0 && errno == EINTR)
          continue;
        if (n == 0)
          errno = ENOSPC;
        ok = 0;
        break;
      }
      p += n;
      left -= (int)n;
    }
    if (ok && fsync(fd) != 0)
      ok = 0;
    if (close(fd) != 0)
      ok = 0;
    ok = M_CommitTemp(ok, tmp, name);
  }
  I_EndRead();
  return ok;
}

int M_ReadFile(const char *name, byte **buffer)
{
  int fd = M_OpenRegular(name);
  if (fd == M_NOTREGULAR)
    I_Error("Couldn't read file %s: not a regular file", name);
  if (fd < 0)
    I_Error("Couldn't read file %s: %s", name, ErrorText(errno));

  struct stat st;
  if (fstat(fd, &st) != 0 || st.st_size > INT_MAX - 1) {
    int err = errno ? errno : EFBIG;
    close(fd);
    I_Error("Couldn't read file %s: %s", name, ErrorText(err));
  }
  int length = (int)st.st_size;

  I_BeginRead();
  // one byte more, zeroed, so that text files can be scanned as strings
  byte *buf = (byte *)Z_Malloc((size_t)length + 1, PU_STATIC, nullptr);
  int got = 0;
  errno = 0;
  while (got < length) {
    ssize_t n = read(fd, buf + got, (size_t)(length - got));
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      break;
    got += (int)n;
  }
  int err = errno;
  close(fd);
  I_EndRead();
  if (got != length) {
    Z_Free(buf);
    I_Error("Couldn't read file %s: %s", name, ErrorText(err));
  }
  buf[length] = 0;
  *buffer = buf;
  return length;
}

// ---------------------------------------------------------------------------
// Screenshots

// Largest picture the writers take; the game's screens are far smaller.
#define MAXSHOTSIZE 4096

static byte *PutLE16(byte *p, int v)
{
  p[0] = (byte)v;
  p[1] = (byte)(v >> 8);
  return p + 2;
}

static byte *PutLE32(byte *p, uint32_t v)
{
  p[0] = (byte)v;
  p[1] = (byte)(v >> 8);
  p[2] = (byte)(v >> 16);
  p[3] = (byte)(v >> 24);
  return p + 4;
}

static int ShotSizeOK(const byte *data, int width, int height, const byte *palette)
{
  if (!data || !palette || width <= 0 || height <= 0 ||
      width > MAXSHOTSIZE || height > MAXSHOTSIZE) {
    errno = EINVAL;
    return 0;
  }
  return 1;
}

// PCX: a 128-byte header, run-length packed rows, the byte 0x0C and a
// 256-colour palette. Only bytes with both top bits set need a run.
int WritePCXfile(const char *filename, const byte *data, int width, int height,
                 const byte *palette)
{
  if (!ShotSizeOK(data, width, height, palette))
    return 0;

  // each pixel takes at most two bytes; header and palette fit in 1000
  size_t size = (size_t)width * height * 2 + 1000;
  byte *pcx = (byte *)Z_Malloc(size, PU_STATIC, nullptr);
  memset(pcx, 0, 128);
  pcx[0] = 0x0a;                     // manufacturer
  pcx[1] = 5;                        // version
  pcx[2] = 1;                        // run-length encoding
  pcx[3] = 8;                        // bits per pixel
  PutLE16(pcx + 4, 0);               // xmin
  PutLE16(pcx + 6, 0);               // ymin
  PutLE16(pcx + 8, width - 1);       // xmax
  PutLE16(pcx + 10, height - 1);     // ymax
  PutLE16(pcx + 12, width);          // hres
  PutLE16(pcx + 14, height);         // vres
  pcx[65] = 1;                       // colour planes
  PutLE16(pcx + 66, width);          // bytes per line
  PutLE16(pcx + 68, 2);              // palette type

  byte *p = pcx + 128;
  for (size_t i = 0; i < (size_t)width * height; i++) {
    if ((data[i] & 0xc0) == 0xc0)
      *p++ = 0xc1;
    *p++ = data[i];
  }
  *p++ = 0x0c;
  memcpy(p, palette, 768);
  p += 768;

  int ok = M_WriteFile(filename, pcx, (int)(p - pcx));
  int err = errno;
  Z_Free(pcx);
  errno = err;
  return ok;
}

// BMP: file and info headers, 256 palette entries of blue, green, red, 0,
// then the rows bottom-up, each padded to a multiple of 4 bytes.
int WriteBMPfile(const char *filename, const byte *data, int width, int height,
                 const byte *palette)
{
  if (!ShotSizeOK(data, width, height, palette))
    return 0;

  const uint32_t stride = ((uint32_t)width + 3) & ~3u;
  const uint32_t imagesize = stride * (uint32_t)height;
  byte header[14 + 40];
  byte *h = header;
  h = PutLE16(h, 19778);                   // "BM"
  h = PutLE32(h, 14 + 40 + 1024 + imagesize);
  h = PutLE16(h, 0);
  h = PutLE16(h, 0);
  h = PutLE32(h, 14 + 40 + 1024);          // offset of the pixels
  h = PutLE32(h, 40);
  h = PutLE32(h, (uint32_t)width);
  h = PutLE32(h, (uint32_t)height);        // positive: bottom row first
  h = PutLE16(h, 1);                       // planes
  h = PutLE16(h, 8);                       // bits per pixel
  h = PutLE32(h, 0);                       // no compression
  h = PutLE32(h, imagesize);
  h = PutLE32(h, 0);
  h = PutLE32(h, 0);
  h = PutLE32(h, 256);                     // colours used
  h = PutLE32(h, 256);                     // colours important

  byte quads[1024];
  for (int i = 0; i < 256; i++) {
    quads[i * 4 + 0] = palette[i * 3 + 2];
    quads[i * 4 + 1] = palette[i * 3 + 1];
    quads[i * 4 + 2] = palette[i * 3 + 0];
    quads[i * 4 + 3] = 0;
  }

  std::string tmp = std::string(filename) + ".tmp";
  int ok = 0;
  I_BeginRead();
  FILE *f = fopen(tmp.c_str(), "wb");
  if (f) {
    static const byte pad[4] = {0, 0, 0, 0};
    ok = fwrite(header, sizeof header, 1, f) == 1 && fwrite(quads, sizeof quads, 1, f) == 1;
    for (int y = height - 1; ok && y >= 0; y--)
      ok = fwrite(data + (size_t)y * width, (size_t)width, 1, f) == 1 &&
           (stride == (uint32_t)width || fwrite(pad, stride - (uint32_t)width, 1, f) == 1);
    ok = ok && M_SyncStream(f);
    if (fclose(f) != 0)
      ok = 0;
    ok = M_CommitTemp(ok, tmp, filename);
  }
  I_EndRead();
  return ok;
}
