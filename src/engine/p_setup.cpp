// Level setup: turns a map's lumps into the level geometry, the blockmap
// and the REJECT table, links sectors to their lines, and spawns the map's
// things.
//
// A map is outside data. Each loader reads its lump through the bounded
// readers below (a record count is the lump length over the record size),
// and every index a record holds (vertex, sector, sidedef, linedef, seg,
// child node or subsector) is checked against its array when it is read, so
// a damaged map ends in I_Error naming the lump and record instead of a
// read out of bounds. The BSP is accepted only when every node's children
// have smaller numbers than the node itself, which every node builder
// produces and which makes each walk down the tree finite. A loaded
// blockmap is used only when its header, cell table and every cell list lie
// inside the lump and name existing lines; otherwise one is built.
#include <stdio.h>
#include <string.h>
#include <strings.h>

#include <vector>

#include <vornstat.h>
#include <g_game.h>
#include <i_system.h>
#include <info.h>
#include <m_argv.h>
#include <m_bbox.h>
#include <p_enemy.h>
#include <p_feature.h>
#include <p_local.h>
#include <p_map.h>
#include <p_mobj.h>
#include <p_setup.h>
#include <p_spec.h>
#include <p_tick.h>
#include <r_data.h>
#include <r_main.h>
#include <r_state.h>
#include <r_things.h>
#include <s_sound.h>
#include <w_wad.h>
#include <wi_stuff.h>
#include <z_zone.h>

int          numvertexes;
vertex_t    *vertexes;
int          numsegs;
seg_t       *segs;
int          numsectors;
sector_t    *sectors;
int          numsubsectors;
subsector_t *subsectors;
int          numnodes;
node_t      *nodes;
int          numlines;
line_t      *lines;
int          numsides;
side_t      *sides;

int      bmapwidth;
int      bmapheight;
fixed_t  bmaporgx;
fixed_t  bmaporgy;
int32_t *blockmaplump;
int32_t *blockmap;
int      blockmapsize;
mobj_t **blocklinks;
byte    *rejectmatrix;
int      rejectsize;

mapthing_t  playerstarts[MAXPLAYERS];
mapthing_t *deathmatchstarts;
size_t      num_deathmatchstarts;
mapthing_t *deathmatch_p;

// Name of the map being loaded, for messages.
static char mapname[9];

//
// Bounded reading of map lumps
//

// One cached map lump and its record count.
struct maplump_t {
  const byte *data;
  int         count;
};

static maplump_t P_OpenMapLump(int lump, int recsize, const char *what)
{
  int length = W_LumpLength(lump);
  maplump_t ml;
  ml.data = (const byte *)W_CacheLumpNum(lump, PU_STATIC);
  ml.count = length / recsize;
  if (length % recsize)
    printf("P_SetupLevel: %s lump of %s has %d stray bytes after its last record\n",
           what, mapname, length % recsize);
  return ml;
}

// Field at byte offset `at` of record `i`; records are whole by construction.
static int16_t P_Short(const maplump_t &ml, int recsize, int i, int at)
{
  const byte *p = ml.data + (size_t)i * recsize + at;
  return (int16_t)(p[0] | (p[1] << 8));
}

static uint16_t P_UShort(const maplump_t &ml, int recsize, int i, int at)
{
  return (uint16_t)P_Short(ml, recsize, i, at);
}

// An 8-character name field, terminated for the lookups.
static void P_Name8(const maplump_t &ml, int recsize, int i, int at, char name[9])
{
  memcpy(name, ml.data + (size_t)i * recsize + at, 8);
  name[8] = 0;
}

//
// The loaders
//

static void P_LoadVertexes(int lump)
{
  maplump_t ml = P_OpenMapLump(lump, MAPVERTEX_SIZE, "VERTEXES");
  numvertexes = ml.count;
  vertexes = (vertex_t *)Z_Malloc(numvertexes * sizeof(vertex_t) + 1, PU_LEVEL, 0);
  for (int i = 0; i < numvertexes; i++) {
    vertexes[i].x = P_Short(ml, MAPVERTEX_SIZE, i, 0) * FRACUNIT;
    vertexes[i].y = P_Short(ml, MAPVERTEX_SIZE, i, 2) * FRACUNIT;
  }
  Z_Free((void *)ml.data);
}

