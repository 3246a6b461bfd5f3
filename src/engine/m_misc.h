// Configuration defaults and file; file and screenshot services.
#ifndef M_MISC_H
#define M_MISC_H

void M_SaveDefaults(void);

#endif
