// One reset for every test: the engine as a process has it before its
// first test, so that tests run in one process, in any order, see nothing
// of each other.
#ifndef ENGINE_STATE_H
#define ENGINE_STATE_H

// Shuts down what a test opened (sound, network), lets the zone heap go
// (its owners learn it) and puts the game state, the play rules, the
// settings, the command line and the patchable tables back to the values
// they had when the process started. It runs before every test; a test
// that walks a table of cases calls it again between cases.
void ResetEngineState(void);

#endif
