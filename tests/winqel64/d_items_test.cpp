// The weapon table against the state numbers the weapon code depends on.
#include <gtest/gtest.h>

#include <d_items.h>

// Walks a table of expected rows and compares each with the weaponinfo entry picked by its weapon
// number; a mismatch is reported with that number and the remaining checks still run.
TEST(WeaponTableTest, RowsByNumber)
{
  struct {
    weapontype_t w;
    // State numbers are plain literals, so a shifted state list shows up here; flash is 0 in the
    // two am_noammo rows.
    int ammo, up, down, ready, atk, flash;
  } rows[] = {
    {wp_fist,         am_noammo,  4,  3,  2,  5,  0},
    {wp_pistol,       am_clip,   12, 11, 10, 13, 17},
    {wp_shotgun,      am_shell,  20, 19, 18, 21, 30},
    {wp_chaingun,     am_clip,   51, 50, 49, 52, 55},
    {wp_missile,      am_misl,   59, 58, 57, 60, 63},
    {wp_plasma,       am_cell,   76, 75, 74, 77, 79},
    {wp_bfg,          am_cell,   83, 82, 81, 84, 88},
    {wp_chainsaw,     am_noammo, 70, 69, 67, 71,  0},
    {wp_supershotgun, am_shell,  34, 33, 32, 35, 47},
  };
  for (const auto &r : rows) {
    const weaponinfo_t &wi = weaponinfo[r.w];
    EXPECT_EQ(wi.ammo, r.ammo) << r.w;
    EXPECT_EQ(wi.upstate, r.up) << r.w;
    EXPECT_EQ(wi.downstate, r.down) << r.w;
    EXPECT_EQ(wi.readystate, r.ready) << r.w;
    EXPECT_EQ(wi.atkstate, r.atk) << r.w;
    EXPECT_EQ(wi.flashstate, r.flash) << r.w;
  }
  // The rows compare ammo by enumerator name, which would still match after a renumbering, so the
  // value itself is pinned here.
  EXPECT_EQ(am_noammo, 5);
}
