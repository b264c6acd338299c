/*
 * Loads, verifies and writes the player's save as one JSON text whose digest covers the data
 * member. Reading runs from load through loadFileReason and applyText to rejectReason, and savers
 * see the data only after the whole text has passed. Writing runs from save through getData, which
 * asks each registered saver to dump itself. savedText_ links the two directions: it holds the
 * text last loaded or written and becomes the backup at the next successful save that differs from
 * it. init must run before load and save, since it sets the paths they use.
 */
#include "document/GameDocument.h"

#include <cstring>
#include <string_view>

#include "base/util/FileHelper.h"
#include "base/util/JSONHelper.h"
#include "base/util/md5.h"
#include "document/AccountSaver.h"
#include "document/DocumentServices.h"
#include "document/SaverManager.h"
#include "document/TestData.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/RejectedCopies.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"

const char* const GameDocument::KEY_DATA = "data";
const char* const GameDocument::KEY_CHECK = "check";
const char* const GameDocument::DEFAULT_CHECK_SALT = "wallkeeper";

namespace {
// The reason given for a file that is not there (the only one that is not an error).
const char* const kMissing = "missing";

// The function-local static is built on first use, so the salt is ready even for a call made
// during static initialisation. Changing it makes texts digested with the former salt fail the
// check.
std::string& checkSalt() {
    static std::string salt = GameDocument::DEFAULT_CHECK_SALT;
    return salt;
}

// The digest of the text followed by the salt, fed in two parts: the text is never copied.
std::string checkCodeOf(std::string_view text) {
    const std::string& salt = checkSalt();
    MD5 digest;
    digest.update(text.data(), static_cast<uint32_t>(text.size()));
    digest.update(salt.data(), static_cast<uint32_t>(salt.size()));
    return digest.finalize().hexdigest();
}
}  // namespace

GameDocument* GameDocument::getInstance() {
    static GameDocument instance;
    return &instance;
}

GameDocument::GameDocument() = default;
GameDocument::~GameDocument() = default;

void GameDocument::setCheckSalt(const std::string& salt) { checkSalt() = salt; }
const std::string& GameDocument::getCheckSalt() { return checkSalt(); }

void GameDocument::init() {
    const std::string dir = FileHelper::getWritablePath();
    documentPath_ = dir + "doc";
    temporaryPath_ = dir + "doc.tmp";
}

std::string GameDocument::getCheckCode(const std::string& text) { return checkCodeOf(text); }

// An unknown name stores nothing, so getData can call each registry entry without a null test.
BaseSaver* GameDocument::getSaver(const std::string& name) {
    auto it = registry_.find(name);
    if (it != registry_.end()) return it->second.get();
    std::unique_ptr<BaseSaver> saver = SaverManager::createSaver(name);
    if (!saver) return nullptr;
    BaseSaver* raw = saver.get();
    registry_.emplace(name, std::move(saver));
    return raw;
}

// Ownership moves to retired_ instead of ending, which keeps pointers handed out by getSaver
// valid. With the registry empty, the next getSaver builds a fresh saver.
void GameDocument::retireRegistry() {
    for (auto& entry : registry_) retired_.push_back(std::move(entry.second));
    registry_.clear();
}

// The cheap tests come first, so an oversized or plainly wrong text never reaches the parser. data
// is filled before the digest is compared, so a caller may use it only when the reason is empty.
std::string GameDocument::rejectReason(const std::string& text, engine::JsonNode& data) const {
    if (text.size() > MAX_TEXT_BYTES) return "longer than 32 MiB";
    if (text.empty() || text.front() != '{') return "not compact JSON";
    // One pass checks the form, builds the tree and finds the "data" text.
    const engine::CompactJsonResult read = engine::parseCompactJson(text, KEY_DATA);
    if (!read.compact) return "not compact JSON";
    const engine::JsonParseResult& parsed = read.parsed;
    if (!parsed.ok || !parsed.root.isObject()) return "not a JSON object";
    const std::string stored = JSONHelper::optString(parsed.root, KEY_CHECK);
    const engine::JsonNode* member = parsed.root.find(KEY_DATA);
    // The check covers the "data" text exactly as it stands in the file.
    std::string_view dataText;
    if (member != nullptr && member->isObject()) {
        const auto& raw = read.memberText;
        if (!raw) return "data member not found";
        dataText = *raw;
        data = *member;
    }
    if (checkCodeOf(dataText) != stored) return "check mismatch";
    return {};
}

