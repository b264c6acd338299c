/*
 * Chooses the configuration document in a chain of steps that ends in one run of the stored
 * callback. updateCfg installs the packaged document if it is newer, then asks the server; the
 * reply leads either to a download or straight to loadFallback, and a failed download ends there
 * too. The stored version and MD5 describe the writable copy, so they change only after that file
 * has been replaced. The members dataVersion_, dataMd5_ and fileName_ carry the candidate from one
 * reply to the next, which is why init must come first and one update should run at a time.
 */
#include "net/GameCfgService.h"

#include <optional>

#include "base/util/FileHelper.h"
#include "base/util/JSONHelper.h"
#include "base/util/md5.h"
#include "config/ConfigDocumentFile.h"
#include "config/ConfigsManager.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/UserSettings.h"
#include "engine/json/JsonReader.h"
#include "managers/StringManager.h"
#include "net/FormBody.h"
#include "net/RequestUtil.h"
#include "net/ServerConstants.h"
#include "net/ServerReply.h"
#include "net/UrlPath.h"

namespace {

// rfind with position 0 can match only at the start, so "t_en" passes and "cost_t_x" does not.
bool isLanguageTable(const std::string& name) { return name.rfind("t_", 0) == 0; }

std::optional<engine::JsonNode> parseDocument(const std::string& text) {
    // The limits are ConfigsManager's own, so this test is no looser in size than the constants
    // set for the tables' documents.
    engine::JsonLimits limits;
    limits.maxBytes = ConfigsManager::MAX_DOCUMENT_BYTES;
    limits.maxValues = ConfigsManager::MAX_DOCUMENT_VALUES;
    engine::JsonParseResult parsed = engine::parseJson(text, engine::JsonSyntax::Relaxed, limits);
    if (!parsed.ok) return std::nullopt;
    return std::move(parsed.root);
}

// The first data table that the document lacks; empty when it names them all.
std::string missingTable(const engine::JsonNode& root) {
    for (const auto& [name, table] : ConfigsManager::getInstance()->getTables()) {
        (void)table;
        if (isLanguageTable(name)) continue;
        const engine::JsonNode* rows = root.find(name);
        // A table that is present but holds a number, a string or null counts as lacking; an empty
        // array or object passes.
        if (rows == nullptr || !(rows->isArray() || rows->isObject())) return name;
    }
    return {};
}

}  // namespace

GameCfgService* GameCfgService::getInstance() {
    static GameCfgService instance;
    return &instance;
}

void GameCfgService::init() {
    const std::string writable = FileHelper::getWritablePath();
    writablePath_ = writable + WRITABLE_NAME;
    downloadPath_ = writable + DOWNLOAD_NAME;
    packagedPath_ = PACKAGED_PATH;
    ConfigsManager::getInstance()->init();
    // The reloader captures this, which stays valid because the service is a static instance.
    StringManager::getInstance()->setLanguageReloader([this] { loadLanguageFile(); });
    loadLanguageFile();
}

void GameCfgService::loadLanguageFile() {
    languagePath_ = StringManager::getInstance()->getLanguageFilePath();
    if (!loadConfigDocumentFile(languagePath_))
        QV_LOGW("configuration: language texts %s not loaded", languagePath_.c_str());
}

int GameCfgService::getDataVersion() const { return engine::UserSettings::getInstance().getInt(KEY_DATA_VERSION, 1); }

bool GameCfgService::isCompleteDocument(const engine::JsonNode& root) {
    if (!root.isObject()) return false;
    const std::string missing = missingTable(root);
    if (!missing.empty()) QV_LOGW("configuration: the document lacks the table %s", missing.c_str());
    return missing.empty();
}

// Repeats the steps of loadConfigFile without loading anything into the tables, and returns a
// separate text for each way of failing.
std::string GameCfgService::getPackagedProblem() const {
    const std::string& path = packagedPath_;
    const std::optional<std::string> text = engine::FileUtils::getInstance().getContents(path, MAX_FILE_BYTES);
    if (!text) return "the package's " + path + " is missing or unreadable";
    const std::optional<engine::JsonNode> root = parseDocument(*text);
    if (!root || !root->isObject()) return "the package's " + path + " is no JSON document";
    const std::string missing = missingTable(*root);
    if (!missing.empty()) return "the package's " + path + " lacks the table " + missing;
    return {};
}

bool GameCfgService::loadConfigFile(const std::string& path, bool withCallback) {
    const std::optional<std::string> text = engine::FileUtils::getInstance().getContents(path, MAX_FILE_BYTES);
    if (!text) return false;
    const std::optional<engine::JsonNode> root = parseDocument(*text);
    // Tested before loadDocument, so an incomplete document is refused while the tables still hold
    // their earlier contents.
    if (!root || !isCompleteDocument(*root)) {
        QV_LOGW("configuration: %s is not a complete configuration document", path.c_str());
        return false;
    }
    if (!ConfigsManager::getInstance()->loadDocument(*text)) return false;
    if (withCallback) runCallback();
    return true;
}

void GameCfgService::runCallback() {
    // The member is emptied before the call, so the callback runs once and may itself start
    // another update that stores a new one.
    Callback callback = std::move(callback_);
    callback_ = nullptr;
    if (callback) callback();
}

