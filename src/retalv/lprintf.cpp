// Console logging by message class. A message that goes to a file or a pipe
// also goes to standard error when its class asks for it, so warnings still
// reach a console that only shows standard error.
#include <stdarg.h>
#include <stdio.h>
#include <unistd.h>

#include <lprintf.h>

int cons_output_mask = -1;
int cons_error_mask = -1 - LO_INFO;

int lprintf(int pri, const char *fmt, ...)
{
  static char msg[1024];
  va_list v;
  va_start(v, fmt);
  vsnprintf(msg, sizeof msg, fmt, v);
  va_end(v);

  int r = 0;
  if (pri & cons_output_mask) {
    r = fprintf(stdout, "%s", msg);
    fflush(stdout);
    if (!isatty(fileno(stdout)) && (pri & cons_error_mask))
      r = fprintf(stderr, "%s", msg);
  }
  return r;
}
