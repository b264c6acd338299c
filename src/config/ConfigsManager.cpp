/*
 * Keeps a map from table names to table instances and moves JSON documents in and out of them. A
 * document is parsed in full before its members are handed to the tables of the same name, so a
 * rejected text leaves the rows alone. Saving takes the reverse path and wraps the JSON in a
 * length prefix and a closing NUL, which loading strips again. init() must run first, since it
 * fills the map and sets the two cache paths.
 */
#include "config/ConfigsManager.h"

#include <cstdint>
#include <cstring>
#include <optional>

#include "config/ConfigTables.h"
#include "engine/base/Log.h"
#include "engine/io/AtomicWrite.h"
#include "engine/io/FileSystem.h"
#include "engine/io/FileUtils.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"

namespace {

constexpr std::size_t kLengthBytes = 4;

std::string lengthPrefix(std::uint32_t length) {
    std::string bytes(kLengthBytes, '\0');
    // Lowest byte first whatever the platform's byte order: 300 is stored as 0x2C, 0x01, 0, 0.
    for (std::size_t i = 0; i < kLengthBytes; ++i) bytes[i] = static_cast<char>((length >> (8 * i)) & 0xFFu);
    return bytes;
}

std::uint32_t readLengthPrefix(std::string_view bytes) {
    std::uint32_t length = 0;
    // The step through unsigned char stops a byte of 0x80 or more from being sign-extended over
    // the higher bits. The caller must have checked that four bytes exist.
    for (std::size_t i = 0; i < kLengthBytes; ++i)
        length |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
    return length;
}

// The cache text of a cache file: the bytes after the length, up to the first NUL, limited by the
// length the file declares. Nothing when the file is too short or declares more than it holds.
std::optional<std::string_view> cacheText(std::string_view file) {
    if (file.size() < kLengthBytes) return std::nullopt;
    const std::uint32_t declared = readLengthPrefix(file);
    std::string_view body = file.substr(kLengthBytes);
    if (declared == 0 || declared > body.size()) return std::nullopt;
    body = body.substr(0, declared);
    const std::size_t nul = body.find('\0');
    return nul == std::string_view::npos ? body : body.substr(0, nul);
}

}  // namespace

ConfigsManager* ConfigsManager::getInstance() {
    static ConfigsManager instance;
    return &instance;
}

void ConfigsManager::init() {
    if (initialised) return;
#define QV_REGISTER_TABLE(Table) tables.emplace(Table::TABLE_NAME, Table::getConfig());
    QV_CONFIG_TABLES(QV_REGISTER_TABLE)
#undef QV_REGISTER_TABLE
    const std::string writable = engine::FileUtils::getInstance().getWritablePath();
    // Until these are set, save() sees an empty path and returns false.
    savePath = writable + SAVE_FILE_NAME;
    tmpPath = writable + TMP_FILE_NAME;
    initialised = true;
}

BaseConfig* ConfigsManager::getTable(std::string_view name) const {
    const auto it = tables.find(name);
    return it == tables.end() ? nullptr : it->second;
}

void ConfigsManager::load(const char* text) {
    if (text == nullptr) return;
    // The result is dropped here, so a rejected text shows only in the log.
    loadDocument(std::string_view(text, std::strlen(text)));
}

bool ConfigsManager::loadDocument(std::string_view text) {
    engine::JsonLimits limits;
    limits.maxBytes = ConfigsManager::MAX_DOCUMENT_BYTES;
    limits.maxValues = ConfigsManager::MAX_DOCUMENT_VALUES;
    const engine::JsonParseResult result = engine::parseJson(text, engine::JsonSyntax::Relaxed, limits);
    if (!result.ok) {
        QV_LOGE("configuration document rejected: %s (byte %zu)", result.error.c_str(), result.errorOffset);
        return false;
    }
    // Reached only after a successful parse, so a rejected document also keeps the old version
    // number.
    version = 0;
    parse(result.root);
    return true;
}

template <class Visit>
void ConfigsManager::forEachNamedTable(const engine::JsonNode& root, Visit visit) const {
    // Only an object's members have names; an array root or a scalar names no table.
    if (!root.isObject()) return;
    // Unknown names are skipped, and tables the document does not name keep their rows.
    for (std::size_t i = 0; i < root.size(); ++i) {
        if (BaseConfig* table = getTable(root.nameAt(i))) visit(*table, root.at(i));
    }
}

void ConfigsManager::parse(const engine::JsonNode& root) {
    forEachNamedTable(root, [](BaseConfig& table, const engine::JsonNode& rows) { table.init(rows); });
}

void ConfigsManager::update(const engine::JsonNode& root) {
    forEachNamedTable(root, [](BaseConfig& table, const engine::JsonNode& rows) { table.update(rows); });
}

void ConfigsManager::dump(engine::JsonNode& out) const {
    out = engine::JsonNode::object();
    out.add(VERSION, engine::JsonNode::integer(version));
    for (const auto& [name, table] : tables) {
        engine::JsonNode rows = engine::JsonNode::array();
        table->dump(rows);
        out.add(name, std::move(rows));
    }
}

bool ConfigsManager::save() const {
    if (savePath.empty()) return false;
    engine::JsonNode root;
    dump(root);
    const std::string text = engine::writeJson(root);
    // The same byte limit applies when loading, so a longer text could not be read back.
    if (text.size() >= ConfigsManager::MAX_DOCUMENT_BYTES) {
        QV_LOGE("configuration cache not written: %zu bytes", text.size());
        return false;
    }
    // The declared length counts the closing NUL, so a text of 10 bytes declares 11.
    std::string data = lengthPrefix(static_cast<std::uint32_t>(text.size() + 1));
    data += text;
    data.push_back('\0');
    if (!engine::writeFileAtomically(savePath, data, tmpPath)) {
        QV_LOGE("configuration cache not written to %s", savePath.c_str());
        return false;
    }
    return true;
}

bool ConfigsManager::load() {
    if (!initialised) return false;
    // Leaves room for the prefix and the NUL around a text of the greatest size.
    const std::size_t maxFile = ConfigsManager::MAX_DOCUMENT_BYTES + kLengthBytes + 1;
    std::optional<std::string> file = engine::FileSystem::current().readAll(savePath, maxFile);
    // The temporary file is tried only when the main one cannot be read, not when its content
    // turns out damaged.
    if (!file) file = engine::FileSystem::current().readAll(tmpPath, maxFile);
    if (!file) {
        version = 0;
        return false;
    }
    const std::optional<std::string_view> text = cacheText(*file);
    // Unlike the case of no file at all, this leaves the version as it was.
    if (!text) {
        QV_LOGE("configuration cache is damaged; ignored");
        return false;
    }
    return loadDocument(*text);
}
