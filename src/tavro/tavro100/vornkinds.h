// Tavro 1.00 keeps the rows added after the TALV line's tables and the
// helper dog, but has no beta emulation: 1000 states (the dog's 972 to 998,
// the mushroom 999), 140 thing types (the dog 139), 140 sprites and the
// shared 114 sounds.
#ifndef VORNKINDS_H
#define VORNKINDS_H

#define VORN_ROWS_QEL(...)   __VA_ARGS__
#define VORN_ROWS_DOG(...)   __VA_ARGS__
#define VORN_ROWS_BETA(...)

#endif
