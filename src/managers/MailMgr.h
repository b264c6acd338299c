#pragma once
// Mail from the game itself (season rewards and the like) into the local player's mailbox, and
// the claims of its goods.

#include "document/ItemAmount.h"

class MailMgr {
public:
    // What a claim did: the mails it marked claimed and the goods it granted (for a claim of all,
    // one total per material id in ascending id order).
    struct Claim {
        int mails = 0;
        ItemAmounts items;
    };

    static MailMgr* getInst();

    // Adds an unclaimed mail with the next sequence id, the goods and the server time, and
    // refreshes the mail red dots. No save: the caller saves.
    void addItem(int type, const ItemAmounts& items, int param);
    // Grants the goods of the unclaimed mail, marks it claimed, saves, posts UI_updateMaterial and
    // refreshes the mail red dots. Nothing for an unknown or claimed mail.
    Claim claimItem(int seqId);
    // The same for every unclaimed mail in list order, with one save for all of them (also when
    // they held no goods). Nothing when every mail is claimed.
    Claim claimAll();

private:
    MailMgr() = default;
};
