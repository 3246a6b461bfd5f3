// The steps a program adds around the set-up of a level's map
// (g_levelsteps), asked by G_DoLoadLevel.
#ifndef G_LEVELSTEPS_H
#define G_LEVELSTEPS_H

// After the players' states are carried into the level, before its map is
// set up.
void G_BeforeLevelSetup(void);

// After the map is set up and the game action cleared.
void G_AfterLevelSetup(void);

#endif
