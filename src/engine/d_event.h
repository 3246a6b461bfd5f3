// Input events and the queue that carries them from the platform layer to
// the responders.
#ifndef D_EVENT_H
#define D_EVENT_H

enum evtype_t {
  ev_keydown,
  ev_keyup,
  ev_mouse,
  ev_joystick
};

struct event_t {
  evtype_t type;
  int data1;   // key code; for mouse and joystick the button bits
  int data2;   // mouse x motion, or joystick x direction (-1, 0, 1)
  int data3;   // mouse y motion (upwards positive), or joystick y direction
};

#include <vorntype.h>

// The event ring: filled by the platform layer, emptied once a tic.
void D_PostEvent(event_t *ev);
void D_ProcessEvents(void);
// Takes the oldest queued event without offering it to anyone; false when
// the queue is empty.
boolean D_PopEvent(event_t *ev);

#endif
