// Loads fixture levels into the engine for the play tests: writes the WAD,
// builds the directory and runs P_SetupLevel on MAP01 of a commercial game.
#ifndef LEVEL_LOAD_H
#define LEVEL_LOAD_H

#include <gtest/gtest.h>

#include <string.h>
#include <unistd.h>
#include <string>
#include <vector>

#include <d_player.h>
#include <vornstat.h>
#include <g_game.h>
#include <info.h>
#include <m_argv.h>
#include <p_enemy.h>
#include <p_local.h>
#include <p_map.h>
#include <p_mobj.h>
#include <p_setup.h>
#include <p_spec.h>
#include <p_tick.h>
#include <r_data.h>
#include <r_main.h>
#include <r_state.h>
#include "engine_state.h"
#include "vornfix.h"
#include <w_wad.h>
#include <z_zone.h>

namespace levelload {

// Command-line words for the load ("-blockmap"); kept alive for myargv.
// Never destroyed: exit handlers that run after the static destructors
// (a test that ends the program) still read myargv.
inline std::vector<std::string> &arg_store()
{
  static std::vector<std::string> *store = new std::vector<std::string>;
  return *store;
}

inline void set_args(const std::vector<std::string> &args)
{
  static std::vector<char *> &argv = *new std::vector<char *>;
  arg_store() = {"winqel64"};
  for (const std::string &a : args)
    arg_store().push_back(a);
  argv.clear();
  for (std::string &s : arg_store())
    argv.push_back(s.data());
  argv.push_back(nullptr);
  myargc = (int)arg_store().size();
  myargv = argv.data();
}

// The engine as a new process has it, with the command line and the
// options that a test sets before it loads a level; a table of cases
// calls it between its cases.
inline void fresh_zone(const std::vector<std::string> &args = {})
{
  ResetEngineState();
  set_args(args);
  Z_Close();   // a fresh heap from the next block on
  nomonsters = false;
  dogs = 0;
}

// The game state of a single-player commercial game at the skill in
// which no player is in the game (so map things are only recorded).
inline void reset_game(skill_t skill = sk_medium)
{
  gamemode = commercial;
  gameskill = skill;
  deathmatch = 0;
  netgame = false;
  respawnmonsters = false;
  demo_version = 203;
  compatibility = 0;
  memset(comp, 0, sizeof(comp));
  variable_friction = 1;
  monkeys = 0;
  consoleplayer = 0;
  precache = 0;
  for (int i = 0; i < MAXPLAYERS; i++)
    playeringame[i] = false;
  memset(players, 0, sizeof(players));
}

// A fresh zone and game state.
inline void reset_engine(const std::vector<std::string> &args = {})
{
  fresh_zone(args);
  reset_game();
}

// Writes the WAD to a file of its own and makes it the only file.
inline void open_file(const vornfix::Wad &wad)
{
  const testing::TestInfo *info = testing::UnitTest::GetInstance()->current_test_info();
  // The process id keeps runs of other builds and worktrees apart.
  std::string path = testing::TempDir() + "level_" + info->test_suite_name() + "_" +
                     info->name() + "_" + std::to_string(getpid()) + ".wad";
  wad.write(path);
  char *files[] = {path.data(), nullptr};
  W_InitMultipleFiles(files);
  // The directory keeps the file open and reads its lumps through that.
  unlink(path.c_str());
}

// Opens the WAD after an IWAD with the textures and flats of the fixture
// rooms; loads the renderer's texture and flat tables from them.
inline void open_wad(const vornfix::Wad &pwad)
{
  vornfix::IwadOptions opt;
  opt.mode = vornfix::MODE_COMMERCIAL;
  opt.maps = false;
  opt.graphics = false;
  vornfix::Wad wad = vornfix::minimal_iwad(opt);
  wad.append(pwad);
  open_file(wad);
  general_translucency = 0;
  R_InitData();
}

// Loads a WAD holding MAP01.
inline void load_wad(const vornfix::Wad &wad, const std::vector<std::string> &args = {})
{
  reset_engine(args);
  open_wad(wad);
  P_SetupLevel(1, 1, 0, sk_medium);
}

// Loads a level as MAP01.
inline void load_level(const vornfix::Level &lv, const std::vector<std::string> &args = {})
{
  load_wad(vornfix::map_pwad("MAP01", lv), args);
}

// The live map objects of a type, in thinker order.
inline std::vector<mobj_t *> objects_of(mobjtype_t type)
{
  std::vector<mobj_t *> v;
  for (thinker_t *th = thinkercap.next; th != &thinkercap; th = th->next)
    if (th->function == reinterpret_cast<think_t>(P_MobjThinker)) {
      mobj_t *mo = reinterpret_cast<mobj_t *>(th);
      if (mo->type == type)
        v.push_back(mo);
    }
  return v;
}

// A map object standing at (x, y) in whole units, linked into nothing;
// enough for sight and intercept tests.
inline mobj_t *make_object(int x, int y, int height = 56, int radius = 20)
{
  mobj_t *mo = (mobj_t *)Z_Malloc(sizeof(mobj_t), PU_LEVEL, 0);
  memset(mo, 0, sizeof(*mo));
  mo->x = x * FRACUNIT;
  mo->y = y * FRACUNIT;
  mo->height = height * FRACUNIT;
  mo->radius = radius * FRACUNIT;
  mo->subsector = R_PointInSubsector(mo->x, mo->y);
  mo->z = mo->subsector->sector->floorheight;
  mo->flags = MF_NOSECTOR | MF_NOBLOCKMAP;
  return mo;
}

// The same object linked into its sector and blockmap cell.
inline mobj_t *place_object(int x, int y, int radius = 20)
{
  mobj_t *mo = make_object(x, y, 56, radius);
  mo->flags = 0;
  P_SetThingPosition(mo);
  return mo;
}

}  // namespace levelload

#endif
