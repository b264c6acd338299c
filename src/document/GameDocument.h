#pragma once
// The player's save: a registry of savers written as one compact JSON file with an MD5 check.
//
// File: {"data":{<one member per saver, in name order>},"check":"<md5 of the data text + salt>"}.
// Load order: "doc", else "doc.tmp" (left by an interrupted write), else "doc.bak" (the save
// before the last one), else a new document. A "doc" that is present but rejected is kept aside
// as "doc.bad" so the next save cannot destroy it; earlier rejected copies move on to
// "doc.bad.1", "doc.bad.2" and so on, the oldest dropped. A save that fails leaves the document
// unsaved: every later save point writes it again, and the log says once why it fails.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "document/BaseSaver.h"

class GameDocument {
public:
    static const char* const KEY_DATA;
    static const char* const KEY_CHECK;
    // The longest text that loadData examines.
    static constexpr size_t MAX_TEXT_BYTES = 33554432;
    // The default check salt; hosts may replace it (every build that reads the same files must
    // use the same one).
    static const char* const DEFAULT_CHECK_SALT;

    // Where the last load() took its content from.
    enum class Source { None, Document, Temporary, Backup, New };

    static GameDocument* getInstance();

    GameDocument();
    ~GameDocument();
    GameDocument(const GameDocument&) = delete;
    GameDocument& operator=(const GameDocument&) = delete;

    // Sets the file paths inside the writable directory.
    void init();
    // "doc", else "doc.tmp", else a new document; always true.
    bool load();
    bool loadFile(const std::string& path);
    // Verifies the text and, when it is good, parses it into the savers as they stand: savers the
    // text does not name keep their values (also when a cloud copy is adopted), and pointers to
    // savers never dangle. A rejected text changes nothing.
    bool loadData(const std::string& text);
    // Why a load would reject the text ("" when it would take it); nothing changes.
    std::string checkText(const std::string& text) const;
    // A new document with the starting goods.
    void loadNewDoc();

    // The file text; empty while not loaded.
    std::string getData() const;
    // Writes the file when loaded; false (and logged) when not loaded or the write failed, in
    // which case the previous file is intact.
    bool save();
    // False after a failed save until a save succeeds.
    bool isUnsaved() const { return unsaved_; }
    // Writes the document again when the last save failed (the game leaving the foreground).
    bool saveIfUnsaved();
    static std::string getCheckCode(const std::string& text);

    // The saver of that name, created when missing; null for a name that is none of the 16.
    BaseSaver* getSaver(const std::string& name);
    bool isLoaded() const { return loaded_; }

    Source getLoadSource() const { return source_; }

    // What the player is to be told about the save, each once: the progress that the last load
    // lost, then that saving fails (told again after saving has worked once more).
    enum class Notice { LoadedTemporary, LoadedBackup, NewAfterDamage, CannotSave };
    std::vector<Notice> takeNotices();
    // True while takeNotices would answer some.
    bool hasNotices() const { return !loadNotices_.empty() || (unsaved_ && !unsavedTold_); }
    // Called at each failing save while the player has not been told that saving fails; empty for
    // none.
    void setSaveFailureListener(std::function<void()> listener) { saveFailureListener_ = std::move(listener); }
    const std::string& getDocumentPath() const { return documentPath_; }
    const std::string& getTemporaryPath() const { return temporaryPath_; }
    // The save before the last one.
    std::string getBackupPath() const { return documentPath_ + ".bak"; }
    // Where a rejected "doc" is kept.
    std::string getRejectedPath() const { return documentPath_ + ".bad"; }

    static void setCheckSalt(const std::string& salt);
    static const std::string& getCheckSalt();

private:
    using Registry = std::map<std::string, std::unique_ptr<BaseSaver>>;

    // Why a file or text was not taken; empty when it was.
    std::string rejectReason(const std::string& text, engine::JsonNode& data) const;
    // Verifies and takes the text; the reason it was rejected, or empty.
    std::string applyText(const std::string& text);
    // `taken` receives the text of a file that was taken.
    std::string loadFileReason(const std::string& path, std::string* taken = nullptr);
    void retireRegistry();

    Registry registry_;
    std::vector<std::unique_ptr<BaseSaver>> retired_;
    bool loaded_ = false;
    Source source_ = Source::None;
    std::string documentPath_;
    std::string temporaryPath_;
    // The text of the file that "doc" holds now: the next successful save keeps it as the backup.
    std::string savedText_;
    bool unsaved_ = false;
    std::vector<Notice> loadNotices_;  // not yet taken
    bool unsavedTold_ = false;
    std::function<void()> saveFailureListener_;
};
