// The program end to end: start-up lines, IWAD search, response files and
// the command-line switches that start-up reports, run on fixture IWADs.
#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "program_run.h"
#include "vornfix.h"
#include "test_files.h"

using namespace vornfix;

// An IWAD of each edition, written once per test binary run.
static std::string FixtureIwad(IwadMode mode)
{
  // The function-local static is set on the first call and kept for the life of the process, so
  // later calls, from whichever test, look in the same directory.
  static std::string dir = MakeTempDir("iwads");
  // The number of the mode is in the name, so each mode has one file. The two MODE_COMMERCIAL rows
  // of BannerAndEditionLine therefore copy identical bytes.
  std::string path = dir + "/mode" + std::to_string((int)mode) + ".wad";
  struct stat sb;
  // The file itself is the cache: when stat finds it, the write is skipped. A test that changed a
  // fixture in place would change it for the tests after it too.
  if (stat(path.c_str(), &sb) != 0)
    minimal_iwad(mode).write(path);
  return path;
}

// Both streams close when the function returns, so the copy is complete on disk before a caller
// starts the program. An existing target is overwritten.
static void CopyFile(const std::string &from, const std::string &to)
{
  std::ifstream in(from, std::ios::binary);
  std::ofstream out(to, std::ios::binary);
  out << in.rdbuf();
}

// A directory of its own for a copy of the program: its configuration
// file is written there, so runs in parallel never share one.
static std::string ProgramInOwnDir(const std::string &tag)
{
  return CopyProgram(MakeTempDir(tag + "-exe"));
}

// A run in a fresh directory, with no IWAD reachable through the
// environment unless the test puts one there.
static program_run_t FreshRun(const std::string &tag)
{
  program_run_t run;
  // Three directories are made for a run. For the tag "edition" they are tagged "edition-exe" for
  // the program, "edition" as the working directory and "edition-home" for HOME, so none of them
  // holds an IWAD until a test puts one there.
  run.program = ProgramInOwnDir(tag);
  run.dir = MakeTempDir(tag);
  std::string home = MakeTempDir(tag + "-home");
  run.env = {"-VORNWADDIR", "HOME=" + home};
  // the IWAD search is over once the data files are being opened
  run.term_after = "W_Init: Init WADfiles.";
  // With no delay the run is ended as soon as the W_Init line is seen. A test that needs later
  // start-up lines must set both term_after and term_delay again, as
  // TitleLoopEndsCleanlyOnQuitRequest does.
  run.term_delay = 0;
  return run;
}

// The demo is turned into bytes by make_demo first and written in one piece. The path must carry
// the .lmp ending itself, since none is added here.
static void make_demo_file(const std::string &path, const Demo &demo)
{
  Bytes b = make_demo(demo);
  std::ofstream out(path, std::ios::binary);
  out.write((const char *)b.data(), (std::streamsize)b.size());
}

// Success is the empty string, so callers compare with "" and a failing EXPECT_EQ prints the line
// that was not found together with the whole output.
static std::string Expect(const program_result_t &r, const std::vector<std::string> &lines)
{
  std::string missing;
  // The lines must turn up in the given order, though other output may stand between them. The
  // missing line is read after a failure and not otherwise.
  if (InOrder(r.output, lines, &missing))
    return "";
  return "missing or out of order: \"" + missing + "\" in:\n" + r.output;
}

