/*
 * Connects the social transport and the account wrappers at startup, then routes the data reply by
 * login type. The handler and its listener are set up before the wrappers, and the Facebook login
 * comes last, once its wrapper is initialised.
 */
#include "platform/SocialStartup.h"

#include "document/AccountSaver.h"
#include "net/DocumentService.h"
#include "net/ServerConstants.h"
#include "net/ServerSettings.h"
#include "platform/AccountState.h"
#include "platform/PlatformApple.h"
#include "platform/PlatformFacebook.h"
#include "platform/RequestHandler.h"

void SocialStartup::onConfigLoaded() {
    RequestHandler* handler = RequestHandler::getInstance();
    handler->init(ServerConstants::getCommonServer(), ServerSettings::get().signingKey, "");
    handler->registerOnDataLoadedListener(&SocialStartup::onDataLoaded);
    PlatformFacebook::getInstance()->init();
    PlatformApple::getInstance()->init();
    if (account_state::account()->getLoginType() == DocumentService::LOGIN_FACEBOOK)
        PlatformFacebook::getInstance()->login();
}

void SocialStartup::onDataLoaded(bool ok, const std::string& text) {
    // Read when the reply arrives, not when the load began; with a login type other than these two
    // the reply is dropped.
    const int loginType = account_state::account()->getLoginType();
    if (loginType == DocumentService::LOGIN_FACEBOOK)
        PlatformFacebook::getInstance()->onDataLoaded(ok, text);
    else if (loginType == DocumentService::LOGIN_APPLE)
        PlatformApple::getInstance()->onDataLoaded(ok, text);
}
