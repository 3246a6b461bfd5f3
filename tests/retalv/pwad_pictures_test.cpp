// Pictures a PWAD brings to the running program: one whose columns or
// posts reach outside its lump stops the program with the picture's name
// and the fault, an exit like any other (never a crash); one that reaches
// past the screen's edges, or lies wholly off it, is drawn clipped and the
// game goes on until it is closed.
#include <gtest/gtest.h>

#include <string>

#include "program_run.h"
#include "vornfix.h"

namespace {

using vornfix::Bytes;

// A picture lump whose first column offset points past the lump.
Bytes ColumnOutside(int w, int h)
{
  Bytes b = vornfix::make_picture(vornfix::solid_picture(w, h, 77));
  const uint32_t past = (uint32_t)b.size() + 100;
  for (int i = 0; i < 4; i++)
    b[8 + i] = (uint8_t)(past >> (8 * i));
  return b;
}

// A picture lump cut in the middle of its last post.
Bytes PostCut(int w, int h)
{
  Bytes b = vornfix::make_picture(vornfix::solid_picture(w, h, 77));
  b.resize(b.size() - h / 2);
  return b;
}

TEST(RetalvPwadPictures, CorruptOnesStopTheGameByNameAndOthersAreClipped)
{
  struct {
    const char *what;
    const char *lump;
    Bytes data;
    const char *fault;   // null: the game runs on
  } cases[] = {
    {"a title page's column outside its lump", "TITLEPIC", ColumnOutside(320, 200),
     "V_CachePatchNum: picture TITLEPIC is corrupt: a column offset points outside the picture"},
    {"a status bar's post cut short", "STBAR", PostCut(320, 32), "V_CachePatchNum: picture STBAR is corrupt"},
    {"a title page over every edge", "TITLEPIC",
     vornfix::make_picture(vornfix::solid_picture(400, 250, 77, 40, 25)), nullptr},
    {"a title page wholly off the screen", "TITLEPIC",
     vornfix::make_picture(vornfix::solid_picture(320, 200, 77, -30000, 30000)), nullptr},
  };
  for (auto &c : cases) {
    SCOPED_TRACE(c.what);
    program_run_t run;
    run.dir = MakeTempDir("retalv-pictures");
    std::string exedir = MakeTempDir("retalv-pictures-exe");
    run.program = CopyProgram(exedir);
    run.env = {"-VORNWADDIR", "HOME=" + MakeTempDir("retalv-pictures-home"), "TEXTSCREEN_FONT=small"};
    vornfix::minimal_iwad(vornfix::MODE_COMMERCIAL).write(run.dir + "/fixture.wad");
    vornfix::Wad pwad;
    pwad.add(c.lump, c.data);
    pwad.write(run.dir + "/pictures.wad");
    run.args = {"-iwad", run.dir + "/fixture.wad", "-file", run.dir + "/pictures.wad", "-nosound"};
    // One close for the end screen a stop leaves up; a game that runs on
    // draws its title page for a second, is closed, and then its end
    // screen is. Each close is sent once: a signal that came after the
    // program let go of its window would end it by the signal instead.
    if (c.fault) {
      run.term_after = c.fault;
      run.term_delay = 1.0;
    } else {
      run.term_after = "ST_Init: Init status bar.";
      run.term_delay = 1.0;
      run.term_again = 2.0;
    }
    run.timeout = 30;
    program_result_t r = RunProgram(run);

    EXPECT_FALSE(r.timed_out) << r.output;
    EXPECT_EQ(r.signal, 0) << r.output;
    if (c.fault) {
      EXPECT_EQ(r.status, 255) << r.output;
      EXPECT_TRUE(r.has(c.fault)) << r.output;
    } else {
      EXPECT_TRUE(r.sent_term_again) << r.output;
      EXPECT_EQ(r.status, 0) << r.output;
      EXPECT_FALSE(r.has("corrupt")) << r.output;
    }
  }
}

}  // namespace