TEST(StartupTest, BannerAndEditionLine)
{
  // The rows separate what the contents decide from what the file name decides. Under the one name
  // vorn.wad, the registered and retail fixtures give different editions, so contents count there.
  // vorn2.wad and vorn2f.wad hold the same MODE_COMMERCIAL bytes, so there the name alone makes
  // the French version.
  struct {
    IwadMode mode;
    const char *file;
    const char *edition;
    const char *banner;
  } cases[] = {
    {MODE_SHAREWARE,           "vorn1.wad",    "VORN Shareware version",                  "VORN Shareware Startup v2.03"},
    {MODE_REGISTERED,          "vorn.wad",     "VORN Registered version",                 "VORN Registered Startup v2.03"},
    {MODE_RETAIL,              "vorn.wad",     "Ultimate VORN version",                   "The Ultimate VORN Startup v2.03"},
    {MODE_COMMERCIAL,          "vorn2.wad",    "VORN 2 version",                          "VORN 2 Startup v2.03"},
    {MODE_COMMERCIAL,          "vorn2f.wad",   "VORN 2 French version",                   "VORN 2 Startup v2.03"},
    {MODE_COMMERCIAL_NOSECRET, "vorn2.wad",    "VORN 2 German edition, no secret levels", "VORN 2 Startup v2.03"},
    {MODE_PACK_ZUL,            "zul.wad",      "Final VORN: Zul version",                 "Final VORN - Zul Startup v2.03"},
    {MODE_PACK_QUSS,           "quessara.wad", "Final VORN: Quessara version",            "Final VORN - Quessara Startup v2.03"},
  };
  for (auto &c : cases) {
    // A new directory for each row keeps the vorn.wad of the registered row out of the retail
    // row's search.
    program_run_t run = FreshRun("edition");
    CopyFile(FixtureIwad(c.mode), run.dir + "/" + c.file);
    program_result_t r = RunProgram(run);
    // The program runs in run.dir and looks in "." first, which is why the reported path starts
    // with "./" and not with the full directory.
    std::string found = std::string("IWAD found: ./") + c.file;
    EXPECT_EQ(Expect(r, {"Looking in .", found, c.edition, c.banner, "Built on Jul 26 2021",
                         "M_LoadDefaults: Load system defaults.", "V_Init: allocate screens.",
                         "W_Init: Init WADfiles."}), "") << c.file;
  }
}

TEST(StartupTest, UnknownEditionStillStarts)
{
  program_run_t run = FreshRun("unknown");
  // The name vorn.wad satisfies the search, but a lone E1M1 marker matches no known edition. The
  // start must go on to W_Init with a warning and the fallback banner.
  Wad w;
  w.kind = IWAD;
  w.marker("E1M1");
  w.write(run.dir + "/vorn.wad");
  program_result_t r = RunProgram(run);
  EXPECT_EQ(Expect(r, {"IWAD found: ./vorn.wad", "Unknown Game Version, may not work",
                       "Public VORN - v2.3", "W_Init: Init WADfiles."}), "");
}

