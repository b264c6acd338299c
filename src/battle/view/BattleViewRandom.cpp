/*
 * Serves one shared stream, created from a fixed seed on first use.
 */
#include "battle/view/BattleViewRandom.h"

Random& battleViewRandom() {
    static Random random(0x5A4B);
    return random;
}
