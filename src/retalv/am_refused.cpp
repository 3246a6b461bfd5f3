// ReTALV's report of an automap line the plotter left out: the count on
// standard output, written at once, as the line has no newline to flush it.
#include <stdio.h>

#include <am_map.h>

void AM_ReportRefusedLine(int count)
{
  printf("refused %d \r", count);
  fflush(stdout);
}
