// File functions that take UTF-8 names, so that file access can be moved
// onto them: on Windows each name is converted to the wide form and the
// runtime library's wide-character function called; on Linux the system
// takes UTF-8 names as they are. A null name, or on Windows a name that is
// not valid UTF-8, fails as the function fails, with errno EINVAL.
#ifndef D_UTF8IO_H
#define D_UTF8IO_H

#include <stdio.h>
#include <sys/stat.h>
#include <wchar.h>

// A newly allocated wide-character copy of a UTF-8 text (the caller frees
// it), or null. Windows only: the wide form is what its file functions take.
wchar_t *ConvertToUtf8(const char *text);

FILE *D_fopen(const char *name, const char *mode);
int D_remove(const char *path);
int D_rename(const char *oldname, const char *newname);
// A file created through O_CREAT gets read and write permission (less the
// process's mask).
int D_open(const char *name, int flags);
int D_access(const char *path, int mode);
int D_mkdir(const char *path);
// Fills only st_mode of the result; every other field is cleared.
int D_stat(const char *path, struct stat *result);

#endif
