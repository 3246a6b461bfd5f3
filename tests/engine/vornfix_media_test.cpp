// The fixture builder's sound, music and demo lumps have their byte layouts.
#include <gtest/gtest.h>

#include "vornfix.h"

using namespace vornfix;

TEST(VornfixSound, HeaderThenSamples)
{
  // Twenty samples follow an 8-byte header. They swing around a midpoint of 128, so an amplitude
  // of 50 gives 78 and 178, and the half period of 4 moves the change to sample 4.
  Bytes s = make_tone(11025, 20, 4, 50);
  ASSERT_EQ(s.size(), 8u + 20);
  EXPECT_EQ(get16u(s, 0), 3u);
  EXPECT_EQ(get16u(s, 2), 11025u);
  EXPECT_EQ(get32(s, 4), 20);
  EXPECT_EQ(s[8], 78);        // first half period low
  EXPECT_EQ(s[8 + 4], 178);   // then high
}

TEST(VornfixMus, HeaderEventsAndDelays)
{
  struct Case {
    const char *what;
    int type, channel;
    std::vector<int> data;
    int delay;
    // The first byte is type times 16 plus channel, with the high bit set when a delay follows:
    // type 0 on channel 15 with a delay is 0x8f. Delays go out in groups of 7 bits, highest first,
    // with the high bit on all but the last byte: 200 is 1 * 128 + 72, so 0x81, 0x48.
    Bytes score;
  } cases[] = {
    {"play note with velocity", 1, 3, {60 | 0x80, 100}, 0, {0x13, 60 | 0x80, 100}},
    {"release with a one-byte delay", 0, 15, {60}, 5, {0x8f, 60, 5}},
    {"a delay of 200 takes two bytes", 0, 0, {60}, 200, {0x80, 60, 0x81, 0x48}},
    {"a delay of 16384 takes three", 2, 1, {64}, 16384, {0xa1, 64, 0x81, 0x80, 0x00}},
    {"score end", 6, 0, {}, 0, {0x60}},
  };
  for (const Case &c : cases) {
    MusEvent ev;
    ev.type = c.type;
    ev.channel = c.channel;
    ev.data = c.data;
    ev.delay = c.delay;
    Bytes m = make_mus({ev}, 4, {1, 2, 3});
    // Stops here on a short lump, because the reads below reach byte 21.
    ASSERT_GE(m.size(), 22u) << c.what;
    EXPECT_EQ(std::string(m.begin(), m.begin() + 3), "MUS") << c.what;
    EXPECT_EQ(m[3], 0x1a);
    EXPECT_EQ(get16u(m, 4), c.score.size()) << c.what;
    EXPECT_EQ(get16u(m, 6), 22u) << c.what;  // 16 header bytes, 3 instruments
    EXPECT_EQ(get16u(m, 8), 4u);
    EXPECT_EQ(get16u(m, 12), 3u);
    // Instruments are two bytes each from offset 16, so the third one sits at 20.
    EXPECT_EQ(get16u(m, 20), 3u);
    EXPECT_EQ(Bytes(m.begin() + 22, m.end()), c.score) << c.what;
  }
  Bytes tune = make_mus_tune();
  EXPECT_EQ(tune.back(), 0x60) << "the tune ends with score end";
}

TEST(VornfixDemo, HeadersOfEachVersion)
{
  Demo d;
  d.skill = 3;
  d.episode = 1;
  d.map = 7;
  // Only player 2 is set here, yet the bytes expected below are 1, 0, 1, 0: a default Demo already
  // has player 0 in the game.
  d.playeringame[2] = true;
  d.options.rngseed = 0x12345678;
  d.options.comp[5] = 9;
  d.tics = {{25, -10, -1, 1}, {-128, 0, 0, 0}};
  struct Case {
    int version;
    size_t header;
    int skill_at;
    // Version 200 has 192 more bytes between the map and the player flags than 203, so its flags
    // and its header end shift together. Version 0 starts straight with the skill.
    int ingame_at;
  } cases[] = {
    {203, 109, 8, 77},
    {200, 109 + 192, 8, 77 + 192},
    {109, 13, 1, 9},
    {0, 7, 0, 3},
  };
  for (const Case &c : cases) {
    d.version = c.version;
    Bytes b = make_demo(d);
    // Two tics of 4 bytes and the end marker follow the header.
    ASSERT_EQ(b.size(), c.header + 8 + 1) << c.version;
    EXPECT_EQ(b[c.skill_at], 3) << c.version;
    EXPECT_EQ(b[c.skill_at + 2], 7) << c.version << " map";
    EXPECT_EQ(Bytes(b.begin() + c.ingame_at, b.begin() + c.ingame_at + 4), (Bytes{1, 0, 1, 0})) << c.version;
    EXPECT_EQ(Bytes(b.begin() + c.header, b.begin() + c.header + 4), (Bytes{25, 0xf6, 0xff, 1})) << c.version;
    EXPECT_EQ(b[c.header + 4], 0x80) << "a forward of -128 is the byte 0x80";
    EXPECT_EQ(b.back(), 0x80);
  }
  d.version = 203;
  Bytes b = make_demo(d);
  EXPECT_EQ(b[0], 203);
  EXPECT_EQ(Bytes(b.begin() + 1, b.begin() + 7), (Bytes{0x1d, 'Q', 'E', 'L', 0xe6, 0x00}));
  // The option block starts at byte 13 in version 203, and the seed is stored high byte first.
  EXPECT_EQ(Bytes(b.begin() + 13 + 10, b.begin() + 13 + 14), (Bytes{0x12, 0x34, 0x56, 0x78}));
  EXPECT_EQ(b[13 + 26 + 5], 1) << "comp values are stored as 0 or 1";
  EXPECT_EQ(b[13 + 18], 0);    // friend distance 128, high byte first
  EXPECT_EQ(b[13 + 19], 128);
  d.end_marker = false;
  // Without the marker the lump ends after the last tic, one byte shorter.
  EXPECT_EQ(make_demo(d).size(), 109u + 8);
}
