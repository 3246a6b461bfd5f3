// The Windows launcher's program path and command line: the directory cut
// from the module path, the quoting, and the command-line limit.
#include <gtest/gtest.h>

#include <string>

#include "launch_line.h"

namespace {

// One module path and the full program path expected from it; the name labels a failing case in
// the trace.
struct PathCase {
  const char *name;
  std::u16string module;
  std::u16string want;  // empty: no directory, nothing to start
};

TEST(LaunchProgramPath, TheGameIsBesideTheLauncher)
{
  // The cut falls after the last separator of either kind, and that separator is kept:
  // C:\TavroLauncher.exe leaves C:\, and C:\Games/Tavro/TavroLauncher.exe leaves C:\Games/Tavro/,
  // where looking for backslashes alone would leave only C:\.
  const PathCase cases[] = {
      {"drive folder",       u"C:\\Games\\Tavro\\TavroLauncher.exe",        u"C:\\Games\\Tavro\\tavro.exe"},
      {"drive root",         u"C:\\TavroLauncher.exe",                      u"C:\\tavro.exe"},
      {"blanks and accents", u"D:\\Jeux \u00e9t\u00e9\\Tavro 2\\TL.exe",    u"D:\\Jeux \u00e9t\u00e9\\Tavro 2\\tavro.exe"},
      {"network share",      u"\\\\server\\share\\TavroLauncher.exe",       u"\\\\server\\share\\tavro.exe"},
      {"long-path prefix",   u"\\\\?\\C:\\deep\\TavroLauncher.exe",         u"\\\\?\\C:\\deep\\tavro.exe"},
      {"forward slash last", u"C:\\Games/Tavro/TavroLauncher.exe",          u"C:\\Games/Tavro/tavro.exe"},
      {"dots in folders",    u"C:\\v1.5\\a.b\\TavroLauncher.exe",           u"C:\\v1.5\\a.b\\tavro.exe"},
      {"no directory",       u"TavroLauncher.exe",                          u""},
      {"empty",              u"",                                           u""},
  };
  for (const PathCase &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LaunchProgramPath(c.module, u"tavro.exe"), c.want);
  }
}

struct LineCase {
  const char *name;
  std::u16string text;
  std::u16string want;
};

TEST(LaunchCommandLine, TheTextFollowsTheQuotedPathUnchanged)
{
  const std::u16string path = u"C:\\My Games\\tavro.exe";
  // The text is neither trimmed nor escaped, even with an unpaired quote. One blank joins it to
  // the path, so text that begins with two blanks stands three blanks after the closing quote.
  const LineCase cases[] = {
      {"words",             u"-iwad vorn2.wad -warp 7",    u"\"C:\\My Games\\tavro.exe\" -iwad vorn2.wad -warp 7"},
      {"empty: no blank",   u"",                           u"\"C:\\My Games\\tavro.exe\""},
      {"quotes kept",       u"-file \"a b.wad\" \"",       u"\"C:\\My Games\\tavro.exe\" -file \"a b.wad\" \""},
      {"blanks kept",       u"  -skill 4  ",               u"\"C:\\My Games\\tavro.exe\"   -skill 4  "},
      {"backslashes kept",  u"-file C:\\w\\ \\\"",         u"\"C:\\My Games\\tavro.exe\" -file C:\\w\\ \\\""},
      {"beyond ASCII",      u"-file \u0416\U0001F600.wad", u"\"C:\\My Games\\tavro.exe\" -file \u0416\U0001F600.wad"},
  };
  for (const LineCase &c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<std::u16string> line = LaunchCommandLine(path, c.text);
    // Must be an ASSERT: it ends the test before an empty optional is dereferenced below.
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(*line, c.want);
  }
}

TEST(LaunchCommandLine, TheLimitCountsTheQuotedPathBlankTextAndTerminator)
{
  const std::u16string path = u"C:\\T\\tavro.exe";  // 14 units, 16 quoted
  // 32,767 units in all: 16 for the quoted path, 1 blank, 1 terminator
  const std::size_t room = 32767 - 16 - 1 - 1;
  // Ties the arithmetic to the launcher's own constant: room is 32749, so the constant must be
  // 32767 with the terminator counted in.
  EXPECT_EQ(room, LAUNCH_LINE_MAX - 18);

  std::optional<std::u16string> longest = LaunchCommandLine(path, std::u16string(room, u'x'));
  ASSERT_TRUE(longest.has_value());
  // The string's size leaves out the terminator: 16 + 1 + 32749 = 32766.
  EXPECT_EQ(longest->size(), 32766u);
  EXPECT_EQ(longest->substr(longest->size() - 3), u"xxx");

  // One unit more is refused outright, not cut to fit.
  EXPECT_FALSE(LaunchCommandLine(path, std::u16string(room + 1, u'x')).has_value());

  // a character outside the basic plane takes two units
  std::u16string pairs = std::u16string(room - 2, u'x') + u"\U0001F600";
  // The pair fills the last two units, 32747 + 2 = 32749. A count by characters would find one to
  // spare and wrongly accept the extra x below.
  EXPECT_TRUE(LaunchCommandLine(path, pairs).has_value());
  EXPECT_FALSE(LaunchCommandLine(path, pairs + u"x").has_value());

  // a path too long for any line leaves no room even for empty text
  EXPECT_FALSE(LaunchCommandLine(std::u16string(32765, u'p'), u"").has_value());
  // Empty text adds no blank, so 32764 + 2 quotes + 1 terminator is exactly 32767.
  EXPECT_TRUE(LaunchCommandLine(std::u16string(32764, u'p'), u"").has_value());
}

}  // namespace
