/*
 * Connects this account to the document service: init registers the static instance, which stays
 * valid until the program exits. Uploads go to the request handler, while logout and the recorded
 * id go through the shared account state.
 */
#include "platform/PlatformApple.h"

#include "document/AccountSaver.h"
#include "platform/AccountState.h"
#include "platform/RequestHandler.h"

PlatformApple* PlatformApple::getInstance() {
    static PlatformApple instance;
    return &instance;
}

void PlatformApple::init() { DocumentService::setAccount(DocumentService::LOGIN_APPLE, this); }

void PlatformApple::saveAccountInfo() { account_state::account()->setAppleId(getUserId()); }

void PlatformApple::uploadDocument(const std::string& accountId, const std::string& text) {
    RequestHandler::getInstance()->saveData(accountId, text);
}

void PlatformApple::onLogout() { account_state::logOut(); }
