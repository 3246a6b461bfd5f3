// The program's argument list and the option search every unit uses.
#ifndef M_ARGV_H
#define M_ARGV_H

extern int    myargc;
extern char **myargv;

// Index (1 .. myargc-1) of the first argument equal to check, ignoring
// case, or 0. Callers wanting the option's argument test index < myargc-1.
int M_CheckParm(const char *check);

// Replaces the argument list by the words of the first "@file" argument
// followed by the arguments after it.
void FindResponseFile(void);

#endif
