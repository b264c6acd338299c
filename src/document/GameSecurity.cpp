/*
 * Masks ints by XOR with one shared key, so applying it twice restores the value: with key 6, 5
 * becomes 3 and 3 becomes 5.
 */
#include "document/GameSecurity.h"

#include "base/util/TestConst.h"

int G_XorKey = 0;

int GAME_SECURITY_INT(int value) { return TestConst::SECURITY ? (value ^ G_XorKey) : value; }
