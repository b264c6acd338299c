#include "managers/MailMgr.h"

#include "base/util/ServerClock.h"
#include "document/MailItemSaver.h"
#include "document/MailSaver.h"
#include "managers/ManagerDocs.h"
#include "managers/ManagerHooks.h"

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
