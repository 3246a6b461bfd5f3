// The level arrays that the play simulation builds and the renderer and
// the automap read every frame.
#ifndef R_STATE_H
#define R_STATE_H

#include <r_defs.h>

extern int          numvertexes;
extern vertex_t    *vertexes;

extern int          numsegs;
extern seg_t       *segs;

extern int          numsectors;
extern sector_t    *sectors;

extern int          numsubsectors;
extern subsector_t *subsectors;

extern int          numnodes;
extern node_t      *nodes;

extern int          numlines;
extern line_t      *lines;

extern int          numsides;
extern side_t      *sides;

#endif