static void P_LoadSectors(int lump)
{
  maplump_t ml = P_OpenMapLump(lump, MAPSECTOR_SIZE, "SECTORS");
  numsectors = ml.count;
  if (!numsectors)
    I_Error("P_LoadSectors: map %s has no sectors", mapname);
  sectors = (sector_t *)Z_Calloc(numsectors, sizeof(sector_t), PU_LEVEL, 0);
  for (int i = 0; i < numsectors; i++) {
    sector_t *ss = &sectors[i];
    char name[9];
    ss->floorheight = P_Short(ml, MAPSECTOR_SIZE, i, 0) * FRACUNIT;
    ss->ceilingheight = P_Short(ml, MAPSECTOR_SIZE, i, 2) * FRACUNIT;
    P_Name8(ml, MAPSECTOR_SIZE, i, 4, name);
    ss->floorpic = R_FlatNumForName(name);
    P_Name8(ml, MAPSECTOR_SIZE, i, 12, name);
    ss->ceilingpic = R_FlatNumForName(name);
    ss->lightlevel = P_Short(ml, MAPSECTOR_SIZE, i, 20);
    ss->special = P_Short(ml, MAPSECTOR_SIZE, i, 22);
    ss->oldspecial = ss->special;
    ss->tag = P_Short(ml, MAPSECTOR_SIZE, i, 24);
    ss->thinglist = NULL;
    ss->touching_thinglist = NULL;
    ss->nextsec = -1;
    ss->prevsec = -1;
    ss->floor_xoffs = ss->floor_yoffs = 0;
    ss->ceiling_xoffs = ss->ceiling_yoffs = 0;
    ss->heightsec = -1;
    ss->floorlightsec = -1;
    ss->ceilinglightsec = -1;
    ss->bottommap = ss->midmap = ss->topmap = 0;
    ss->sky = 0;
  }
  Z_Free((void *)ml.data);
}

// Only sizes the sidedefs: their textures depend on the linedef specials,
// which are not known yet.
static void P_LoadSideDefs(int lump)
{
  numsides = W_LumpLength(lump) / MAPSIDEDEF_SIZE;
  sides = (side_t *)Z_Calloc(numsides + 1, sizeof(side_t), PU_LEVEL, 0);
}

static vertex_t *P_CheckedVertex(int v, const char *loader, const char *what, int i)
{
  if (v < 0 || v >= numvertexes)
    I_Error("%s: %s %d of map %s uses vertex %d, but there are %d vertexes",
            loader, what, i, mapname, v, numvertexes);
  return &vertexes[v];
}

static void P_LoadLineDefs(int lump)
{
  maplump_t ml = P_OpenMapLump(lump, MAPLINEDEF_SIZE, "LINEDEFS");
  numlines = ml.count;
  lines = (line_t *)Z_Calloc(numlines + 1, sizeof(line_t), PU_LEVEL, 0);
  for (int i = 0; i < numlines; i++) {
    line_t *ld = &lines[i];
    ld->flags = P_Short(ml, MAPLINEDEF_SIZE, i, 4);
    ld->special = P_Short(ml, MAPLINEDEF_SIZE, i, 6);
    ld->tag = P_Short(ml, MAPLINEDEF_SIZE, i, 8);
    vertex_t *v1 = ld->v1 = P_CheckedVertex(P_Short(ml, MAPLINEDEF_SIZE, i, 0), "P_LoadLineDefs", "linedef", i);
    vertex_t *v2 = ld->v2 = P_CheckedVertex(P_Short(ml, MAPLINEDEF_SIZE, i, 2), "P_LoadLineDefs", "linedef", i);
    ld->dx = P_WrapSub(v2->x, v1->x);
    ld->dy = P_WrapSub(v2->y, v1->y);
    ld->tranlump = -1;

    ld->slopetype = !ld->dx ? ST_VERTICAL
                  : !ld->dy ? ST_HORIZONTAL
                  : FixedDiv(ld->dy, ld->dx) > 0 ? ST_POSITIVE : ST_NEGATIVE;

    if (v1->x < v2->x) {
      ld->bbox[BOXLEFT] = v1->x;
      ld->bbox[BOXRIGHT] = v2->x;
    } else {
      ld->bbox[BOXLEFT] = v2->x;
      ld->bbox[BOXRIGHT] = v1->x;
    }
    if (v1->y < v2->y) {
      ld->bbox[BOXBOTTOM] = v1->y;
      ld->bbox[BOXTOP] = v2->y;
    } else {
      ld->bbox[BOXBOTTOM] = v2->y;
      ld->bbox[BOXTOP] = v1->y;
    }

    for (int s = 0; s < 2; s++) {
      int side = P_Short(ml, MAPLINEDEF_SIZE, i, 10 + 2 * s);
      if (side < -1 || side >= numsides)
        I_Error("P_LoadLineDefs: linedef %d of map %s uses sidedef %d, but there are %d sidedefs",
                i, mapname, side, numsides);
      ld->sidenum[s] = (int16_t)side;
    }

    // The front sidedef learns its line's type before its textures are
    // resolved, since some types give the texture names other meanings.
    if (ld->sidenum[0] != -1 && ld->special)
      sides[ld->sidenum[0]].special = ld->special;
  }
  Z_Free((void *)ml.data);
}