// Directory layouts of the IWAD search: where the IWADs lie, the -iwad
// argument, the environment, and the lines the search must print.
TEST(StartupTest, IwadSearchOrder)
{
  // Every IWAD in these rows has the same shareware contents, so a row can tell by the reported
  // path alone which one was picked. Most rows therefore plant a second IWAD as a decoy: with
  // "-iwad %R/data/my.wad" there is also cwd/vorn.wad, which an ordinary search would find first.
  struct {
    const char *what;
    std::vector<std::string> files;    // paths under the test root; "exe/" is the program's directory
    std::vector<std::string> args;     // "%R" is replaced by the test root
    // These entries go after the defaults set in the loop below, and the rows with VORNWADDIR or
    // HOME rely on the later entry taking effect.
    std::vector<std::string> env;
    std::vector<std::string> lines;    // expected, in order
    // Text that must not appear at all. "Looking in" here shows that the directory search was not
    // even begun, which the found line alone would not prove.
    std::vector<std::string> absent;
  } cases[] = {
    {"-iwad names a file",
     {"data/my.wad", "cwd/vorn.wad"}, {"-iwad", "%R/data/my.wad"}, {},
     {"IWAD found: %R/data/my.wad"}, {"Looking in"}},
    {"-iwad directory: table order wins",
     {"data/vorn.wad", "data/vorn2.wad"}, {"-iwad", "%R/data"}, {},
     {"IWAD found: %R/data/vorn2.wad"}, {"Looking in"}},
    {"-iwad directory without an IWAD falls back to the standard search",
     {"data/other.wad", "cwd/vorn1.wad"}, {"-iwad", "%R/data"}, {},
     {"Looking in .", "IWAD found: ./vorn1.wad"}, {}},
    {"bare -iwad name found in the current directory, with the .wad ending",
     {"cwd/mydata.wad", "cwd/vorn2.wad"}, {"-iwad", "mydata"}, {},
     {"IWAD found: mydata.wad"}, {"Looking in"}},
    {"bare -iwad name found in the program directory",
     {"exe/mydata.wad", "cwd/vorn2.wad"}, {"-iwad", "mydata"}, {},
     {"Looking in .", "Looking in %R/exe", "IWAD found: %R/exe/mydata.wad"}, {}},
    {"bare -iwad name found in VORNWADDIR",
     {"env/mydata.wad", "cwd/vorn2.wad"}, {"-iwad", "mydata"}, {"VORNWADDIR=%R/env"},
     {"Looking in .", "Looking in %R/exe", "Looking in %R/env", "IWAD found: %R/env/mydata.wad"}, {}},
    {"bare -iwad name next to the file VORNWADDIR names",
     {"env/other.wad", "env/mydata.wad"}, {"-iwad", "mydata"}, {"VORNWADDIR=%R/env/other.wad"},
     {"Looking in %R/exe", "Looking for %R/env/mydata.wad", "IWAD found: %R/env/mydata.wad"}, {}},
    {"-iwad path that does not exist keeps no custom name",
     {"cwd/vorn.wad", "cwd/x.wad"}, {"-iwad", "some/dir/x.wad"}, {},
     {"Looking in .", "IWAD found: ./vorn.wad"}, {}},
    {"current directory before the program directory",
     {"cwd/vorn.wad", "exe/vorn2.wad"}, {}, {},
     {"Looking in .", "IWAD found: ./vorn.wad"}, {"Looking in %R/exe"}},
    {"program directory",
     {"exe/vorn.wad"}, {}, {},
     {"Looking in .", "Looking in %R/exe", "IWAD found: %R/exe/vorn.wad"}, {}},
    {"VORNWADDIR without an IWAD, then HOME",
     {"env/readme.txt", "home/zul.wad"}, {}, {"VORNWADDIR=%R/env", "HOME=%R/home"},
     {"Looking in %R/exe", "Looking in %R/env", "Looking in %R/home", "IWAD found: %R/home/zul.wad"}, {}},
    {"VORNWADDIR naming a file",
     {"env/anything.wad"}, {}, {"VORNWADDIR=%R/env/anything.wad"},
     {"Looking for %R/env/anything.wad", "IWAD found: %R/env/anything.wad"}, {}},
    {"a path longer than the search handles is refused, not cut",
     {"home/vorn.wad"}, {}, {"VORNWADDIR=%R/" + std::string(300, 'd'), "HOME=%R/home"},
     {"Warning: path too long", "Looking in %R/home", "IWAD found: %R/home/vorn.wad"}, {}},
    {"slashes are normalised",
     {"data/vorn.wad"}, {"-iwad", "%R//data\\vorn.wad"}, {},
     {"IWAD found: %R/data/vorn.wad"}, {}},
  };

  auto subst = [](std::string s, const std::string &root) {
    // Each pass searches from the start again and swaps the two characters "%R" for the root,
    // until none is left. With the root /tmp/x, "%R/env/mydata.wad" becomes
    // "/tmp/x/env/mydata.wad". The loop ends because the root does not itself contain "%R".
    for (size_t at; (at = s.find("%R")) != std::string::npos;)
      s.replace(at, 2, root);
    return s;
  };
  for (auto &c : cases) {
    std::string root = MakeTempDir("search");
    // All five directories exist in every row, even when they stay empty, so a failed lookup means
    // there was no IWAD in the directory, not that the directory was absent.
    for (const char *d : {"/cwd", "/exe", "/data", "/env", "/home"})
      mkdir((root + d).c_str(), 0755);
    // The copy must lie in exe/ because the program reports its own directory as a search place.
    // The directory has to be made before this call.
    std::string program = CopyProgram(root + "/exe");
    for (auto &f : c.files) {
      // The size check comes first because size() is unsigned: for a name shorter than four
      // characters, size() - 4 would wrap round to a huge position and compare would throw.
      // "env/readme.txt" ends in ".txt" and so becomes a plain text file.
      if (f.size() > 4 && f.compare(f.size() - 4, 4, ".wad") == 0)
        CopyFile(FixtureIwad(MODE_SHAREWARE), root + "/" + f);
      else
        WriteText(root + "/" + f, "not a wad\n");
    }
    // The run is set up by hand and not with FreshRun, since here the program, the working
    // directory and the home must all lie under one root.
    program_run_t run;
    run.program = program;
    run.dir = root + "/cwd";
    // The directory nohome is not created, so a row that gives no HOME of its own cannot find an
    // IWAD there.
    run.env = {"-VORNWADDIR", "HOME=" + root + "/nohome"};
    for (auto &e : c.env)
      run.env.push_back(subst(e, root));
    for (auto &a : c.args)
      run.args.push_back(subst(a, root));
    run.term_after = "W_Init: Init WADfiles.";
    run.term_delay = 0;
    program_result_t r = RunProgram(run);
    std::vector<std::string> lines;
    for (auto &l : c.lines)
      lines.push_back(subst(l, root));
    EXPECT_EQ(Expect(r, lines), "") << c.what;
    // The substitution is needed here as well: an unreplaced "%R/exe" would never occur in the
    // output and the check would pass without testing anything.
    for (auto &a : c.absent)
      EXPECT_FALSE(r.has(subst(a, root))) << c.what << ": \"" << a << "\" in\n" << r.output;
  }
}

