// The translucency table: a TRANMAP lump when the WAD has one, else the
// table built from the palette and kept in "tranmap.dat" beside the
// program. The file is keyed by the filter percentage and the whole
// 768-byte palette: a percentage byte, the palette, then the 65536-byte
// table. A file of any other length (the 257-byte-header layout among
// them, whose first 256 palette bytes would match) is built again and
// rewritten.
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include <string>

#include <vorntype.h>
#include <i_system.h>
#include <m_file.h>
#include <z_zone.h>
#include <w_wad.h>
#include <d_main.h>
#include <r_data.h>

#define TRANMAP_SIZE   65536
#define PALETTE_SIZE   768
#define TRANMAP_HEADER (1 + PALETTE_SIZE)   // percentage byte and the palette

static std::string TranMapPath(void)
{
  return std::string(D_VornExeDir()) + "/tranmap.dat";
}

// Reads a cache file built for this percentage and palette into
// main_tranmap; false when it is missing, short, longer than one table or
// built for something else.
static bool ReadTranMapCache(const std::string &path, const byte *playpal)
{
  FILE *f = M_FopenRegular(path.c_str(), "rb", NULL);
  if (!f)
    return false;
  byte header[TRANMAP_HEADER];
  bool ok = fread(header, 1, sizeof header, f) == sizeof header &&
            header[0] == tran_filter_pct &&
            !memcmp(header + 1, playpal, PALETTE_SIZE) &&
            fread(main_tranmap, 1, TRANMAP_SIZE, f) == TRANMAP_SIZE &&
            fgetc(f) == EOF;
  fclose(f);
  return ok;
}

// Writes the cache through a temporary file, so that a failed write never
// leaves a short cache behind. Failures are not reported: the table is
// then built again on the next start.
static void WriteTranMapCache(const std::string &path, const byte *playpal)
{
  // A name of this process's own, so two programs starting at once never
  // write into one temporary file.
  std::string tmp = path + ".tmp" + std::to_string((long)getpid());
  FILE *f = fopen(tmp.c_str(), "wb");
  if (!f)
    return;
  byte pct = (byte)tran_filter_pct;
  bool ok = fwrite(&pct, 1, 1, f) == 1 &&
            fwrite(playpal, 1, PALETTE_SIZE, f) == PALETTE_SIZE &&
            fwrite(main_tranmap, 1, TRANMAP_SIZE, f) == TRANMAP_SIZE &&
            M_SyncStream(f);
  ok = fclose(f) == 0 && ok;
  if (!ok || rename(tmp.c_str(), path.c_str()) != 0)
    remove(tmp.c_str());
}

// The table block, allocated once and used again by every later call.
static byte *tranmap_block;

void R_InitTranMap(int progress)
{
  int lump = W_CheckNumForName("TRANMAP", ns_global);
  if (lump != -1) {
    if (W_LumpLength(lump) < TRANMAP_SIZE)
      I_Error("R_InitTranMap: TRANMAP holds %d bytes, not %d", W_LumpLength(lump), TRANMAP_SIZE);
    main_tranmap = (byte *)W_CacheLumpNum(lump, PU_STATIC);
    return;
  }

  int pallump = W_GetNumForName("PLAYPAL");
  if (W_LumpLength(pallump) < PALETTE_SIZE)
    I_Error("R_InitTranMap: PLAYPAL holds %d bytes, fewer than one palette", W_LumpLength(pallump));
  const byte *playpal = (const byte *)W_CacheLumpNum(pallump, PU_STATIC);
  if (!tranmap_block)
    tranmap_block = (byte *)Z_Malloc(TRANMAP_SIZE, PU_STATIC, (void **)&tranmap_block);
  main_tranmap = tranmap_block;

  std::string path = TranMapPath();
  if (ReadTranMapCache(path, playpal)) {
    if (progress)
      fputs("........", stdout);
  } else {
    R_BuildTranMap(playpal, progress);
    WriteTranMapCache(path, playpal);
  }
  Z_ChangeTag((void *)playpal, PU_CACHE);
}
