// The profile report of the common service: "saveprofile.php".

#include "base/util/GameClock.h"
#include "document/AccountSaver.h"
#include "document/GameDataMgr.h"
#include "managers/ManagerDocs.h"
#include "net/CommonServerService.h"
#include "net/FormBody.h"
#include "net/RequestUtil.h"
#include "net/ServerConstants.h"

namespace {

constexpr int kLoginFacebook = 1;
constexpr int kLoginApple = 3;
// A report follows the previous one after more than this many seconds.
constexpr int64_t kProfileQuietSeconds = 9;

}  // namespace

void CommonServerService::saveProfile() {
    const int64_t now = GetCurrentSeconds();
    // After a report at second 100, calls up to 109 do nothing and 110 may send. A call in the
    // quiet time is dropped, not queued, so a change waits for a later call. A time of 0 means
    // nothing was sent yet.
    if (lastProfileSendTime_ != 0 && now - lastProfileSendTime_ <= kProfileQuietSeconds) return;
    const AccountSaver* account = saverOf<AccountSaver>();
    Profile current;
    current.userId = account->getServerUserId();
    current.name = GameDataMgr::getInst(0)->getPlayerName();
    current.icon = account->getAnonymousIcon();
    current.facebookId = account->getFacebookId();
    current.appleId = account->getAppleId();
    const int loginType = account->getLoginType();
    if (current.userId < 0) return;
    const bool sameProfile =
        current.userId == reported_.userId && current.name == reported_.name && current.icon == reported_.icon;
    // Just the id that belongs to the current login type is compared; with another login type, a
    // changed Facebook or Apple id alone causes no report.
    bool sameAccount = true;
    if (loginType == kLoginFacebook) sameAccount = current.facebookId == reported_.facebookId;
    if (loginType == kLoginApple) sameAccount = current.appleId == reported_.appleId;
    if (sameProfile && sameAccount) return;

    RequestUtil* requests = RequestUtil::getInstance();
    FormBody body(requests->getPackageName());
    // The "facebookid" field carries the Apple id when the player is logged in with Apple.
    body.add("userid", current.userId)
        .add("name", current.name)
        .add("icon", current.icon)
        .add("facebookid", loginType == kLoginApple ? current.appleId : current.facebookId);
    // Kept apart from reported_ until the reply, since the post may still fail.
    sending_ = current;
    requests->addNormalRequest(ServerConstants::getCommonServer() + "saveprofile.php", body.str(),
                               [this](const int& code, const std::string& reply) { responseSaveProfile(code, reply); });
    lastProfileSendTime_ = now;
}

void CommonServerService::responseSaveProfile(int code, const std::string& body) {
    (void)body;
    // A post that did not go through leaves the profile unreported: the next call sends it.
    if (code != 0) return;
    // Takes over what was sent, not what the document holds now: a name changed during the request
    // still differs and goes out with a later call.
    reported_ = sending_;
}
