// Runs the built program as a child process for end-to-end tests.
#include "program_run.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <filesystem>
#include <mutex>

#include <gtest/gtest.h>

// Starts a program in a child process, gathers its standard output and error through one pipe, and
// sends it signals on a timetable until the pipe closes. RunProgram does this in one loop that
// both reads and checks the clock, then reaps the child and turns its wait status into the result.
// Unless the caller names a program, each run first gets a copy in a new temporary directory.
// Copying and forking share one lock, so that runs may go on in several threads. The temporary
// directories are listed in a static object whose destructor deletes them.
extern char **environ;

static double Now(void)
{
  struct timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return ts.tv_sec + ts.tv_nsec / 1e9;
}

std::string ProgramName(void)
{
  return std::filesystem::path(VORN_PROGRAM_PATH).filename().string();
}

// Runs started side by side (threads of one test) copy and start under
// this lock: a child forked while a copy is still open for writing would
// hold it open, and starting that copy would fail ("text file busy").
static std::mutex fork_lock;

std::string CopyProgram(const std::string &dir)
{
  std::lock_guard<std::mutex> hold(fork_lock);
  // The copy overwrites the result of making the directory, so a directory that could not be made
  // shows up as a failed copy.
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  std::string copy = dir + "/" + ProgramName();
  std::filesystem::copy_file(VORN_PROGRAM_PATH, copy,
                             std::filesystem::copy_options::overwrite_existing, ec);
  if (ec) {
    ADD_FAILURE() << "cannot copy the program into " << dir << ": " << ec.message();
    return "";
  }
  return copy;
}

program_result_t RunProgram(const program_run_t &run)
{
  program_result_t r;
  const std::string program = run.program.empty() ? CopyProgram(MakeTempDir("exe")) : run.program;
  if (program.empty())
    return r;

  std::vector<std::string> env;
  for (char **e = environ; *e; e++)
    env.push_back(*e);
  for (const std::string &change : run.env) {
    // The match includes the "=", so "-PATH" drops "PATH=/bin" but keeps "PATHS=x". A setting also
    // drops the old entry first, so the last change to a name wins.
    std::string name = change[0] == '-' ? change.substr(1) : change.substr(0, change.find('='));
    for (size_t i = 0; i < env.size();)
      if (env[i].compare(0, name.size() + 1, name + "=") == 0)
        env.erase(env.begin() + i);
      else
        i++;
    if (change[0] != '-')
      env.push_back(change);
  }

  int fds[2];
  // not inherited by the programs other threads start at the same time
  if (pipe2(fds, O_CLOEXEC) != 0)
    return r;

  std::unique_lock<std::mutex> hold(fork_lock);
  pid_t pid = fork();
  if (pid == 0) {
    // The duplicates on 1 and 2 do not carry the close-on-exec flag, so they stay open across
    // execve while the pipe's own descriptors go.
    dup2(fds[1], 1);
    dup2(fds[1], 2);
    close(fds[0]);
    close(fds[1]);
    int devnull = open("/dev/null", O_RDONLY);
    if (devnull >= 0)
      dup2(devnull, 0);
    // The directory changes before execve, so a relative program path is looked up from run.dir.
    // Failures leave through _exit, which skips the static destructors copied from the test
    // process, and show as status 127.
    if (!run.dir.empty() && chdir(run.dir.c_str()) != 0)
      _exit(127);
    std::vector<char *> argv, envp;
    argv.push_back(const_cast<char *>(program.c_str()));
    for (const std::string &a : run.args)
      argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    for (const std::string &e : env)
      envp.push_back(const_cast<char *>(e.c_str()));
    envp.push_back(nullptr);
    execve(program.c_str(), argv.data(), envp.data());
    _exit(127);
  }
  hold.unlock();
  // While the parent held this end open, read would never report the end of the output.
  close(fds[1]);

  double start = Now(), term_at = -1, again_at = -1;
  char buf[4096];
  for (;;) {
    double now = Now();
    // The search covers all output so far, so a text split over two reads is still found.
    if (term_at < 0 && !run.term_after.empty() && r.output.find(run.term_after) != std::string::npos)
      term_at = now + run.term_delay;
    if (term_at >= 0 && !r.sent_term && now >= term_at) {
      kill(pid, SIGTERM);
      r.sent_term = true;
    }
    // Counted from the planned time of the first signal: text seen at 2.0 with a delay of 0.3 and
    // term_again 1 gives signals at 2.3 and 3.3.
    if (r.sent_term && run.term_again >= 0 && !r.sent_term_again && now >= term_at + run.term_again) {
      kill(pid, SIGTERM);
      r.sent_term_again = true;
    }
    if (!run.term_again_after_file.empty()) {
      if (again_at < 0) {
        if (access(run.term_again_after_file.c_str(), F_OK) == 0)
          again_at = now + run.term_delay;
      } else if (now >= again_at) {
        kill(pid, SIGTERM);
        again_at = now + run.term_delay;
      }
    }
    // The loop goes on after the kill, so output still in the pipe is collected before the end of
    // file stops it.
    if (now - start > run.timeout) {
      kill(pid, SIGKILL);
      r.timed_out = true;
    }
    struct pollfd p = {fds[0], POLLIN, 0};
    // Waiting at most 20 ms keeps the timers running while the child prints nothing.
    int n = poll(&p, 1, 20);
    if (n < 0 && errno != EINTR)
      break;
    if (n > 0) {
      ssize_t got = read(fds[0], buf, sizeof buf);
      if (got <= 0)
        break;
      r.output.append(buf, got);
    }
  }
  close(fds[0]);

  int status;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status))
    r.status = WEXITSTATUS(status);
  else if (WIFSIGNALED(status))
    r.signal = WTERMSIG(status);
  return r;
}

// Removes every directory MakeTempDir made when the test process ends.
struct temp_dirs_t {
  std::vector<std::string> dirs;
  pid_t owner = getpid();
  ~temp_dirs_t()
  {
    if (getpid() != owner)   // a death-test child must not remove them
      return;
    std::error_code ec;
    for (const std::string &d : dirs)
      std::filesystem::remove_all(d, ec);
  }
};
static temp_dirs_t temp_dirs;

std::string MakeTempDir(const std::string &tag)
{
  static std::mutex lock;   // runs side by side make theirs at once
  std::lock_guard<std::mutex> hold(lock);
  const char *base = getenv("TMPDIR");
  std::string templ = std::string(base && *base ? base : "/tmp") + "/vorn-" + tag + "-XXXXXX";
  // mkdtemp writes the final name over the X's, so it needs a writable buffer ending in a zero
  // byte.
  std::vector<char> name(templ.begin(), templ.end());
  name.push_back(0);
  if (!mkdtemp(name.data()))
    return "";
  temp_dirs.dirs.push_back(name.data());
  return name.data();
}

bool InOrder(const std::string &output, const std::vector<std::string> &texts, std::string *missing)
{
  size_t at = 0;
  for (const std::string &t : texts) {
    size_t f = output.find(t, at);
    if (f == std::string::npos) {
      if (missing)
        *missing = t;
      return false;
    }
    // Matches may not overlap: in "ab", the texts "ab" and "b" fail, as the search for "b" starts
    // at 2.
    at = f + t.size();
  }
  return true;
}
