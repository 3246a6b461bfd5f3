// Fuzz target: a mutated MUS lump through the MUS to MIDI converter. The
// first byte chooses running status or not; the rest is the lump. A
// converted score must make a MIDI file whose every track ends with its
// end event and which reads back into the same tracks; any memory fault,
// a leaked track buffer or a mismatch is a finding.
#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include "fuzz_common.h"
#include <mus2mid.h>
#include <z_zone.h>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
  Z_Init();
  return 0;
}

static void Check(bool ok)
{
  if (!ok)
    abort();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
  if (size < 1)
    return 0;
  int nocomp = data[0] & 1;
  // an exact copy, so a read past the lump's end is caught
  uint8_t *mus = (uint8_t *)malloc(size - 1 ? size - 1 : 1);
  memcpy(mus, data + 1, size - 1);

  MIDI midi;
  size_t before = free_memory;
  int result;
  try {
    result = mmus2mid(mus, size - 1, &midi, 89, nocomp);
  } catch (const fuzz_error_t &) {
    abort();   // the converter never ends the program
  }
  free(mus);
  if (result != MUSDATACOR) {
    for (auto &t : midi.track)
      Check(!t.data && !t.len);
    Check(free_memory == before);
    return 0;
  }

  int tracks = 0;
  for (auto &t : midi.track) {
    if (!t.len) {
      Check(!t.data);
      continue;
    }
    tracks++;
    Check(t.len >= 4 && !memcmp(t.data + t.len - 4, "\0\xff\x2f\0", 4));
  }
  Check(tracks >= 1 && tracks <= 17);

  byte *file;
  int len;
  Check(MIDIToMidi(&midi, &file, &len) == 0);
  MIDI back;
  Check(MidiToMIDI(file, (size_t)len, &back) == 0);
  Check(back.divisions == 89);
  int i = 0;
  for (auto &t : midi.track) {
    if (!t.len)
      continue;
    Check(back.track[i].len == t.len && !memcmp(back.track[i].data, t.data, t.len));
    i++;
  }
  FreeMIDITracks(&back);
  FreeMIDITracks(&midi);
  Z_Free(file);
  Check(free_memory == before);
  return 0;
}
