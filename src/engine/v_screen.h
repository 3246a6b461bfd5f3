// Size of the logical screen and of the largest physical screen buffer.
//
// Every drawing primitive takes coordinates on the logical screen. The
// physical buffers are the logical size doubled in both directions when
// the `hires` setting is on, and the logical size otherwise. A program that
// never draws in high resolution replaces this header with one whose
// maximum equals the logical size; high resolution is then never entered.
#ifndef V_SCREEN_H
#define V_SCREEN_H

#define SCREENWIDTH      320
#define SCREENHEIGHT     200

#define MAX_SCREENWIDTH  640
#define MAX_SCREENHEIGHT 400

#endif