TEST(StartupTest, NoIwadIsFatal)
{
  // Nothing is copied into the run directory, the program's directory or the home, so every place
  // searched comes up empty.
  program_run_t run = FreshRun("noiwad");
  program_result_t r = RunProgram(run);
  EXPECT_EQ(r.status, 255) << r.output;
  // The key prompt must come after the error text, so that the reason is on screen before the
  // program waits.
  EXPECT_EQ(Expect(r, {"Looking in .", "IWAD not found", "Press any key to continue"}), "");
  EXPECT_FALSE(r.has("WinQEL64 exiting.")) << "an error replaces the farewell";
  EXPECT_FALSE(r.timed_out) << "without a terminal the key wait must not block";
}

TEST(StartupTest, ResponseFiles)
{
  // The count printed by the program leaves out the program name. In the first row three words
  // come from the file and "-turbo 20" follows "@opts", which makes 5, while the "-turbo 50"
  // before it is lost. The "\r\n\t" between two words counts as a single break, but a separator at
  // the very start yields an empty word, so " -devparm" makes 2.
  struct {
    const char *what;
    const char *file;       // response file name in the run directory
    // The literal with the byte 0xe9 is written in two pieces because a hex escape takes in all
    // hex digits that follow, and the "d" after it is one.
    std::string text;
    std::vector<std::string> args;
    // The strings with several lines pin the argument list exactly: the count, then one argument
    // on each line with nothing between them.
    std::vector<std::string> lines;
    std::vector<std::string> absent;
  } cases[] = {
    {"words of the file, then the arguments after it; those before are dropped",
     "opts.rsp", "-iwad vorn.wad\r\n\t-devparm\n", {"-turbo", "50", "@opts", "-turbo", "20"},
     {"Found response file opts.rsp!", "5 command-line args:\n-iwad\nvorn.wad\n-devparm\n-turbo\n20\n",
      "Development mode ON.", "turbo scale: 20%"},
     {"turbo scale: 50%"}},
    {"the .rsp ending is added",
     "opts.rsp", "-devparm", {"@opts.rsp"},
     {"Found response file opts.rsp!", "1 command-line args:\n-devparm\n", "Development mode ON."}, {}},
    {"another ending is kept",
     "opts.txt", "-devparm", {"@opts.txt"},
     {"Found response file opts.txt!", "Development mode ON."}, {}},
    {"'~', '{' and bytes from 0x80 split words",
     "opts.rsp", "-dev~parm a{b c\xe9" "d", {"@opts"},
     {"6 command-line args:\n-dev\nparm\na\nb\nc\nd\n"}, {"Development mode ON."}},
    {"only the first @ argument is expanded",
     "opts.rsp", "-devparm", {"@opts", "@more"},
     {"2 command-line args:\n-devparm\n@more\n"}, {}},
    {"a leading separator gives an empty first word",
     "opts.rsp", " -devparm", {"@opts"},
     {"2 command-line args:\n\n-devparm\n", "Development mode ON."}, {}},
    {"an empty file gives one empty argument",
     "opts.rsp", "", {"@opts"},
     {"1 command-line args:\n\n"}, {}},
  };
  for (auto &c : cases) {
    program_run_t run = FreshRun("rsp");
    // The name matters: the first row passes "-iwad vorn.wad" through the response file and the
    // other rows find the same file by the ordinary search.
    CopyFile(FixtureIwad(MODE_SHAREWARE), run.dir + "/vorn.wad");
    WriteText(run.dir + "/" + c.file, c.text);
    run.args = c.args;
    program_result_t r = RunProgram(run);
    EXPECT_EQ(Expect(r, c.lines), "") << c.what;
    for (auto &a : c.absent)
      EXPECT_FALSE(r.has(a)) << c.what << ": \"" << a << "\" in\n" << r.output;
  }
}

