// The one reset every test starts from: a copy of the engine's state taken
// before the first test, put back before each one.
//
// What is kept: the globals a test can change that a fresh process would
// have at their first values (the game state, the play rules, the clock,
// the screens, the tables a patch changes) and every row of the settings
// table with the values its variables hold. What is not kept but released:
// the zone heap, whose owners learn when it goes (each unit starts its
// lists anew when it is set up again), the sound device and the network.
#include "engine_state.h"

#include <gtest/gtest.h>

#include <string.h>

#include <vector>

#include <d_items.h>
#include <d_main.h>
#include <d_net.h>
#include <d_title.h>
#include <f_wipe.h>
#include <g_game.h>
#include <hu_stuff.h>
#include <i_net.h>
#include <i_sound.h>
#include <i_system.h>
#include <i_video.h>
#include <info.h>
#include <m_argv.h>
#include <m_cheat.h>
#include <m_defaults.h>
#include <m_menu.h>
#include <m_misc.h>
#include <m_random.h>
#include <m_setup.h>
#include <am_map.h>
#include <p_enemy.h>
#include <p_local.h>
#include <p_map.h>
#include <p_inter.h>
#include <p_spec.h>
#include <p_tick.h>
#include <r_data.h>
#include <r_draw.h>
#include <r_main.h>
#include <r_sky.h>
#include <r_state.h>
#include <r_things.h>
#include <s_sound.h>
#include <sounds.h>
#include <v_video.h>
#include <vornstat.h>
#include <z_zone.h>

