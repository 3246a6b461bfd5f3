// Most arguments the list expanded from a response file holds, the program
// path included; and most arguments taken from after the "@file" argument.
// A program that holds more brings its own copy of this header.
#ifndef M_ARGVMAX_H
#define M_ARGVMAX_H

#define MAXARGVS 100

#endif