// Texture names of a fake-floor line may instead name colormaps.
static int16_t P_TextureOrColormap(const char *name, int32_t *map)
{
  int colormap = R_ColormapNumForName(name);
  if (colormap == -1) {
    *map = 0;
    return R_TextureNumForName(name);
  }
  *map = colormap;
  return 0;
}

static void P_LoadSideDefs2(int lump)
{
  maplump_t ml = P_OpenMapLump(lump, MAPSIDEDEF_SIZE, "SIDEDEFS");
  for (int i = 0; i < numsides; i++) {
    side_t *sd = &sides[i];
    char toptexture[9], bottomtexture[9], midtexture[9];

    sd->textureoffset = P_Short(ml, MAPSIDEDEF_SIZE, i, 0) * FRACUNIT;
    sd->rowoffset = P_Short(ml, MAPSIDEDEF_SIZE, i, 2) * FRACUNIT;
    P_Name8(ml, MAPSIDEDEF_SIZE, i, 4, toptexture);
    P_Name8(ml, MAPSIDEDEF_SIZE, i, 12, bottomtexture);
    P_Name8(ml, MAPSIDEDEF_SIZE, i, 20, midtexture);

    int sector = P_Short(ml, MAPSIDEDEF_SIZE, i, 28);
    if (sector < 0 || sector >= numsectors)
      I_Error("P_LoadSideDefs: sidedef %d of map %s uses sector %d, but there are %d sectors",
              i, mapname, sector, numsectors);
    sector_t *sec = sd->sector = &sectors[sector];

    switch (sd->special) {
    case 242:  // fake floor and ceiling: the names may be colormaps
      sd->bottomtexture = P_TextureOrColormap(bottomtexture, &sec->bottommap);
      sd->midtexture = P_TextureOrColormap(midtexture, &sec->midmap);
      sd->toptexture = P_TextureOrColormap(toptexture, &sec->topmap);
      break;

    case 260:  // translucent middle texture: the name may be a filter table
      if (!strncasecmp(midtexture, "TRANMAP", 8)) {
        sd->special = 0;
        sd->midtexture = 0;
      } else {
        int tran = W_CheckNumForName(midtexture, ns_global);
        if (tran != -1 && W_LumpLength(tran) == 65536) {
          sd->special = tran + 1;
          sd->midtexture = 0;
        } else {
          sd->special = 0;
          sd->midtexture = R_TextureNumForName(midtexture);
        }
      }
      sd->toptexture = R_TextureNumForName(toptexture);
      sd->bottomtexture = R_TextureNumForName(bottomtexture);
      break;

    default:
      sd->midtexture = R_TextureNumForName(midtexture);
      sd->toptexture = R_TextureNumForName(toptexture);
      sd->bottomtexture = R_TextureNumForName(bottomtexture);
      break;
    }
  }
  Z_Free((void *)ml.data);
}

static void P_LoadLineDefs2(void)
{
  for (int i = 0; i < numlines; i++) {
    line_t *ld = &lines[i];

    if (P_RepairsLineSides()) {
      if (ld->sidenum[0] == -1) {
        if (!numsides)
          I_Error("P_LoadLineDefs: linedef %d of map %s has no front sidedef, and the map has "
                  "no sidedefs to use", i, mapname);
        ld->sidenum[0] = 0;
      }
      if (ld->sidenum[1] == -1)
        ld->flags &= ~ML_TWOSIDED;
    }

    // A missing side gives no sector; such a line is a wall to everything.
    ld->frontsector = ld->sidenum[0] != -1 ? sides[ld->sidenum[0]].sector : NULL;
    ld->backsector = ld->sidenum[1] != -1 ? sides[ld->sidenum[1]].sector : NULL;

    if (ld->special == 260 && ld->sidenum[0] != -1) {
      int lump = sides[ld->sidenum[0]].special;
      if (!ld->tag) {
        ld->tranlump = lump;
      } else {
        for (int j = 0; j < numlines; j++)
          if (lines[j].tag == ld->tag)
            lines[j].tranlump = lump;
      }
    }
  }
}

