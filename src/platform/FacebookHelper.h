#pragma once
// The native half of the social network's client: login, logout, sharing and game requests go to
// the Java side, whose results come back through the natives to the listeners here. This base
// does nothing itself; FacebookHelperAndroid calls the Java class. GL thread only.

#include <functional>
#include <string>

using FacebookRequestResult = int;

class FacebookHelper {
public:
    using ResultListener = std::function<void(bool)>;
    using ShareListener = std::function<void(FacebookRequestResult)>;

    virtual ~FacebookHelper() = default;

    // The Java side's client; a test may put a recording one in its place (null restores).
    static FacebookHelper* getInstance();
    static void setInstance(FacebookHelper* helper);

    virtual void login() {}
    virtual void logout() {}
    virtual void share(const std::string&, const std::string&, const std::string&, const std::string&,
                       const std::string&) {}
    virtual void shareWithLogin(const std::string&, const std::string&, const std::string&, const std::string&,
                                const std::string&) {}
    virtual void sendObject(const std::string&, const std::string&, const std::string&) {}
    virtual void askForObject(const std::string&, const std::string&, const std::string&) {}
    virtual void fetchGameRequests() {}
    virtual void acceptRequest(const std::string&) {}

    void registerOnLoginListener(ResultListener listener) { loginListener_ = std::move(listener); }
    void registerOnLogoutListener(ResultListener listener) { logoutListener_ = std::move(listener); }
    void registerOnShareListener(ShareListener listener) { shareListener_ = std::move(listener); }

    void onLogin(bool ok);
    void onLogout(bool ok);
    void onShare(int result);
    void onGameRequestPost(int result);

    // The access token the Java side reported; held in memory only and never logged.
    const std::string& getToken() const { return token_; }
    void setToken(const std::string& token) { token_ = token; }

private:
    std::string token_;
    ResultListener loginListener_;
    ResultListener logoutListener_;
    ShareListener shareListener_;
    std::function<void(int)> gameRequestPostListener_;
};
