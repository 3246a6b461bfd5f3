// The last exit handler: the quit routine and the end screen.
#ifndef D_ENDVORN_H
#define D_ENDVORN_H

// Shows the "ENDTALV" lump through I_EndVorn (which runs I_Quit first);
// without a directory or without the lump it runs I_Quit alone.
void D_Endvorn(void);

#endif
