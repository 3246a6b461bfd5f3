// Fuzz target: a mutated datagram through the network driver's reading. An
// accepted datagram must hold a whole packet of at most a command store of
// commands, read back into the same bytes when written again; a refused one
// must leave the packet untouched. Any memory fault or mismatch is a finding.
#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <d_net.h>
#include <i_net.h>

static void Check(bool ok)
{
  if (!ok)
    abort();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
  // an exact copy, so a read past the datagram's end is caught
  size_t length = size > PACKETROOM ? PACKETROOM : size;
  byte *dgram = (byte *)malloc(length ? length : 1);
  memcpy(dgram, data, length);

  vorndata_t packet, before;
  memset(&packet, 0xa5, sizeof packet);
  before = packet;
  const char *why = PacketDecode(dgram, (int)length, &packet);
  if (why) {
    Check(!memcmp(&packet, &before, sizeof packet));
    free(dgram);
    return 0;
  }

  Check(packet.numtics <= BACKUPTICS);
  int whole = 8 + 8 * packet.numtics;
  Check((int)length >= whole);
  byte again[sizeof(vorndata_t)];
  PacketEncode(&packet, whole, again);
  Check(!memcmp(again, dgram, whole));
  free(dgram);
  return 0;
}