std::string GameDocument::checkText(const std::string& text) const {
    engine::JsonNode data;
    return rejectReason(text, data);
}

bool GameDocument::loadData(const std::string& text) {
    const std::string reason = applyText(text);
    if (!reason.empty()) QV_LOGW("document text rejected: %s", reason.c_str());
    return reason.empty();
}

// A member whose name createSaver does not know is skipped; as it never enters the registry, the
// next save no longer contains it.
std::string GameDocument::applyText(const std::string& text) {
    engine::JsonNode data;
    const std::string reason = rejectReason(text, data);
    if (!reason.empty()) return reason;
    // Into the registry as it stands: savers that the text does not mention keep their values.
    for (size_t i = 0; i < data.size(); ++i)
        if (BaseSaver* saver = getSaver(std::string(data.nameAt(i)))) saver->parse(data.at(i));
    return {};
}

// taken is filled only after the text was applied, so load can pass savedText_ to one attempt
// after another: it stays empty until a file is accepted.
std::string GameDocument::loadFileReason(const std::string& path, std::string* taken) {
    if (!FileHelper::isFileExist(path)) return kMissing;
    // Read with the size limit, so an oversized file is never taken into memory whole.
    std::optional<std::string> text = engine::FileUtils::getInstance().getContents(path, MAX_TEXT_BYTES);
    if (!text) return "unreadable or longer than 32 MiB";
    std::string reason = applyText(*text);
    if (reason.empty() && taken != nullptr) *taken = std::move(*text);
    return reason;
}

bool GameDocument::loadFile(const std::string& path) { return loadFileReason(path).empty(); }

bool GameDocument::load() {
    // Clearing first matters when no file is accepted: text from an earlier load would otherwise
    // be written as the backup by the next save.
    savedText_.clear();
    unsaved_ = false;
    loadNotices_.clear();
    const std::string docReason = loadFileReason(documentPath_, &savedText_);
    if (docReason.empty()) {
        source_ = Source::Document;
    } else {
        if (docReason != kMissing) {
            // Keep the rejected file out of reach of the next save.
            QV_LOGE("save file %s: %s; kept as %s", documentPath_.c_str(), docReason.c_str(),
                    getRejectedPath().c_str());
            if (!engine::setAsideRejected(documentPath_, getRejectedPath()))
                QV_LOGE("could not keep the rejected save file aside");
        }
        // For example, with doc rejected and doc.tmp good, source_ becomes Temporary and one
        // notice is queued. savedText_ then holds the doc.tmp text, which the next successful save
        // with a different text stores as doc.bak.
        const std::string tmpReason = loadFileReason(temporaryPath_, &savedText_);
        if (tmpReason.empty()) {
            QV_LOGW("save loaded from %s", temporaryPath_.c_str());
            source_ = Source::Temporary;
            loadNotices_.push_back(Notice::LoadedTemporary);
        } else if (const std::string backupReason = loadFileReason(getBackupPath(), &savedText_);
                   backupReason.empty()) {
            if (tmpReason != kMissing) QV_LOGW("temporary save file: %s", tmpReason.c_str());
            QV_LOGW("save loaded from the backup %s: the last save's progress is lost", getBackupPath().c_str());
            source_ = Source::Backup;
            loadNotices_.push_back(Notice::LoadedBackup);
        } else {
            if (tmpReason != kMissing) QV_LOGW("temporary save file: %s", tmpReason.c_str());
            if (backupReason != kMissing) QV_LOGW("backup save file: %s", backupReason.c_str());
            // Three missing files just start a new document without a notice; one damaged file is
            // enough to queue NewAfterDamage.
            const bool damaged = docReason != kMissing || tmpReason != kMissing || backupReason != kMissing;
            if (damaged) {
                QV_LOGW("no save file could be taken: starting a new document, the earlier progress is lost");
                loadNotices_.push_back(Notice::NewAfterDamage);
            } else {
                QV_LOGI("starting a new document");
            }
            loadNewDoc();
            source_ = Source::New;
        }
    }
    loaded_ = true;
    return true;
}

