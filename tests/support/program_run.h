// Runs the built program as a child process for end-to-end tests: in a
// given directory, with given arguments and environment, capturing what it
// prints, and optionally ending it with SIGTERM (which SDL turns into a
// window-close request) once a given line has appeared, and with a second
// one a while later for a window the first close left up. Each run has a
// copy of the program in a directory of its own, where its configuration
// file is read and written, so runs side by side never share one.
#ifndef PROGRAM_RUN_H
#define PROGRAM_RUN_H

#include <string>
#include <vector>

struct program_result_t {
  int status = -1;          // exit status, or -1 when it did not exit normally
  int signal = 0;           // the signal that ended it, if one did
  bool timed_out = false;   // it had to be killed
  bool sent_term = false;   // SIGTERM was sent after the marker appeared
  bool sent_term_again = false;   // and a second one after term_again
  std::string output;       // standard output and standard error, interleaved

  // Position of text in the output, or npos.
  size_t find(const std::string &text) const { return output.find(text); }
  bool has(const std::string &text) const { return find(text) != std::string::npos; }
};

struct program_run_t {
  std::string dir;                       // working directory
  std::vector<std::string> args;         // arguments after the program name
  std::vector<std::string> env;          // "NAME=value" sets NAME; "-NAME" removes it
  std::string term_after;                // send SIGTERM once this text was printed
  double term_delay = 0.3;               // seconds to wait after the text before SIGTERM
  double term_again = -1;                // seconds after it to send a second SIGTERM
                                         // (the close of an end screen); < 0: none
  double timeout = 30;                   // seconds before the child is killed
  // Once this file exists, SIGTERM again term_delay seconds later and every
  // term_delay seconds after, until the program ends: for a window the
  // program opens after writing the file (an end screen waiting for a close).
  std::string term_again_after_file;
  std::string program;                   // empty: a fresh copy of the built program
};

program_result_t RunProgram(const program_run_t &run);

// Copies the built program into the directory (made when missing) under
// its own name; gives the copy's path, or "" (and a test failure).
std::string CopyProgram(const std::string &dir);

// The built program's file name without its directory ("winqel64").
std::string ProgramName(void);

// A fresh empty directory under the test's temporary area, removed with
// all it holds when the test process ends.
std::string MakeTempDir(const std::string &tag);

// Whether each text occurs in the output after the one before it.
bool InOrder(const std::string &output, const std::vector<std::string> &texts, std::string *missing);

#endif
