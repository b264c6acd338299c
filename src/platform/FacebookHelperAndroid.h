#pragma once
// The social network's client on the Java class com.game.framework.facebook.FacebookHelper.

#include <string>

#include "platform/FacebookHelper.h"

class FacebookHelperAndroid : public FacebookHelper {
public:
    void login() override;
    void logout() override;
    void share(const std::string& a, const std::string& b, const std::string& c, const std::string& d,
               const std::string& e) override;
    void shareWithLogin(const std::string& a, const std::string& b, const std::string& c, const std::string& d,
                        const std::string& e) override;
    void sendObject(const std::string& a, const std::string& b, const std::string& c) override;
    void askForObject(const std::string& a, const std::string& b, const std::string& c) override;
    void fetchGameRequests() override;
    void acceptRequest(const std::string& requestId) override;
};

// The static calls into the Java class; each does nothing when the class or method is absent.
namespace facebookhelper {
void loginJni();
void logoutJni();
void shareJni(const std::string& a, const std::string& b, const std::string& c, const std::string& d,
              const std::string& e);
void shareWithLoginJni(const std::string& a, const std::string& b, const std::string& c, const std::string& d,
                       const std::string& e);
void sendObjectJni(const std::string& a, const std::string& b, const std::string& c);
void askForObjectJni(const std::string& a, const std::string& b, const std::string& c);
void fetchGameRequestsJni();
// Java "deleteRequest".
void acceptRequestJni(const std::string& requestId);
}  // namespace facebookhelper
