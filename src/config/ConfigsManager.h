#pragma once
// The registry of the configuration tables: knows every table by name and routes each member of a
// loaded configuration document to the table that the member names.

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "config/BaseConfig.h"
#include "engine/json/JsonNode.h"

class ConfigsManager {
public:
    static constexpr const char* SAVE_FILE_NAME = "config_local";
    static constexpr const char* TMP_FILE_NAME = "config_local_tmp";
    static constexpr const char* VERSION = "version";
    // Largest document text that is loaded (32 MiB).
    static constexpr std::size_t MAX_DOCUMENT_BYTES = 32u << 20;
    // Most values such a text can hold ("[0,0,...]" takes two bytes a value), so that the size
    // limit alone decides which documents load.
    static constexpr std::size_t MAX_DOCUMENT_VALUES = MAX_DOCUMENT_BYTES / 2 + 1;

    // The one registry of the process, created on first use (not initialised, no tables).
    static ConfigsManager* getInstance();

    ConfigsManager(const ConfigsManager&) = delete;
    ConfigsManager& operator=(const ConfigsManager&) = delete;

    // Registers the 75 tables once and settles the cache paths; later calls do nothing.
    void init();

    // Loads one whole document (NUL-terminated text) into the tables that it names. Text that is no
    // JSON document changes no table.
    void load(const char* text);
    // The same for a text of known length; false when the text is no JSON document (nothing changed).
    bool loadDocument(std::string_view text);

    // Routes each member of an object root to the `init` of the table it names (see BaseConfig).
    void parse(const engine::JsonNode& root);
    // Routes each member of an object root to the `update` of the table it names.
    void update(const engine::JsonNode& root);
    // Replaces `out` by an object: "version", then one array per table in name order.
    void dump(engine::JsonNode& out) const;

    // Writes the local cache file of the whole store: a little-endian 32-bit length (text length + 1),
    // the compact text of dump, one NUL byte; written to tmpPath and renamed over savePath.
    // False when the cache could not be written.
    bool save() const;
    // Reads the local cache file (savePath, else tmpPath) into the tables. False when the store is
    // not initialised or no readable cache exists; nothing changes then.
    bool load();

    bool isInitialised() const { return initialised; }
    int getVersion() const { return version; }
    // Table name to table, in byte-wise name order.
    const std::map<std::string, BaseConfig*, std::less<>>& getTables() const { return tables; }
    // The table registered under the name; null when none.
    BaseConfig* getTable(std::string_view name) const;
    const std::string& getSavePath() const { return savePath; }
    const std::string& getTmpPath() const { return tmpPath; }

private:
    ConfigsManager() = default;
    ~ConfigsManager() = default;

    template <class Visit>
    void forEachNamedTable(const engine::JsonNode& root, Visit visit) const;

    int version = 0;
    bool initialised = false;
    std::map<std::string, BaseConfig*, std::less<>> tables;
    std::string savePath;
    std::string tmpPath;
};
