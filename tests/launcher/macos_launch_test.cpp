// The macOS launcher's start of the game: the program beside the launcher,
// the response file (bytes, mode, name) and the exact argument vector, and
// every failure reported with no file left behind.
#include <gtest/gtest.h>

#include <dirent.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "launch.h"

namespace fs = std::filesystem;

namespace {

// What the stand-in recorded: its arguments and the response file's bytes.
struct Record {
  // For a good start this holds two entries, the program's path and the "@" argument naming the
  // response file.
  std::vector<std::string> argv;
  std::string file;
};

// A file that can't be opened reads as an empty string, so callers that care must check for it
// separately.
std::string ReadFile(const fs::path &path)
{
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Walks from NUL to NUL: in "2\0prog\0@f\0-warp 1" the count is 2, the next two pieces are the
// arguments, and all that follows the last NUL is the file, which may hold NULs itself. Empty
// input gives no arguments and an empty file, because npos + 1 wraps to 0.
Record Parse(const std::string &bytes)
{
  Record r;
  std::size_t at = bytes.find('\0');
  int argc = std::atoi(bytes.substr(0, at).c_str());
  for (int i = 0; i < argc; i++) {
    std::size_t end = bytes.find('\0', at + 1);
    r.argv.push_back(bytes.substr(at + 1, end - at - 1));
    at = end;
  }
  r.file = bytes.substr(at + 1);
  return r;
}

std::vector<std::string> FilesIn(const fs::path &dir)
{
  std::vector<std::string> names;
  for (const auto &entry : fs::directory_iterator(dir))
    names.push_back(entry.path().filename().string());
  return names;
}

// Each test gets its own directory tree, so launches can't see one another's files. The blank in
// "game dir" checks that a path with a blank arrives whole.
struct LaunchTest : ::testing::Test {
  fs::path root, game, temp, out;
  char error[1024] = "";

  void SetUp() override
  {
    // mkdtemp writes the final name into this array, so it can't be a string literal.
    char pattern[] = "/tmp/launchtest-XXXXXX";
    root = mkdtemp(pattern);
    game = root / "game dir";
    temp = root / "temp";
    fs::create_directories(game);
    fs::create_directories(temp);
    out = root / "standin.out";
    setenv("VORN_STANDIN_OUT", out.c_str(), 1);
    ASSERT_EQ(SetProgramLocation((game / "tavrolauncher").c_str()), 0);
  }
  void TearDown() override { fs::remove_all(root); }

  void PlaceGame(fs::perms mode = fs::perms::owner_all)
  {
    // copy_file fails if the target exists, so a test that places the game more than once must
    // remove the old one first.
    fs::copy_file(VORN_POSIX_STANDIN, game / "tavro");
    fs::permissions(game / "tavro", mode);
  }

  // Returns the child's process id, or -1 with the reason in error.
  pid_t Launch(const std::string &text, const fs::path &tempdir)
  {
    return ExecuteProgram("tavro", text.data(), text.size(), tempdir.c_str(), error, sizeof error);
  }

  // Waits for the started stand-in and reads what it saw.
  Record Finish(pid_t pid)
  {
    int status = -1;
    EXPECT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    Record r = Parse(ReadFile(out));
    // Removed so that the next launch can't be judged by this one's record.
    fs::remove(out);
    return r;
  }
};

TEST(SetProgramLocation, KeepsTheDirectoryOfThePath)
{
  struct Case {
    const char *path;
    int result;
    const char *dir;
  };
  const Case cases[] = {
      {"/Applications/Tavro.app/Contents/MacOS/tavrolauncher", 0,  "/Applications/Tavro.app/Contents/MacOS"},
      {"/opt/games dir/tavrolauncher",                          0,  "/opt/games dir"},
      {"/tavrolauncher",                                        0,  ""},
      {"tavrolauncher",                                         -1, "/before"},  // kept as it was
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.path);
    // Sets a known directory first, so that a rejected path can be seen to leave it unchanged.
    ASSERT_EQ(SetProgramLocation("/before/tavrolauncher"), 0);
    EXPECT_EQ(SetProgramLocation(c.path), c.result);
    EXPECT_STREQ(executable_path, c.dir);
  }
}

TEST(ProgramRealPath, IsTheRunningExecutableWithLinksResolved)
{
#ifndef __linux__
  GTEST_SKIP() << "compared with /proc/self/exe";
#endif
  // The string belongs to the caller, who must free it.
  char *path = ProgramRealPath();
  ASSERT_NE(path, nullptr);
  EXPECT_EQ(path[0], '/');
  EXPECT_EQ(fs::path(path), fs::canonical("/proc/self/exe"));
  EXPECT_EQ(fs::path(path).filename(), "launcher_tests");
  free(path);
}

TEST_F(LaunchTest, TheGameGetsOneResponseFileHoldingTheTextExactly)
{
  PlaceGame();
  const struct {
    const char *name;
    std::string text;
  } cases[] = {
      {"words",        "-iwad vorn2.wad -warp 7"},
      {"empty",        ""},
      {"blanks",       "  -skill   4  "},
      {"quotes",       "-file \"my wad.wad\" 'x' \\\""},
      {"UTF-8",        "-file \xc3\xa9t\xc3\xa9 \xd0\x96 \xf0\x9f\x98\x80.wad"},
      {"new lines",    "-warp 1\n-skill 2\r\n\n"},
      {"long",         std::string(200000, 'w')},
  };
  // The response files stay in temp from case to case, so a repeated name would mean that one
  // launch overwrote another's file.
  std::set<std::string> names;
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    pid_t pid = Launch(c.text, temp);
    ASSERT_GT(pid, 0) << error;
    Record r = Finish(pid);
    // The text must not be split into arguments: the 200,000-byte case would be too long for a
    // single Linux argument, but fits the file.
    ASSERT_EQ(r.argv.size(), 2u);
    EXPECT_EQ(r.argv[0], (game / "tavro").string());
    ASSERT_EQ(r.argv[1][0], '@');
    fs::path file = r.argv[1].substr(1);
    EXPECT_EQ(file.parent_path(), temp);
    EXPECT_EQ(file.extension(), ".rsp");
    EXPECT_EQ(r.file, c.text);         // as the game read it at its start
    EXPECT_EQ(ReadFile(file), c.text); // and still there for it

    struct stat st;
    // lstat doesn't follow links, so a symbolic link in place of the file would fail the next
    // check.
    ASSERT_EQ(lstat(file.c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    // The mask takes in the set-id and sticky bits too, so the mode must be exactly read and write
    // for the owner.
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_EQ(st.st_uid, geteuid());
    EXPECT_TRUE(names.insert(file.string()).second) << "name used twice: " << file;
  }
}

TEST_F(LaunchTest, TheGameStartsWithDefaultSignalsWhateverTheLauncherSet)
{
#ifndef __linux__
  GTEST_SKIP() << "read from /proc/self/status";
#endif
  // the launcher ignores ended children; a started game must not inherit it
  fs::path script = game / "tavro";
  // Because of exec, grep takes over the process that was started and reads its own status.
  // Ignored and blocked signals survive exec, so it shows what the launcher passed on.
  std::ofstream(script) << "#!/bin/sh\nexec grep -E '^Sig(Ign|Blk)' /proc/self/status > \"$VORN_STANDIN_OUT\"\n";
  fs::permissions(script, fs::perms::owner_all);
  struct sigaction ignore = {}, old_chld, old_pipe;
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGPIPE, &ignore, &old_pipe);
  sigaction(SIGCHLD, &ignore, &old_chld);
  sigset_t block, old_mask;
  sigemptyset(&block);
  // A blocked signal is inherited separately from an ignored one, so the test sets both kinds.
  sigaddset(&block, SIGUSR1);
  sigprocmask(SIG_BLOCK, &block, &old_mask);
  pid_t pid = Launch("-skill 2", temp);
  // Restored before the first assertion, since a failed ASSERT leaves the function and would let
  // the changed signals affect later tests.
  sigprocmask(SIG_SETMASK, &old_mask, nullptr);
  sigaction(SIGCHLD, &old_chld, nullptr);
  sigaction(SIGPIPE, &old_pipe, nullptr);
  ASSERT_GT(pid, 0) << error;
  // with SIGCHLD ignored at the spawn the child may already be reaped
  waitpid(pid, nullptr, 0);
  // Waits up to 100 times 20 ms, or 2 seconds, for the record to appear.
  for (int i = 0; i < 100 && !fs::exists(out); i++)
    usleep(20000);
  // the masks in hexadecimal, bit n-1 for signal n; the C library keeps its
  // own two real-time signals (32, 33) ignored in every child it spawns
  std::string masks = ReadFile(out);
  ASSERT_EQ(masks.rfind("SigBlk:\t", 0), 0u) << masks;
  std::size_t ign = masks.find("SigIgn:\t");
  ASSERT_NE(ign, std::string::npos) << masks;
  // The label "SigBlk:" and its tab take 8 characters, and 16 hexadecimal digits follow.
  EXPECT_EQ(std::stoull(masks.substr(8, 16), nullptr, 16), 0u) << "blocked: " << masks;
  // The mask keeps signals 1 to 31. On x86 Linux an inherited SIGPIPE (13) would show as 0x1000
  // and SIGCHLD (17) as 0x10000.
  EXPECT_EQ(std::stoull(masks.substr(ign + 8, 16), nullptr, 16) & 0x7fffffffu, 0u) << "ignored: " << masks;
}

TEST_F(LaunchTest, AFailedStartIsReportedAndLeavesNoFile)
{
  const std::string missing_dir = (root / "no such dir").string();
  // This path runs through a regular file, which the system reports as ENOTDIR and not as ENOENT.
  const std::string file_as_dir = (root / "standin.cfg").string() + "/sub";
  std::ofstream(root / "standin.cfg") << "x";
  const struct {
    const char *name;
    int game;  // 0 none, 1 executable, 2 not executable, 3 a directory
    std::string tempdir;
    std::string names;   // a part of the message: the path
    std::string reason;  // and the system's reason
  } cases[] = {
      {"missing game",        0, temp.string(), (game / "tavro").string(), strerror(ENOENT)},
      {"game not executable", 2, temp.string(), (game / "tavro").string(), strerror(EACCES)},
      {"game a directory",    3, temp.string(), (game / "tavro").string(), strerror(EACCES)},
      {"temp dir missing",    1, missing_dir,   missing_dir,               strerror(ENOENT)},
      {"temp dir a file",     1, file_as_dir,   file_as_dir,               strerror(ENOTDIR)},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    // Clears what the last case placed, whether a file, a directory or nothing.
    fs::remove_all(game / "tavro");
    if (c.game == 1)
      PlaceGame();
    else if (c.game == 2)
      PlaceGame(fs::perms::owner_read | fs::perms::owner_write);
    else if (c.game == 3)
      fs::create_directory(game / "tavro");
    // Emptied so that a message from the previous case can't satisfy this one.
    error[0] = '\0';
    EXPECT_EQ(Launch("-warp 3", c.tempdir), -1);
    std::string message = error;
    EXPECT_NE(message.find(c.names), std::string::npos) << message;
    EXPECT_NE(message.find(c.reason), std::string::npos) << message;
    // In the first three cases temp itself is usable, so a response file written before the failed
    // start must have been removed again.
    EXPECT_TRUE(FilesIn(temp).empty());
    EXPECT_FALSE(fs::exists(out)) << "the game ran";
  }
}

TEST_F(LaunchTest, AShortWriteIsReportedAndLeavesNoFile)
{
  PlaceGame();
  // in a child of its own: a file-size limit makes the write stop short
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // By default SIGXFSZ kills the process. When it is ignored, the write fails with EFBIG instead
    // and the launcher can report it.
    signal(SIGXFSZ, SIG_IGN);
    // Only 10 of the 100 bytes fit, so the write stops partway through the text.
    struct rlimit limit = {10, 10};
    setrlimit(RLIMIT_FSIZE, &limit);
    std::string text(100, 'x');
    int status = 0;
    if (Launch(text, temp) != -1)
      status |= 1;
    if (std::string(error).find("cannot write the response file " + temp.string() + "/") == std::string::npos ||
        std::string(error).find(strerror(EFBIG)) == std::string::npos)
      status |= 2;
    if (!FilesIn(temp).empty())
      status |= 4;
    // _exit skips the fixture's TearDown and the exit handlers, which would otherwise delete the
    // parent's directory and run the test program's cleanup twice.
    _exit(status);
  }
  int status = -1;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: started anyway, 2: message, 4: file left";
  EXPECT_FALSE(fs::exists(out)) << "the game ran";
}

TEST_F(LaunchTest, WithoutItsOwnFolderNothingStarts)
{
  // The game is in place, so the missing program location is the one reason left for the launch to
  // fail.
  PlaceGame();
  // The path is heap memory and the test takes it over here. SetUp sets the location again for a
  // later test.
  free(executable_path);
  executable_path = nullptr;
  EXPECT_EQ(Launch("-warp 1", temp), -1);
  EXPECT_NE(std::string(error).find("tavro"), std::string::npos) << error;
  EXPECT_TRUE(FilesIn(temp).empty());
}

}  // namespace
