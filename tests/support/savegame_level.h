// Savegame tests: a fixture level with something of every kind that a
// savegame keeps, a hash of the play state wide enough to tell whether a
// loaded game goes on as the saved one would have, and a walker of the
// file layout worked out from the format (not from the writer).
#ifndef SAVEGAME_LEVEL_H
#define SAVEGAME_LEVEL_H

#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "program_run.h"
#include "state_hash.h"
#include "test_files.h"
#include <am_map.h>
#include <g_saveg.h>
#include <info.h>
#include <m_menu.h>
#include <p_enemy.h>
#include <p_mobj.h>
#include <p_saveg.h>
#include <p_scroll.h>
#include <p_spec.h>
#include <r_state.h>

namespace saveg {

using vornfix::Bytes;
using vornfix::MapBuilder;
using vornfix::Point;
using vornfix::SectorDef;

inline SectorDef Sector(int floor, int ceiling, int tag = 0, int special = 0, int light = 160)
{
  SectorDef s;
  s.floor = floor;
  s.ceiling = ceiling;
  s.tag = tag;
  s.special = special;
  s.light = light;
  return s;
}

// Sector numbers of the saved level.
enum {
  S_HALL,            // the player, two monsters, wind, a scrolling wall
  S_DOOR,            // tag 1: a door opened before the save
  S_LIFT,            // tag 2: a running lift
  S_LIFTSTOP,        // tag 3: a lift stopped in its tracks
  S_CRUSH,           // tag 4: a running crusher
  S_CRUSHSTOP,       // tag 5: a crusher stopped
  S_FLICKER,         // light specials
  S_GLOW,
  S_FLASH,
  S_STROBE,
  S_CLOSE30,         // a door with no line: it closes after 30 seconds
  S_CLOSET,          // a room of its own, where a monster sleeps
  NUM_S
};

// The hall (0..512 square), a row of mover rooms along its top edge, a row
// of light rooms above them, and a closet apart from everything.
inline vornfix::Level saved_level()
{
  MapBuilder m;
  m.rect(0, 0, 512, 512, Sector(0, 160, 6, 0x200));   // pushers act (PUSH_MASK)
  m.rect(0, 512, 64, 640, Sector(0, 0, 1));          // a closed door
  m.rect(64, 512, 128, 640, Sector(64, 160, 2));
  m.rect(128, 512, 192, 640, Sector(64, 160, 3));
  m.rect(192, 512, 256, 640, Sector(0, 160, 4));
  m.rect(256, 512, 320, 640, Sector(0, 160, 5));
  m.rect(0, 640, 64, 704, Sector(0, 160, 0, 17, 200));
  m.rect(64, 640, 128, 704, Sector(0, 160, 0, 8, 200));
  m.rect(128, 640, 192, 704, Sector(0, 160, 0, 1, 200));
  m.rect(192, 640, 256, 704, Sector(0, 160, 0, 2, 200));
  m.rect(320, 512, 384, 640, Sector(0, 128, 0, 10));
  m.rect(2000, 2000, 2192, 2192, Sector(0, 128));
  m.thing(64, 64, 1, 0);
  m.thing(64, 160, 2, 0);      // starts for a cooperative game
  m.thing(64, 256, 3, 0);
  m.thing(400, 400, 3004, 180);
  m.thing(440, 120, 3004, 90);
  m.thing(2096, 2096, 3004, 0);
  vornfix::Level lv = m.build();
  // the hall's left wall scrolls; its bottom wall blows the wind of tag 6
  for (int l : lv.lines_on(Point{0, 0}, Point{0, 512}))
    lv.lines[l].special = 48;
  for (int l : lv.lines_on(Point{0, 0}, Point{512, 0})) {
    lv.lines[l].special = 224;
    lv.lines[l].tag = 6;
  }
  return lv;
}

// Starts a mover through a real line of the level carrying the tag.
template <typename F>
inline int through_line(int tag, F start)
{
  line_t *l = &lines[0];
  int16_t old = l->tag;
  l->tag = (int16_t)tag;
  int r = start(l);
  l->tag = old;
  return r;
}

// The movers of the saved level, started on a loaded level.
inline void start_movers()
{
  through_line(1, [](line_t *l) { return EV_DoDoor(l, doorOpen); });
  through_line(2, [](line_t *l) { return EV_DoPlat(l, perpetualRaise, 0); });
  through_line(3, [](line_t *l) { return EV_DoPlat(l, perpetualRaise, 0); });
  through_line(3, [](line_t *l) { return EV_StopPlat(l); });
  through_line(4, [](line_t *l) { return EV_DoCeiling(l, crushAndRaise); });
  through_line(5, [](line_t *l) { return EV_DoCeiling(l, crushAndRaise); });
  through_line(5, [](line_t *l) { return EV_CeilingCrushStop(l); });
}

// Automap marks in the hall.
inline void set_marks(int n)
{
  AM_clearMarks();
  for (int i = 0; i < n; i++) {
    if (markpointnum >= markpointnum_max) {
      markpointnum_max = markpointnum_max ? markpointnum_max * 2 : 16;
      markpoints = (mpoint_t *)Z_Realloc(markpoints, markpointnum_max * sizeof *markpoints,
                                         PU_STATIC, 0);
    }
    markpoints[markpointnum].x = (100 + 37 * i) << FRACBITS;
    markpoints[markpointnum].y = (50 + 11 * i) << FRACBITS;
    markpointnum++;
  }
}

// The thinker index of an object as the file numbers them, 0 for none.
inline int mobj_index(const mobj_t *target)
{
  int n = 0;
  for (thinker_t *th = thinkercap.next; th != &thinkercap; th = th->next)
    if (th->function == (think_t)P_MobjThinker) {
      n++;
      if ((const mobj_t *)th == target)
        return n;
    }
  return 0;
}

// The play state: players, map objects with their references, sectors,
// lines, sides, every special thinker, the random numbers, the level time,
// the brain and the automap. Pointers enter only as indices.
inline uint64_t PlayStateHash()
{
  StateHash mix;
  auto sec = [](const sector_t *s) { return s ? s - sectors : -1; };
  for (int i = 0; i < MAXPLAYERS; i++) {
    const player_t *p = &players[i];
    mix(playeringame[i]);
    if (!playeringame[i])
      continue;
    mix(mobj_index(p->mo));
    mix(p->playerstate);
    mix(p->viewz);
    mix(p->viewheight);
    mix(p->deltaviewheight);
    mix(p->bob);
    mix(p->momx);
    mix(p->momy);
    mix(p->health);
    mix(p->armorpoints);
    mix(p->readyweapon);
    mix(p->pendingweapon);
    for (int a = 0; a < NUMAMMO; a++)
      mix(p->ammo[a]);
    for (int w = 0; w < NUMWEAPONS; w++)
      mix(p->weaponowned[w]);
    for (int k = 0; k < NUMPOWERS; k++)
      mix(p->powers[k]);
    mix(p->attackdown);
    mix(p->usedown);
    mix(p->refire);
    mix(p->killcount);
    mix(p->damagecount);
    mix(p->bonuscount);
    mix(p->extralight);
    for (int j = 0; j < NUMPSPRITES; j++) {
      mix(p->psprites[j].state ? p->psprites[j].state - states : -1);
      mix(p->psprites[j].tics);
      mix(p->psprites[j].sx);
      mix(p->psprites[j].sy);
    }
  }
  // map objects, then the other thinkers: a savegame keeps the order
  // within each kind, not between them
  for (int pass = 0; pass < 2; pass++)
  for (thinker_t *th = thinkercap.next; th != &thinkercap; th = th->next) {
      if ((th->function == (think_t)P_MobjThinker) != (pass == 0))
      continue;
    if (th->function == (think_t)P_MobjThinker) {
      const mobj_t *mo = (const mobj_t *)th;
      MixMobjMotion(mix, mo);
      mix(mo->movedir);
      mix(mo->movecount);
      mix(mo->reactiontime);
      mix(mo->threshold);
      mix(mo->floorz);
      mix(mo->ceilingz);
      mix(mo->subsector ? mo->subsector->sector - sectors : -1);
      mix(mobj_index(mo->target));
      mix(mobj_index(mo->tracer));
      mix(mobj_index(mo->lastenemy));
      mix(mo->player ? mo->player - players : -1);
    } else if (th->function == (think_t)T_MoveCeiling || !th->function) {
      // a suspended lift or crusher keeps its fields
      bool isceiling = false;
      for (ceilinglist_t *cl = activeceilings; cl; cl = cl->next)
        isceiling |= &cl->ceiling->thinker == th;
      mix(th->function != nullptr);
      if (isceiling) {
        const ceiling_t *c = (const ceiling_t *)th;
        mix(sec(c->sector));
        mix(c->type);
        mix(c->bottomheight);
        mix(c->topheight);
        mix(c->speed);
        mix(c->direction);
        mix(c->olddirection);
        mix(c->tag);
      } else {
        const plat_t *p = (const plat_t *)th;
        mix(sec(p->sector));
        mix(p->status);
        mix(p->oldstatus);
        mix(p->count);
        mix(p->low);
        mix(p->high);
      }
    } else if (th->function == (think_t)T_PlatRaise) {
      const plat_t *p = (const plat_t *)th;
      mix(sec(p->sector));
      mix(p->status);
      mix(p->count);
      mix(p->low);
      mix(p->high);
      mix(p->speed);
    } else if (th->function == (think_t)T_VerticalDoor) {
      const vldoor_t *d = (const vldoor_t *)th;
      mix(sec(d->sector));
      mix(d->type);
      mix(d->direction);
      mix(d->topcountdown);
      mix(d->topheight);
      mix(d->line ? d->line - lines : -1);
    } else if (th->function == (think_t)T_FireFlicker) {
      const fireflicker_t *f = (const fireflicker_t *)th;
      mix(sec(f->sector));
      mix(f->count);
    } else if (th->function == (think_t)T_Glow) {
      const glow_t *g = (const glow_t *)th;
      mix(sec(g->sector));
      mix(g->direction);
    } else if (th->function == (think_t)T_LightFlash) {
      const lightflash_t *f = (const lightflash_t *)th;
      mix(sec(f->sector));
      mix(f->count);
    } else if (th->function == (think_t)T_StrobeFlash) {
      const strobe_t *f = (const strobe_t *)th;
      mix(sec(f->sector));
      mix(f->count);
    } else if (th->function == (think_t)T_Scroll) {
      const scroll_t *s = (const scroll_t *)th;
      mix(s->affectee);
      mix(s->dx);
      mix(s->type);
    } else if (th->function == (think_t)T_Pusher) {
      const pusher_t *p = (const pusher_t *)th;
      mix(p->affectee);
      mix(p->x_mag);
      mix(p->type);
    }
    // removed objects wait in the ring for their memory to go: not play state
  }
  for (int i = 0; i < numsectors; i++) {
      const sector_t *s = &sectors[i];
    mix(s->floorheight);
    mix(s->ceilingheight);
    mix(s->floorpic);
    mix(s->ceilingpic);
    mix(s->lightlevel);
    mix(s->special);
    mix(s->tag);
    mix(mobj_index(s->soundtarget));
    mix(s->floordata != nullptr);
    mix(s->ceilingdata != nullptr);
  }
  for (int i = 0; i < numlines; i++) {
    mix(lines[i].flags);
    mix(lines[i].special);
    mix(lines[i].tag);
  }
  for (int i = 0; i < numsides; i++) {
    mix(sides[i].textureoffset);
    mix(sides[i].rowoffset);
    mix(sides[i].toptexture);
    mix(sides[i].midtexture);
    mix(sides[i].bottomtexture);
  }
  for (int i = 0; i < NUMPRCLASS; i++)
    mix(rng.seed[i]);
  mix(rng.rndindex);
  mix(rng.prndindex);
  mix(leveltime);
  mix(brain.easy);
  mix(brain.targeton);
  mix(automapactive);
  mix(markpointnum);
  for (int i = 0; i < markpointnum; i++) {
    mix(markpoints[i].x);
    mix(markpoints[i].y);
  }
  return mix.h;
}

// Walking, strafing, turning both ways and firing in bursts.
inline ticcmd_t ScriptCmd(int t)
{
  ticcmd_t cmd = {};
  int phase = (t / 35) % 4;
  cmd.forwardmove = phase == 0 ? 40 : phase == 1 ? 25 : phase == 2 ? -25 : 0;
  cmd.sidemove = t % 70 < 20 ? 24 : t % 70 > 60 ? -30 : 0;
  cmd.angleturn = t % 50 < 10 ? 1280 : t % 90 < 7 ? -700 : 0;
  if (t % 20 < 3)
    cmd.buttons |= BT_ATTACK;
  return cmd;
}

// Writes the low `size` bytes of v at `at`, little-endian.
inline void Put(Bytes &f, size_t at, int64_t v, int size)
{
  for (int i = 0; i < size; i++)
    f.at(at + i) = (uint8_t)((uint64_t)v >> (8 * i));
}

// In a map-object record of the shared layout: the type and the state
// number.
const size_t MOBJ_TYPE = 156, MOBJ_STATE = 176;

// Where the parts of a savegame lie, found by walking the format: record
// sizes 328 (player), 18 + 6 + 14 (sector, line, side), 288 (map object),
// the special classes' sizes; pads to multiples of 4 from the file start.
struct Layout {
  size_t listend = 0;                    // the zero byte after the data files
  size_t players = 0, world = 0, thinkers = 0, soundtargets = 0, specials = 0;
  size_t rng = 0, automap = 0, end = 0;
  std::vector<size_t> player_recs, mobj_recs;
  struct Special {
    int tclass;
    size_t classbyte, record;
  };
  std::vector<Special> specials_recs;
};

inline size_t Pad4(size_t at)
{
  return (at + 3) & ~(size_t)3;
}

inline Layout Walk(const Bytes &f, int nsectors, int nlines, int nsides)
{
  static const int sizes[11] = {120, 104, 88, 104, 80, 80, 72, 80, 88, 96, 72};
  Layout L;
  size_t p = 52;
  while (f.at(p))
    p++;
  L.listend = p;
  size_t ingame = p + 1;
  p += 1 + 102;
  L.players = p;
  for (int i = 0; i < 4; i++)
    if (f.at(ingame + i)) {
      p = Pad4(p);
      L.player_recs.push_back(p);
      p += 328;
    }
  L.world = p;
  p = Pad4(p) + 18 * nsectors + 6 * nlines + 14 * nsides;
  L.thinkers = p;
  p += 8;
  while (f.at(p) == 1) {
    p = Pad4(p + 1);
    L.mobj_recs.push_back(p);
    p += 288;
  }
  p++;   // tc_end
  L.soundtargets = p;
  p += 8 * nsectors;
  L.specials = p;
  while (f.at(p) != 11) {
    int c = f.at(p);
    Layout::Special s = {c, p, 0};
    p++;
    if (c != 8 && c != 9)
      p = Pad4(p);
    s.record = p;
    p += sizes[c];
    L.specials_recs.push_back(s);
  }
  p++;
  L.rng = p;
  p += 256;
  L.automap = p;
  p += 20 + 8 * vornfix::get32(f, p + 16);
  L.end = p;
  return L;
}

struct SaveTest : GameFixture {
  std::string dir;