//
// The blockmap
//

// A cell's list of linedef numbers while the blockmap is built.
struct bmaplist_t {
  int  count;
  int  capacity;
  int *lines;
};

static void P_CreateBlockMap(void)
{
  int minx = MAXINT, miny = MAXINT, maxx = MININT, maxy = MININT;

  for (int i = 0; i < numvertexes; i++) {
    int x = vertexes[i].x >> FRACBITS;
    int y = vertexes[i].y >> FRACBITS;
    if (x < minx) minx = x;
    if (x > maxx) maxx = x;
    if (y < miny) miny = y;
    if (y > maxy) maxy = y;
  }
  if (!numvertexes)
    minx = miny = maxx = maxy = 0;

  bmaporgx = minx * FRACUNIT;
  bmaporgy = miny * FRACUNIT;
  bmapwidth = ((maxx - minx) >> 7) + 1;
  bmapheight = ((maxy - miny) >> 7) + 1;

  unsigned tot = bmapwidth * bmapheight;
  bmaplist_t *bmap = (bmaplist_t *)calloc(tot, sizeof(*bmap));
  if (!bmap)
    I_Error("P_CreateBlockMap: cannot allocate %u cells for map %s", tot, mapname);

  for (int i = 0; i < numlines; i++) {
    int x = (lines[i].v1->x >> FRACBITS) - minx;
    int y = (lines[i].v1->y >> FRACBITS) - miny;
    int adx = lines[i].dx >> FRACBITS, sx = adx < 0 ? -1 : 1;
    int ady = lines[i].dy >> FRACBITS, sy = ady < 0 ? -1 : 1;

    // The decision value of a grid walk: which cell edge the line meets
    // next. Whole map units keep the products within 32 bits.
    int diff = !adx ? 1 : !ady ? -1
             : (((x >> 7) << 7) + (sx > 0 ? 127 : 0) - x) * (ady < 0 ? -ady : ady) * sx -
               (((y >> 7) << 7) + (sy > 0 ? 127 : 0) - y) * (adx < 0 ? -adx : adx) * sy;

    int b = (y >> 7) * bmapwidth + (x >> 7);
    int bend = (((lines[i].v2->y >> FRACBITS) - miny) >> 7) * bmapwidth +
               (((lines[i].v2->x >> FRACBITS) - minx) >> 7);

    if (adx < 0) adx = -adx;
    if (ady < 0) ady = -ady;
    sy *= bmapwidth;

    // The walk moves one cell at a time towards v2 and so visits at most
    // every cell once; the bound only guards against a walk that misses it.
    for (unsigned steps = 0; (unsigned)b < tot && steps < tot; steps++) {
      bmaplist_t *bl = &bmap[b];
      if (bl->count >= bl->capacity) {
        bl->capacity = bl->capacity ? bl->capacity * 2 : 8;
        int *grown = (int *)realloc(bl->lines, bl->capacity * sizeof(*bl->lines));
        if (!grown)
          I_Error("P_CreateBlockMap: out of memory building the blockmap of map %s", mapname);
        bl->lines = grown;
      }
      bl->lines[bl->count++] = i;
      if (b == bend)
        break;
      if (diff < 0) {
        diff += ady << 7;
        b += sx;
      } else {
        diff -= adx << 7;
        b += sy;
      }
    }
  }

  // Header, cell offsets, one shared empty list, then the other lists.
  size_t count = tot + 6;
  for (unsigned i = 0; i < tot; i++)
    if (bmap[i].count)
      count += bmap[i].count + 2;
  if (count > (size_t)MAXINT)
    I_Error("P_CreateBlockMap: the blockmap of map %s is too large", mapname);

  blockmapsize = (int)count;
  blockmaplump = (int32_t *)Z_Malloc(sizeof(*blockmaplump) * count, PU_LEVEL, 0);
  blockmaplump[0] = minx;
  blockmaplump[1] = miny;
  blockmaplump[2] = bmapwidth;
  blockmaplump[3] = bmapheight;

  blockmaplump[tot + 4] = 0;
  blockmaplump[tot + 5] = -1;
  int ndx = tot + 6;
  for (unsigned i = 4; i < tot + 4; i++) {
    bmaplist_t *bl = &bmap[i - 4];
    if (bl->count) {
      blockmaplump[i] = ndx;
      blockmaplump[ndx++] = 0;
      do
        blockmaplump[ndx++] = bl->lines[--bl->count];
      while (bl->count);
      blockmaplump[ndx++] = -1;
      free(bl->lines);
    } else {
      blockmaplump[i] = tot + 4;
    }
  }
  free(bmap);
}

