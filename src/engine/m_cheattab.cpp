// The cheat table: every code typed during play, the name a patch knows it
// by, when it may be used and the routine it runs.
//
// Rows are tried in order for each letter, so a code that is the tail of a
// longer one fires inside it (the power hint at the eighth letter of each
// power code), and two rows may share a code: the first of a shared pair
// prints a prompt, the second collects the argument character. No two
// letters of the two-letter no-clipping code stand next to each other in
// any other code, or typing that code would fire it too.
#include <m_cheat.h>
#include <m_programrows.h>
#include <vornkinds.h>

cheat_s cheat[] = {
  // code         patch name          when                                 routine              arg
  {"kravi",      "Change music",     always,                              cheat_song,          -2},
  {"wobtrandel", "Chainsaw",         not_net | not_demo,                  cheat_chainsaw,      0},
  {"mefto",      "God mode",         not_net | not_demo,                  cheat_god,           0},
  {"wum",        nullptr,            not_net | not_demo | not_deh,        cheat_givecards,     0},
  {"lunmo",      "Ammo & Keys",      not_net | not_demo,                  cheat_fullkit,       0},
  {"tevu",       "Ammo",             not_net | not_demo,                  cheat_arsenal,       0},
  {"mulkivesta", "No Clipping 1",    not_net | not_demo,                  cheat_passwalls,     0},
  {"graxol",     "No Clipping 2",    not_net | not_demo,                  cheat_passwalls,     0},
  {"qamreluxv",  "Invincibility",    not_net | not_demo,                  cheat_pw,            0},
  {"qamreluxs",  "Berserk",          not_net | not_demo,                  cheat_pw,            1},
  {"qamreluxi",  "Invisibility",     not_net | not_demo,                  cheat_pw,            2},
  {"qamreluxr",  "Radiation Suit",   not_net | not_demo,                  cheat_pw,            3},
  {"qamreluxa",  "Auto-map",         not_net | not_demo,                  cheat_pw,            4},
  {"qamreluxl",  "Lite-Amp Goggles", not_net | not_demo,                  cheat_pw,            5},
  {"qamrelux",   "BEHOLD menu",      not_net | not_demo,                  cheat_powerhint,     0},
  {"snuvap",     "Level Warp",       not_net | not_demo | not_menu,       cheat_warp,          -2},
  {"zentafu",    "Player Position",  not_net | not_demo,                  cheat_whereami,      0},
  {"hurd",       nullptr,            not_net | not_demo,                  cheat_oldrules,      0},
  {"sorbix",     nullptr,            not_net | not_demo,                  cheat_massacre,      0},
  {"pogu",       "Map cheat",        not_dm,                              cheat_kwz,           0},
  {"hoj",        nullptr,            always,                              cheat_mirrorcheck,   0},
  {"jav",        nullptr,            not_net | not_demo,                  cheat_cardhint,      0},
  {"javr",       nullptr,            not_net | not_demo,                  cheat_cardkind,      0},
  {"javy",       nullptr,            not_net | not_demo,                  cheat_cardkind,      0},
  {"javb",       nullptr,            not_net | not_demo,                  cheat_cardkind,      0},
  {"javrc",      nullptr,            not_net | not_demo,                  cheat_cardtoggle,    2},
  {"javyc",      nullptr,            not_net | not_demo,                  cheat_cardtoggle,    1},
  {"javbc",      nullptr,            not_net | not_demo,                  cheat_cardtoggle,    0},
  {"javrs",      nullptr,            not_net | not_demo,                  cheat_cardtoggle,    5},
  {"javys",      nullptr,            not_net | not_demo,                  cheat_cardtoggle,    4},
  {"javbs",      nullptr,            not_net | not_demo,                  cheat_cardtoggle,    3},
  {"halk",       nullptr,            not_net | not_demo,                  cheat_armshint,      0},
  {"halk",       nullptr,            not_net | not_demo,                  cheat_armstoggle,    -1},
  {"zelk",       nullptr,            not_net | not_demo,                  cheat_supplyhint,    0},
  {"zelk",       nullptr,            not_net | not_demo,                  cheat_supplytoggle,  -1},
  {"mebb",       nullptr,            always,                              cheat_seethrough,    0},
  {"druno",      nullptr,            not_net | not_demo,                  cheat_wits,          0},
  {"glorn",      nullptr,            always,                              cheat_soundbend,     0},
  {"tocrel",     nullptr,            always,                              cheat_seethrough,    0},
  {"brel",       nullptr,            not_net | not_demo,                  cheat_quickfoes,     0},
  {"pyg",        nullptr,            not_net | not_demo,                  cheat_friction,      0},
  {"skev",       nullptr,            not_net | not_demo,                  cheat_windcurrents,  0},
  {"fomb",       nullptr,            not_net | not_demo,                  cheat_floorhurt,     0},
  VORN_ROWS_BETA(
  {"ulv",        nullptr,            not_net | not_demo | needs_beta,     cheat_missileguide,  0},
  {"ozz",        nullptr,            not_dm | not_demo | needs_beta,      cheat_kwz,           0},
  {"vyq",        nullptr,            not_net | not_demo | needs_beta,     cheat_fullkit,       0},
  {"ruq",        nullptr,            not_net | not_demo | needs_beta,     cheat_testgod,       0},
  {"nc",         nullptr,            not_net | not_demo | needs_beta,     cheat_passwalls,     0},
  )
  CHEAT_HEAPSTATS_ROWS
  {nullptr,      nullptr,            always,                              cheatfunc_t(),       0},
};
