// Game flow: new games, levels, demos and savegames.
#ifndef G_GAME_H
#define G_GAME_H

#include <stddef.h>
#include <stdint.h>

#include <vorntype.h>
#include <d_event.h>
#include <d_ticcmd.h>
#include <d_player.h>
#include <wi_stuff.h>
#include <vorndata.h>

// Ends demo playback or writes the demo being recorded; returns whether a
// demo was ended.
boolean G_CheckDemoStatus(void);

// Rules in force: below 200 those of the first game engine, 203 current.
extern int demo_version;
// The rules this build plays by and records demos with.
#define DEMO_VERSION 203

// A tic record stores moves as signed bytes, and -128 is the demo end marker.
#define MAXCMDMOVE 127
// Separate random stream per class, mixed with the game time.
extern int demo_insurance;

// Formats into a message buffer and makes it the console player's message.
void vorn_printf(const char *fmt, ...);

// The four player slots.
extern player_t players[MAXPLAYERS];

// The record handed to the intermission when a level is completed.
extern wbstartstruct_t wminfo;

// Bodies of dead players queued so far; reset when a level is set up.
extern int bodyqueslot;

// Level graphics are loaded before play (off while a timed demo starts).
extern int precache;

// Puts player p at a random deathmatch start.
void G_DeathMatchSpawnPlayer(int playernum);

// Resets a player slot for a new life, keeping its frags and counts.
void G_PlayerReborn(int player);

// Compatibility switches: index of each rule in comp[] and default_comp[].
enum {
  comp_telefrag,
  comp_dropoff,
  comp_vile,
  comp_pain,
  comp_skull,
  comp_blazing,
  comp_doorlight,
  comp_model,
  comp_god,
  comp_falloff,
  comp_floors,
  comp_skymap,
  comp_pursuit,
  comp_doorstuck,
  comp_staylift,
  comp_zombie,
  comp_stairs,
  comp_infcheat,
  comp_zerotags,
  COMP_NUM,        // rules in use
  COMP_TOTAL = 32  // room kept in demos and savegames
};

// Play rules: the configured default of each and the working copy that a
// new game takes from it.
extern int comp[COMP_TOTAL], default_comp[COMP_TOTAL];
extern int compatibility;                    // the old-rules flag of old demos
extern int variable_friction;                // ice and mud sectors
extern int autoaim;                          // projectiles aim with beta emulation
extern int weapon_recoil, default_weapon_recoil;
extern int player_bobbing, default_player_bobbing;
extern int monsters_remember, default_monsters_remember;
extern int monster_infighting, default_monster_infighting;
extern int monster_backing, default_monster_backing;
extern int monster_avoid_hazards, default_monster_avoid_hazards;
extern int monster_friction, default_monster_friction;
extern int help_friends, default_help_friends;
extern int monkeys, default_monkeys;
extern int classic_bfg, default_classic_bfg;
extern int dogs, default_dogs;               // helper dogs (setting player_helpers)
extern int dog_jumping, default_dog_jumping;
extern int friend_distance, default_friend_distance;
extern int default_demo_insurance;           // 1 always, 2 only while recording

// Other settings of the game unit.
extern int defaultskill;                     // 1..5, the menu's first choice
extern int autorun;
extern int vorn_weapon_toggles;              // one key cycles fist/chainsaw, shotguns
extern int default_bodyquesize;              // setting max_player_corpse

// The player's weapon order (row 0, from the settings) and the fixed order
// of old demos (row 1); each ends with 0.
extern int weapon_preferences[2][NUMWEAPONS + 1];

// Movement speeds of a tic command: walking and running (-turbo scales them).
extern int forwardmove[2];
extern int sidemove[2];

// Dead player bodies kept in a level; a negative size keeps all.
extern int bodyquesize;

// Turn speeds of a tic command: walking, running, and the slow turn of
// the first tics a turn key is held.
extern int angleturn[3];

