// Tavro 1.00 has neither the beta emulation nor the old BFG: a new game
// reads no "-beta" for them and a block's offsets 16 and 17 are passed
// over, so a demo recorded with either on plays as any other and both stay
// off, which is also what every block this program writes carries there.
#include <g_game.h>

void G_ReloadBetaOptions(void)
{
}

void G_ReadBetaOptions(const byte *block)
{
}
