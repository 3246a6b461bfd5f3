// The text screen's characters: UTF-8 encoding and decoding by byte
// pattern, code point counts and skips, the code page's code points, and
// the bounded copies and formatting.
#include <gtest/gtest.h>
#include <string.h>
#include <string>

#include <txt_utf8.h>

namespace {

TEST(TxtUtf8, EncodingUsesTheShortestLengthUpTo0x1FFFFF)
{
  struct { unsigned int c; std::string bytes; } cases[] = {
    {0x00, std::string(1, '\0')}, {0x41, "A"}, {0x7F, "\x7F"},
    {0x80, "\xC2\x80"}, {0xE9, "\xC3\xA9"}, {0x7FF, "\xDF\xBF"},
    {0x800, "\xE0\xA0\x80"}, {0x2302, "\xE2\x8C\x82"}, {0xFFFF, "\xEF\xBF\xBF"},
    {0x10000, "\xF0\x90\x80\x80"}, {0x1FFFFF, "\xF7\xBF\xBF\xBF"},
    {0x200000, ""}, {0xFFFFFFFF, ""},   // nothing past four bytes
  };
  for (auto &c : cases) {
    char buf[8] = {'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x'};
    char *end = TXT_EncodeUTF8(buf, c.c);
    EXPECT_EQ(std::string(buf, end - buf), c.bytes) << std::hex << c.c;
    EXPECT_EQ(buf[c.bytes.size()], 'x') << std::hex << c.c;
  }
}

TEST(TxtUtf8, DecodingReadsOneWholeSequenceOrNothing)
{
  struct { const char *text; unsigned int c; int advance; } cases[] = {
    {"A", 0x41, 1},
    {"", 0, 1},                            // the terminator is a one-byte sequence
    {"\xC3\xA9x", 0xE9, 2},
    {"\xE2\x8C\x82", 0x2302, 3},
    {"\xF0\x9F\x98\x80", 0x1F600, 4},
    {"\xC0\x80", 0, 2},                    // overlong forms are not refused
    {"\xED\xA0\x80", 0xD800, 3},           // nor surrogates
    {"\xC3\x28", 0, 0},                    // second byte no continuation
    {"\xC3", 0, 0},                        // cut short by the terminator
    {"\xE2\x8C", 0, 0},
    {"\x80", 0, 0},                        // a lone continuation byte
    {"\xF8\x80\x80\x80\x80", 0, 0},        // five-byte lead
    {"\xFF", 0, 0},
  };
  for (auto &c : cases) {
    const char *p = c.text;
    EXPECT_EQ(TXT_DecodeUTF8(&p), c.c) << c.text;
    EXPECT_EQ(p - c.text, c.advance) << c.text;
  }
}

TEST(TxtUtf8, CountsAndSkipsStopAtTheTerminatorOrABadByte)
{
  struct { const char *text; unsigned int len; unsigned int skip; int skipped; } cases[] = {
    {"", 0, 3, 0},
    {"abc", 3, 2, 2},
    {"abc", 3, 9, 3},
    {"\xC3\xA9t\xC3\xA9", 3, 2, 3},
    {"\xE2\x8C\x82\xE2\x8C\x82", 2, 1, 3},
    {"ab\xC3\x28z", 2, 4, 2},              // stops before the bad sequence
    {"\x80" "abc", 0, 2, 0},
  };
  for (auto &c : cases) {
    EXPECT_EQ(TXT_UTF8_Strlen(c.text), c.len) << c.text;
    EXPECT_EQ(TXT_UTF8_SkipChars(c.text, c.skip) - c.text, c.skipped) << c.text;
  }
}

TEST(TxtUtf8, CodePointsFindTheirFirstCharacterCode)
{
  struct { unsigned int c; int code; } cases[] = {
    {0x0000, 0x00}, {0x263A, 0x01}, {0x25BC, 0x1F}, {0x20, 0x20}, {'A', 0x41}, {'~', 0x7E},
    {0x2302, 0x7F}, {0x00C7, 0x80}, {0x20A7, 0x9E}, {0x2591, 0xB0}, {0x2554, 0xC9},
    {0x2588, 0xDB}, {0x03B1, 0xE0}, {0x00DF, 0xE1}, {0x00A0, 0xFF},
    {0x7F, -1}, {0x20AC, -1}, {0x1F600, -1}, {0xFFFFFFFF, -1},
  };
  for (auto &c : cases)
    EXPECT_EQ(TXT_UnicodeCharacter(c.c), c.code) << std::hex << c.c;
  // every code's point leads back to a code showing it
  for (int i = 0; i < 256; i++)
    EXPECT_EQ(code_page_to_unicode[TXT_UnicodeCharacter(code_page_to_unicode[i])], code_page_to_unicode[i]);
}

TEST(TxtUtf8, CopiesAndConcatenationsStayInTheBuffer)
{
  struct { const char *dest; const char *src; size_t size; const char *copy; const char *concat; } cases[] = {
    {"ab", "xyz", 8, "xyz", "abxyz"},
    {"ab", "xyz", 4, "xyz", "abx"},
    {"ab", "xyz", 3, "xy", "ab"},
    {"abcd", "xyz", 5, "xyz", "abcd"},
    {"", "", 1, "", ""},
  };
  for (auto &c : cases) {
    char buf[16];
    memset(buf, 'Q', sizeof buf);
    TXT_StringCopy(buf, c.src, c.size);
    EXPECT_STREQ(buf, c.copy);
    EXPECT_EQ(buf[c.size], 'Q') << "copy wrote past " << c.size;
    memset(buf, 'Q', sizeof buf);
    strcpy(buf, c.dest);
    TXT_StringConcat(buf, c.src, c.size);
    EXPECT_STREQ(buf, c.concat);
    EXPECT_EQ(buf[c.size], strlen(c.dest) >= c.size ? '\0' : 'Q');
  }
  // size 0 writes nothing at all
  char one = 'Q';
  TXT_StringCopy(&one, "abc", 0);
  EXPECT_EQ(one, 'Q');
  // a destination with no terminator inside its size gets nothing appended
  char full[4] = {'a', 'b', 'c', 'd'};
  TXT_StringConcat(full, "xyz", sizeof full);
  EXPECT_EQ(std::string(full, 4), "abcd");
}

TEST(TxtUtf8, FormattingReportsWhatItKept)
{
  struct { size_t size; const char *want; int result; } cases[] = {
    {16, "key 300", 7},
    {8, "key 300", 7},
    {7, "key 30", 6},
    {1, "", 0},
  };
  for (auto &c : cases) {
    char buf[16];
    memset(buf, 'Q', sizeof buf);
    EXPECT_EQ(TXT_snprintf(buf, c.size, "key %i", 300), c.result) << c.size;
    EXPECT_STREQ(buf, c.want);
  }
  char none = 'Q';
  EXPECT_EQ(TXT_snprintf(&none, 0, "key %i", 300), 0);
  EXPECT_EQ(none, 'Q');
}

}  // namespace
