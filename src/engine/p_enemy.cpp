// Monster thinking and the action routines of monsters, bosses and effects.
#include "p_action.h"

// The routines are empty until the monster code is written.

// Looking and chasing.
void A_Look(mobj_t *actor) {}
void A_Chase(mobj_t *actor) {}
void A_FaceTarget(mobj_t *actor) {}

// Attacks, pain and death.
void A_PosAttack(mobj_t *actor) {}
void A_SPosAttack(mobj_t *actor) {}
void A_CPosAttack(mobj_t *actor) {}
void A_CPosRefire(mobj_t *actor) {}
void A_SpidRefire(mobj_t *actor) {}
void A_TroopAttack(mobj_t *actor) {}
void A_SargAttack(mobj_t *actor) {}
void A_HeadAttack(mobj_t *actor) {}
void A_BruisAttack(mobj_t *actor) {}
void A_CyberAttack(mobj_t *actor) {}
void A_BspiAttack(mobj_t *actor) {}
void A_SkelMissile(mobj_t *actor) {}
void A_Tracer(mobj_t *actor) {}
void A_SkelWhoosh(mobj_t *actor) {}
void A_SkelFist(mobj_t *actor) {}
void A_VileChase(mobj_t *actor) {}
void A_VileStart(mobj_t *actor) {}
void A_VileTarget(mobj_t *actor) {}
void A_VileAttack(mobj_t *actor) {}
void A_StartFire(mobj_t *actor) {}
void A_Fire(mobj_t *actor) {}
void A_FireCrackle(mobj_t *actor) {}
void A_FatRaise(mobj_t *actor) {}
void A_FatAttack1(mobj_t *actor) {}
void A_FatAttack2(mobj_t *actor) {}
void A_FatAttack3(mobj_t *actor) {}
void A_SkullAttack(mobj_t *actor) {}
void A_PainAttack(mobj_t *actor) {}
void A_PainDie(mobj_t *actor) {}
void A_Metal(mobj_t *actor) {}
void A_BabyMetal(mobj_t *actor) {}
void A_Hoof(mobj_t *actor) {}
void A_Pain(mobj_t *actor) {}
void A_Scream(mobj_t *actor) {}
void A_XScream(mobj_t *actor) {}
void A_PlayerScream(mobj_t *actor) {}
void A_Fall(mobj_t *actor) {}
void A_Explode(mobj_t *actor) {}
void A_Detonate(mobj_t *actor) {}
void A_Die(mobj_t *actor) {}
void A_Mushroom(mobj_t *actor) {}
void A_BossDeath(mobj_t *actor) {}

// The boss brain, its cubes, and the death of the type that opens doors.
void A_BrainAwake(mobj_t *actor) {}
void A_BrainPain(mobj_t *actor) {}
void A_BrainScream(mobj_t *actor) {}
void A_BrainExplode(mobj_t *actor) {}
void A_BrainDie(mobj_t *actor) {}
void A_BrainSpit(mobj_t *actor) {}
void A_SpawnSound(mobj_t *actor) {}
void A_SpawnFly(mobj_t *actor) {}
void A_PlimDie(mobj_t *actor) {}

// The beta lost soul.
void A_OldSkullAttack(mobj_t *actor) {}
void A_HaltMomentum(mobj_t *actor) {}

// Patch-only actions, driven by the state's misc1 and misc2.
void A_Spawn(mobj_t *actor) {}
void A_Turn(mobj_t *actor) {}
void A_Face(mobj_t *actor) {}
void A_Scratch(mobj_t *actor) {}
void A_PlaySound(mobj_t *actor) {}
void A_RandomJump(mobj_t *actor) {}
void A_LineEffect(mobj_t *actor) {}
