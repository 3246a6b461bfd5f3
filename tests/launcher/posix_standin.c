/* A stand-in for the game on POSIX systems: writes what it was started with
   to the file named by VORN_STANDIN_OUT, so that a test sees it exactly.

   The record is the number of arguments, then each argument, each ended by
   a NUL, then the bytes of the response file named by an "@FILE" second
   argument, read at start as the game would. It is written under another
   name and moved into place, so a reader never sees half of it. With
   VORN_STANDIN_LINGER=N it then writes its process id to the same name with
   ".pid" added and stays N seconds, like a game being played. */

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static void Copy(FILE *out, const char *name)
{
    FILE *in = fopen(name, "rb");
    if (in == NULL)
        return;
    char buffer[65536];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, in)) > 0)
        fwrite(buffer, 1, n, out);
    fclose(in);
}

int main(int argc, char **argv)
{
    const char *target = getenv("VORN_STANDIN_OUT");
    if (target == NULL)
        return 2;
    size_t size = strlen(target) + sizeof ".part";  /* ".pid" fits too */
    char *partial = malloc(size);
    snprintf(partial, size, "%s.part", target);

    FILE *out = fopen(partial, "wb");
    if (out == NULL)
        return 3;
    fprintf(out, "%d", argc);
    fputc('\0', out);
    for (int i = 0; i < argc; i++) {
        fputs(argv[i], out);
        fputc('\0', out);
    }
    if (argc > 1 && argv[1][0] == '@')
        Copy(out, argv[1] + 1);
    if (fclose(out) != 0)
        return 4;
    if (rename(partial, target) != 0)
        return 5;

    const char *linger = getenv("VORN_STANDIN_LINGER");
    if (linger != NULL) {
        snprintf(partial, size, "%s.pid", target);
        FILE *pid = fopen(partial, "w");
        if (pid != NULL) {
            fprintf(pid, "%ld\n", (long)getpid());
            fclose(pid);
        }
        sleep((unsigned)atoi(linger));
    }
    return 0;
}
