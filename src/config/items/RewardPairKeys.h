#pragma once
// The run of keys with which the reward and gift pack rows begin: the counts 4, 1, 2, 3 and the
// material ids 2 and 3 of their reward pairs, in that key order.

#define QV_REWARD_PAIR_HEAD_KEYS(KEY) \
    KEY(NUM4, "num4", Int, Num4)      \
    KEY(NUM1, "num1", Int, Num1)      \
    KEY(NUM2, "num2", Int, Num2)      \
    KEY(NUM3, "num3", Int, Num3)      \
    KEY(ITEM2, "item2", Int, Item2)   \
    KEY(ITEM3, "item3", Int, Item3)
