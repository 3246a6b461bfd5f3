// Global game state shared by many units (see vornstat.h).
#include <vornstat.h>

// Gives the shared game state of vornstat.h its storage and starting values; no code runs here.
// Variables without an initialiser have static storage, so they start as zero, false or null.
GameMode_t    gamemode = indetermined;
GameMission_t gamemission = vorn;
Language_t    language = english;
boolean       hasbraklevels;

char *basedefault;
char *basesavegame;
char *savegamename;

boolean nomonsters, respawnparm, fastparm;
boolean clnomonsters, clrespawnparm, clfastparm;
boolean devparm;
int     deathmatch;
boolean beta_emulation;
boolean modifiedgame;
// Skill 0 is a real choice (sk_baby), so "none given" needs its own value, -1.
skill_t startskill = sk_none;
int     startepisode = 1, startmap = 1;
boolean autostart;
boolean nomusicparm, nosfxparm;
boolean nodrawers, noblit;
boolean singletics;
int     statcopy;
FILE   *debugfile;

// Spelled out because zero would mean GS_LEVEL, a level in play, before one is loaded.
gamestate_t  gamestate = GS_DEMOSCREEN;
gameaction_t gameaction = ga_nothing;
skill_t      gameskill = sk_medium;
int          gameepisode = 1, gamemap = 1;
boolean      respawnmonsters;
boolean      secretexit;
boolean      usergame;
int          paused;
boolean      viewactive;
boolean      menuactive;
boolean      automapactive;
boolean      inhelpscreens;

boolean playeringame[MAXPLAYERS];
int     consoleplayer;
int     displayplayer;
boolean netgame;

boolean demorecording, demoplayback, netdemo;
boolean singledemo, timingdemo, fastdemo;

int gametic;
int basetic;
int levelstarttic;
int totalkills, totalitems, totalsecret;