namespace {

struct kept_t {
  void *where;
  std::vector<unsigned char> bytes;
};

std::vector<kept_t> &kept()
{
  static std::vector<kept_t> k;
  return k;
}

void keep(void *where, size_t size)
{
  const unsigned char *p = static_cast<const unsigned char *>(where);
  kept().push_back({where, std::vector<unsigned char>(p, p + size)});
}

#define KEEP(v) keep(&(v), sizeof(v))

int cheat_rows()
{
  int n = 0;
  while (cheat[n].cheat)
    n++;
  return n + 1;
}

void take_copy()
{
  // the game and its rules
  KEEP(gamemode); KEEP(gamemission); KEEP(hasbraklevels); KEEP(language);
  KEEP(nomonsters); KEEP(respawnparm); KEEP(fastparm);
  KEEP(clnomonsters); KEEP(clrespawnparm); KEEP(clfastparm); KEEP(devparm);
  KEEP(deathmatch); KEEP(beta_emulation); KEEP(modifiedgame);
  KEEP(startskill); KEEP(startepisode); KEEP(startmap); KEEP(autostart);
  KEEP(nomusicparm); KEEP(nosfxparm); KEEP(nodrawers); KEEP(noblit); KEEP(singletics);
  KEEP(gamestate); KEEP(gameaction); KEEP(gameskill); KEEP(gameepisode); KEEP(gamemap);
  KEEP(respawnmonsters); KEEP(secretexit); KEEP(usergame); KEEP(paused);
  KEEP(viewactive); KEEP(menuactive); KEEP(automapactive); KEEP(inhelpscreens);
  KEEP(players); KEEP(playeringame); KEEP(consoleplayer); KEEP(displayplayer);
  KEEP(netgame); KEEP(demorecording); KEEP(demoplayback); KEEP(netdemo);
  KEEP(singledemo); KEEP(timingdemo); KEEP(fastdemo);
  KEEP(gametic); KEEP(basetic); KEEP(levelstarttic); KEEP(leveltime);
  KEEP(totalkills); KEEP(totalitems); KEEP(totalsecret);
  KEEP(wminfo); KEEP(bodyqueslot); KEEP(bodyquesize); KEEP(precache);
  KEEP(demo_version); KEEP(demo_insurance); KEEP(comp); KEEP(compatibility);
  KEEP(variable_friction); KEEP(autoaim); KEEP(weapon_recoil); KEEP(player_bobbing);
  KEEP(monsters_remember); KEEP(monster_infighting); KEEP(monster_backing);
  KEEP(monster_avoid_hazards); KEEP(monster_friction); KEEP(help_friends);
  KEEP(monkeys); KEEP(classic_bfg); KEEP(dogs); KEEP(dog_jumping); KEEP(friend_distance);
  KEEP(forwardmove); KEEP(sidemove); KEEP(angleturn); KEEP(gamekeydown);
  KEEP(sendpause); KEEP(sendsave); KEEP(savegameslot); KEEP(savedescription);
  KEEP(allow_pushers); KEEP(demoname); KEEP(defdemoname); KEEP(starttime);
  KEEP(rng); KEEP(rngseed); KEEP(disable_nuke);
  KEEP(levelTimer); KEEP(levelTimeCount); KEEP(levelFragLimit); KEEP(levelFragLimitCount);
  KEEP(activeceilings); KEEP(activeplats); KEEP(buttonlist);
  KEEP(intercepts); KEEP(intercept_p); KEEP(num_intercepts);
  KEEP(braintargets); KEEP(numbraintargets); KEEP(numbraintargets_alloc);
  KEEP(markpoints); KEEP(markpointnum); KEEP(markpointnum_max); KEEP(kwz_cheating);
  KEEP(followplayer); KEEP(automap_grid); KEEP(zone_memory_stats);
  KEEP(demosequence); KEEP(pagetic); KEEP(pagename); KEEP(advancedemo);
  // the tic exchange
  KEEP(vorncom); KEEP(netbuffer); KEEP(localcmds); KEEP(netcmds); KEEP(consistancy);
  KEEP(nettics); KEEP(nodeingame); KEEP(nodeforplayer); KEEP(maketic); KEEP(ticdup);
  KEEP(maxsend); KEEP(netcmd); KEEP(VORNPORT);
  // the platform hooks and the screens
  KEEP(I_GetTime); KEEP(I_PostEvent); KEEP(screens); KEEP(hires); KEEP(usegamma);
  KEEP(fullscreen); KEEP(window_focused); KEEP(screenvisible); KEEP(joystickpresent);
  KEEP(joystick_device);
  KEEP(setblocks); KEEP(screenblocks); KEEP(setsizeneeded);
  KEEP(scaledviewwidth); KEEP(scaledviewheight); KEEP(viewwidth); KEEP(viewheight);
  KEEP(fixedcolormap); KEEP(extralight);
  KEEP(rowstride); KEEP(viewwindowx); KEEP(viewwindowy); KEEP(columnofs); KEEP(ylookup);
  KEEP(fuzzpos); KEEP(colfunc); KEEP(translationtables); KEEP(fullcolormap); KEEP(tranmap);
  for (const crdef_t *p = crdefs; p->name; p++) {
    KEEP(*p->map1);
    KEEP(*p->map2);
  }
  // the level and the renderer's tables, which live in the heap
  KEEP(numvertexes); KEEP(vertexes); KEEP(numsegs); KEEP(segs); KEEP(numsectors);
  KEEP(sectors); KEEP(numsubsectors); KEEP(subsectors); KEEP(numnodes); KEEP(nodes);
  KEEP(numlines); KEEP(lines); KEEP(numsides); KEEP(sides);
  KEEP(numtextures); KEEP(textures); KEEP(texturecolumnlump); KEEP(texturecolumnofs);
  KEEP(texturecomposite); KEEP(texturecompositesize); KEEP(texturewidthmask);
  KEEP(textureheight); KEEP(texturetranslation);
  KEEP(firstflat); KEEP(lastflat); KEEP(numflats); KEEP(flattranslation);
  KEEP(firstspritelump); KEEP(lastspritelump); KEEP(numspritelumps);
  KEEP(spritewidth); KEEP(spriteoffset); KEEP(spritetopoffset);
  KEEP(colormaps); KEEP(numcolormaps); KEEP(firstcolormaplump); KEEP(lastcolormaplump);
  KEEP(main_tranmap); KEEP(sprites); KEEP(numsprites);
  KEEP(skyflatnum); KEEP(skytexture); KEEP(skytexturemid);
  // the menus and the open setup screen
  KEEP(currentMenu); KEEP(itemOn); KEEP(quickSaveSlot);
  KEEP(setup_active); KEEP(set_keybnd_active); KEEP(set_weapon_active); KEEP(set_status_active);
  KEEP(set_auto_active); KEEP(set_enemy_active); KEEP(set_mess_active); KEEP(set_chat_active);
  KEEP(set_general_screen_active); KEEP(setup_screen); KEEP(current_setup_menu);
  KEEP(set_menu_itemon); KEEP(mult_screens_index); KEEP(setup_select); KEEP(setup_gather);
  KEEP(colorbox_active); KEEP(chat_string_buffer); KEEP(default_verify);
  KEEP(warning_about_changes); KEEP(print_warning_about_changes);
  // the fonts, pictures of the heap
  KEEP(hu_font); KEEP(hu_font2); KEEP(hu_fontk); KEEP(hu_msgbg);
  // the command line
  KEEP(myargc); KEEP(myargv);
  // the tables a patch changes
  KEEP(states); KEEP(mobjinfo); KEEP(weaponinfo); KEEP(S_sfx); KEEP(S_music);
  KEEP(sprnames); KEEP(maxammo); KEEP(clipammo); KEEP(pars); KEEP(cpars);
  KEEP(initial_health); KEEP(initial_bullets); KEEP(maxhealth); KEEP(max_armor);
  KEEP(green_armor_class); KEEP(blue_armor_class); KEEP(max_soul); KEEP(soul_health);
  KEEP(mega_health); KEEP(god_health); KEEP(tevu_armor); KEEP(tevu_armor_class);
  KEEP(lunmo_armor); KEEP(lunmo_armor_class);
  keep(cheat, sizeof(cheat[0]) * cheat_rows());
  KEEP(startup1); KEEP(startup2); KEEP(startup3); KEEP(startup4); KEEP(startup5);
  KEEP(savegamename); KEEP(basedefault); KEEP(basesavegame);
  // the settings: each row, and the variables it sets
  // (the hash chains through the rows are built once and stay)
  for (default_t *dp = defaults; dp->name; dp++) {
    KEEP(dp->modified);
    KEEP(dp->orig_default);
    KEEP(dp->setup_menu);
    if (dp->location.i)
      keep(dp->location.i, dp->isstr ? sizeof(char *) : sizeof(int));
    if (dp->current.i)
      keep(dp->current.i, dp->isstr ? sizeof(char *) : sizeof(int));
  }
  KEEP(defaultfile); KEEP(defaults_loaded); KEEP(config_help); KEEP(config_help_header);
  KEEP(screenshot_pcx);
}

}  // namespace

