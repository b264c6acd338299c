#pragma once
// Stored key-value settings of the application: one small file in the writable directory,
// rewritten atomically on every change. A damaged file is set aside (".corrupt", earlier ones
// ".corrupt.1" and on) and the settings start from their defaults.

#include <map>
#include <string>

namespace engine {

class UserSettings {
public:
    static constexpr const char* kFileName = "user_settings";

    // The settings of the current writable directory. The one shared object moves to a new
    // writable directory (FileUtils::setWritablePath) at the next call.
    static UserSettings& getInstance();

    // A store over one file (loaded now).
    explicit UserSettings(std::string filePath);

    bool has(const std::string& key) const;
    // The stored value, or the default when the key is absent or its value is not of the type.
    int getInt(const std::string& key, int defaultValue = 0) const;
    bool getBool(const std::string& key, bool defaultValue = false) const;
    std::string getString(const std::string& key, const std::string& defaultValue = "") const;

    // Each change is written at once; a failed write is logged and retried by the next flush.
    void setInt(const std::string& key, int value);
    void setBool(const std::string& key, bool value);
    void setString(const std::string& key, const std::string& value);
    void remove(const std::string& key);

    // Writes pending changes. True when the file holds every change.
    bool flush();
    bool hasPendingChanges() const { return dirty_; }

    const std::string& filePath() const { return filePath_; }

private:
    void set(const std::string& key, std::string value);
    void load();

    std::string filePath_;
    std::map<std::string, std::string> values_;
    bool dirty_ = false;
};

}  // namespace engine
