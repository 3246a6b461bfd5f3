// Tavro keeps the rows added after the TALV line's tables but has neither
// the helper dog nor the beta emulation: 973 states, 139 thing types,
// 139 sprites and 109 sounds.
#ifndef VORNKINDS_H
#define VORNKINDS_H

#define VORN_ROWS_QEL(...)   __VA_ARGS__
#define VORN_ROWS_DOG(...)
#define VORN_ROWS_BETA(...)

#endif