void ResetEngineState(void)
{
  static bool copied = false;
  if (!copied) {
    take_copy();
    copied = true;
  }

  G_SetFastParms(0);   // before the tables are put back: it remembers its change
  D_ForgetVornExeDir();   // a test's own arguments and directory tell it anew
  wipe_Forget();
  AM_Shutdown();
  S_Shutdown();
  I_ShutdownSound();
  I_SetMusicVolume(8);   // the volume outlives the device: a test that set 0 left every later song silent
  I_QuitNetwork();
  V_Shutdown();   // the checked lumps and the screens go with the directory and the heap
  if (free_memory || static_memory || purgable_memory) {
    // the lists of active movers hold static blocks; let go of them as a
    // new level does
    P_RemoveAllActiveCeilings();
    P_RemoveAllActivePlats();
  }
  P_FreeSecNodeList();
  P_ForgetPicAnims();     // their numbers index tables of the heap that goes
  P_ForgetSwitchList();
  Z_Close();
  I_ForgetExitHandlers();
  // the view window's size, which the drawers keep to themselves; the
  // addresses it sets are put back with the rest
  R_InitBuffer(SCREENWIDTH, SCREENHEIGHT);

  for (const kept_t &k : kept())
    memcpy(k.where, k.bytes.data(), k.bytes.size());
}

namespace {

// Runs the reset before every test, plain or with a fixture, before the
// fixture is made; and once more after the last, so that the exit
// handlers find nothing of a test.
struct reset_listener_t : testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo &) override { ResetEngineState(); }
  void OnTestProgramEnd(const testing::UnitTest &) override { ResetEngineState(); }
};

const int registered = [] {
  testing::UnitTest::GetInstance()->listeners().Append(new reset_listener_t);
  return 0;
}();

}  // namespace
