#pragma once
// The Facebook account of the save: login and logout through the Java client, the download of
// the account's cloud copy after a login and its merge, the account recorded in the document,
// and uploads under the account id. Keeps no state: the login type lives in the document.
// GL thread only.

#include <string>
#include <vector>

#include "net/DocumentService.h"

class PlatformFacebook : public CloudAccount {
public:
    static PlatformFacebook* getInstance();

    // Registers the login and logout listeners and this account with the document service.
    void init();
    void login();
    void logout();
    void onLoginAndroid(bool ok);
    void onLogoutAndroid(bool ok);
    // Login type 1 and the download of the user's cloud copy; nothing without a reported user.
    void onLoginSucceed();
    void onLoginFailed() {}
    // Login type 0, saved, UI_AccountLogout.
    void onLogout();
    // The cloud copy arrived (ok) or could not be had: merged, or logged out.
    void onDataLoaded(bool ok, const std::string& text);
    void saveAccountInfo() override;
    void uploadDocument(const std::string& accountId, const std::string& text) override;
    std::string getUserId() const;
    std::vector<std::string> getFriendIds() const;

private:
    PlatformFacebook() = default;
};
