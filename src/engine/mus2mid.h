// MUS to MIDI conversion: a MUS score into per-channel MIDI tracks, and
// those tracks into a format-1 MIDI file, all in zone memory.
#ifndef MUS2MID_H
#define MUS2MID_H

#include <stddef.h>

#include <vorntype.h>

// Results of the conversion. MUSDATACOR is also the result of a complete
// conversion; a score that does not fit its lump is MUSTRUNC.
enum {
  MUSDATACOR,   // 0: converted
  TOOMCHAN,     // too many primary channels
  MEMALLOC,     // a buffer could not be had
  MUSDATAMT,    // empty score
  BADMUSCTL,    // event types 5 and 7
  BADSYSEVT,    // system event outside 10..14
  BADCTLCHG,    // controller above 9
  TRACKOVF,     // more tracks than a MIDI record holds
  BADMIDHDR,    // not a MIDI file, or one with too many tracks
  MUSTRUNC      // header, score, event or delay runs past the end of the data
};

#define MIDI_TRACKS     32
#define TRACKBUFFERSIZE 1024   // first size of a track buffer; it doubles

// A MIDI score held as separate tracks; tracks without data have null data.
struct MIDI {
  int divisions;               // ticks per quarter note
  struct {
    byte *data;                // PU_STATIC zone block, or null
    int   len;
  } track[MIDI_TRACKS];
};

// Converts the MUS lump mus[0..muslen) into mididata (whose track pointers
// are overwritten, not freed: pass a fresh record or one emptied by
// FreeMIDITracks). division 0 means 70; nocomp writes every status byte.
// On any result but MUSDATACOR no track buffer is left allocated.
int mmus2mid(const byte *mus, size_t muslen, MIDI *mididata, int division, int nocomp);

// Builds the MIDI file of the record's tracks in one PU_STATIC block.
int MIDIToMidi(const MIDI *mididata, byte **mid, int *midlen);

// Reads the MIDI file mid[0..len) back into a record.
int MidiToMIDI(const byte *mid, size_t len, MIDI *mididata);

// Releases the record's track buffers.
void FreeMIDITracks(MIDI *mididata);

#endif
