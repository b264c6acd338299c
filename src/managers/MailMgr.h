#pragma once
// Mail from the game itself (season rewards and the like) into the local player's mailbox.

#include "document/ItemAmount.h"

class MailMgr {
public:
    static MailMgr* getInst();

    // Adds an unclaimed mail with the next sequence id, the goods and the server time, and
    // refreshes the mail red dots. No save: the caller saves.
    void addItem(int type, const ItemAmounts& items, int param);

private:
    MailMgr() = default;
};
