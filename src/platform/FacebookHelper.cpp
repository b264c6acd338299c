/*
 * Hands out the client in use and passes its results to the registered listeners; a result without
 * a listener is dropped.
 */
#include "platform/FacebookHelper.h"

#include "platform/FacebookHelperAndroid.h"

namespace {
FacebookHelper* g_replacement = nullptr;
}  // namespace

FacebookHelper* FacebookHelper::getInstance() {
    static FacebookHelperAndroid instance;
    return g_replacement != nullptr ? g_replacement : &instance;
}

// The replacement is not owned: the caller must keep it alive until another one or null is set.
void FacebookHelper::setInstance(FacebookHelper* helper) { g_replacement = helper; }

void FacebookHelper::onLogin(bool ok) {
    if (loginListener_) loginListener_(ok);
}

void FacebookHelper::onLogout(bool ok) {
    if (logoutListener_) logoutListener_(ok);
}

void FacebookHelper::onShare(int result) {
    if (shareListener_) shareListener_(result);
}

void FacebookHelper::onGameRequestPost(int result) {
    if (gameRequestPostListener_) gameRequestPostListener_(result);
}
