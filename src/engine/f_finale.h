// Finale, cast call and end pictures.
#ifndef F_FINALE_H
#define F_FINALE_H

void F_Drawer(void);

#include <vorntype.h>
#include <d_event.h>

// Starts the finale (or the text between two parts of the game).
void F_StartFinale(void);
void F_Ticker(void);
// Takes the event when the finale uses it.
boolean F_Responder(event_t *ev);

#endif
