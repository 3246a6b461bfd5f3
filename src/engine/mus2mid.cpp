// MUS to MIDI conversion: a MUS score into per-channel MIDI tracks, and
// those tracks into a format-1 MIDI file, all in zone memory.
//
// Every MUS channel gets its own MIDI channel and its own track, in the
// order the channels first appear; track 0 holds only the key signature
// and the tempo. MUS delays are absolute for the whole score, so a delay
// is added to the pending delta time of every track and each track writes
// and clears its own when it next gets an event. The score is read only
// inside both its header's bounds and the lump's: a score that claims more
// than the lump holds, or an event cut off by the end, is refused.
#include <string.h>

#include <mus2mid.h>
#include <mus_rec.h>
#include <z_zone.h>

// MUS header: signature (4 bytes, not tested), then 16-bit words.
enum {
  HDR_SCORELEN = 4,
  HDR_SCORESTART = 6,
  HDR_CHANNELS = 8,
  HDR_SECCHANNELS = 10,
  HDR_INSTRCNT = 12,
  HDR_SIZE = 14
};

// MUS event types, bits 4-6 of the event byte.
enum {
  MUS_RELEASE,
  MUS_PLAYNOTE,
  MUS_BENDER,
  MUS_SYSEVT,
  MUS_CTRLCHG,
  MUS_UNUSED5,
  MUS_SCOREEND,
  MUS_UNUSED7
};

#define MUS_PERCUSSION  15   // MUS channel of the drums
#define MIDI_PERCUSSION 9    // and its MIDI channel
#define MAX_DELTA 0x0FFFFFFF // the largest delta time a MIDI file can hold

// MUS controller or system event number -> MIDI controller; controller 0
// is a program change instead.
static const byte MUS2MIDcontrol[15] = {
  0,     // program change
  0,     // bank select
  1,     // modulation
  7,     // volume
  10,    // pan
  11,    // expression
  91,    // reverb depth
  93,    // chorus depth
  64,    // sustain pedal
  67,    // soft pedal
  120,   // all sounds off
  123,   // all notes off
  126,   // mono
  127,   // poly
  121    // reset all controllers
};

static const byte midikey[] = {0x00, 0xff, 0x59, 0x02, 0x00, 0x00};
static const byte miditempo[] = {0x00, 0xff, 0x51, 0x03, 0x09, 0xa3, 0x1a};
static const byte midiend[] = {0x00, 0xff, 0x2f, 0x00};

// Work state of each track while converting.
static TrackInfo track[MIDI_TRACKS];

static uint16_t ReadShort(const byte *p)
{
  return (uint16_t)(p[0] | p[1] << 8);
}

// Appends bytes to a track, doubling its buffer as needed.
static void TWriteBytes(MIDI *mididata, int t, const byte *bytes, int n)
{
  int len = mididata->track[t].len;
  if (len + n > track[t].alloced) {
    int size = track[t].alloced ? (int)track[t].alloced : TRACKBUFFERSIZE;
    while (len + n > size)
      size *= 2;
    mididata->track[t].data = (byte *)Z_Realloc(mididata->track[t].data, size, PU_STATIC, nullptr);
    track[t].alloced = size;
  }
  memcpy(mididata->track[t].data + len, bytes, n);
  mididata->track[t].len = len + n;
}

static void TWriteByte(MIDI *mididata, int t, byte b)
{
  TWriteBytes(mididata, t, &b, 1);
}

// A MIDI variable-length number: 7 bits a byte, most significant first,
// every byte but the last with bit 7 set.
static void TWriteVarLen(MIDI *mididata, int t, uint32_t value)
{
  byte groups[5];
  int n = 0;
  do {
    groups[n++] = (byte)(value & 0x7f);
    value >>= 7;
  } while (value);
  while (n-- > 0)
    TWriteByte(mididata, t, (byte)(groups[n] | (n ? 0x80 : 0)));
}

// The status byte, unless it repeats the track's last one (running status).
static void TWriteStatus(MIDI *mididata, int t, int status, int nocomp)
{
  if (status != track[t].lastEvt || nocomp)
    TWriteByte(mididata, t, (byte)status);
  track[t].lastEvt = status;
}

void FreeMIDITracks(MIDI *mididata)
{
  for (int i = 0; i < MIDI_TRACKS; i++) {
    if (mididata->track[i].data)
      Z_Free(mididata->track[i].data);
    mididata->track[i].data = nullptr;
    mididata->track[i].len = 0;
  }
}

