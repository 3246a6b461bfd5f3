// Whole files for the tests: read as bytes or text (nothing when the file
// cannot be read), written whole (a file that cannot be written fails the
// test), and whether a path names anything.
#ifndef TEST_FILES_H
#define TEST_FILES_H

#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/stat.h>

#include <string>

#include "vornfix.h"

inline vornfix::Bytes ReadBytes(const std::string &path)
{
  vornfix::Bytes b;
  FILE *f = fopen(path.c_str(), "rb");
  if (!f)
    return b;
  unsigned char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, f)) > 0)
    b.insert(b.end(), buf, buf + n);
  fclose(f);
  return b;
}

inline std::string ReadText(const std::string &path)
{
  const vornfix::Bytes b = ReadBytes(path);
  return std::string(b.begin(), b.end());
}

inline void WriteData(const std::string &path, const void *data, size_t size)
{
  FILE *f = fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr) << "cannot write " << path;
  if (size) {   // an empty file is a case of its own; fwrite must not see a null buffer
    EXPECT_EQ(fwrite(data, 1, size, f), size) << path;
  }
  EXPECT_EQ(fclose(f), 0) << path;
}

inline void WriteBytes(const std::string &path, const vornfix::Bytes &b)
{
  WriteData(path, b.data(), b.size());
}

inline void WriteText(const std::string &path, const std::string &text)
{
  WriteData(path, text.data(), text.size());
}

inline bool Exists(const std::string &path)
{
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

#endif
