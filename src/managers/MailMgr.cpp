/*
 * Stores mails from the game in the local player's mailbox and pays out their goods. Both claims
 * go through claimMails, which marks, grants, saves and refreshes the badge in that order;
 * claimItem and claimAll differ only in how they pick mails and report goods.
 */
#include "managers/MailMgr.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

#include "base/util/ServerClock.h"
#include "document/GameDataMgr.h"
#include "document/MailItemSaver.h"
#include "document/MailSaver.h"
#include "managers/ManagerDocs.h"
#include "managers/ManagerHooks.h"

namespace {

// Marks the mails claimed, grants their goods together and saves once.
MailMgr::Claim claimMails(const std::vector<MailItemSaver*>& mails) {
    MailMgr::Claim claim;
    if (mails.empty()) return claim;
    // Sums in 64 bits, since many mails can together pass the int range; the report is capped at
    // INT32_MAX below. The map's key order gives the ascending ids.
    std::map<int, int64_t> totals;
    ItemAmounts granted;
    for (MailItemSaver* mail : mails) {
        for (const auto& [id, count] : mail->getItems()) {
            granted.emplace_back(id, count);
            totals[id] += count;
        }
        // Marked before the single save, so the stored document has the goods and the claimed
        // marks together.
        mail->setClaimed(true);
        ++claim.mails;
    }
    GameDataMgr* data = GameDataMgr::getInst(0);
    // updateMaterials posts UI_updateMaterial.
    if (!granted.empty()) data->updateMaterials(granted, 0, true);
    data->save();
    for (const auto& [id, total] : totals)
        claim.items.emplace_back(id, static_cast<int>(std::min<int64_t>(total, INT32_MAX)));
    ManagerHooks::redDots().checkMail();
    return claim;
}

}  // namespace

MailMgr* MailMgr::getInst() {
    static MailMgr instance;
    return &instance;
}

void MailMgr::addItem(int type, const ItemAmounts& items, int param) {
    MailItemSaver* mail = saverOf<MailSaver>()->createItem();
    mail->setTypeId(type);
    mail->setItems(items);
    mail->setParam(param);
    mail->setTime(ServerClock::getServerTime());
    ManagerHooks::redDots().checkMail();
}

MailMgr::Claim MailMgr::claimItem(int seqId) {
    MailItemSaver* mail = saverOf<MailSaver>()->getItem(seqId);
    if (mail == nullptr || mail->getClaimed()) return {};
    Claim claim = claimMails({mail});
    // The goods of the one mail in its own order.
    claim.items = mail->getItems();
    return claim;
}

MailMgr::Claim MailMgr::claimAll() {
    // Holds plain pointers to mails that the saver owns, so the mailbox must keep them alive until
    // claimMails returns.
    std::vector<MailItemSaver*> open;
    for (const auto& mail : saverOf<MailSaver>()->getItems())
        if (!mail->getClaimed()) open.push_back(mail.get());
    return claimMails(open);
}
