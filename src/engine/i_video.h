// Video and input platform layer.
#ifndef I_VIDEO_H
#define I_VIDEO_H

#include "doomtype.h"

// Disk-activity hooks around file reads and writes.
void I_BeginRead(void);
void I_EndRead(void);

// Settings of the video and input layer.
extern int video_scale;           // window size as a multiple of the screen, 1..5
extern int correct_aspect_ratio;  // show 200 rows as 240
extern int page_flip;
extern int use_vsync;
extern int grabmouse;
extern int use_mouse;
extern int use_joystick;
extern int joystick_num;          // SDL joystick device, -1 none
extern int joystickSens_x;        // axis dead zones
extern int joystickSens_y;
extern int disk_icon;             // flash an icon during disk access
extern int leds_always_off;       // keep the keyboard lights off

// Key codes as the configuration file stores them, and back.
int I_ScanCode2VornCode(int a);
int I_VornCode2ScanCode(int a);

// Copies the visible screen (screens[0]) into dst, one screen's size.
void I_ReadScreen(byte *dst);

#endif
