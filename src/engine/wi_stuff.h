// Intermission: the record the game fills when a level is completed.
#ifndef WI_STUFF_H
#define WI_STUFF_H

#include <stdint.h>

#include <vorndef.h>

// Levels with a name picture: per episode of the episodic editions, and in
// the one campaign of the commercial edition.
#define NUMMAPS   9
#define NUMCMAPS  32
// Episodes with a map screen (level points and background animations).
#define NUMEPISODES 3

// One player's results; all fields are 32-bit.
struct wbplayerstruct_t {
  int32_t in;          // slot in use
  int32_t skills;      // monsters killed
  int32_t sitems;
  int32_t ssecret;
  int32_t stime;       // level time in tics
  int32_t frags[MAXPLAYERS];
  int32_t score;
};

struct wbstartstruct_t {
  int32_t epsd;        // episode, 0-based
  int32_t didsecret;
  int32_t last, next;  // levels, 0-based
  int32_t maxkills, maxitems, maxsecret, maxfrags;
  int32_t partime;     // tics
  int32_t pnum;        // console player
  wbplayerstruct_t plyr[MAXPLAYERS];
};

enum stateenum_t { NoState = -1, StatCount, ShowNextLoc };

// Where the screen is: its state, the stage of the statistics being counted
// (odd stages are pauses) and the counts shown so far (-1: nothing shown).
extern stateenum_t state;
extern int sp_state, ng_state, dm_state;
extern int cnt_kills[MAXPLAYERS], cnt_items[MAXPLAYERS], cnt_secret[MAXPLAYERS];
extern int cnt_frags[MAXPLAYERS];
extern int cnt_time, cnt_par;   // seconds
extern int dofrags;             // the cooperative screen shows a frags column
extern int dm_frags[MAXPLAYERS][MAXPLAYERS];
extern int dm_totals[MAXPLAYERS];

// Set when a player in the game presses fire or use (the press, not the
// hold); the screen that reads it clears it. The finale's text uses it too.
extern int acceleratestage;
// Reads the players' tic commands for a new fire or use press.
void WI_checkForAccelerate(void);

// Draws the intermission background into screen 1.
void WI_DrawBackground(void);

void WI_Drawer(void);

// Starts the intermission with the results of the level just completed;
// the intermission ends by calling G_WorldDone.
void WI_Start(wbstartstruct_t *wbstartstruct);
void WI_Ticker(void);
// Releases the pictures; called when the last stage ends.
void WI_End(void);

#endif
