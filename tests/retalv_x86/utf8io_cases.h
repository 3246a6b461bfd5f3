// The cases both forms of the UTF-8 file-name functions must pass: the
// Linux form under GoogleTest, the Windows form in a plain program run
// under wine. Each failed expectation is reported through `fail`.
#ifndef UTF8IO_CASES_H
#define UTF8IO_CASES_H

#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <sys/stat.h>

#include <string>

#include "d_utf8io.h"

#ifdef _WIN32
#include <io.h>
#define utf8io_read  _read
#define utf8io_close _close
#else
#include <unistd.h>
#define utf8io_read  read
#define utf8io_close close
#endif

namespace utf8io {

typedef void (*fail_t)(const std::string &what);

// Names outside ASCII: two-byte, three-byte and four-byte UTF-8 forms
// (the last one is a surrogate pair in the wide form).
struct Name {
  const char *what;
  const char *name, *renamed;
};
static const Name names[] = {
  {"Latin letters with marks", "\xc3\x9cn\xc3\xaf" "c\xc3\xb8" "d\xc3\xa9.wad", "r\xc3\xa9sum\xc3\xa9.wad"},
  {"Cyrillic and kana",        "\xd0\xb4\xd0\xbe\xd0\xbc-\xe3\x83\x95\xe3\x82\xa1.lmp", "\xe3\x83\x87\xe3\x83\xa2.lmp"},
  {"a sign beyond 16 bits",    "clef \xf0\x9d\x84\x9e.cfg", "\xe2\x82\xac uro \xf0\x9f\x8e\xb2.cfg"},
};

#define UTF8IO_EXPECT(cond, what) \
  do { if (!(cond)) fail(std::string(what) + ": " #cond); } while (0)

// A file written, stat'ed, opened, renamed, read back and removed through
// the wrappers, by each name.
inline void FilesByName(const std::string &dir, fail_t fail)
{
  for (const Name &n : names) {
    const std::string path = dir + "/" + n.name, moved = dir + "/" + n.renamed;
    FILE *f = D_fopen(path.c_str(), "wb");
    UTF8IO_EXPECT(f, n.what);
    if (!f)
      continue;
    fputs(n.what, f);
    fclose(f);

    struct stat st;
    memset(&st, 0x5a, sizeof st);
    UTF8IO_EXPECT(D_stat(path.c_str(), &st) == 0, n.what);
    UTF8IO_EXPECT(S_ISREG(st.st_mode), n.what);
    UTF8IO_EXPECT(st.st_size == 0 && st.st_mtime == 0, n.what);   // only the mode is copied
    UTF8IO_EXPECT(D_access(path.c_str(), 0) == 0, n.what);

    int fd = D_open(path.c_str(), O_RDONLY);
    UTF8IO_EXPECT(fd >= 0, n.what);
    if (fd >= 0) {
      char buf[64] = {0};
      int got = (int)utf8io_read(fd, buf, sizeof buf - 1);
      UTF8IO_EXPECT(got == (int)strlen(n.what) && !strcmp(buf, n.what), n.what);
      utf8io_close(fd);
    }

    UTF8IO_EXPECT(D_rename(path.c_str(), moved.c_str()) == 0, n.what);
    errno = 0;
    UTF8IO_EXPECT(D_access(path.c_str(), 0) == -1 && errno == ENOENT, n.what);
    f = D_fopen(moved.c_str(), "rb");
    UTF8IO_EXPECT(f, n.what);
    if (f) {
      char buf[64] = {0};
      UTF8IO_EXPECT(fread(buf, 1, sizeof buf - 1, f) == strlen(n.what) && !strcmp(buf, n.what), n.what);
      fclose(f);
    }
    UTF8IO_EXPECT(D_remove(moved.c_str()) == 0, n.what);
    UTF8IO_EXPECT(D_access(moved.c_str(), 0) == -1, n.what);
  }
}

// A directory made by a non-ASCII name is a directory, once. Returns its
// path, for the caller to remove.
inline std::string DirectoryByName(const std::string &dir, fail_t fail)
{
  const std::string path = dir + "/\xd0\xba\xd0\xb0\xd1\x82\xd0\xb0\xd0\xbb\xd0\xbe\xd0\xb3";
  UTF8IO_EXPECT(D_mkdir(path.c_str()) == 0, "directory");
  struct stat st;
  UTF8IO_EXPECT(D_stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode), "directory");
  errno = 0;
  UTF8IO_EXPECT(D_mkdir(path.c_str()) == -1 && errno == EEXIST, "directory made twice");
  return path;
}

// Names that cannot be used fail as the function fails, with EINVAL, and
// a failed status leaves the caller's record cleared, not as it was.
inline void RefusedNames(const std::string &dir, fail_t fail)
{
  struct Case {
    const char *what;
    const char *name;   // null: no name at all
    int err;
  };
  std::string missing = dir + "/n\xc3\xa4mnd.wad";
  const Case cases[] = {
    {"no name", nullptr, EINVAL},
    {"a file that is not there", missing.c_str(), ENOENT},
  };
  for (const Case &c : cases) {
    errno = 0;
    UTF8IO_EXPECT(!D_fopen(c.name, "rb") && errno == c.err, c.what);
    errno = 0;
    UTF8IO_EXPECT(D_remove(c.name) == -1 && errno == c.err, c.what);
    errno = 0;
    UTF8IO_EXPECT(D_rename(c.name, (dir + "/x").c_str()) == -1 && errno == c.err, c.what);
    errno = 0;
    UTF8IO_EXPECT(D_open(c.name, O_RDONLY) == -1 && errno == c.err, c.what);
    errno = 0;
    UTF8IO_EXPECT(D_access(c.name, 0) == -1 && errno == c.err, c.what);
    struct stat st;
    memset(&st, 0x5a, sizeof st);
    errno = 0;
    UTF8IO_EXPECT(D_stat(c.name, &st) == -1 && errno == c.err, c.what);
    UTF8IO_EXPECT(st.st_mode == 0 && st.st_size == 0, c.what);
  }
  errno = 0;
  UTF8IO_EXPECT(D_mkdir(nullptr) == -1 && errno == EINVAL, "no directory name");
  errno = 0;
  UTF8IO_EXPECT(!D_fopen((dir + "/y").c_str(), nullptr) && errno == EINVAL, "no mode");
}

}  // namespace utf8io

#endif
