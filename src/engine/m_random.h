// Random numbers: one seeded stream per class of use, and the old table.
#ifndef M_RANDOM_H
#define M_RANDOM_H

#include <stdint.h>

#include <vorntype.h>
#include <vornkinds.h>

// The class number is also mixed into its stream's update, so the order
// of this list is part of demo and savegame compatibility.
enum pr_class_t {
  pr_skullfly,     // 0
  pr_damage,
  pr_crush,
  pr_genlift,
  pr_killtics,
  pr_damagemobj,   // 5
  pr_painchance,
  pr_lights,
  pr_explode,
  pr_respawn,
  pr_lastlook,     // 10
  pr_spawnthing,
  pr_spawnpuff,
  pr_spawnblood,
  pr_missile,
  pr_shadow,       // 15
  pr_plats,
  pr_punch,
  pr_punchangle,
  pr_saw,
  pr_plasma,       // 20
  pr_gunshot,
  pr_misfire,
  pr_shotgun,
  pr_bfg,
  pr_slimehurt,    // 25
  pr_dmspawn,
  pr_missrange,
  pr_trywalk,
  pr_newchase,
  pr_newchasedir,  // 30
  pr_see,
  pr_facetarget,
  pr_posattack,
  pr_sposattack,
  pr_cposattack,   // 35
  pr_spidrefire,
  pr_troopattack,
  pr_sargattack,
  pr_headattack,
  pr_bruisattack,  // 40
  pr_tracer,
  pr_skelfist,
  pr_scream,
  pr_brainscream,
  pr_cposrefire,   // 45
  pr_brainexp,
  pr_spawnfly,
  pr_misc,         // sound, wipe and screen effects: never game state
  pr_all_in_one,   // the one shared stream without demo insurance
  // Classes of the rules added after the TALV line. A program without those
  // rows keeps no stream for them: NUMPRCLASS stops before them.
  pr_opendoor,     // 50
  pr_targetsearch,
  pr_friends,
  pr_threshold,
  pr_skiptarget,
  pr_enemystrafe,  // 55
  pr_avoidcrush,
  pr_stayonlift,
  pr_helpfriend,
  pr_dropoff,
  pr_randomjump,   // 60
  pr_defect,
  pr_endqel        // 62
};

#define NUMPRCLASS (pr_opendoor VORN_ROWS_QEL(+ (pr_endqel - pr_opendoor)))

#include <rng_rec.h>

extern rng_t rng;
extern uint32_t rngseed;      // what M_ClearRandom expands; initially 1993
extern const unsigned char rndtable[256];

int P_Random(pr_class_t pr_class);
void M_ClearRandom(void);

#endif
