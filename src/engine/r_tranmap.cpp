// The translucency table: a TRANMAP lump when the WAD has one, else the
// table built from the palette and kept in "tranmap.dat" beside the
// program, keyed by the filter percentage and the palette's first 256
// bytes, so that later starts read it instead of building it again.
#include <stdio.h>
#include <string.h>
#include <strings.h>
#include <unistd.h>

#include <string>

#include <vorntype.h>
#include <vorndef.h>
#include <vornstat.h>
#include <i_system.h>
#include <m_argv.h>
#include <m_file.h>
#include <z_zone.h>
#include <w_wad.h>
#include <v_video.h>
#include <d_main.h>
#include <i_video.h>
#include <r_defs.h>
#include <r_state.h>
#include <r_data.h>
#include <r_sky.h>
#include <r_things.h>
#include <p_tick.h>
#include <p_mobj.h>

#define TRANMAP_SIZE   65536
#define TRANMAP_HEADER 257     // percentage byte and 256 palette bytes

static std::string TranMapPath(void)
{
  return std::string(D_VornExeDir()) + "/tranmap.dat";
}

// Reads a cache file built for this percentage and palette; false when it
// is missing, short, longer than one table or built for something else. A
// file of the 769-byte-header layout holds the same first 256 palette
// bytes: only its length tells it apart.
static bool ReadTranMapCache(const std::string &path, const byte *playpal)
{
  FILE *f = M_FopenRegular(path.c_str(), "rb", NULL);
  if (!f)
    return false;
  byte header[TRANMAP_HEADER];
  bool ok = fread(header, 1, sizeof header, f) == sizeof header &&
            header[0] == tran_filter_pct &&
            !memcmp(header + 1, playpal, 256) &&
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
            fwrite(playpal, 1, 256, f) == 256 &&
            fwrite(main_tranmap, 1, TRANMAP_SIZE, f) == TRANMAP_SIZE &&
            M_SyncStream(f);
  ok = fclose(f) == 0 && ok;
  if (!ok || rename(tmp.c_str(), path.c_str()) != 0)
    remove(tmp.c_str());
}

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
  if (W_LumpLength(pallump) < 768)
    I_Error("R_InitTranMap: PLAYPAL holds %d bytes, fewer than one palette", W_LumpLength(pallump));
  const byte *playpal = (const byte *)W_CacheLumpNum(pallump, PU_STATIC);
  if (!main_tranmap)
    main_tranmap = (byte *)Z_Malloc(TRANMAP_SIZE, PU_STATIC, 0);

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
