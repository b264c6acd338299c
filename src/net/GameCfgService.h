#pragma once
// Chooses, at every start, the configuration document that the tables load: installs the
// packaged document as the writable copy "gamedata" when the package is newer than that copy,
// asks the server ("config.php") for a newer version, downloads it with its MD5 test, and loads
// the result; every failure falls back to the writable copy and then to the packaged one. A
// document is adopted only when it names every data table of the game. Also loads the language
// texts of the current language. GL thread only.

#include <functional>
#include <string>

#include "engine/json/JsonNode.h"

class GameCfgService {
public:
    using Callback = std::function<void()>;

    // Stored settings describing the writable copy.
    static constexpr const char* KEY_DATA_VERSION = "dataversion";
    static constexpr const char* KEY_DATA_MD5 = "datamd5";
    // The data version that this application package ships in PACKAGED_PATH.
    static constexpr int PACKAGED_VERSION = 51;
    static constexpr const char* PACKAGED_PATH = "data/data.json";
    static constexpr const char* WRITABLE_NAME = "gamedata";
    static constexpr const char* DOWNLOAD_NAME = "gamedata.tmp";
    // Longest configuration file or reply that is read.
    static constexpr std::size_t MAX_FILE_BYTES = 33554432;

    static GameCfgService* getInstance();

    // Paths, table registration and the language texts (before the server time is asked for).
    void init();
    // Installs the package when needed, asks the server and loads a document; the callback runs
    // exactly once, after a document was loaded (or, when none loads, after that was logged).
    void updateCfg(Callback callback);
    // The language document of the current language, without the callback.
    void loadLanguageFile();
    // The stored "dataversion" (1 when none).
    int getDataVersion() const;

    // The package's own data version; an application update raises it with the package.
    int getPackagedVersion() const { return packagedVersion_; }
    void setPackagedVersion(int version) { packagedVersion_ = version; }

    // True when the root is an object naming every data table of the registry (the language
    // tables "t_..." come from the language documents) with rows (an array or object).
    static bool isCompleteDocument(const engine::JsonNode& root);
    // Why the packaged document cannot be played on (missing, unreadable, no JSON, a data table
    // missing), naming the file; empty when it is complete.
    std::string getPackagedProblem() const;

    // Steps of updateCfg, reachable for tests.
    void check();
    void checkCfg();
    void responseCheckCfg(int code, const std::string& body);
    void downloadCfg();
    void responseDownloadCfg(int code, const std::string& body);
    // Loads a complete document from the path (package files through the search paths); false
    // with nothing loaded otherwise. withCallback: runs the stored callback after loading.
    bool loadConfigFile(const std::string& path, bool withCallback);

    bool isDownloading() const { return downloading_; }
    const std::string& getWritablePath() const { return writablePath_; }
    const std::string& getDownloadPath() const { return downloadPath_; }

private:
    GameCfgService() = default;
    // The writable copy, else the packaged one; when neither is complete, the packaged document
    // as far as it loads, logged. Always ends with the callback.
    void loadFallback();
    void runCallback();

    int dataVersion_ = 1;
    std::string dataMd5_;
    std::string fileName_;
    std::string writablePath_;
    std::string downloadPath_;
    std::string packagedPath_ = PACKAGED_PATH;
    std::string languagePath_;
    bool downloading_ = false;
    int packagedVersion_ = PACKAGED_VERSION;
    Callback callback_;
};