// The highest MIDI channel given to a melodic MUS channel, plus one,
// skipping the percussion channel.
static int FirstChannelAvailable(const int *mus2midchannel)
{
  int max = -1;
  for (int i = 0; i < 16; i++)
    if (i != MUS_PERCUSSION && mus2midchannel[i] > max)
      max = mus2midchannel[i];
  return max + 1 == MIDI_PERCUSSION ? MIDI_PERCUSSION + 1 : max + 1;
}

static int ConvertScore(const byte *mus, size_t muslen, MIDI *mididata, int nocomp)
{
  size_t start = ReadShort(mus + HDR_SCORESTART);
  size_t end = start + ReadShort(mus + HDR_SCORELEN);
  int channels = ReadShort(mus + HDR_CHANNELS);
  if (end > muslen)
    return MUSTRUNC;

  int mus2midchannel[16];
  int chan2track[16];
  for (int i = 0; i < 16; i++)
    mus2midchannel[i] = chan2track[i] = -1;

  TWriteBytes(mididata, 0, midikey, sizeof midikey);
  TWriteBytes(mididata, 0, miditempo, sizeof miditempo);
  int tracks = 1;

  size_t pos = start;
  while (pos < end) {
    int evt = mus[pos++];
    int type = (evt >> 4) & 7;
    int muschannel = evt & 15;

    if (type == MUS_SCOREEND)
      break;
    if (type == MUS_UNUSED5 || type == MUS_UNUSED7)
      return BADMUSCTL;

    // every event but a note carries its data bytes; a note carries one
    // more when bit 7 of its first says a velocity follows
    size_t need = type == MUS_CTRLCHG ? 2 : 1;
    if (pos + need > end)
      return MUSTRUNC;
    if (type == MUS_PLAYNOTE && (mus[pos] & 0x80) && pos + 2 > end)
      return MUSTRUNC;

    if (mus2midchannel[muschannel] < 0) {
      if (tracks >= MIDI_TRACKS)
        return TRACKOVF;
      int midichannel = muschannel == MUS_PERCUSSION ? MIDI_PERCUSSION
                                                     : FirstChannelAvailable(mus2midchannel);
      mus2midchannel[muschannel] = midichannel;
      chan2track[muschannel] = tracks++;
    }
    int ch = mus2midchannel[muschannel];
    int t = chan2track[muschannel];

    TWriteVarLen(mididata, t, (uint32_t)track[t].deltaT);   // at most MAX_DELTA
    track[t].deltaT = 0;

    switch (type) {
      case MUS_RELEASE:
        TWriteStatus(mididata, t, 0x90 | ch, nocomp);
        TWriteByte(mididata, t, mus[pos++] & 0x7f);
        TWriteByte(mididata, t, 0);
        break;
      case MUS_PLAYNOTE: {
        int note = mus[pos++];
        if (note & 0x80)
          track[t].velocity = mus[pos++] & 0x7f;
        TWriteStatus(mididata, t, 0x90 | ch, nocomp);
        TWriteByte(mididata, t, note & 0x7f);
        TWriteByte(mididata, t, (byte)track[t].velocity);
        break;
      }
      case MUS_BENDER: {
        int value = mus[pos++];
        TWriteStatus(mididata, t, 0xe0 | ch, nocomp);
        TWriteByte(mididata, t, (byte)((value & 1) << 6));
        TWriteByte(mididata, t, (byte)(value >> 1));
        break;
      }
      case MUS_SYSEVT: {
        int number = mus[pos++];
        if (number < 10 || number > 14)
          return BADSYSEVT;
        TWriteStatus(mididata, t, 0xb0 | ch, nocomp);
        TWriteByte(mididata, t, MUS2MIDcontrol[number]);
        TWriteByte(mididata, t, number == 12 ? (byte)((channels + 1) & 0x7f) : 0);
        break;
      }
      case MUS_CTRLCHG: {
        int controller = mus[pos++];
        int value = mus[pos++] & 0x7f;
        if (controller > 9)
          return BADCTLCHG;
        if (controller == 0) {
          TWriteStatus(mididata, t, 0xc0 | ch, nocomp);
          TWriteByte(mididata, t, (byte)value);
        } else {
          TWriteStatus(mididata, t, 0xb0 | ch, nocomp);
          TWriteByte(mididata, t, MUS2MIDcontrol[controller]);
          TWriteByte(mididata, t, (byte)value);
        }
        break;
      }
    }

    if (evt & 0x80) {
      musdelay_t delay = 0;
      int b;
      do {
        if (pos >= end)
          return MUSTRUNC;
        b = mus[pos++];
        delay = delay > (MAX_DELTA >> 7) ? MAX_DELTA : (delay << 7) | (b & 0x7f);
      } while (b & 0x80);
      for (TrackInfo &ti : track)
        ti.deltaT = ti.deltaT > MAX_DELTA - delay ? MAX_DELTA : ti.deltaT + delay;
    }
  }

  // A score that stops without its end event ends there all the same, so
  // every track is a complete one.
  for (int i = 0; i < MIDI_TRACKS; i++) {
    if (!mididata->track[i].len) {
      if (mididata->track[i].data)
        Z_Free(mididata->track[i].data);
      mididata->track[i].data = nullptr;
      continue;
    }
    TWriteBytes(mididata, i, midiend, sizeof midiend);
    int len = mididata->track[i].len;
    if (len < track[i].alloced)
      mididata->track[i].data = (byte *)Z_Realloc(mididata->track[i].data, len, PU_STATIC, nullptr);
  }
  return MUSDATACOR;
}

