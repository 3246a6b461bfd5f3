// ReTALV keeps the TALV line's rows only: none of the rows added after it,
// no helper dog, no beta emulation. 968 states, 139 thing types, 139
// sprites, 109 sounds and 50 random classes.
#ifndef VORNKINDS_H
#define VORNKINDS_H

#define VORN_ROWS_QEL(...)
#define VORN_ROWS_DOG(...)
#define VORN_ROWS_BETA(...)

#endif