void GameCfgService::check() {
    engine::UserSettings& settings = engine::UserSettings::getInstance();
    // With package version 51, a stored 50 or no stored value (read as 1) installs it, while 51 or
    // 60 keeps the writable copy.
    if (settings.getInt(KEY_DATA_VERSION, 1) >= packagedVersion_) return;
    const std::optional<std::string> text = engine::FileUtils::getInstance().getContents(packagedPath_, MAX_FILE_BYTES);
    if (!text) {
        QV_LOGE("configuration: the packaged document %s cannot be read", packagedPath_.c_str());
        return;
    }
    if (!FileHelper::write(writablePath_, *text)) {
        QV_LOGW("configuration: the packaged document was not installed; the next start tries again");
        return;
    }
    // Recorded only after the write succeeded; otherwise the next start would take the old file
    // for the new version and skip the installation.
    settings.setInt(KEY_DATA_VERSION, packagedVersion_);
    settings.setString(KEY_DATA_MD5, md5(*text));
}

void GameCfgService::updateCfg(Callback callback) {
    callback_ = std::move(callback);
    // Comes before the settings are read, because an installation changes both the version and the
    // MD5 that the request and the comparison use.
    check();
    engine::UserSettings& settings = engine::UserSettings::getInstance();
    dataVersion_ = settings.getInt(KEY_DATA_VERSION, 1);
    dataMd5_ = settings.getString(KEY_DATA_MD5, "");
    checkCfg();
}

void GameCfgService::checkCfg() {
    RequestUtil* requests = RequestUtil::getInstance();
    FormBody body(requests->getPackageName());
    body.add("dataversion", dataVersion_);
    requests->addNormalRequest(ServerConstants::getCommonServer() + "config.php", body.str(),
                               [this](const int& code, const std::string& reply) { responseCheckCfg(code, reply); });
}

void GameCfgService::responseCheckCfg(int code, const std::string& body) {
    downloading_ = false;
    const std::optional<engine::JsonNode> reply = ServerReply::parse(code, body);
    if (reply) {
        // A reply without the field keeps the version that was asked with, so the list is then
        // searched for that one.
        dataVersion_ = JSONHelper::optInt(*reply, "dataversion", dataVersion_);
        const std::string wanted = "v" + std::to_string(dataVersion_) + ".json";
        const engine::JsonNode list = JSONHelper::optArray(*reply, "datalist");
        bool matched = false;
        std::string md5Text;
        std::string file;
        // Version 52 looks for "v52.json" anywhere in the name, so "data_v52.json" matches. The
        // loop runs on after a match: the last matching entry wins.
        for (size_t i = 0; i < list.size(); ++i) {
            const engine::JsonNode& entry = list.at(i);
            if (entry.find("file") == nullptr) continue;
            const std::string name = JSONHelper::optString(entry, "file");
            if (name.find(wanted) == std::string::npos) continue;
            matched = true;
            md5Text = JSONHelper::optString(entry, "md5");
            file = name;
        }
        // The digest decides, not the version number: an equal MD5 means the writable copy is
        // already this file, and loadFallback loads it.
        if (matched && md5Text != dataMd5_) {
            // Without a digest the file could not be tested: it is never taken.
            if (isMd5Text(md5Text)) {
                // Set before downloadCfg, which passes both members to the request.
                dataMd5_ = md5Text;
                fileName_ = file;
                downloadCfg();
                // The download's reply carries on from here; falling through would load the old
                // copy and use up the callback early.
                return;
            }
            QV_LOGW("configuration: %s comes without a valid md5; not downloaded", file.c_str());
        }
    }
    loadFallback();
}

void GameCfgService::downloadCfg() {
    downloading_ = true;
    RequestUtil::getInstance()->addDownloadRequest(
        ServerConstants::getConfigDownload() + UrlPath::escapeSegment(fileName_), downloadPath_, dataMd5_,
        [this](const int& code, const std::string& reply) { responseDownloadCfg(code, reply); }, MAX_FILE_BYTES);
}

void GameCfgService::responseDownloadCfg(int code, const std::string& body) {
    downloading_ = false;
    const std::optional<engine::JsonNode> reply = ServerReply::parse(body);
    const bool stored = reply && JSONHelper::optBool(*reply, RequestUtil::KEY_DOWNLOAD_SUCCESS, false);
    // The downloaded file is loaded from its temporary path first, so it replaces the writable
    // copy only once it has proved complete. The callback runs inside this call, before the
    // settings below are stored, so getDataVersion still returns the old number there.
    if (stored && code == 0 && loadConfigFile(downloadPath_, true)) {
        engine::UserSettings& settings = engine::UserSettings::getInstance();
        if (engine::FileUtils::getInstance().renameFile(downloadPath_, writablePath_)) {
            settings.setInt(KEY_DATA_VERSION, dataVersion_);
            settings.setString(KEY_DATA_MD5, dataMd5_);
        } else {
            // The new tables stay in use for this run, but the settings go on describing the old
            // writable copy, so a later check can find the digest different and download again.
            QV_LOGW("configuration: version %d is loaded but could not replace the writable copy", dataVersion_);
            engine::FileUtils::getInstance().removeFile(downloadPath_);
        }
        return;
    }
    // Removes whatever the failed attempt left, whether the transfer, its reply or the loading
    // went wrong.
    engine::FileUtils::getInstance().removeFile(downloadPath_);
    loadFallback();
}

void GameCfgService::loadFallback() {
    // The writable copy goes first because it may be newer than the package; a successful load has
    // already run the callback, hence the return.
    if (loadConfigFile(writablePath_, true)) return;
    if (loadConfigFile(packagedPath_, true)) return;
    // Neither copy is complete: the game goes on with what the package holds.
    if (loadConfigDocumentFile(packagedPath_))
        QV_LOGE("configuration: no complete document; the packaged %s is loaded as it is", packagedPath_.c_str());
    else
        QV_LOGE("configuration: no document loads; the tables keep what they hold");
    // loadConfigDocumentFile does not run the callback, so it is called here even when nothing
    // loaded; without it the caller of updateCfg would wait forever.
    runCallback();
}
