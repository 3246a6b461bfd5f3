// ReTALV has none of the QEL line's game options: no helper dogs, friends,
// beta emulation or per-rule switches. Its block carries the ten settings
// and the seed alone, zero from byte 14 on, and reading takes only those,
// so a block of the QEL line plays here with its first 14 bytes.
#include <g_qelopt.h>

void G_ReloadQelOptions(void)
{
}

byte *G_WriteQelOptions(byte *p)
{
  return p;
}

void G_ReadQelOptions(const byte *block)
{
}