// Does not set loaded_: until load has run once, getData stays empty and save refuses. Retiring
// comes first so that TestData::init and the account id land in fresh savers. The cast relies on
// createSaver returning an AccountSaver for that name.
void GameDocument::loadNewDoc() {
    retireRegistry();
    TestData::init();
    static_cast<AccountSaver*>(getSaver(AccountSaver::NAME))->setAnonymousId(DocumentServices::newUUID());
}

std::string GameDocument::getData() const {
    if (!loaded_) return {};
    engine::JsonNode data = engine::JsonNode::object();
    for (const auto& entry : registry_) entry.second->dump(data);
    const std::string dataText = engine::writeJson(data);
    std::string out;
    // The text around the data takes 8 + 10 + 32 + 2 = 52 characters, 32 of them the hex digits of
    // the MD5, so 64 spare bytes avoid a reallocation.
    out.reserve(dataText.size() + 64);
    // Joined by hand so that the digested bytes are exactly those that stand in the file, because
    // rejectReason digests the raw member text.
    out.append("{\"").append(KEY_DATA).append("\":").append(dataText);
    out.append(",\"").append(KEY_CHECK).append("\":\"").append(getCheckCode(dataText)).append("\"}");
    return out;
}

bool GameDocument::save() {
    // Refusing before a load keeps the stored file from being replaced by an empty document.
    if (!loaded_) return false;
    if (documentPath_.empty()) {
        QV_LOGE("save skipped: document paths not initialised");
        return false;
    }
    std::string text = getData();
    engine::FileUtils& files = engine::FileUtils::getInstance();
    const engine::WriteResult written = files.writeFile(documentPath_, text);
    if (!written) {
        // Only the first of several failures in a row is logged. unsaved_ is set after this test
        // but before the listener runs, so takeNotices called from the listener already reports
        // CannotSave.
        if (!unsaved_) {
            QV_LOGE("saving fails at the %s step (%s); %s and every save point tries again",
                    engine::writeStepName(written.failedStep),
                    written.error ? std::strerror(written.error) : "no error code",
                    FileHelper::isFileExist(documentPath_)
                        ? "the previous save file is kept"
                        : "there is no save file yet, the progress is only in memory");
        }
        unsaved_ = true;
        if (!unsavedTold_ && saveFailureListener_) saveFailureListener_();
        return false;
    }
    if (unsaved_) QV_LOGI("saving works again");
    unsaved_ = false;
    unsavedTold_ = false;
    // The save that this one replaced stays as the backup generation.
    if (!savedText_.empty() && savedText_ != text && !files.writeFile(getBackupPath(), savedText_))
        QV_LOGW("could not keep the previous save as %s", getBackupPath().c_str());
    // With successive texts A, B, B the backup ends as A: the third text equals savedText_, so the
    // backup is not overwritten with a copy of doc.
    savedText_ = std::move(text);
    return true;
}

bool GameDocument::saveIfUnsaved() { return !unsaved_ || save(); }

std::vector<GameDocument::Notice> GameDocument::takeNotices() {
    std::vector<Notice> notices = std::move(loadNotices_);
    loadNotices_.clear();
    if (unsaved_ && !unsavedTold_) {
        notices.push_back(Notice::CannotSave);
        unsavedTold_ = true;
    }
    return notices;
}
