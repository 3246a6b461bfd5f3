// The Windows form of the UTF-8 file-name functions, run under wine: the
// shared cases, the conversion itself, and names that are not UTF-8.
// Prints one line per failure and "N passed, N failed"; exits 1 on failure.
#include <stdio.h>
#include <stdlib.h>
#include <windows.h>

#include "utf8io_cases.h"

static int failures;

static void Fail(const std::string &what)
{
  printf("FAILED: %s\n", what.c_str());
  failures++;
}

// The wide form of a text, unit by unit.
static void Conversion(utf8io::fail_t fail)
{
  struct Case {
    const char *what, *utf8;
    wchar_t wide[4];
  } cases[] = {
    {"ASCII",                 "ab",                 {L'a', L'b', 0}},
    {"two bytes",             "\xc3\xa9",           {0x00e9, 0}},
    {"three bytes",           "\xe2\x82\xac",       {0x20ac, 0}},
    {"a surrogate pair",      "\xf0\x9d\x84\x9e",   {0xd834, 0xdd1e, 0}},
  };
  for (const Case &c : cases) {
    wchar_t *w = ConvertToUtf8(c.utf8);
    UTF8IO_EXPECT(w && !wcscmp(w, c.wide), c.what);
    free(w);
  }
  UTF8IO_EXPECT(!ConvertToUtf8(nullptr), "no text");
  UTF8IO_EXPECT(!ConvertToUtf8("bad \xff\xfe name"), "a text that is not UTF-8");
}

// A name that is not UTF-8 is refused, not turned into another name.
static void NotUtf8(const std::string &dir, utf8io::fail_t fail)
{
  std::string bad = dir + "/\xc3(.wad";
  errno = 0;
  UTF8IO_EXPECT(!D_fopen(bad.c_str(), "wb") && errno == EINVAL, "a name that is not UTF-8");
  struct stat st;
  errno = 0;
  UTF8IO_EXPECT(D_stat(bad.c_str(), &st) == -1 && errno == EINVAL && st.st_mode == 0,
                "status by a name that is not UTF-8");
}

int main()
{
  char dirname[64];
  snprintf(dirname, sizeof dirname, "utf8io-%lu", (unsigned long)GetCurrentProcessId());
  std::string dir = dirname;
  if (D_mkdir(dir.c_str()) != 0) {
    printf("cannot make %s\n", dir.c_str());
    return 1;
  }
  const int groups = 5;
  int before = failures, failed_groups = 0;
  auto group = [&](void (*run)()) {
    before = failures;
    run();
    failed_groups += failures != before;
  };
  static std::string sdir;
  sdir = dir;
  group([] { Conversion(Fail); });
  group([] { utf8io::FilesByName(sdir, Fail); });
  group([] {
    std::string made = utf8io::DirectoryByName(sdir, Fail);
    wchar_t *w = ConvertToUtf8(made.c_str());
    if (!w || _wrmdir(w) != 0)
      Fail("removing the directory");
    free(w);
  });
  group([] { utf8io::RefusedNames(sdir, Fail); });
  group([] { NotUtf8(sdir, Fail); });
  RemoveDirectoryA(dir.c_str());
  printf("%d passed, %d failed\n", groups - failed_groups, failed_groups);
  return failures ? 1 : 0;
}