// Input state kept by G_Responder from the events.
#define NUMKEYS 256
extern int gamekeydown[NUMKEYS];
extern boolean sendpause;       // the pause key was pressed: send a pause command
extern boolean sendsave;        // a save was asked for: send a save command
extern int gamemousebuttons[3];     // left, right, middle
extern int gamejoybuttons[4];
extern int mousex, mousey;      // motion since the last tic command
extern int joyxmove, joyymove;

// Savegame request and description (the savegame driver uses them too).
extern int  savegameslot;
extern char savedescription[32];

// Rules without settings: always on for a new game, off in old demos.
extern int allow_pushers;

// Demos: the file being recorded and the lump to play.
extern char demoname[4096];
extern char defdemoname[4096];
extern int starttime;           // real tic at the first level of a timed demo

// Size in bytes of the options block of demos and savegames.
#define GAME_OPTION_SIZE 64

// Par seconds by episode and map (row 0 empty) and of the MAPxx levels.
extern int pars[4][10];
extern int cpars[32];
// The par time of a level in seconds; 0 for a level the tables lack.
int G_ParTime(int episode, int map);
// Sets the par time of episode 1 .. 3, map 1 .. 9, or with episode 0 of
// MAP 1 .. 32, to seconds; returns the time it had, or -1 (and changes
// nothing) for a level the tables lack.
int G_SetParTime(int episode, int map, int seconds);
// The 0-based number of the level that follows, as the intermission needs it.
int G_NextMap(int episode, int map, boolean secret);

boolean G_Responder(event_t *ev);
void G_BuildTiccmd(ticcmd_t *cmd);
void G_Ticker(void);
void G_ReloadDefaults(void);
int  G_HelperDogCount(void);
byte *G_WriteOptions(byte *p);
const byte *G_ReadOptions(const byte *p);
// The beta emulation's and the old BFG's part of those: their reset from
// the configured default and "-beta", and offsets 16 and 17 of a block
// read (fatal for a beta demo played without "-beta").
void G_ReloadBetaOptions(void);
void G_ReadBetaOptions(const byte *block);
// A skill number from outside (command line, demo, packet) as a skill:
// -1 stays "none", anything else is brought into the skills there are.
skill_t G_SkillOf(int raw);
void G_InitNew(skill_t skill, int episode, int map);
void G_DeferedInitNew(skill_t skill, int episode, int map);
void G_DoNewGame(void);
// Brings a requested level into the ranges the edition has.
void G_ClampLevel(int *skill, int *episode, int *map);
// The lump name of a level.
void G_MapName(char *name, size_t size, int episode, int map);
void G_DoLoadLevel(void);
void G_ExitLevel(void);
void G_SecretExitLevel(void);
void G_WorldDone(void);
void G_ScreenShot(void);
void G_DoReborn(int playernum);
void G_PlayerFinishLevel(int playernum);
boolean G_CheckSpot(int playernum, mapthing_t *mthing);
void G_SetFastParms(int fast);
void G_RecordDemo(const char *name);
void G_BeginRecording(void);
void G_WriteDemoTiccmd(ticcmd_t *cmd);
void G_ReadDemoTiccmd(ticcmd_t *cmd);
void G_DeferedPlayDemo(const char *name);
void G_DoPlayDemo(void);
// The file name of savegame slot into name (size bytes).
void G_SaveGameName(char *name, size_t size, int slot);
// Asks for a save of slot under description at the next tic command.
void G_SaveGame(int slot, const char *description);
// Asks for the file name to be loaded at the next tic; command is 1 for a
// load from the command line, which falls back to the title when refused.
void G_LoadGame(const char *name, int slot, boolean command);
// Loads the file last asked for without the version and data checks.
void G_ForcedLoadGame(void);
// Asks the player whether to load a file made with other data anyway.
void G_LoadGameErr(const char *msg);
// The signature of a level: the lengths of the ten lumps after its marker.
uint64_t G_Signature(int episode, int map);
void G_DoLoadGame(void);
void G_DoSaveGame(void);

#endif
