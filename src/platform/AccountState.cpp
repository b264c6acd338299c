#include "platform/AccountState.h"

#include "base/util/EventDef.h"
#include "document/AccountSaver.h"
#include "document/GameDataMgr.h"
#include "document/GameDocument.h"

AccountSaver* account_state::account() {
    return static_cast<AccountSaver*>(GameDocument::getInstance()->getSaver(AccountSaver::NAME));
}

void account_state::logOut() {
    account()->setLoginType(0);
    GameDataMgr::getInst(0)->save();
    GameDataMgr::updateEvent(EventDef::UI_AccountLogout, nullptr);
}
