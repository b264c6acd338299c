/*
 * Runs the login as a chain of callbacks. After init has registered the listeners, login asks the
 * client; a good answer marks the document as a Facebook login and requests the cloud copy, and
 * onDataLoaded hands that text to the document service for merging. A failure there leads to
 * logout, whose own listener ends in onLogout. The user is fetched from UsersManager at each step
 * and may be null, so no pointer to it is kept.
 */
#include "platform/PlatformFacebook.h"

#include "document/AccountSaver.h"
#include "engine/base/Log.h"
#include "platform/AccountState.h"
#include "platform/FacebookHelper.h"
#include "platform/PlatformUi.h"
#include "platform/RequestHandler.h"
#include "platform/UsersManager.h"

PlatformFacebook* PlatformFacebook::getInstance() {
    static PlatformFacebook instance;
    return &instance;
}

void PlatformFacebook::init() {
    // Capturing this is sound because the instance is static. Without these listeners the client's
    // answers would not reach this class, so init has to come before login.
    FacebookHelper::getInstance()->registerOnLoginListener([this](bool ok) { onLoginAndroid(ok); });
    FacebookHelper::getInstance()->registerOnLogoutListener([this](bool ok) { onLogoutAndroid(ok); });
    DocumentService::setAccount(DocumentService::LOGIN_FACEBOOK, this);
}

void PlatformFacebook::login() { FacebookHelper::getInstance()->login(); }

void PlatformFacebook::logout() { FacebookHelper::getInstance()->logout(); }

void PlatformFacebook::onLoginAndroid(bool ok) {
    if (ok)
        onLoginSucceed();
    else
        onLoginFailed();
}

// The result is ignored: the document is logged out even when the client reports a failed logout.
void PlatformFacebook::onLogoutAndroid(bool) { onLogout(); }

void PlatformFacebook::onLoginSucceed() {
    const User* user = UsersManager::getInstance().getUser();
    // Checked before the login type is set, so the document is not marked as a Facebook login with
    // no id to load or save under.
    if (user == nullptr) {
        QV_LOGW("social: a login without a reported user; nothing downloaded");
        return;
    }
    account_state::account()->setLoginType(DocumentService::LOGIN_FACEBOOK);
    RequestHandler::getInstance()->loadData(user->getFacebookId());
}

void PlatformFacebook::onLogout() { account_state::logOut(); }

void PlatformFacebook::onDataLoaded(bool ok, const std::string& text) {
    if (!ok) {
        QV_LOGW("social: the cloud copy could not be downloaded; logging out");
        // This only asks the client to log out; the account state is reset later, when the logout
        // listener calls onLogout.
        logout();
        return;
    }
    // False means that the service did not take the text; unlike a failed download, this also
    // shows the player an error.
    if (!DocumentService::getInstance()->onFacebookDataLoaded(getUserId(), text)) {
        logout();
        PlatformUiHooks::get().showNetworkError();
    }
}

void PlatformFacebook::saveAccountInfo() {
    const User* user = UsersManager::getInstance().getUser();
    // Without a user the id and name already recorded are left as they are.
    if (user == nullptr) return;
    account_state::account()->setFacebookId(user->getFacebookId());
    account_state::account()->setFacebookName(user->getFacebookName());
}

void PlatformFacebook::uploadDocument(const std::string& accountId, const std::string& text) {
    RequestHandler::getInstance()->saveData(accountId, text);
}

std::string PlatformFacebook::getUserId() const {
    const User* user = UsersManager::getInstance().getUser();
    return user != nullptr ? user->getFacebookId() : "";
}

std::vector<std::string> PlatformFacebook::getFriendIds() const {
    std::vector<std::string> ids;
    for (const auto& [id, user] : UsersManager::getInstance().getFriends()) ids.push_back(id);
    return ids;
}
