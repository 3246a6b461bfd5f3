// MUS to MIDI conversion: the bytes of the tracks and the file against the
// conversion rules, and corrupt scores refused without leftovers.
#include <gtest/gtest.h>

#include <string.h>
#include <vector>

#include <m_argv.h>
#include <mus2mid.h>
#include "vornfix.h"
#include <z_zone.h>

namespace {

using vornfix::Bytes;
using vornfix::MusEvent;

// Track 0: key signature and tempo (631,066 us a quarter note), then its end.
const Bytes TRACK0 = {0x00, 0xff, 0x59, 0x02, 0x00, 0x00, 0x00, 0xff, 0x51, 0x03,
                      0x09, 0xa3, 0x1a, 0x00, 0xff, 0x2f, 0x00};
// Delay 0, then the end-of-track event with length 0. Cat adds it to the expected bytes of a
// channel's track.
const Bytes END = {0x00, 0xff, 0x2f, 0x00};

struct Mus2MidTest : testing::Test {
  // Holds the result of the last conversion. Tests that convert repeatedly call FreeMIDITracks
  // before the next one, so tracks of an earlier case do not linger.
  MIDI midi;
  void SetUp() override
  {
    myargc = 0;
    myargv = nullptr;
    Z_Close();   // a fresh heap from the next block on
    // Unused tracks must have null data and length 0, since TrackCount and the leftover checks go
    // by these values.
    memset(&midi, 0, sizeof midi);
  }
  int Convert(const Bytes &mus, int division = 89, int nocomp = 0)
  {
    return mmus2mid(mus.data(), mus.size(), &midi, division, nocomp);
  }
  Bytes Track(int t) const
  {
    return Bytes(midi.track[t].data, midi.track[t].data + midi.track[t].len);
  }
  int TrackCount() const
  {
    int n = 0;
    for (auto &t : midi.track)
      n += t.len > 0;
    return n;
  }
};

Bytes Cat(Bytes a, const Bytes &b)
{
  // The first argument is a copy, so the caller's bytes stay as they were.
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The header's words by offset.
Bytes WithWord(Bytes b, size_t at, int v)
{
  // Low byte first. The tests patch offset 4 for the score length, 6 for the score start and 8 for
  // the number of primary channels.
  b[at] = (uint8_t)v;
  b[at + 1] = (uint8_t)(v >> 8);
  return b;
}

TEST_F(Mus2MidTest, TuneTracksWithRunningStatusAndSharedDelays)
{
  // A note is ended by a note-on with velocity 0. On and off thus share one status byte, and
  // running status can leave it out the second time.
  ASSERT_EQ(Convert(vornfix::make_mus_tune()), MUSDATACOR);
  EXPECT_EQ(midi.divisions, 89);
  EXPECT_EQ(TrackCount(), 3);
  EXPECT_EQ(Track(0), TRACK0);
  // program change, note on at velocity 100, 70 ticks, note off (running
  // status), the next note at the remembered velocity, 70 ticks, its off
  EXPECT_EQ(Track(1), Cat({0x00, 0xc0, 30, 0x00, 0x90, 60, 100, 0x46, 60, 0,
                           0x00, 64, 100, 0x46, 64, 0}, END));
  // the drum waits for both delays of channel 0 (140 = 0x81 0x0c), on MIDI channel 9
  EXPECT_EQ(Track(2), Cat({0x81, 0x0c, 0x99, 38, 90, 0x23, 38, 0}, END));
}

TEST_F(Mus2MidTest, NoCompressionRepeatsEveryStatus)
{
  // With the last argument set, the same notes carry 0x90 each time, one byte more per repeated
  // event. Delays and data are unchanged.
  ASSERT_EQ(Convert(vornfix::make_mus_tune(), 89, 1), MUSDATACOR);
  EXPECT_EQ(Track(1), Cat({0x00, 0xc0, 30, 0x00, 0x90, 60, 100, 0x46, 0x90, 60, 0,
                           0x00, 0x90, 64, 100, 0x46, 0x90, 64, 0}, END));
}

TEST_F(Mus2MidTest, EventMapping)
{
  // A pitch bend byte is scaled by 64 to MIDI's 14 bits and written low seven bits first: 0x80
  // gives 8192, or 00 40, and 0x81 gives 8256, or 40 40.
  struct Case {
    const char *what;
    MusEvent event;
    // Goes into the MUS header. Among these rows it matters to the mono event, where 3 channels
    // give the value 4.
    int channels;
    Bytes track1;   // without its end
  } cases[] = {
    {"release note", {0, 0, {0x85}}, 1, {0x00, 0x90, 0x05, 0x00}},
    {"note at the first velocity", {1, 0, {60}}, 1, {0x00, 0x90, 60, 64}},
    {"note with velocity, bit 7 dropped", {1, 0, {60 | 0x80, 0xff}}, 1, {0x00, 0x90, 60, 0x7f}},
    {"pitch bend, centre", {2, 0, {0x80}}, 1, {0x00, 0xe0, 0x00, 0x40}},
    {"pitch bend, odd value", {2, 0, {0x81}}, 1, {0x00, 0xe0, 0x40, 0x40}},
    {"all sounds off", {3, 0, {10}}, 1, {0x00, 0xb0, 120, 0}},
    {"all notes off", {3, 0, {11}}, 1, {0x00, 0xb0, 123, 0}},
    {"mono takes the channel count plus one", {3, 0, {12}}, 3, {0x00, 0xb0, 126, 4}},
    {"poly", {3, 0, {13}}, 1, {0x00, 0xb0, 127, 0}},
    {"reset all controllers", {3, 0, {14}}, 1, {0x00, 0xb0, 121, 0}},
    {"controller 0 is a program change", {4, 0, {0, 0x85}}, 1, {0x00, 0xc0, 0x05}},
    {"bank select", {4, 0, {1, 2}}, 1, {0x00, 0xb0, 0, 2}},
    {"modulation", {4, 0, {2, 3}}, 1, {0x00, 0xb0, 1, 3}},
    {"volume", {4, 0, {3, 100}}, 1, {0x00, 0xb0, 7, 100}},
    {"pan", {4, 0, {4, 64}}, 1, {0x00, 0xb0, 10, 64}},
    {"expression", {4, 0, {5, 1}}, 1, {0x00, 0xb0, 11, 1}},
    {"reverb", {4, 0, {6, 1}}, 1, {0x00, 0xb0, 91, 1}},
    {"chorus", {4, 0, {7, 1}}, 1, {0x00, 0xb0, 93, 1}},
    {"sustain, value masked", {4, 0, {8, 0x85}}, 1, {0x00, 0xb0, 64, 5}},
    {"soft pedal", {4, 0, {9, 1}}, 1, {0x00, 0xb0, 67, 1}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    FreeMIDITracks(&midi);
    // Each event stands alone before the score end, so track 1 holds its translation and nothing
    // else.
    ASSERT_EQ(Convert(vornfix::make_mus({c.event, {6, 0, {}}}, c.channels)), MUSDATACOR);
    EXPECT_EQ(Track(1), Cat(c.track1, END));
  }
}

TEST_F(Mus2MidTest, ChannelsAndTracksInOrderOfFirstUse)
{
  struct Case {
    const char *what;
    std::vector<int> muschannels;   // in order of first use
    // MIDI channel 9 is reserved for percussion, which MUS keeps on channel 15. The other channels
    // get numbers in the order they first sound and pass over 9.
    std::vector<int> midichannels;  // on tracks 1, 2, ...
  } cases[] = {
    {"melodic and percussion", {0, 1, 15}, {0, 1, 9}},
    {"percussion first does not push the others", {15, 3, 7}, {9, 0, 1}},
    {"the tenth melodic channel skips 9", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
     {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11}},
    {"all sixteen", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
     {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 9}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<MusEvent> events;
    for (int ch : c.muschannels)
      events.push_back({1, ch, {60}});
    events.push_back({6, 0, {}});
    FreeMIDITracks(&midi);
    ASSERT_EQ(Convert(vornfix::make_mus(events)), MUSDATACOR);
    // One more than the channels, for track 0 with its key signature and tempo.
    ASSERT_EQ(TrackCount(), (int)c.midichannels.size() + 1);
    // Byte 0 of a track is the zero delay and byte 1 the note-on status, whose low four bits are
    // the MIDI channel.
    for (size_t t = 0; t < c.midichannels.size(); t++)
      EXPECT_EQ(Track((int)t + 1)[1], 0x90 | c.midichannels[t]) << "track " << t + 1;
  }
}

TEST_F(Mus2MidTest, DelaysAsVariableLengthNumbers)
{
  // Seven bits per byte, highest group first, with the top bit set on all but the last byte. 200
  // is 1 * 128 + 72, hence 81 48.
  struct Case {
    int delay;
    Bytes written;
  } cases[] = {
    {1, {0x01}},
    {127, {0x7f}},
    {128, {0x81, 0x00}},
    {200, {0x81, 0x48}},
    {16383, {0xff, 0x7f}},
    {16384, {0x81, 0x80, 0x00}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.delay);
    FreeMIDITracks(&midi);
    // The delay follows the first note in the score, so it is written in front of the release,
    // whose status byte is left out.
    ASSERT_EQ(Convert(vornfix::make_mus({{1, 0, {60}, c.delay}, {0, 0, {60}}, {6, 0, {}}})), MUSDATACOR);
    Bytes expect = Cat({0x00, 0x90, 60, 64}, c.written);
    expect = Cat(Cat(expect, {60, 0}), END);
    EXPECT_EQ(Track(1), expect);
  }
}

TEST_F(Mus2MidTest, EndlessDelaySaturatesAtTheLargestMidiDelta)
{
  // five 7-bit groups hold more than a MIDI delta can
  Bytes mus = vornfix::make_mus({{1, 0, {60}, 1}, {0, 0, {60}}, {6, 0, {}}});
  // Counted from the end, the score-end event takes one byte and the release two, so the delay is
  // the fourth byte from the back.
  size_t at = mus.size() - 4;          // the note's one-byte delay
  Bytes delay = {0xff, 0xff, 0xff, 0xff, 0x7f};
  mus.erase(mus.begin() + at);
  mus.insert(mus.begin() + at, delay.begin(), delay.end());
  // The score starts after the 16-byte header. Without the new length the added bytes would not be
  // counted as part of it.
  mus = WithWord(mus, 4, (int)mus.size() - 16);
  ASSERT_EQ(Convert(mus), MUSDATACOR);
  // The largest MIDI delta is four groups of ones, 0x0fffffff, and the longer delay is held to it
  // instead of wrapping to a short one.
  EXPECT_EQ(Track(1), Cat({0x00, 0x90, 60, 64, 0xff, 0xff, 0xff, 0x7f, 60, 0}, END));
}

TEST_F(Mus2MidTest, ScoreWithoutEndEventIsClosedAllTheSame)
{
  // No score-end event is given. Running out of data between two events is a normal end, unlike
  // running out inside one.
  ASSERT_EQ(Convert(vornfix::make_mus({{1, 0, {60}, 10}, {0, 0, {60}}})), MUSDATACOR);
  EXPECT_EQ(Track(0), TRACK0);
  EXPECT_EQ(Track(1), Cat({0x00, 0x90, 60, 64, 0x0a, 60, 0}, END));
}

TEST_F(Mus2MidTest, CorruptScoresAreRefusedWithNothingLeft)
{
  Bytes tune = vornfix::make_mus_tune();
  // Bit 7 of the note byte announces a velocity, but the score ends there.
  Bytes cutnote = vornfix::make_mus({{1, 0, {60 | 0x80}}});   // its velocity is missing
  Bytes cutctl = vornfix::make_mus({{4, 0, {3}}});            // its value is missing
  Bytes cutdelay = vornfix::make_mus({{1, 0, {60}}});
  // The last event is two bytes long, so this is its first byte, whose top bit announces a delay.
  cutdelay[cutdelay.size() - 2] |= 0x80;   // a delay bit, no delay
  Bytes loopdelay = vornfix::make_mus({{1, 0, {60}, 200}});     // the delay's last byte cut
  loopdelay.pop_back();
  // The length is corrected to match the shorter lump, so the refusal comes from the unfinished
  // delay and not from the length check.
  loopdelay = WithWord(loopdelay, 4, (int)loopdelay.size() - 16);
  struct Case {
    const char *what;
    Bytes mus;
    int result;
  } cases[] = {
    {"nothing", {}, MUSTRUNC},
    {"header cut short", Bytes(tune.begin(), tune.begin() + 10), MUSTRUNC},
    {"empty score", WithWord(WithWord(tune, 4, 0), 6, 0), MUSDATAMT},
    {"sixteen primary channels", WithWord(tune, 8, 16), TOOMCHAN},
    {"score past the end of the lump", WithWord(tune, 4, (int)tune.size()), MUSTRUNC},
    {"score start past the end", WithWord(tune, 6, 0xfff0), MUSTRUNC},
    {"truncated lump", Bytes(tune.begin(), tune.end() - 3), MUSTRUNC},
    {"event type 5", vornfix::make_mus({{1, 0, {60}}, {5, 0, {}}, {6, 0, {}}}), BADMUSCTL},
    {"event type 7", vornfix::make_mus({{7, 0, {}}, {6, 0, {}}}), BADMUSCTL},
    {"system event 9", vornfix::make_mus({{3, 0, {9}}, {6, 0, {}}}), BADSYSEVT},
    {"system event 15", vornfix::make_mus({{1, 0, {60}}, {3, 0, {15}}, {6, 0, {}}}), BADSYSEVT},
    {"controller 10", vornfix::make_mus({{4, 0, {10, 0}}, {6, 0, {}}}), BADCTLCHG},
    {"note without its velocity", cutnote, MUSTRUNC},
    {"controller without its value", cutctl, MUSTRUNC},
    {"delay bit at the end", cutdelay, MUSTRUNC},
    {"delay cut in the middle", loopdelay, MUSTRUNC},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    // the memory in use, which every program's heap counts
    size_t before = static_memory + purgable_memory;
    EXPECT_EQ(Convert(c.mus), c.result);
    // Some cases fail after a good note, such as event type 5, so tracks already begun have to be
    // released too.
    for (auto &t : midi.track) {
      EXPECT_EQ(t.data, nullptr);
      EXPECT_EQ(t.len, 0);
    }
    EXPECT_EQ(static_memory + purgable_memory, before);
  }
}

// A 16-bit big-endian word of the file.
int Big16(const byte *p)
{
  return p[0] << 8 | p[1];
}

TEST_F(Mus2MidTest, MidiFileHeaderAndTracks)
{
  // Division 0 is replaced by 70, and the top bit is dropped, so 0x8123 is written as 0x0123.
  struct Case {
    int division, written;
  } cases[] = {{89, 89}, {0, 70}, {0x1234, 0x1234}, {0x8123, 0x0123}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.division);
    FreeMIDITracks(&midi);
    ASSERT_EQ(Convert(vornfix::make_mus_tune(), c.division), MUSDATACOR);
    byte *mid = nullptr;
    int len = 0;
    ASSERT_EQ(MIDIToMidi(&midi, &mid, &len), 0);
    // 14 bytes of file header, then 8 bytes of chunk header for each track that has data. Empty
    // tracks are not written.
    int expect = 14;
    for (auto &t : midi.track)
      expect += t.len ? t.len + 8 : 0;
    ASSERT_EQ(len, expect);
    // Compared as ten raw bytes because of the zeros inside: the tag, a header length of 6, and
    // format 1.
    EXPECT_EQ(memcmp(mid, "MThd\0\0\0\6\0\1", 10), 0);
    EXPECT_EQ(Big16(mid + 10), 3);
    EXPECT_EQ(Big16(mid + 12), c.written);
    const byte *p = mid + 14;
    for (int t = 0; t < 3; t++) {
      EXPECT_EQ(memcmp(p, "MTrk", 4), 0);
      int tl = Big16(p + 4) << 16 | Big16(p + 6);
      ASSERT_EQ(tl, midi.track[t].len);
      EXPECT_EQ(memcmp(p + 8, midi.track[t].data, tl), 0);
      p += 8 + tl;
    }
    // The last track must end exactly where the file does.
    EXPECT_EQ(p, mid + len);

    // Deliberately not cleared: the reader has to set up the tracks itself, which the null check
    // on track 3 confirms.
    MIDI back;
    ASSERT_EQ(MidiToMIDI(mid, len, &back), 0);
    EXPECT_EQ(back.divisions, c.written);
    for (int t = 0; t < 3; t++)
      EXPECT_EQ(Bytes(back.track[t].data, back.track[t].data + back.track[t].len), Track(t));
    EXPECT_EQ(back.track[3].data, nullptr);
    FreeMIDITracks(&back);
    Z_Free(mid);
  }
}

TEST_F(Mus2MidTest, MidiFileReaderRefusesBadFiles)
{
  ASSERT_EQ(Convert(vornfix::make_mus_tune()), MUSDATACOR);
  byte *mid;
  int len;
  MIDIToMidi(&midi, &mid, &len);
  // The bytes are copied, so the zone block can be freed at once and each bad file can start from
  // the same good one.
  Bytes file(mid, mid + len);
  Z_Free(mid);

  Bytes notmidi = file;
  notmidi[0] = 'X';
  Bytes manytracks = file;
  // Low byte of the track count, which is stored high byte first at offset 10.
  manytracks[11] = 32;
  Bytes lyingtrack = file;
  // The length sits at offsets 18 to 21, high byte first, so this byte alone adds 0x7f00, or
  // 32512, to it.
  lyingtrack[14 + 6] = 0x7f;   // the first track claims far more than there is
  Bytes cut(file.begin(), file.begin() + 12);
  struct Case {
    const char *what;
    Bytes file;
  } cases[] = {
    {"not a MIDI file", notmidi},
    {"32 tracks", manytracks},
    {"track longer than the file", lyingtrack},
    {"header cut short", cut},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    // Starts out unset again. A refused file must still leave null track pointers, so that the
    // caller finds no stray values in them.
    MIDI back;
    EXPECT_EQ(MidiToMIDI(c.file.data(), c.file.size(), &back), BADMIDHDR);
    for (auto &t : back.track)
      EXPECT_EQ(t.data, nullptr);
  }
}

}  // namespace
