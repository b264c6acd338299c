/*
 * Turns the client's virtual calls into static calls on the Java class. The overrides only forward
 * to the facebookhelper functions, which hold the Java method names and signatures. No call
 * returns a result; what Java answers comes in through the natives of the same Java class.
 */
#include "platform/FacebookHelperAndroid.h"

#include "engine/jni/JniStaticCall.h"
#include "platform/JavaClasses.h"

using engine::JniStaticCall;

namespace {
// Five String parameters and no result, for share and shareWithLogin; the number of values passed
// must match.
constexpr const char* FIVE_TEXTS =
    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
constexpr const char* THREE_TEXTS = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
}  // namespace

// The outcome is not returned here: it comes through nativeOnLogin and ends in
// FacebookHelper::onLogin.
void facebookhelper::loginJni() { JniStaticCall::callVoid(JavaClasses::FACEBOOK_HELPER, "login", "()V"); }

void facebookhelper::logoutJni() { JniStaticCall::callVoid(JavaClasses::FACEBOOK_HELPER, "logout", "()V"); }

// The texts go by position and the compiler cannot tell two strings apart, so a to e must keep
// their order from the caller down to Java.
void facebookhelper::shareJni(const std::string& a, const std::string& b, const std::string& c, const std::string& d,
                              const std::string& e) {
    JniStaticCall::callVoid(JavaClasses::FACEBOOK_HELPER, "share", FIVE_TEXTS, a, b, c, d, e);
}

void facebookhelper::shareWithLoginJni(const std::string& a, const std::string& b, const std::string& c,
                                       const std::string& d, const std::string& e) {
    JniStaticCall::callVoid(JavaClasses::FACEBOOK_HELPER, "shareWithLogin", FIVE_TEXTS, a, b, c, d, e);
}

void facebookhelper::sendObjectJni(const std::string& a, const std::string& b, const std::string& c) {
    JniStaticCall::callVoid(JavaClasses::FACEBOOK_HELPER, "sendObject", THREE_TEXTS, a, b, c);
}

void facebookhelper::askForObjectJni(const std::string& a, const std::string& b, const std::string& c) {
    JniStaticCall::callVoid(JavaClasses::FACEBOOK_HELPER, "askForObject", THREE_TEXTS, a, b, c);
}

// The list comes back through nativeOnGameRequestFetched, which hands it to GameRequestsManager
// rather than to the client.
void facebookhelper::fetchGameRequestsJni() {
    JniStaticCall::callVoid(JavaClasses::FACEBOOK_HELPER, "fetchGameRequests", "()V");
}

// Accepting a request means deleting it on the Java side; the answer comes through
// nativeOnRequestDeleted and reaches GameRequestsManager::onRequestAccepted.
void facebookhelper::acceptRequestJni(const std::string& requestId) {
    JniStaticCall::callVoid(JavaClasses::FACEBOOK_HELPER, "deleteRequest", "(Ljava/lang/String;)V", requestId);
}

void FacebookHelperAndroid::login() { facebookhelper::loginJni(); }
void FacebookHelperAndroid::logout() { facebookhelper::logoutJni(); }
void FacebookHelperAndroid::share(const std::string& a, const std::string& b, const std::string& c,
                                  const std::string& d, const std::string& e) {
    facebookhelper::shareJni(a, b, c, d, e);
}
void FacebookHelperAndroid::shareWithLogin(const std::string& a, const std::string& b, const std::string& c,
                                           const std::string& d, const std::string& e) {
    facebookhelper::shareWithLoginJni(a, b, c, d, e);
}
void FacebookHelperAndroid::sendObject(const std::string& a, const std::string& b, const std::string& c) {
    facebookhelper::sendObjectJni(a, b, c);
}
void FacebookHelperAndroid::askForObject(const std::string& a, const std::string& b, const std::string& c) {
    facebookhelper::askForObjectJni(a, b, c);
}
void FacebookHelperAndroid::fetchGameRequests() { facebookhelper::fetchGameRequestsJni(); }
void FacebookHelperAndroid::acceptRequest(const std::string& requestId) { facebookhelper::acceptRequestJni(requestId); }
