// ReTALV's screen: the logical 320x200 screen is also the largest buffer,
// so there is no high resolution, and every check of a column, span or
// block against "the screen" is a check against 320x200.
#ifndef V_SCREEN_H
#define V_SCREEN_H

#define SCREENWIDTH      320
#define SCREENHEIGHT     200

#define MAX_SCREENWIDTH  320
#define MAX_SCREENHEIGHT 200

#endif
