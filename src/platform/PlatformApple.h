#pragma once
// The Apple account of the save. This platform has no Apple sign-in: the login side does
// nothing, and only the upload and the account recording work.

#include <string>

#include "net/DocumentService.h"

class PlatformApple : public CloudAccount {
public:
    static PlatformApple* getInstance();

    // Registers this account with the document service.
    void init();
    void login() {}
    void logout() {}
    void onLoginSucceed() {}
    void onLoginFailed() {}
    void onDataLoaded(bool, const std::string&) {}
    void onLoginAndroid(bool) {}
    void onLogoutAndroid(bool) {}
    // "" on this platform.
    std::string getUserId() const { return ""; }
    void saveAccountInfo() override;
    void uploadDocument(const std::string& accountId, const std::string& text) override;
    // Login type 0, saved, UI_AccountLogout.
    void onLogout();

private:
    PlatformApple() = default;
};
