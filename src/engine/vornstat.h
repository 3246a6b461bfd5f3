// Global game state shared by many units: the edition, the command-line
// switches, the game state and action, the tic counters, the players in
// game and the flags of demos, menus and views.
#ifndef VORNSTAT_H
#define VORNSTAT_H

#include <stdio.h>

#include <vorntype.h>
#include <vorndef.h>
#include <d_player.h>

// Edition of the data, decided by the IWAD search.
extern GameMode_t    gamemode;
extern GameMission_t gamemission;
extern Language_t    language;
extern boolean       hasbraklevels;   // the second game's two secret levels exist

// Configuration file and savegame locations.
extern char *basedefault;             // "<exedir>/<exename>.cfg"
extern char *basesavegame;            // savegame directory
extern char *savegamename;            // savegame file prefix

// Command-line switches. The cl* copies are what a new game restores.
extern boolean nomonsters, respawnparm, fastparm;
extern boolean clnomonsters, clrespawnparm, clfastparm;
extern boolean devparm;
extern int     deathmatch;            // 0 cooperative, 1 deathmatch, 2 alternative
extern boolean beta_emulation;
extern boolean modifiedgame;          // a PWAD was added with -file
extern skill_t startskill;
extern int     startepisode, startmap;
extern boolean autostart;
extern boolean nomusicparm, nosfxparm;
extern boolean nodrawers, noblit;
extern boolean singletics;            // one tic per frame, no tic exchange
extern int     statcopy;
extern FILE   *debugfile;

// Game flow.
extern gamestate_t  gamestate;
extern gameaction_t gameaction;
extern skill_t      gameskill;
extern int          gameepisode, gamemap;
extern boolean      respawnmonsters;
extern boolean      secretexit;
extern boolean      usergame;         // a game the player started, not a demo
extern int          paused;           // bit 0 by pause key, bit 1 demo paused on title
extern boolean      viewactive;
extern boolean      menuactive;       // set by the menu engine
extern boolean      automapactive;    // set by the automap
extern boolean      inhelpscreens;    // set by the menus while a help page shows

// Players and network.
extern player_t players[MAXPLAYERS];
extern boolean playeringame[MAXPLAYERS];
extern int     consoleplayer;         // the player of this machine
extern int     displayplayer;         // the player whose view is shown
extern boolean netgame;

// Demos.
extern boolean demorecording, demoplayback, netdemo;
extern boolean singledemo, timingdemo, fastdemo;

// Tic counters.
extern int gametic;                   // game tics run
extern int basetic;                   // tic from which game time counts
extern int levelstarttic;
extern int totalkills, totalitems, totalsecret;

#endif