// Whether a loaded blockmap (expanded to 32-bit words) can be used as it
// stands: header and cell table inside it, and every cell's list inside it,
// ended by -1 and naming only existing lines. The leading word of a list is
// a line number to the first engine's rules, so it must be one too (or -1);
// the later rules skip it, even a lone -1, and read on to the next -1.
static boolean P_BlockMapIsSound(const int32_t *words, int nwords)
{
  if (nwords < 4)
    return false;
  int width = words[2], height = words[3];
  int64_t cells = (int64_t)width * height;
  if (!cells || cells > nwords - 4)
    return false;

  // ends[i]: from word i on, existing line numbers lead to a -1. Worked
  // out once from the end, since cell lists may share and overlap.
  std::vector<uint8_t> ends(nwords + 1, 0);
  for (int i = nwords - 1; i >= 0; i--)
    ends[i] = words[i] == -1 || (words[i] < numlines && ends[i + 1]);

  for (int64_t c = 0; c < cells; c++) {
    int offset = words[4 + c];
    if (offset < 0 || offset >= nwords)
      return false;
    if (words[offset] != -1 && words[offset] >= numlines)
      return false;
    if (!ends[offset + 1])
      return false;
  }
  return true;
}

static void P_LoadBlockMap(int lump)
{
  int nwords = W_LumpLength(lump) / 2;

  if (M_CheckParm("-blockmap") || nwords >= 0x10000) {
    P_CreateBlockMap();
  } else {
    const byte *wadblockmap = (const byte *)W_CacheLumpNum(lump, PU_LEVEL);
    int32_t *words = (int32_t *)Z_Malloc(sizeof(*words) * (nwords + 1), PU_LEVEL, 0);

    // Origin words are signed, everything else unsigned, except that the
    // list terminator -1 stays -1.
    for (int i = 0; i < nwords; i++) {
      uint16_t w = (uint16_t)(wadblockmap[2 * i] | (wadblockmap[2 * i + 1] << 8));
      words[i] = i < 2 ? (int16_t)w : w == 0xFFFF ? -1 : w;
    }
    Z_Free((void *)wadblockmap);

    if (P_BlockMapIsSound(words, nwords)) {
      blockmaplump = words;
      blockmapsize = nwords;
      bmaporgx = blockmaplump[0] * FRACUNIT;
      bmaporgy = blockmaplump[1] * FRACUNIT;
      bmapwidth = blockmaplump[2];
      bmapheight = blockmaplump[3];
    } else {
      printf("P_LoadBlockMap: the blockmap of map %s is damaged; building one\n", mapname);
      Z_Free(words);
      P_CreateBlockMap();
    }
  }

  blocklinks = (mobj_t **)Z_Calloc((size_t)bmapwidth * bmapheight, sizeof(*blocklinks),
                                   PU_LEVEL, 0);
  blockmap = blockmaplump + 4;
}

//
// BSP
//

static void P_LoadSubsectors(int lump)
{
  maplump_t ml = P_OpenMapLump(lump, MAPSUBSECTOR_SIZE, "SSECTORS");
  numsubsectors = ml.count;
  if (!numsubsectors)
    I_Error("P_LoadSubsectors: map %s has no subsectors", mapname);
  subsectors = (subsector_t *)Z_Calloc(numsubsectors, sizeof(subsector_t), PU_LEVEL, 0);
  for (int i = 0; i < numsubsectors; i++) {
    int count = P_Short(ml, MAPSUBSECTOR_SIZE, i, 0);
    int first = P_Short(ml, MAPSUBSECTOR_SIZE, i, 2);
    if (count <= 0 || first < 0)
      I_Error("P_LoadSubsectors: subsector %d of map %s has %d segs from seg %d",
              i, mapname, count, first);
    subsectors[i].numlines = (uint16_t)count;
    subsectors[i].firstline = (uint16_t)first;
  }
  Z_Free((void *)ml.data);
}

