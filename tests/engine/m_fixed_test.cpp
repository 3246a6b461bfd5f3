// Fixed-point arithmetic, fine-angle tables and bounding boxes.
#include <gtest/gtest.h>

#include <m_bbox.h>
#include <m_fixed.h>
#include <tables.h>

TEST(FixedMul, ProductsShiftArithmetically)
{
  // The product is formed in 64 bits, shifted right by 16 and cut to 32. 0x7fffffff times 0x20000
  // shifts to 0xfffffffe, which reads as -2: multiplication wraps where FixedDiv saturates.
  struct { fixed_t a, b, want; } cases[] = {
    {-65536, 32768, -32768},
    {-1, 1, -1},                       // arithmetic shift rounds down
    {FRACUNIT, FRACUNIT, FRACUNIT},
    {3 * FRACUNIT, FRACUNIT / 2, 3 * FRACUNIT / 2},
    {0x7fffffff, 2 * FRACUNIT, -2},    // kept to 32 bits
    {MININT, FRACUNIT, MININT},
  };
  for (auto &c : cases)
    EXPECT_EQ(FixedMul(c.a, c.b), c.want) << c.a << " * " << c.b;
}

TEST(FixedDiv, QuotientsAndSaturation)
{
  // A quotient that does not fit becomes MAXINT or MININT by the signs of the operands. With a
  // zero divisor the sign of the dividend decides, and 0 counts as positive.
  struct { fixed_t a, b, want; } cases[] = {
    {1, 0, MAXINT},
    {-1, 0, MININT},
    {0, 0, MAXINT},
    {MININT, 0, MININT},                 // a zero divisor never divides
    {65536 * 4, 65536 * 2, 131072},
    {0x40000000, 1, MAXINT},
    {0x40000000, -1, MININT},
    {-FRACUNIT, 3 * FRACUNIT, -21845},   // truncates toward zero
    {FRACUNIT, 3 * FRACUNIT, 21845},
    {5, MININT, MININT},                 // abs(MININT) stays negative
  };
  for (auto &c : cases)
    EXPECT_EQ(FixedDiv(c.a, c.b), c.want) << c.a << " / " << c.b;
}

TEST(Tables, KnownEntries)
{
  // A full circle is 8192 entries, so index 8192 repeats index 0. Tangents mirror around the
  // middle: 156 and 3939 add up to 4095 and differ only in sign.
  struct { const fixed_t *table; int index; fixed_t want; } cases[] = {
    {finesine, 0, 25},
    {finesine, 863, 40300},
    {finesine, 7947, -12217},
    {finesine, 8191, -25},
    {finesine, 8192, 25},
    {finesine, 2047, 65535},
    {finetangent, 0, -170910304},
    {finetangent, 47, -1798063},
    {finetangent, 156, -543354},
    {finetangent, 2047, -25},
    {finetangent, 2048, 25},
    {finetangent, 3939, 543354},
    {finetangent, 4048, 1798063},
  };
  for (auto &c : cases)
    EXPECT_EQ(c.table[c.index], c.want) << "index " << c.index;
  // Cosine has no table of its own. It is the sine table entered a quarter circle later, 2048
  // entries on.
  EXPECT_EQ(finecosine, finesine + 2048);
  EXPECT_EQ(finecosine[0], finesine[2048]);
}

TEST(Tables, SinePeaksAtOneStepBelowUnity)
{
  for (int i = 2041; i <= 2054; i++)
    EXPECT_EQ(finesine[i], 65535) << i;
  // The table holds a circle and a quarter, 10240 entries, so that cosine can be read up to the
  // last angle.
  for (int i = 0; i < 5 * FINEANGLES / 4; i++)
    ASSERT_LT(finesine[i], 65536) << i;
  EXPECT_LT(finesine[2040], 65535);
  EXPECT_LT(finesine[2055], 65535);
}

TEST(Tables, TangentIsAntisymmetric)
{
  // Entry i pairs with 4095 - i. No entry is 0: the middle pair is -25 and 25.
  for (int i = 0; i < FINEANGLES / 2; i++)
    ASSERT_EQ(finetangent[FINEANGLES / 2 - 1 - i], -finetangent[i]) << i;
}

TEST(Tables, TanToAngle)
{
  struct { int index; angle_t want; } cases[] = {
    {0, 0}, {1, 333772}, {23, 7676435}, {1975, 524468512}, {2048, 536870912},
  };
  for (auto &c : cases)
    EXPECT_EQ(tantoangle[c.index], c.want) << c.index;
  // Runs up to and including SLOPERANGE, so the table has one entry more than that. The last one,
  // 536870912, is 45 degrees.
  for (int i = 1; i <= SLOPERANGE; i++)
    ASSERT_GT(tantoangle[i], tantoangle[i - 1]) << i;
}

TEST(SlopeDiv, SmallDenominatorsAndCap)
{
  // The result is (num << 3) / (den >> 8), capped at 2048: 256 over 65536 gives 2048 / 256 = 8.
  // Denominators below 512 give the cap outright, whatever the numerator.
  struct { unsigned num, den; int want; } cases[] = {
    {0, 511, 2048},
    {12345, 511, 2048},
    {256, 65536, 8},
    {65536, 65536, 2048},          // capped
    {0xffffffffu, 512, 2048},
    {1, 512, 4},
    {0x20000000u, 0x100000u, 0},    // the shift wraps in 32 bits
  };
  for (auto &c : cases)
    EXPECT_EQ(SlopeDiv(c.num, c.den), c.want) << c.num << " / " << c.den;
}

TEST(BoundingBox, ClearThenAdd)
{
  fixed_t box[4];
  // An empty box is inside out, with its low edges at MAXINT and its high edges at MININT, so the
  // first point is below both low edges.
  M_ClearBox(box);
  EXPECT_EQ(box[BOXTOP], MININT);
  EXPECT_EQ(box[BOXRIGHT], MININT);
  EXPECT_EQ(box[BOXBOTTOM], MAXINT);
  EXPECT_EQ(box[BOXLEFT], MAXINT);

  // A single point moves only the left and bottom edges.
  M_AddToBox(box, 10, 20);
  EXPECT_EQ(box[BOXLEFT], 10);
  EXPECT_EQ(box[BOXBOTTOM], 20);
  EXPECT_EQ(box[BOXRIGHT], MININT);
  EXPECT_EQ(box[BOXTOP], MININT);

  // Each coordinate is tried against the low edge first and against the high edge only if it did
  // not move that one. Here 30 is not below 10 and moves the right edge, while 5 is below 20 and
  // moves the bottom.
  M_AddToBox(box, 30, 5);
  EXPECT_EQ(box[BOXRIGHT], 30);
  EXPECT_EQ(box[BOXBOTTOM], 5);
  EXPECT_EQ(box[BOXTOP], MININT);
  M_AddToBox(box, 0, 40);
  EXPECT_EQ(box[BOXLEFT], 0);
  EXPECT_EQ(box[BOXTOP], 40);
}