TEST(StartupTest, ResponseFileFailures)
{
  std::string words99, words100, follow100;
  // This gives "-x0" to "-x98", each followed by a space. The row that expects a count of 99 thus
  // also shows that a separator at the end adds no empty word.
  for (int i = 0; i < 99; i++)
    words99 += "-x" + std::to_string(i) + " ";
  words100 = words99 + "-last";
  // The limit of 99 covers the words of the file and the arguments after it together, so 99 words
  // fit alone but fail with one more behind "@opts". The last row has a single word in the file
  // and 101 arguments after it, and meets a different message.
  struct {
    const char *what;
    std::string text;     // null-free text of opts.rsp; "" with missing = no file
    bool missing;
    int extra_args;       // arguments after "@opts"
    int status;
    std::string message;
  } cases[] = {
    {"missing file",            "",       true,  0,   255, "No such response file!"},
    {"99 words fit",            words99,  false, 0,   0,   "99 command-line args:"},
    {"100 words do not",        words100, false, 0,   255, "has too many arguments: at most 99"},
    {"99 words and one more after it", words99, false, 1, 255, "has too many arguments"},
    {"101 arguments after it",  "-devparm", false, 101, 255, "Too many arguments after response file"},
  };
  for (auto &c : cases) {
    program_run_t run = FreshRun("rspfail");
    CopyFile(FixtureIwad(MODE_SHAREWARE), run.dir + "/vorn.wad");
    if (!c.missing)
      WriteText(run.dir + "/opts.rsp", c.text);
    run.args = {"@opts"};
    for (int i = 0; i < c.extra_args; i++)
      run.args.push_back("-y");
    program_result_t r = RunProgram(run);
    EXPECT_TRUE(r.has(c.message)) << c.what << "\n" << r.output;
    // Status 0 in the table means that the start got past the response file. For that row the
    // W_Init line is the proof, and the exit status is not compared.
    if (c.status)
      EXPECT_EQ(r.status, c.status) << c.what << "\n" << r.output;
    else
      EXPECT_TRUE(r.has("W_Init: Init WADfiles.")) << c.what << "\n" << r.output;
  }
}

// Files named on the command line that are FIFOs or directories are
// refused by name at once rather than waited on: the data files and the
// response file end the start, a configuration falls back to the built-in
// settings and is not replaced at exit.
TEST(StartupTest, FilesThatAreNotRegularAreRefused)
{
  // The name on the command line and the name of the FIFO differ where the program adds an ending:
  // "-playdemo pipe" opens pipe.lmp and "@pipe" opens pipe.rsp. The messages must show the
  // completed name.
  struct {
    const char *what;
    std::vector<std::string> args;
    // Null for the directory row, which uses "." and needs nothing made.
    const char *fifo;   // made in the run's directory
    int status;
    std::string message;
  } cases[] = {
    {"-config FIFO",   {"-config", "pipe.cfg"}, "pipe.cfg", 0,
     "Warning: pipe.cfg is not a regular file -- using built-in defaults"},
    {"-config directory", {"-config", "."}, nullptr, 0, "Warning: . is not a regular file"},
    {"-file FIFO",     {"-file", "pipe.wad"}, "pipe.wad", 255, "W_AddFile: pipe.wad is not a regular file"},
    {"-playdemo FIFO", {"-playdemo", "pipe"}, "pipe.lmp", 255, "W_AddFile: pipe.lmp is not a regular file"},
    {"@response FIFO", {"@pipe"}, "pipe.rsp", 255, "Response file pipe.rsp is not a regular file"},
  };
  for (const auto &c : cases) {
    program_run_t run = FreshRun("notregular");
    CopyFile(FixtureIwad(MODE_SHAREWARE), run.dir + "/vorn.wad");
    if (c.fifo) {
      // An assertion and not an expectation, because without the FIFO the row would test a missing
      // file instead. A failure ends the whole test, including the rows after it.
      ASSERT_EQ(mkfifo((run.dir + "/" + c.fifo).c_str(), 0644), 0);
    }
    run.args = c.args;
    // Nothing writes to the FIFO, so a program that opened it for reading in the usual way would
    // block. The limit turns such a hang into the timed_out failure below.
    run.timeout = 15;
    program_result_t r = RunProgram(run);
    EXPECT_FALSE(r.timed_out) << c.what;
    EXPECT_TRUE(r.has(c.message)) << c.what << "\n" << r.output;
    EXPECT_EQ(r.status, c.status) << c.what << "\n" << r.output;
    struct stat sb;
    if (c.fifo) {
      ASSERT_EQ(stat((run.dir + "/" + c.fifo).c_str(), &sb), 0) << c.what;
      // A configuration saved at exit over this path could leave a regular file in its place, so
      // the type is checked and not just that the path exists.
      EXPECT_TRUE(S_ISFIFO(sb.st_mode)) << c.what << ": still the FIFO after exit";
    }
  }
}

