/* Where the macOS launcher finds the game and how it starts it with a
   response file: plain C, no AppKit, so that it is tested anywhere. */
#ifndef LAUNCH_H
#define LAUNCH_H

#include <stddef.h>
#include <sys/types.h>

#ifdef __cplusplus
extern "C" {
#endif

/* the directory of the launcher's executable, without a final "/" */
extern char *executable_path;

/* The real path of the running executable, links resolved, as a new
   string; NULL when the system cannot tell it. */
char *ProgramRealPath(void);

/* Stores the part of path before its last "/" in executable_path (a new
   copy). Returns -1, storing nothing, when path holds no "/". */
int SetProgramLocation(const char *path);

/* Starts program from executable_path with one argument, "@FILE": FILE is a
   new response file in tempdir holding the length bytes of text, made for
   this launch only (mode 0600, name ending in ".rsp") and written whole
   before the start. Returns the child's process id; on failure returns -1
   with the path and the system's reason in error, and leaves no file. */
pid_t ExecuteProgram(const char *program, const char *text, size_t length, const char *tempdir,
                     char *error, size_t error_size);

#ifdef __cplusplus
}
#endif

#endif
