// Which kinds of rows of the state, thing-type, sprite and sound tables this
// program keeps.
//
// The tables are one list of rows in one order. Rows that belong to a
// feature some program lacks are wrapped by their kind; a program's own
// vornkinds.h, found first on the include path, keeps a kind by expanding
// its rows or drops it by expanding to nothing. The rows that stay keep
// their order and every reference between rows is by name, so a program's
// tables are the shared rows without a second copy, and its counts
// (NUMSTATES, NUMMOBJTYPES, NUMSPRITES, NUMSFX) follow from the kinds.
//   QEL   rows added after the TALV line's tables (grenade, mushroom)
//   DOG   the helper dog: its states, thing type, sprite and sounds
//   BETA  beta emulation: the old BFG, the beta plasma balls, the two beta
//         bonus items and the beta lost soul
// The shared engine keeps every kind.
#ifndef VORNKINDS_H
#define VORNKINDS_H

#define VORN_ROWS_QEL(...)   __VA_ARGS__
#define VORN_ROWS_DOG(...)   __VA_ARGS__
#define VORN_ROWS_BETA(...)  __VA_ARGS__

#endif
