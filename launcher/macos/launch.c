/* Where the macOS launcher finds the game and how it starts it.

   The game is the program beside the launcher's real executable, started
   by posix_spawn with exactly { path, "@FILE" }: no shell, no search path,
   and no work in a forked copy of a threaded process. FILE is made by
   mkstemps for each launch, so a planted file or link is never written
   through and two launches never share one; it is complete before the game
   starts, and removed again when the game cannot be started. The game
   removes nothing: it reads the file when it likes. */

#define _GNU_SOURCE

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <spawn.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#ifdef __APPLE__
#include <mach-o/dyld.h>
#endif

#include "launch.h"

extern char **environ;

char *executable_path;

#define RSP_SUFFIX ".rsp"

char *ProgramRealPath(void)
{
#ifdef __APPLE__
    char buffer[PATH_MAX];
    uint32_t size = sizeof buffer;
    if (_NSGetExecutablePath(buffer, &size) != 0)
        return NULL;
    return realpath(buffer, NULL);
#else
    return realpath("/proc/self/exe", NULL);
#endif
}

int SetProgramLocation(const char *path)
{
    const char *cut = strrchr(path, '/');
    if (cut == NULL)
        return -1;
    char *dir = strndup(path, (size_t)(cut - path));
    if (dir == NULL)
        return -1;
    free(executable_path);
    executable_path = dir;
    return 0;
}

static void SetError(char *error, size_t error_size, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    vsnprintf(error, error_size, format, args);
    va_end(args);
}

/* a new string: directory, "/", name */
static char *JoinPath(const char *directory, const char *name)
{
    size_t length = strlen(directory) + strlen(name) + 2;
    char *path = malloc(length);
    if (path != NULL)
        snprintf(path, length, "%s/%s", directory, name);
    return path;
}

static int WriteAll(int fd, const char *bytes, size_t length)
{
    while (length > 0) {
        ssize_t n = write(fd, bytes, length);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return -1;
        }
        bytes += n;
        length -= (size_t)n;
    }
    return 0;
}

/* Makes the response file in tempdir and writes text to it. Returns its
   name as a new string, or NULL with the reason in error and no file. */
static char *WriteResponseFile(const char *tempdir, const char *text, size_t length, char *error,
                               size_t error_size)
{
    size_t dir_length = strlen(tempdir);
    while (dir_length > 1 && tempdir[dir_length - 1] == '/')
        dir_length--;
    size_t size = dir_length + sizeof "/tavrolauncher-XXXXXX" RSP_SUFFIX;
    char *name = malloc(size);
    if (name == NULL) {
        SetError(error, error_size, "cannot make a response file in %s: %s", tempdir, strerror(ENOMEM));
        return NULL;
    }
    snprintf(name, size, "%.*s/tavrolauncher-XXXXXX" RSP_SUFFIX, (int)dir_length, tempdir);

    /* mkstemps makes the file anew, mode 0600, and never follows a link */
    int fd = mkstemps(name, (int)strlen(RSP_SUFFIX));
    if (fd < 0) {
        SetError(error, error_size, "cannot make a response file in %.*s: %s", (int)dir_length,
                 tempdir, strerror(errno));
        free(name);
        return NULL;
    }
    int failed = WriteAll(fd, text, length);
    int reason = errno;
    if (close(fd) != 0 && !failed) {
        failed = 1;
        reason = errno;
    }
    if (failed) {
        SetError(error, error_size, "cannot write the response file %s: %s", name, strerror(reason));
        unlink(name);
        free(name);
        return NULL;
    }
    return name;
}

/* posix_spawn of path with { path, argument }: every signal back to its
   default and none blocked, whatever the launcher itself set. */
static int SpawnProgram(const char *path, const char *argument, pid_t *pid)
{
    posix_spawnattr_t attributes;
    int failed = posix_spawnattr_init(&attributes);
    if (failed)
        return failed;
    sigset_t all, none;
    sigfillset(&all);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

    char *argv[] = {(char *)path, (char *)argument, NULL};
    failed = posix_spawn(pid, path, NULL, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    return failed;
}

pid_t ExecuteProgram(const char *program, const char *text, size_t length, const char *tempdir,
                     char *error, size_t error_size)
{
    if (executable_path == NULL) {
        SetError(error, error_size, "cannot start %s: the launcher's own folder is unknown", program);
        return -1;
    }
    char *path = JoinPath(executable_path, program);
    if (path == NULL) {
        SetError(error, error_size, "cannot start %s: %s", program, strerror(ENOMEM));
        return -1;
    }
    char *file = WriteResponseFile(tempdir, text, length, error, error_size);
    if (file == NULL) {
        free(path);
        return -1;
    }

    pid_t pid = -1;
    char *argument = malloc(strlen(file) + 2);
    int failed = ENOMEM;
    if (argument != NULL) {
        argument[0] = '@';
        strcpy(argument + 1, file);
        failed = SpawnProgram(path, argument, &pid);
    }
    if (failed) {
        SetError(error, error_size, "cannot start %s: %s", path, strerror(failed));
        unlink(file);
        pid = -1;
    }
    free(argument);
    free(file);
    free(path);
    return pid;
}
