// The event ring: events posted by the platform layer, offered once a tic
// to the menus and then the game.

#include <d_event.h>
#include <g_game.h>
#include <m_menu.h>

// A ring: empty when head equals tail. When it is full a new event is
// refused, so the events already queued keep their order.
#define MAXEVENTS 64
static event_t events[MAXEVENTS];
static int eventhead, eventtail;

void D_PostEvent(event_t *ev)
{
  int next = (eventhead + 1) & (MAXEVENTS - 1);
  if (next == eventtail)
    return;
  events[eventhead] = *ev;
  eventhead = next;
}

boolean D_PopEvent(event_t *ev)
{
  if (eventtail == eventhead)
    return false;
  *ev = events[eventtail];
  eventtail = (eventtail + 1) & (MAXEVENTS - 1);
  return true;
}

void D_ProcessEvents(void)
{
  for (; eventtail != eventhead; eventtail = (eventtail + 1) & (MAXEVENTS - 1)) {
    event_t *ev = &events[eventtail];
    if (M_Responder(ev))
      continue;
    G_Responder(ev);
  }
}
