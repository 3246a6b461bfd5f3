// Finale, cast call and end pictures.
#ifndef F_FINALE_H
#define F_FINALE_H

#include <vorntype.h>
#include <d_event.h>
#include <info.h>
#include <v_video.h>

// Where the finale is: the stage (0 text, 1 end picture, 2 cast call), the
// tics since the stage began (the cast call goes on counting from the
// text), the text and the flat behind it, and whether the player pressed
// to see the whole text.
extern int finalestage;
extern int finalecount;
extern const char *finaletext;
extern const char *finaleflat;
extern boolean midstage;

// The cast call: the entry shown, its state and the tics left in it,
// whether it is dying, the states shown since it came on and whether it
// attacks.
extern int castnum;
extern state_t *caststate;
extern int casttics;
extern boolean castdeath;
extern int castframes;
extern boolean castattacking;

// Starts the finale (or the text between two parts of the game).
void F_StartFinale(void);
void F_Ticker(void);
// Takes the event when the finale uses it.
boolean F_Responder(event_t *ev);
void F_Drawer(void);

// Draws column col of a picture at screen column x of screen 0, from the
// top, clipped to the picture and the screen.
void F_DrawPatchCol(int x, const patch_t *patch, int col);

#endif
