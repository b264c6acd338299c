/*
 * Keeps a copy of the player document with the social account named by its login type, and decides
 * which copy stays when one is downloaded. An upload takes the login type and account id from the
 * local document, so the wrapper must be registered and the ids recorded first. A downloaded text
 * is loaded into a scratch document, checked for its owner and compared by progress; then the
 * local document is either uploaded, or kept aside, overwritten, saved and followed by a restart.
 * The registered pointers are process-wide and must stay valid until replaced or set to null.
 */
#include "net/DocumentService.h"

#include <array>
#include <map>

#include "base/util/EventDef.h"
#include "document/AccountSaver.h"
#include "document/GameDataMgr.h"
#include "document/GameDocument.h"
#include "document/MissionStageSaver.h"
#include "document/PlayerSaver.h"
#include "engine/base/Log.h"
#include "engine/io/AtomicWrite.h"
#include "engine/io/RejectedCopies.h"

namespace {

std::map<int, CloudAccount*>& accounts() {
    static std::map<int, CloudAccount*> registered;
    return registered;
}

DocumentRestart* g_restart = nullptr;

AccountSaver* accountOf(GameDocument& document) {
    return static_cast<AccountSaver*>(document.getSaver(AccountSaver::NAME));
}

CloudAccount* signedInAccount(int loginType) {
    if (loginType != DocumentService::LOGIN_FACEBOOK && loginType != DocumentService::LOGIN_APPLE) return nullptr;
    auto it = accounts().find(loginType);
    // Unregistering stores null under the login type instead of erasing the entry, so a found
    // entry can still be null.
    if (it == accounts().end() || it->second == nullptr) {
        QV_LOGW("cloud: no account wrapper registered for login type %d", loginType);
        return nullptr;
    }
    return it->second;
}

// VIP level, VIP exp, reached stage, exp of the first difficulty: the first that differs decides.
std::array<int, 4> progressOf(GameDocument& document) {
    auto* player = static_cast<PlayerSaver*>(document.getSaver(PlayerSaver::NAME));
    auto* stages = static_cast<MissionStageSaver*>(document.getSaver(MissionStageSaver::NAME));
    // std::array compares element by element, so {3, 0, 5, 0} beats {2, 900, 80, 50}: later values
    // count only on a tie.
    return {player->getVipLevel(), player->getVipExp(), stages->getStageId(), stages->getDifficultExp(0)};
}

}  // namespace

DocumentService* DocumentService::getInstance() {
    static DocumentService instance;
    return &instance;
}

void DocumentService::setAccount(int loginType, CloudAccount* account) { accounts()[loginType] = account; }

void DocumentService::setRestart(DocumentRestart* restart) { g_restart = restart; }

std::string DocumentService::getReplacedCopyPath() {
    return GameDocument::getInstance()->getDocumentPath() + REPLACED_SUFFIX;
}

void DocumentService::uploadDocument(bool) {
    GameDocument* document = GameDocument::getInstance();
    const std::string text = document->getData();
    if (text.empty()) return;
    AccountSaver* account = accountOf(*document);
    const int loginType = account->getLoginType();
    CloudAccount* cloud = signedInAccount(loginType);
    if (cloud == nullptr) return;
    const std::string accountId = loginType == LOGIN_FACEBOOK ? account->getFacebookId() : account->getAppleId();
    if (accountId.empty()) {
        // An empty id would name one copy shared by everybody.
        QV_LOGW("cloud: signed in without an account id; nothing uploaded");
        return;
    }
    cloud->uploadDocument(accountId, text);
}

void DocumentService::saveAccountInfo() {
    // The wrapper writes the ids into the document first; the upload below reads the account id
    // from there and would send nothing without it.
    if (CloudAccount* cloud = signedInAccount(accountOf(*GameDocument::getInstance())->getLoginType()))
        cloud->saveAccountInfo();
    uploadDocument(false);
    GameDataMgr::updateEvent(EventDef::UI_AccountLogin, nullptr);
}

bool DocumentService::keepLocalAside() {
    const std::string local = GameDocument::getInstance()->getData();
    // With no local data there is nothing to lose, so this counts as success and the adoption may
    // go on.
    if (local.empty()) return true;
    const std::string aside = getReplacedCopyPath();
    const std::string fresh = aside + ".new";
    // Written under a temporary name first, so a failed write leaves the copies kept earlier
    // untouched.
    if (!engine::writeFileAtomically(fresh, local)) return false;
    return engine::setAsideRejected(fresh, aside);
}

bool DocumentService::onFacebookDataLoaded(const std::string& accountId, const std::string& text) {
    // A separate document takes the text, so a broken or foreign copy never touches the local one.
    GameDocument cloud;
    if (!cloud.loadData(text)) {
        if (text.empty()) {
            // The account has no cloud copy yet.
            saveAccountInfo();
            return true;
        }
        QV_LOGE("cloud: the downloaded copy is not a valid save (%zu bytes); nothing changed", text.size());
        return false;
    }
    const std::string owner = accountOf(cloud)->getFacebookId();
    if (accountId.empty() || owner != accountId) {
        QV_LOGE("cloud: the downloaded copy belongs to another account; nothing changed");
        return false;
    }
    GameDocument* local = GameDocument::getInstance();
    // A tie keeps the local document and uploads it; only strictly greater progress in the cloud
    // replaces it.
    if (progressOf(cloud) <= progressOf(*local)) {
        saveAccountInfo();
        return true;
    }
    // Must come before loadData, which overwrites the data that is to be kept.
    if (!keepLocalAside()) {
        QV_LOGE("cloud: the local document could not be kept aside; the cloud copy is not taken");
        return false;
    }
    if (!local->loadData(text)) {
        QV_LOGE("cloud: the cloud copy did not load; the local document stays");
        return false;
    }
    // A failed save does not undo the adoption: the document is already in memory, and the restart
    // still follows.
    if (!local->save()) QV_LOGE("cloud: the adopted copy could not be saved yet; the next save writes it");
    QV_LOGI("cloud: the cloud copy is more advanced and replaces the local document (kept as %s)",
            getReplacedCopyPath().c_str());
    if (g_restart != nullptr)
        g_restart->restartWithLoadedDocument();
    else
        QV_LOGW("cloud: no restart registered; the adopted document waits for the next start");
    return true;
}