  void SetUp() override
  {
    dir = MakeTempDir("saveg");
    forget_marks();
  }
  void TearDown() override
  {
    GameFixture::TearDown();
    basesavegame = nullptr;
    forget_marks();
  }

  // The marks live in the heap that each test makes anew.
  static void forget_marks()
  {
    markpoints = nullptr;
    markpointnum = markpointnum_max = 0;
  }

  // The commercial IWAD with the saved level as MAP01 (and MAP02).
  static vornfix::Wad saved_wad()
  {
    vornfix::Wad wad = game_wad(vornfix::MODE_COMMERCIAL);
    wad.append(vornfix::map_pwad("MAP01", saved_level()));
    return wad;
  }

  // Opens the data with the slot files in dir, named "test_sav<n>.dsg".
  void open_saves(const vornfix::Wad &wad, const std::vector<std::string> &args = {})
  {
    open(wad, commercial, args);
    basesavegame = Z_Strdup(dir.c_str(), PU_STATIC, 0);
    static char prefix[] = "test_sav";
    savegamename = prefix;
  }

  // The level of the saved game with its movers and marks, after `tics`
  // tics of the script; the player cannot die.
  void start_level(int tics)
  {
    G_InitNew(sk_hard, 1, 1);
    players[0].cheats |= CF_GODMODE;
    start_movers();
    set_marks(3);
    for (int t = 0; t < tics; t++)
      tic(ScriptCmd(t));
  }

  std::string slot_file(int slot) const
  {
    char name[4096];
    G_SaveGameName(name, sizeof name, slot);
    return name;
  }

  // Saves to the slot at once, as G_Ticker does for a save command.
  static void save(int slot, const char *description = "a test")
  {
    G_SaveGame(slot, description);
    sendsave = false;
    G_DoSaveGame();
  }

  // Loads the slot at once; false when it was refused or questioned.
  bool load(int slot, boolean command = false)
  {
    G_LoadGame(slot_file(slot).c_str(), slot, command);
    G_DoLoadGame();
    return gamestate == GS_LEVEL && gameaction == ga_nothing;
  }

  Layout layout(const Bytes &f) const { return Walk(f, numsectors, numlines, used_sides()); }

  static int used_sides()
  {
    int n = 0;
    for (int i = 0; i < numlines; i++)
      n += (lines[i].sidenum[0] != -1) + (lines[i].sidenum[1] != -1);
    return n;
  }
};

}  // namespace saveg

#endif
