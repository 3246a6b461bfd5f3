// Console logging by message class: standard output for the classes of
// cons_output_mask and, when standard output is not a terminal, standard
// error as well for the classes of cons_error_mask.
#ifndef LPRINTF_H
#define LPRINTF_H

enum OutputLevels {
  LO_INFO    = 1,
  LO_CONFIRM = 2,
  LO_WARN    = 4,
  LO_ERROR   = 8,
  LO_FATAL   = 16,
  LO_DEBUG   = 32,
  LO_ALWAYS  = 64
};

extern int cons_output_mask;   // initially every class
extern int cons_error_mask;    // initially every class but LO_INFO

// Formats at most 1023 characters; the result of the last print when the
// classes reach standard output, else 0.
int lprintf(int pri, const char *fmt, ...) __attribute__((format(printf, 2, 3)));

#endif