static void P_LoadNodes(int lump)
{
  maplump_t ml = P_OpenMapLump(lump, MAPNODE_SIZE, "NODES");
  numnodes = ml.count;
  nodes = (node_t *)Z_Malloc(numnodes * sizeof(node_t) + 1, PU_LEVEL, 0);
  for (int i = 0; i < numnodes; i++) {
    node_t *no = &nodes[i];
    no->x = P_Short(ml, MAPNODE_SIZE, i, 0) * FRACUNIT;
    no->y = P_Short(ml, MAPNODE_SIZE, i, 2) * FRACUNIT;
    no->dx = P_Short(ml, MAPNODE_SIZE, i, 4) * FRACUNIT;
    no->dy = P_Short(ml, MAPNODE_SIZE, i, 6) * FRACUNIT;
    for (int j = 0; j < 2; j++) {
      unsigned child = no->children[j] = P_UShort(ml, MAPNODE_SIZE, i, 24 + 2 * j);
      if (child & NF_SUBSECTOR) {
        if ((int)(child & ~NF_SUBSECTOR) >= numsubsectors)
          I_Error("P_LoadNodes: node %d of map %s has subsector %u, but there are %d subsectors",
                  i, mapname, child & ~NF_SUBSECTOR, numsubsectors);
      } else if ((int)child >= i) {
        I_Error("P_LoadNodes: node %d of map %s has child node %u; children must come "
                "before their node", i, mapname, child);
      }
      for (int k = 0; k < 4; k++)
        no->bbox[j][k] = P_Short(ml, MAPNODE_SIZE, i, 8 + 8 * j + 2 * k) * FRACUNIT;
    }
  }
  Z_Free((void *)ml.data);
}

static void P_LoadSegs(int lump)
{
  maplump_t ml = P_OpenMapLump(lump, MAPSEG_SIZE, "SEGS");
  numsegs = ml.count;
  segs = (seg_t *)Z_Calloc(numsegs + 1, sizeof(seg_t), PU_LEVEL, 0);
  for (int i = 0; i < numsegs; i++) {
    seg_t *li = &segs[i];
    li->v1 = P_CheckedVertex(P_Short(ml, MAPSEG_SIZE, i, 0), "P_LoadSegs", "seg", i);
    li->v2 = P_CheckedVertex(P_Short(ml, MAPSEG_SIZE, i, 2), "P_LoadSegs", "seg", i);
    if (li->v1->x == li->v2->x && li->v1->y == li->v2->y)
      I_Error("P_LoadSegs: seg %d of map %s has zero length", i, mapname);
    li->angle = (angle_t)P_UShort(ml, MAPSEG_SIZE, i, 4) << 16;
    li->offset = P_Short(ml, MAPSEG_SIZE, i, 10) * FRACUNIT;

    int linedef = P_Short(ml, MAPSEG_SIZE, i, 6);
    if (linedef < 0 || linedef >= numlines)
      I_Error("P_LoadSegs: seg %d of map %s uses linedef %d, but there are %d linedefs",
              i, mapname, linedef, numlines);
    line_t *ldef = li->linedef = &lines[linedef];

    int side = P_Short(ml, MAPSEG_SIZE, i, 8);
    if (side != 0 && side != 1)
      I_Error("P_LoadSegs: seg %d of map %s has side %d; a side is 0 or 1", i, mapname, side);
    if (ldef->sidenum[side] == -1)
      I_Error("P_LoadSegs: seg %d of map %s lies on the missing back side of linedef %d",
              i, mapname, linedef);

    li->sidedef = &sides[ldef->sidenum[side]];
    li->frontsector = li->sidedef->sector;
    if ((ldef->flags & ML_TWOSIDED) && ldef->sidenum[side ^ 1] != -1)
      li->backsector = sides[ldef->sidenum[side ^ 1]].sector;
    else
      li->backsector = NULL;
  }
  Z_Free((void *)ml.data);

  for (int i = 0; i < numsubsectors; i++) {
    const subsector_t *ss = &subsectors[i];
    if (ss->firstline + ss->numlines > numsegs)
      I_Error("P_LoadSubsectors: subsector %d of map %s has segs %d to %d, but there are %d segs",
              i, mapname, ss->firstline, ss->firstline + ss->numlines - 1, numsegs);
  }
}

//
// Sector links
//

