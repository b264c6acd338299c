#pragma once
// The cloud copy of the player document kept under a social account: uploads after the events
// that change the document most, and the merge of a downloaded copy with the local document.
// GL thread only.

#include <string>

// A social account whose cloud copy the document is kept in; the platform's account wrappers
// register one per login type.
class CloudAccount {
public:
    virtual ~CloudAccount() = default;
    // Records the signed-in account's ids in the local document (does not save).
    virtual void saveAccountInfo() = 0;
    // Hands the save text to the social data transport under the account id.
    virtual void uploadDocument(const std::string& accountId, const std::string& text) = 0;
};

// Runs the game again from the cover scene with the document now loaded (the scene manager and
// the loading chain, registered by the application).
class DocumentRestart {
public:
    virtual ~DocumentRestart() = default;
    virtual void restartWithLoadedDocument() = 0;
};

class DocumentService {
public:
    static constexpr int LOGIN_FACEBOOK = 1;
    static constexpr int LOGIN_APPLE = 3;
    // The local document replaced by a cloud copy is kept under the document's path plus this.
    static constexpr const char* REPLACED_SUFFIX = ".replaced";

    static DocumentService* getInstance();

    // Not owned; null unregisters.
    static void setAccount(int loginType, CloudAccount* account);
    static void setRestart(DocumentRestart* restart);

    // Uploads the local document to the signed-in account's copy; nothing while signed out or
    // while no document is loaded. The flag is not consulted.
    void uploadDocument(bool flag);
    // Records the account in the document, uploads it and posts UI_AccountLogin.
    void saveAccountInfo();
    // Merges a downloaded cloud copy of the account: the more advanced document stays. False
    // (nothing changed) when the text is not a loadable save, belongs to another account, or the
    // local document could not be kept aside before adopting it.
    bool onFacebookDataLoaded(const std::string& accountId, const std::string& text);

    // Where the newest local document replaced by a cloud copy is kept; older ones get ".1" ...
    static std::string getReplacedCopyPath();

private:
    DocumentService() = default;
    bool keepLocalAside();
};
