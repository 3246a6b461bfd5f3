// What the play rules know of the features a program may lack: objects
// pushed off ledges (intflags, gear, dropoffz), touchy objects armed at
// rest, monsters that strafe and pursue, and friendly monsters with a class
// ring of their own.
//
// The shared rules read and write those fields only through these calls.
// The shared engine has every feature and answers from the record; a
// program whose map objects lack the fields brings its own p_feature.h,
// whose calls answer "none" and store nothing. The flag bits of features a
// program lacks (MF_FRIEND, MF_BOUNCES, MF_TOUCHY) are 0 in its info_rec.h,
// so the shared tests of them are false there without a call of their own.
#ifndef P_FEATURE_H
#define P_FEATURE_H

#include <stdint.h>

#include <g_game.h>
#include <p_enemy.h>
#include <p_local.h>
#include <p_mobj.h>
#include <p_tick.h>
#include <r_main.h>

// Whether the classic form of one rule holds: the shared engine switches
// each rule by its own compatibility setting.
inline boolean P_ClassicRule(int rule) { return comp[rule] != 0; }

// Whether a demo's automap stays open when its console player dies, so
// that the view is left as it was recorded.
constexpr boolean P_DemoKeepsAutomap() { return true; }

// Whether the level loader moves seg vertices back onto their lines, and
// whether it repairs lines with missing sides (a missing first side
// becomes side 0, a two-sided line without a second side loses the flag).
constexpr boolean P_StraightensSegs()   { return true; }
constexpr boolean P_RepairsLineSides()  { return true; }

// Whether a door's savegame record holds its light tag (104 bytes, else
// 96 without it).
constexpr boolean P_DoorSavesLightTag() { return true; }

// Whether a removed object lets go of the objects it names. From version
// 203 it does; older demos keep the references, and so the targets.
inline boolean P_RemovalDropsReferences() { return demo_version >= 203; }

// Whether a map thing's option bits beyond the classic ones are dropped
// for old demos and for maps whose editors fill the reserved bit.
constexpr boolean P_MasksThingOptions() { return true; }

// Whether the first-step test of a new projectile passes over a spawned
// object that is no missile (a patched type), as it does from version 203.
inline boolean P_SpawnTestsOnlyMissiles() { return demo_version >= 203; }

// Whether a raise-and-change plat that comes down to its low end leaves
// the active plats: from version 200, and from 203 unless the old floor
// rule is asked for.
inline boolean P_LowPlatEndsChanger()
{
  return (demo_version >= 203 && !comp[comp_floors]) || (demo_version >= 200 && demo_version <= 202);
}

// Whether a generalized staircase adds its step height only after the
// next sector passed the already-moving test (from version 202).
inline boolean P_StairStepAfterBusyTest() { return demo_version >= 202; }

// Whether a weapon being raised starts 2 units below the bottom, as it does
// from version 203.
inline boolean P_FreshWeaponStartsLower() { return demo_version >= 203; }

// Whether touching a special object of a sprite no pickup names stops the
// game; the shared engine leaves such an object where it is.
constexpr boolean P_UnknownPickupIsFatal() { return false; }

// Whether a staircase's search for the next tagged sector resumes after
// the staircase's first sector, unless the old rule is asked for.
inline boolean P_StairsResumeAfterFirst() { return !comp[comp_stairs]; }

// The plane mover's limits: a rising floor stops at its ceiling from
// version 203 unless the old floor rule is asked for, and a crushing floor
// that would crush stays where it went otherwise; a lowering ceiling stops
// at its floor unless the old rule is asked for.
inline boolean P_FloorStopsAtCeiling() { return demo_version >= 203 && !comp[comp_floors]; }
inline boolean P_CrushingFloorStays()  { return !P_FloorStopsAtCeiling(); }
inline boolean P_CeilingStopsAtFloor() { return !comp[comp_floors]; }

