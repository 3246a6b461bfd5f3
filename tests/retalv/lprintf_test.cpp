// Console logging: with standard output redirected to a file, every class
// of the output mask goes there, and the classes of the error mask go to
// standard error as well.
#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>

#include <lprintf.h>
#include "test_files.h"

namespace {

// Runs one lprintf with standard output and standard error each sent to a
// file of their own; gives what each received and the result.
struct captured_t { std::string out, err; int result; };

captured_t Capture(int pri, const char *text)
{
  char outname[] = "/tmp/retalv-lpo-XXXXXX", errname[] = "/tmp/retalv-lpe-XXXXXX";
  int outfd = mkstemp(outname), errfd = mkstemp(errname);
  fflush(stdout);
  fflush(stderr);
  int oldout = dup(1), olderr = dup(2);
  dup2(outfd, 1);
  dup2(errfd, 2);
  int r = lprintf(pri, "%s", text);
  fflush(stdout);
  fflush(stderr);
  dup2(oldout, 1);
  dup2(olderr, 2);
  close(oldout);
  close(olderr);
  close(outfd);
  close(errfd);
  captured_t c = {ReadText(outname), ReadText(errname), r};
  unlink(outname);
  unlink(errname);
  return c;
}

}  // namespace

TEST(RetalvLog, ClassesReachTheirStreams)
{
  struct { int pri; const char *text; bool out, err; } cases[] = {
    {LO_INFO,             "info\n",    true,  false},
    {LO_WARN,             "warn\n",    true,  true},
    {LO_ERROR | LO_INFO,  "both\n",    true,  true},
    {LO_ALWAYS,           "always\n",  true,  true},
    {0,                   "nothing\n", false, false},
  };
  for (const auto &c : cases) {
    captured_t got = Capture(c.pri, c.text);
    EXPECT_EQ(got.out, c.out ? c.text : "") << c.text;
    EXPECT_EQ(got.err, c.err ? c.text : "") << c.text;
    EXPECT_EQ(got.result, c.out ? (int)strlen(c.text) : 0) << c.text;
  }
}

TEST(RetalvLog, MasksChooseTheClasses)
{
  cons_output_mask = LO_WARN;
  captured_t info = Capture(LO_INFO, "quiet\n");
  EXPECT_EQ(info.out, "");
  EXPECT_EQ(info.err, "");
  cons_error_mask = 0;
  captured_t warn = Capture(LO_WARN, "file only\n");
  EXPECT_EQ(warn.out, "file only\n");
  EXPECT_EQ(warn.err, "");
  cons_output_mask = -1;
  cons_error_mask = -1 - LO_INFO;
}

// A message longer than the buffer is cut to 1023 characters.
TEST(RetalvLog, LongMessagesAreCut)
{
  std::string text(3000, 'x');
  captured_t got = Capture(LO_INFO, text.c_str());
  EXPECT_EQ(got.out.size(), 1023u);
}