static void AddLineToSector(sector_t *s, line_t *l)
{
  M_AddToBox(s->blockbox, l->v1->x, l->v1->y);
  M_AddToBox(s->blockbox, l->v2->x, l->v2->y);
  s->lines[s->linecount++] = l;
}

static void P_GroupLines(void)
{
  for (int i = 0; i < numsubsectors; i++)
    subsectors[i].sector = segs[subsectors[i].firstline].sidedef->sector;

  int total = 0;
  for (int i = 0; i < numlines; i++) {
    if (lines[i].frontsector) {
      lines[i].frontsector->linecount++;
      total++;
    }
    if (lines[i].backsector && lines[i].backsector != lines[i].frontsector) {
      lines[i].backsector->linecount++;
      total++;
    }
  }

  line_t **linebuffer = (line_t **)Z_Malloc((total + 1) * sizeof(line_t *), PU_LEVEL, 0);
  for (int i = 0; i < numsectors; i++) {
    sector_t *sector = &sectors[i];
    M_ClearBox(sector->blockbox);
    sector->lines = linebuffer;
    linebuffer += sector->linecount;
    sector->linecount = 0;
  }

  for (int i = 0; i < numlines; i++) {
    if (lines[i].frontsector)
      AddLineToSector(lines[i].frontsector, &lines[i]);
    if (lines[i].backsector && lines[i].backsector != lines[i].frontsector)
      AddLineToSector(lines[i].backsector, &lines[i]);
  }

  for (int i = 0; i < numsectors; i++) {
    sector_t *sector = &sectors[i];
    int32_t *bbox = sector->blockbox;
    int block;

    sector->soundorg.x = (fixed_t)(((int64_t)bbox[BOXRIGHT] + bbox[BOXLEFT]) / 2);
    sector->soundorg.y = (fixed_t)(((int64_t)bbox[BOXTOP] + bbox[BOXBOTTOM]) / 2);

    // The cell range grows by the largest thing radius, so that it holds
    // every object that can touch the sector.
    block = (int)(((int64_t)bbox[BOXTOP] - bmaporgy + MAXRADIUS) >> MAPBLOCKSHIFT);
    bbox[BOXTOP] = block >= bmapheight ? bmapheight - 1 : block;
    block = (int)(((int64_t)bbox[BOXBOTTOM] - bmaporgy - MAXRADIUS) >> MAPBLOCKSHIFT);
    bbox[BOXBOTTOM] = block < 0 ? 0 : block;
    block = (int)(((int64_t)bbox[BOXRIGHT] - bmaporgx + MAXRADIUS) >> MAPBLOCKSHIFT);
    bbox[BOXRIGHT] = block >= bmapwidth ? bmapwidth - 1 : block;
    block = (int)(((int64_t)bbox[BOXLEFT] - bmaporgx - MAXRADIUS) >> MAPBLOCKSHIFT);
    bbox[BOXLEFT] = block < 0 ? 0 : block;
  }
}

// Puts the vertexes that a node builder inserted in the middle of a
// diagonal linedef back onto the line, so that wall edges meet exactly.
static void P_StraightenSegVertices(void)
{
  byte *hit = (byte *)calloc(numvertexes + 1, 1);
  if (!hit)
    I_Error("P_StraightenSegVertices: out of memory for map %s", mapname);

  for (int i = 0; i < numsegs; i++) {
    const line_t *l = segs[i].linedef;
    if (!l->dx || !l->dy)
      continue;
    vertex_t *ends[2] = {segs[i].v1, segs[i].v2};
    for (int e = 0; e < (ends[0] == ends[1] ? 1 : 2); e++) {
      vertex_t *v = ends[e];
      if (hit[v - vertexes])
        continue;
      hit[v - vertexes] = 1;
      if (v == l->v1 || v == l->v2)
        continue;

      // Products of whole map units are 32-bit, as the projection was
      // first written. They are at most 2^30 each (whole units are 16-bit),
      // so s <= 2^31 and each numerator stays below s * 2^32 <= 2^63: 64
      // bits hold every sum exactly, on every target.
      int32_t ldx = l->dx >> FRACBITS, ldy = l->dy >> FRACBITS;
      int64_t dx2 = P_WrapMul(ldx, ldx);
      int64_t dy2 = P_WrapMul(ldy, ldy);
      int64_t dxy = P_WrapMul(ldx, ldy);
      int64_t s = dx2 + dy2;
      if (!s)
        continue;
      int64_t x0 = v->x, y0 = v->y, x1 = l->v1->x, y1 = l->v1->y;
      v->x = (fixed_t)((dx2 * x0 + dy2 * x1 + dxy * (y0 - y1)) / s);
      v->y = (fixed_t)((dy2 * y0 + dx2 * y1 + dxy * (x0 - x1)) / s);
    }
  }
  free(hit);
}