int mmus2mid(const byte *mus, size_t muslen, MIDI *mididata, int division, int nocomp)
{
  for (int i = 0; i < MIDI_TRACKS; i++) {
    track[i].velocity = 64;
    track[i].deltaT = 0;
    track[i].lastEvt = 0;
    track[i].alloced = 0;
    mididata->track[i].data = nullptr;
    mididata->track[i].len = 0;
  }
  mididata->divisions = division ? division : 70;

  if (!mus || muslen < HDR_SIZE)
    return MUSTRUNC;
  if (ReadShort(mus + HDR_SCORELEN) + ReadShort(mus + HDR_SCORESTART) == 0)
    return MUSDATAMT;
  if (ReadShort(mus + HDR_CHANNELS) >= 16)
    return TOOMCHAN;

  int result = ConvertScore(mus, muslen, mididata, nocomp);
  if (result != MUSDATACOR)
    FreeMIDITracks(mididata);
  return result;
}

static void PutBig(byte *p, uint32_t v, int n)
{
  while (n-- > 0) {
    p[n] = (byte)v;
    v >>= 8;
  }
}

int MIDIToMidi(const MIDI *mididata, byte **mid, int *midlen)
{
  size_t size = 14;
  int ntracks = 0;
  for (int i = 0; i < MIDI_TRACKS; i++)
    if (mididata->track[i].len) {
      size += mididata->track[i].len + 8;
      ntracks++;
    }

  byte *p = (byte *)Z_Malloc(size, PU_STATIC, nullptr);
  *mid = p;
  *midlen = (int)size;

  memcpy(p, "MThd", 4);
  PutBig(p + 4, 6, 4);
  PutBig(p + 8, 1, 2);        // format 1: tracks played together
  PutBig(p + 10, ntracks, 2);
  p[12] = (byte)((mididata->divisions >> 8) & 0x7f);  // bit 15 would mean SMPTE time
  p[13] = (byte)mididata->divisions;
  p += 14;
  for (int i = 0; i < MIDI_TRACKS; i++) {
    int len = mididata->track[i].len;
    if (!len)
      continue;
    memcpy(p, "MTrk", 4);
    PutBig(p + 4, len, 4);
    memcpy(p + 8, mididata->track[i].data, len);
    p += 8 + len;
  }
  return 0;
}

static uint32_t GetBig(const byte *p, int n)
{
  uint32_t v = 0;
  while (n-- > 0)
    v = v << 8 | *p++;
  return v;
}

int MidiToMIDI(const byte *mid, size_t len, MIDI *mididata)
{
  for (int i = 0; i < MIDI_TRACKS; i++) {
    mididata->track[i].data = nullptr;
    mididata->track[i].len = 0;
  }
  if (!mid || len < 14 || memcmp(mid, "MThd", 4))
    return BADMIDHDR;
  uint32_t hdrlen = GetBig(mid + 4, 4);
  if (hdrlen < 6 || hdrlen > len - 8)
    return BADMIDHDR;
  uint32_t ntracks = GetBig(mid + 10, 2);
  if (ntracks >= MIDI_TRACKS)
    return BADMIDHDR;
  mididata->divisions = (int)GetBig(mid + 12, 2);

  size_t pos = 8 + hdrlen;
  uint32_t i = 0;
  while (i < ntracks && len - pos >= 8) {
    uint32_t chunklen = GetBig(mid + pos + 4, 4);
    if (chunklen > len - pos - 8) {
      FreeMIDITracks(mididata);
      return BADMIDHDR;
    }
    if (!memcmp(mid + pos, "MTrk", 4)) {
      if (chunklen) {
        mididata->track[i].data = (byte *)Z_Malloc(chunklen, PU_STATIC, nullptr);
        memcpy(mididata->track[i].data, mid + pos + 8, chunklen);
      }
      mididata->track[i].len = (int)chunklen;
      i++;
    }
    pos += 8 + chunklen;
  }
  return 0;
}