// Whether a point pusher, from version 203, also moves living monsters
// that are not shootable.
constexpr boolean P_PushesLivingMonsters() { return true; }

// Whether the blockmap walk's skip of a list's leading word stops at a
// list that holds only its -1; the shared engine skips whatever is there.
constexpr boolean P_SkipKeepsToList() { return false; }

// The movement rules' questions.
// A sum or difference of heights or positions in the move tests, taken as
// the engine's 32-bit numbers, which wrap as the first engine's did.
inline int64_t P_MoveSum(int64_t v) { return (int32_t)(uint32_t)(uint64_t)v; }
// Whether a player stuck in a wall or a too-low opening may step out of it,
// as from version 203.
inline boolean P_StuckPlayerMayLeave() { return demo_version >= 203; }
// Whether a monster walking off no ledge may still not step down from a
// floor higher than a step above the lowest one it touches (the "monkeys"
// setting, from version 203).
inline boolean P_MonstersClimbSteps() { return monkeys && demo_version >= 203; }
// Whether only the boss spawner's teleports (on map 30) and players kill
// what stands in their way; else the caller says.
inline boolean P_TelefragByMap() { return comp[comp_telefrag] || demo_version < 203; }
// Whether a slide on ice throws the mover back, given whether the move is
// faster than 4 units a tic.
inline boolean P_SlideMayBounce(boolean fast) { return demo_version >= 203 ? fast : !compatibility; }
// Whether a moving floor or ceiling re-fits the objects of the whole
// blockmap around its sector, not just those touching it.
inline boolean P_SectorCheckWalksBlockmap()
{
  return comp[comp_floors] && (demo_version >= 203 || demo_version < 200);
}

// The horizontal move's questions.
// Whether an object feels the friction of where its move starts, and the
// normal floor's when it could not move at all.
constexpr boolean P_FrictionFromStart() { return false; }
// Whether a fast move the negative way also goes in half steps.
inline boolean P_HalvesNegativeMoves() { return demo_version >= 203; }
// Whether a blocked bouncer, or a monster blocked on ice, is thrown back
// off the wall.
inline boolean P_WallsThrowBack() { return demo_version >= 203; }
// Whether the no-momentum cheat stops the player's object at once.
constexpr boolean P_NoMomentumCheatStops() { return false; }
// Whether a player's other body (a voodoo doll) comes to rest on its own,
// leaving the player's running animation alone.
inline boolean P_DollRestsAlone() { return demo_version >= 203; }

// The monster AI's questions.
// How far a monster finds another, for its range and sight tests.
inline fixed_t P_MonsterDistance(const mobj_t *from, const mobj_t *to) { return P_DistanceTo(from, to); }
// Whether a monster's step is also steered by lifts, crushers, ice, mud and
// its friends' ledges.
constexpr boolean P_MonstersStepWithCare() { return true; }
// Whether ice and mud change a monster's step.
inline boolean P_MonsterFriction() { return monster_friction != 0; }
// How a monster's step that used a special line counts.
inline int P_UsedLineStep() { return demo_version < 203 || comp[comp_doorstuck] ? USEDLINE_STEPS : USEDLINE_BY_BLOCKER; }
// Whether to choose a new direction without a target is a fatal error.
constexpr boolean P_ChaseNeedsTarget() { return false; }
// Whether a monster looks at every player in the game before it gives up
// (versions 200 to 202 with monsters_remember), and whether a look that
// finds no player takes the remembered enemy back.
inline boolean P_LookAtEveryPlayer() { return demo_version >= 200 && demo_version < 203 && monsters_remember; }
constexpr boolean P_LookEndsAtLastEnemy() { return false; }
// Whether a monster that found a player keeps after it for 60 tics.
inline boolean P_PlayerTargetHolds() { return demo_version >= 203 && !comp[comp_pursuit]; }
// Whether a monster without a missile attack is marked as fighting after a
// melee attack.
constexpr boolean P_MeleeMarksFighting() { return true; }
// Whether a chasing monster reconsiders its target by the newer rules
// (helping friends, pursuit counts), as from version 203; before, in a
// network game it takes another player it sees.
inline boolean P_ChaseRethinksTarget() { return demo_version >= 203; }
// Whether a raised monster forgets its previous enemy and its last hurt.
inline boolean P_RaiseForgets() { return demo_version >= 203; }
// Whether the arch-vile's fire starts at its target's x used for both
// coordinates, as old demos recorded it.
inline boolean P_VileFireAtXX() { return demo_version < 203; }