// Switches whose effect start-up reports on its own lines.
TEST(StartupTest, ReportedSwitches)
{
  // The -turbo rows show the default of 200 without a number and the limits at both ends: 5 is
  // raised to 10 and 999 is lowered to 400. The -timer and -avg lines need -deathmatch or
  // -altdeath, so the same switches alone must print nothing. A -playdemo with no name after it
  // leaves the choice to -timedemo, and "z.lmp" does not get a second ending.
  struct {
    std::vector<std::string> args;
    std::vector<std::string> lines;
    std::vector<std::string> absent;
  } cases[] = {
    {{"-turbo"},                           {"turbo scale: 200%"}, {}},
    {{"-turbo", "5"},                      {"turbo scale: 10%"}, {}},
    {{"-turbo", "999"},                    {"turbo scale: 400%"}, {}},
    {{"-devparm"},                         {"Built on Jul 26 2021\nDevelopment mode ON."}, {}},
    {{"-deathmatch", "-timer", "1"},       {"Levels will end after 1 minute.\n"}, {}},
    {{"-altdeath", "-timer", "5"},         {"Levels will end after 5 minutes.\n"}, {}},
    {{"-timer", "5"},                      {}, {"Levels will end"}},
    {{"-deathmatch", "-avg", "1"},         {"Levels will end after 20 minutes"}, {}},
    {{"-avg", "1"},                        {}, {"20 minutes"}},
    {{"-playdemo", "x", "-timedemo", "y"}, {"Playing demo x.lmp"}, {"Playing demo y"}},
    {{"-timedemo", "y", "-playdemo"},      {"Playing demo y.lmp"}, {}},
    {{"-fastdemo", "z.lmp"},               {"Playing demo z.lmp"}, {}},
    {{"-save", "/nonexistent/dir"},        {"Error: -save path does not exist, using current dir"}, {}},
    {{"-save", "."},                       {}, {"-save path does not exist"}},
    {{"-cdrom"},                           {"CD-ROM Version: default.cfg from c:\\vorndata\n"}, {}},
  };
  for (auto &c : cases) {
    program_run_t run = FreshRun("switches");
    CopyFile(FixtureIwad(MODE_SHAREWARE), run.dir + "/vorn.wad");
    run.args = c.args;
    program_result_t r = RunProgram(run);
    // The rows have no label, so the first one or two arguments serve as one. The size check is
    // for rows with a single switch.
    std::string what = c.args[0] + (c.args.size() > 1 ? " " + c.args[1] : "");
    EXPECT_EQ(Expect(r, c.lines), "") << what;
    for (auto &a : c.absent)
      EXPECT_FALSE(r.has(a)) << what << ": \"" << a << "\" in\n" << r.output;
  }
}

