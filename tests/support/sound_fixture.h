// Shared set-up of the sound tests: a WAD of sound and music lumps loaded
// into a fresh zone heap, and the device layer opened on the dummy driver.
#ifndef SOUND_FIXTURE_H
#define SOUND_FIXTURE_H

#include <gtest/gtest.h>
#include <unistd.h>

#include <stdio.h>
#include <string>

#include <vornstat.h>
#include <i_sound.h>
#include <m_argv.h>
#include <s_sound.h>
#include <sounds.h>
#include "vornfix.h"
#include <w_wad.h>
#include <z_zone.h>

// Two seconds of tone under the pistol, the chaingun falls back to it; a
// few damaged sounds; two music tracks.
inline vornfix::Wad SoundWad()
{
  vornfix::Wad w;
  w.kind = vornfix::IWAD;
  w.add("DSPISTOL", vornfix::make_tone(11025, 22050));
  w.add("DSITEMUP", vornfix::make_tone(11025, 22050));
  w.add("DSWPNUP", vornfix::make_tone(11025, 22050));
  w.add("DSTELEPT", vornfix::make_tone(11025, 22050));
  w.add("DSPOSACT", vornfix::make_tone(11025, 22050));
  w.add("DSTINK", vornfix::make_tone(22050, 100));
  vornfix::Bytes format2 = vornfix::make_tone(11025, 100);
  format2[0] = 2;
  w.add("DSSHOTGN", format2);
  vornfix::Bytes lying = vornfix::make_tone(11025, 100);
  lying[4] = 101;   // one sample more than the lump holds
  w.add("DSSGCOCK", lying);
  w.add("DSDSHTGN", vornfix::Bytes(lying.begin(), lying.begin() + 8));
  vornfix::Bytes norate = vornfix::make_tone(11025, 100);
  norate[2] = norate[3] = 0;
  w.add("DSDBOPN", norate);
  w.add("D_E1M1", vornfix::make_mus_tune());
  w.add("D_E1M2", vornfix::make_mus_tune());
  w.add("D_RUNNIN", vornfix::make_mus({{4, 0, {0, 30}}, {7, 0, {}}}));   // does not convert
  return w;
}

// A fresh heap with the WAD loaded; the sound tables forget earlier data.
inline void LoadSoundWad(const vornfix::Wad &w)
{
  myargc = 0;
  myargv = nullptr;
  Z_Close();   // a fresh heap from the next block on
  for (int i = 0; i < NUMSFX; i++) {
    S_sfx[i].data = nullptr;
    S_sfx[i].alen = 0;
  }
  for (int i = 0; i < NUMMUSIC; i++) {
    S_music[i].lumpnum = 0;
    S_music[i].data = nullptr;
  }
  const testing::TestInfo *info = testing::UnitTest::GetInstance()->current_test_info();
  std::string path = testing::TempDir() + "sound_" + info->name() + "_" + std::to_string((long)getpid()) + ".wad";
  w.write(path);
  char *files[] = {path.data(), nullptr};
  W_InitMultipleFiles(files);
  unlink(path.c_str());
}

// Opens the device as start-up does, with every sound and music on.
inline void OpenSound(int precache = 0)
{
  nosfxparm = nomusicparm = false;
  snd_card = mus_card = -1;
  force_flip_pan = 0;
  precache_sounds = precache;
  I_InitSound();
  I_SetChannels();
}

inline void CloseSound()
{
  I_ShutdownSound();
  Z_Close();
}

#endif