static void P_LoadReject(int lump)
{
  rejectmatrix = (byte *)W_CacheLumpNum(lump, PU_LEVEL);
  rejectsize = W_LumpLength(lump);
}

//
// Things
//

// Monsters of the commercial edition only.
static boolean P_IsCommercialOnly(int type)
{
  switch (type) {
  case 64: case 65: case 66: case 67: case 68: case 69:
  case 71: case 84: case 88: case 89:
    return true;
  default:
    return false;
  }
}

static void P_LoadThings(int lump)
{
  maplump_t ml = P_OpenMapLump(lump, MAPTHING_SIZE, "THINGS");
  for (int i = 0; i < ml.count; i++) {
    mapthing_t mt;
    mt.x = P_Short(ml, MAPTHING_SIZE, i, 0);
    mt.y = P_Short(ml, MAPTHING_SIZE, i, 2);
    mt.angle = P_Short(ml, MAPTHING_SIZE, i, 4);
    mt.type = P_Short(ml, MAPTHING_SIZE, i, 6);
    mt.options = P_Short(ml, MAPTHING_SIZE, i, 8);
    if (gamemode != commercial && P_IsCommercialOnly(mt.type))
      continue;
    P_SpawnMapThing(&mt);
  }
  Z_Free((void *)ml.data);
}

void P_SetupLevel(int episode, int map, int playermask, skill_t skill)
{
  totalkills = totalitems = totalsecret = wminfo.maxfrags = 0;
  wminfo.partime = 180;
  for (int i = 0; i < MAXPLAYERS; i++)
    players[i].killcount = players[i].secretcount = players[i].itemcount = 0;

  // Marks the level's first tic for the pause rule of P_Ticker.
  players[consoleplayer].viewz = 1;

  S_Start();

  Z_FreeTags(PU_LEVEL, PU_LEVSPEC);
  P_FreeSecNodeList();   // its free nodes were level blocks

  P_InitThinkers();

  if (gamemode == commercial)
    snprintf(mapname, sizeof(mapname), "map%02d", map);
  else
    snprintf(mapname, sizeof(mapname), "E%dM%d", episode, map);

  int lumpnum = W_GetNumForName(mapname);
  if (lumpnum + ML_BLOCKMAP >= numlumps)
    I_Error("P_SetupLevel: map %s lacks lumps: it needs ten after its name", mapname);

  leveltime = 0;

  P_LoadVertexes(lumpnum + ML_VERTEXES);
  P_LoadSectors(lumpnum + ML_SECTORS);
  P_LoadSideDefs(lumpnum + ML_SIDEDEFS);
  P_LoadLineDefs(lumpnum + ML_LINEDEFS);
  P_LoadSideDefs2(lumpnum + ML_SIDEDEFS);
  P_LoadLineDefs2();
  P_LoadBlockMap(lumpnum + ML_BLOCKMAP);
  P_LoadSubsectors(lumpnum + ML_SSECTORS);
  P_LoadNodes(lumpnum + ML_NODES);
  P_LoadSegs(lumpnum + ML_SEGS);

  P_LoadReject(lumpnum + ML_REJECT);

  P_GroupLines();
  if (P_StraightensSegs())
    P_StraightenSegVertices();

  bodyqueslot = 0;
  deathmatch_p = deathmatchstarts;

  P_LoadThings(lumpnum + ML_THINGS);

  if (deathmatch) {
    for (int i = 0; i < MAXPLAYERS; i++)
      if (playeringame[i]) {
        players[i].mo = NULL;
        G_DeathMatchSpawnPlayer(i);
      }
  } else {
    // Without a body the player's first tic would follow a null pointer.
    for (int i = 0; i < MAXPLAYERS; i++)
      if (playeringame[i] && !players[i].mo)
        I_Error("P_SetupLevel: map %s has no start for player %d", mapname, i + 1);
  }

  if (gamemode == commercial)
    P_SpawnBrainTargets();

  iquehead = iquetail = 0;

  P_SpawnSpecials();

  if (precache)
    R_PrecacheLevel();
}

void P_Init(void)
{
  P_InitSwitchList();
  P_InitPicAnims();
  R_InitSprites(sprnames);
}