// The whole start-up, the title loop, and the normal exit when the window
// is closed (SDL turns SIGTERM into the same quit request): status 0, the
// farewell line and the configuration written next to the program.
TEST(StartupTest, TitleLoopEndsCleanlyOnQuitRequest)
{
  // Each row runs the same full start and shutdown in another mode, and all must give the same
  // start-up lines, exit status and saved configuration.
  struct {
    const char *what;
    std::vector<std::string> args;
    std::string config;                 // a configuration file given with -config, "" none
    std::vector<std::string> lines;     // more lines expected after the start-up lines
  } cases[] = {
    {"drawing", {}, "", {}},
    {"-nodraw", {"-nodraw"}, "", {}},
    {"one tic a frame for a timed demo", {"-timedemo", "x"}, "", {"Playing demo x.lmp"}},
    {"a game started at once", {"-warp", "5", "-skill", "4"}, "", {}},
    {"wait_at_exit without a terminal", {}, "wait_at_exit 1\n", {"Press any key to continue"}},
    {"-debugfile and -statcopy", {"-debugfile", "-statcopy", "1234"}, "",
     {"ST_Init: Init status bar.\nExternal statistics registered.\n", "debug output to: debug0.txt\n"}},
  };
  for (auto &c : cases) {
    program_run_t run = FreshRun("title");
    // Cutting at the last slash leaves the directory of the program's copy, where the
    // configuration goes by default.
    std::string exedir = run.program.substr(0, run.program.rfind('/'));
    // The fixture is named by its full path and not copied, so this run reads the file shared by
    // the whole test binary.
    run.args = {"-iwad", FixtureIwad(MODE_COMMERCIAL)};
    run.args.insert(run.args.end(), c.args.begin(), c.args.end());
    std::string cfg = exedir + "/" + ProgramName() + ".cfg";
    if (!c.config.empty()) {
      // With -config the program saves to the named file, so the check at the end has to look
      // there. The argument is the bare name because the program runs in run.dir.
      cfg = run.dir + "/test.cfg";
      WriteText(cfg, c.config);
      run.args.push_back("-config");
      run.args.push_back("test.cfg");
    }
    // a demo long enough to be still playing when the quit request comes
    Demo demo;
    demo.tics.resize(70000);
    // The file is written for every row, though the -timedemo row is the one that plays it.
    make_demo_file(run.dir + "/x.lmp", demo);
    // This replaces the earlier stop set by FreshRun. ST_Init is the last of the start-up lines,
    // so the quit request arrives when the whole start is done.
    run.term_after = "ST_Init: Init status bar.";
    run.term_delay = 1.0;   // long enough for many title tics
    program_result_t r = RunProgram(run);
    // Without this check, a program that ended by itself with status 0 would pass as a clean
    // answer to the quit request.
    EXPECT_TRUE(r.sent_term) << c.what << "\n" << r.output;
    EXPECT_FALSE(r.timed_out) << c.what << "\n" << r.output;
    EXPECT_EQ(r.status, 0) << c.what << "\n" << r.output;
    // A "\n" at the end of an entry pins that nothing follows on that line. R_Init has none, and
    // P_Init begins with one, because the refresh line is still open after its dash.
    std::vector<std::string> lines = {
      "VORN 2 Startup v2.03", "Built on Jul 26 2021",
      "M_LoadDefaults: Load system defaults.\n",
      "V_Init: allocate screens.\n",
      "W_Init: Init WADfiles.\n",
      "M_Init: Init miscellaneous info.\n",
      "R_Init: Init VORN refresh daemon - ",
      "\nP_Init: Init Playloop state.\n",
      "I_Init: Setting up machine state.\n",
      "D_CheckNetGame: Checking network game status.\n",
      "S_Init: Setting up sound.\n",
      "HU_Init: Setting up heads up display.\n",
      "ST_Init: Init status bar.\n",
      "\nWinQEL64 exiting.\n"};
    EXPECT_EQ(Expect(r, lines), "") << c.what;
    // The row's own lines are checked in a second pass from the top of the output. The -debugfile
    // row names the ST_Init line again, which would be out of order if added to the list above.
    EXPECT_EQ(Expect(r, c.lines), "") << c.what;
    std::ifstream written(cfg);
    std::string text((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
    // The configuration given to the wait_at_exit row holds nothing but that setting, so finding
    // another name in the file proves that it was written anew and not merely left there.
    EXPECT_NE(text.find("realtic_clock_rate"), std::string::npos)
        << c.what << ": configuration not written to " << cfg;
    if (r.has("debug output to: debug0.txt")) {
      struct stat sb;
      EXPECT_EQ(stat((run.dir + "/debug0.txt").c_str(), &sb), 0) << c.what;
    }
  }
}

// Which data files and patch files start-up takes from the command line
// and the configuration.
TEST(StartupTest, DataAndPatchFiles)
{
  // The absent lines show where a start stopped or what it passed over. No "M_Init" after a
  // missing -file PWAD means the start ended while the data files were being opened, and no
  // "M_LoadDefaults" after a missing -deh file means that this is dealt with before the
  // configuration is read.
  struct {
    const char *what;
    std::vector<std::string> args;
    std::string config;                 // text of the configuration file, "" none
    int status;
    std::vector<std::string> lines;
    std::vector<std::string> absent;
  } cases[] = {
    {"-file stops at another option and resumes at -file",
     {"-file", "a.wad", "-nomonsters", "b.wad", "-file", "c"}, "", 0,
     {" adding a.wad", " adding c.wad"}, {" adding b.wad"}},
    {"a missing -file PWAD is fatal",
     {"-file", "missing.wad"}, "", 255,
     {"missing.wad"}, {"M_Init"}},
    {"configured PWADs: a missing one only warns",
     {}, "wadfile_1 \"  a\"\nwadfile_2 \"nothere\"\n", 0,
     {"\nWarning: could not open nothere.wad\n", " adding a.wad", "ST_Init: Init status bar."}, {}},
    {"-noload skips the configured files",
     {"-noload"}, "wadfile_1 \"a\"\ndehfile_1 \"nothere\"\n", 0,
     {"ST_Init: Init status bar."}, {" adding a.wad", "Warning: could not open"}},
    {"a configured patch file that is missing only warns",
     {}, "dehfile_1 \"nothere\"\n", 0,
     {"\nWarning: could not open nothere .deh or .bex\n", "ST_Init: Init status bar."}, {}},
    {"a patch file named with -deh that is missing is fatal",
     {"-deh", "nothere"}, "", 255,
     {"Cannot find .deh or .bex file named nothere"}, {"M_LoadDefaults"}},
  };
  for (auto &c : cases) {
    program_run_t run = FreshRun("files");
    run.args = {"-iwad", FixtureIwad(MODE_COMMERCIAL)};
    // All three files exist in every row, so when " adding b.wad" is missing from the output it is
    // because the -nomonsters before it ended the -file list, not because the file could not be
    // opened.
    for (const char *p : {"a.wad", "b.wad", "c.wad"}) {
      Wad pwad;
      pwad.marker("NOTHING");
      pwad.write(run.dir + "/" + p);
    }
    if (!c.config.empty()) {
      WriteText(run.dir + "/test.cfg", c.config);
      run.args.push_back("-config");
      run.args.push_back("test.cfg");
    }
    run.args.insert(run.args.end(), c.args.begin(), c.args.end());
    run.term_after = "ST_Init: Init status bar.";
    // Long enough to go past the start-up lines. The rows with status 0 must then still exit
    // normally on the quit request, while the fatal ones end before ST_Init is printed.
    run.term_delay = 0.2;
    program_result_t r = RunProgram(run);
    EXPECT_EQ(r.status, c.status) << c.what << "\n" << r.output;
    EXPECT_EQ(Expect(r, c.lines), "") << c.what;
    for (auto &a : c.absent)
      EXPECT_FALSE(r.has(a)) << c.what << ": \"" << a << "\" in\n" << r.output;
  }
}

TEST(StartupTest, DumpLumpsWritesThePwadAndEnds)
{
  program_run_t run = FreshRun("dump");
  run.args = {"-iwad", FixtureIwad(MODE_SHAREWARE), "-dumplumps", "builtin"};
  // The stop line set by FreshRun is cleared, since this run is expected to end by itself once the
  // file is written.
  run.term_after = "";
  program_result_t r = RunProgram(run);
  // the writer ends the program through the fatal-error path
  EXPECT_EQ(r.status, 255) << r.output;
  EXPECT_TRUE(r.has("Predefined lumps wad, builtin written, exiting")) << r.output;
  EXPECT_FALSE(r.has("M_LoadDefaults")) << "it ends before the configuration is read";
  std::ifstream in(run.dir + "/builtin.wad", std::ios::binary);
  // The string gets its four characters beforehand because read stores straight into it. If the
  // file is missing or too short, zero bytes remain and the comparison with "PWAD" fails.
  std::string head(4, 0);
  in.read(&head[0], 4);
  EXPECT_EQ(head, "PWAD");
}
