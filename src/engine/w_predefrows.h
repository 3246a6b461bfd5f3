// Which built-in lumps a program keeps: the rows of the QEL line's own
// features (the helper dog's sprites and sounds, the old plasma gun's
// balls, the dog overlay, the general and compatibility setup titles and
// the credit text) and the rows a program adds after the shared ones. A
// program's own copy of this header, found first on the include path,
// drops or adds rows; NUMPREDEFS is the count that follows.
#ifndef W_PREDEFROWS_H
#define W_PREDEFROWS_H

#define PREDEF_QEL_ROWS(...) __VA_ARGS__
#define PREDEF_PROGRAM_ROWS

#define NUMPREDEFS 176

#endif
