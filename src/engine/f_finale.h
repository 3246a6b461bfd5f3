// Finale, cast call and end pictures.
#ifndef F_FINALE_H
#define F_FINALE_H

void F_Drawer(void);

#endif