// Whether lines 271 and 272 give the tagged sectors their sky.
constexpr boolean P_HasSkyTransfers() { return true; }

// The renderer's questions.
// Whether a fake floor shows its underside to every view at or below it:
// a sector is drawn with its height-transfer sector's floor picture and
// light, and the sprites behind it are clipped above it, wherever the
// viewer stands. The shared engine does both only for a viewer under a
// fake floor of its own.
constexpr boolean R_FakeFloorsFromAnySector() { return false; }
// Whether the sky keeps its full-bright colour map under a forced one.
inline boolean R_SkyIgnoresFixedColormap() { return P_ClassicRule(comp_skymap); }
// Whether the indicator of a hall of mirrors flashes; else its fill stays.
inline boolean R_HomFlashes() { return flashing_hom != 0; }
// Whether a sector's things, and the view player's weapon, are lit by the
// sector's own light level; the shared engine lights them by the level the
// caller made of the sector's floor and ceiling lights.
constexpr boolean R_SpritesTakeSectorLight() { return false; }

// The automap's: the number shown beside the first mark.
constexpr int AM_FirstMarkNumber() { return 0; }

// The menus': whether M_Init hides the key list's rows an edition lacks and
// lets the last read-this page lead on to "HELPnn" pages; whether the quit
// sound and its wait need an open sound device.
constexpr boolean M_InstallsHelpPages()    { return true; }
constexpr boolean M_QuitSoundNeedsDevice() { return true; }

// The cheats': whether a power the power cheat gives lasts for good
// unless the classic count-down is asked for, and whether the massacre
// passes over a dead monster, so that a dead pain elemental sends out no
// souls again (the shared one sends them at every massacre).
inline boolean M_CheatPowerLasts()       { return !comp[comp_infcheat]; }
constexpr boolean M_MassacreSkipsCorpses() { return false; }

inline boolean P_HasIntFlag(const mobj_t *mo, int f) { return (mo->intflags & f) != 0; }
inline int     P_IntFlags(const mobj_t *mo)          { return mo->intflags; }
inline void    P_SetIntFlag(mobj_t *mo, int f)       { mo->intflags |= f; }
inline void    P_ClearIntFlag(mobj_t *mo, int f)     { mo->intflags &= ~f; }

// Steps of the push off a ledge so far.
inline int     P_Gear(const mobj_t *mo)              { return mo->gear; }
inline void    P_SetGear(mobj_t *mo, int gear)       { mo->gear = (int16_t)gear; }

// Lowest floor under the object's box, for the ledge tests.
inline fixed_t P_DropoffZ(const mobj_t *mo)          { return mo->dropoffz; }
inline void    P_SetDropoffZ(mobj_t *mo, fixed_t z)  { mo->dropoffz = z; }

// Tics a monster keeps backing off, and tics to its next target check.
inline int     P_StrafeCount(const mobj_t *mo)       { return mo->strafecount; }
inline void    P_SetStrafeCount(mobj_t *mo, int n)   { mo->strafecount = (int16_t)n; }
inline int     P_PursueCount(const mobj_t *mo)       { return mo->pursuecount; }
inline void    P_SetPursueCount(mobj_t *mo, int n)   { mo->pursuecount = (int16_t)n; }

// The class ring of the living monsters of one side; -1 for a side the
// program does not have.
constexpr int P_SideClass(bool friendly) { return friendly ? th_friends : th_enemies; }

#endif
