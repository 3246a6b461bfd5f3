// The report of an automap line the plotter left out. A unit of its own
// because programs send it to different streams.
#include <stdio.h>

#include <am_map.h>

void AM_ReportRefusedLine(int count)
{
  fprintf(stderr, "fuck %d \r", count);
}
