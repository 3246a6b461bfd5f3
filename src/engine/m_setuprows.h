// The kinds of setup rows and what a row is bound to, as the tables of
// rows (m_setupitems, m_helprows and a program's own pages) write them.
#ifndef M_SETUPROWS_H
#define M_SETUPROWS_H

#include <m_setup.h>

// Kinds of rows.
#define HEAD    (SM_HEADING | SM_NOCURSOR)
#define KEY     SM_KEY
#define FIXED   (SM_FIXEDKEY | SM_NOCURSOR)       // hidden: neither drawn nor selectable
#define TOGGLE  SM_TOGGLE
#define NUMBER  SM_NUMBER
#define WEAPON  SM_WEAPON
#define TCOLOUR SM_TEXTCOLOUR
#define PCOLOUR SM_PALCOLOUR
#define CHAT    SM_CHATTEXT
#define FILE_   (SM_FILENAME | SM_LEFTJUST)
#define RESET   SM_RESET
#define PREV    (SM_PREVPAGE | SM_NOCURSOR)
#define NEXT    (SM_NEXTPAGE | SM_NOCURSOR)
#define HELPKEY (SM_KEY | SM_NOCURSOR)
#define CREDIT  (SM_CREDIT | SM_NOCURSOR)
#define NAME    (SM_CREDIT | SM_NOCURSOR | SM_LEFTJUST)

// What a row is bound to.
#define K(v)    {.m_key = &(v)}
#define S(n)    {.name = (n)}
#define P(page) {.menu = (page)}
#define NOVAR   {.name = nullptr}

#define END     {nullptr, SM_END, m_null, 0, 0, NOVAR}
#define RESETBUTTON {nullptr, RESET, m_null, 301, 3, NOVAR}

#endif
