/*
 * Keeps settings as a map of strings backed by one checksummed text file. load fills the map
 * through parse; set and remove change it, mark it dirty and call flush, which writes the text
 * from serialize atomically. The typed getters interpret the stored string on each call and fall
 * back to the caller's default when it does not fit. A damaged file is set aside and the map stays
 * empty, so the getters then give defaults.
 */
#include "engine/io/UserSettings.h"

#include "engine/base/Log.h"
#include "engine/io/AtomicWrite.h"
#include "engine/io/FileSystem.h"
#include "engine/io/FileUtils.h"
#include "engine/io/RejectedCopies.h"

#include <zlib.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace engine {
namespace {

// File layout: a header line, one "key<TAB>value" line per setting (backslash escapes for
// backslash, tab, CR and LF), then "end <crc32 of everything before, 8 hex digits>".
constexpr const char* kHeader = "quorvanti-settings 1\n";
// The most that load reads; a larger file yields no text and takes the same path as a damaged one.
constexpr std::size_t kMaxFileBytes = 4u * 1024u * 1024u;

// Escaped text has no raw tab or line break, so parse can split lines and fields before it
// unescapes them. A key made of a, tab and b is stored as a, backslash, t and b.
std::string escape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::optional<std::string> unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c != '\\') {
            out += c;
            continue;
        }
        // A backslash needs a partner. One at the very end, like one before an unknown letter,
        // gives nullopt, and parse then rejects the whole file.
        if (++i == text.size()) return std::nullopt;
        switch (text[i]) {
            case '\\':
                out += '\\';
                break;
            case 't':
                out += '\t';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            default:
                return std::nullopt;
        }
    }
    return out;
}

std::string crcText(std::string_view data) {
    const uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size()));
    // Padded with zeros to eight lower-case digits, so 0x1a2b gives "00001a2b". parse compares
    // this as text, so a change of format makes existing files count as damaged.
    char buf[16];
    std::snprintf(buf, sizeof buf, "%08lx", static_cast<unsigned long>(crc & 0xffffffffUL));
    return buf;
}

// The settings of a file's text, or nullopt when the text is damaged.
std::optional<std::map<std::string, std::string>> parse(const std::string& text) {
    const std::string_view all(text);
    const std::string_view header(kHeader);
    if (all.substr(0, header.size()) != header) return std::nullopt;
    // The last "end " is the closing line even when a key or value contains those characters,
    // since only the checksum digits and a newline follow it.
    const std::size_t endLine = all.rfind("end ");
    if (endLine == std::string_view::npos || endLine < header.size() || (endLine > 0 && all[endLine - 1] != '\n'))
        return std::nullopt;
    // Checked before any setting is read. Comparing the entire tail also rejects a missing final
    // newline or extra bytes after it.
    if (all.substr(endLine) != "end " + crcText(all.substr(0, endLine)) + "\n") return std::nullopt;
    std::map<std::string, std::string> values;
    std::string_view body = all.substr(header.size(), endLine - header.size());
    while (!body.empty()) {
        const std::size_t nl = body.find('\n');
        if (nl == std::string_view::npos) return std::nullopt;
        const std::string_view line = body.substr(0, nl);
        body.remove_prefix(nl + 1);
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos) return std::nullopt;
        auto key = unescape(line.substr(0, tab));
        auto value = unescape(line.substr(tab + 1));
        // An empty value is valid but an empty key is not, the same rule as in set. If a key is
        // repeated, the later line wins.
        if (!key || !value || key->empty()) return std::nullopt;
        values[*key] = *value;
    }
    return values;
}

std::string serialize(const std::map<std::string, std::string>& values) {
    std::string text = kHeader;
    for (const auto& [key, value] : values) {
        text += escape(key);
        text += '\t';
        text += escape(value);
        text += '\n';
    }
    // The checksum is taken before the closing line is appended, so it covers the header and the
    // setting lines, the same range that parse checks.
    text += "end " + crcText(text) + "\n";
    return text;
}

}  // namespace

UserSettings& UserSettings::getInstance() {
    static UserSettings instance{""};
    const std::string path = FileUtils::getInstance().getWritablePath() + kFileName;
    // Compared on each call, so a change of the writable directory is noticed here. Pending
    // changes must be flushed before filePath_ changes, as they belong to the old file and load
    // then empties the map.
    if (instance.filePath() != path) {
        // The same object follows the directory, so references taken earlier stay good.
        if (instance.hasPendingChanges()) instance.flush();
        instance.filePath_ = path;
        instance.load();
    }
    return instance;
}

UserSettings::UserSettings(std::string filePath) : filePath_(std::move(filePath)) { load(); }

void UserSettings::load() {
    // Emptied first, so that no value from a former path survives when the new file is missing or
    // damaged.
    values_.clear();
    dirty_ = false;
    if (filePath_.empty()) return;
    FileSystem& fs = FileSystem::current();
    if (!fs.isFile(filePath_)) return;
    auto text = fs.readAll(filePath_, kMaxFileBytes);
    std::optional<std::map<std::string, std::string>> parsed;
    if (text) parsed = parse(*text);
    if (parsed) {
        values_ = std::move(*parsed);
        return;
    }
    // Keep the damaged file for a later look; the next write starts a fresh one.
    const bool kept = setAsideRejected(filePath_, filePath_ + ".corrupt");
    QV_LOGE("stored settings %s are damaged; using defaults%s", filePath_.c_str(),
            kept ? " (old file kept as .corrupt)" : "");
}

bool UserSettings::has(const std::string& key) const { return values_.count(key) != 0; }

int UserSettings::getInt(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    // An empty value needs its own test: strtoll would return 0 with end at the terminator, and
    // that would pass as a number.
    if (it == values_.end() || it->second.empty()) return defaultValue;
    const char* begin = it->second.c_str();
    char* end = nullptr;
    // strtoll sets errno on overflow but does not clear it on success, so an older error would be
    // taken for its own.
    errno = 0;
    const long long v = std::strtoll(begin, &end, 10);
    // The whole string must be a number that fits int: "42" gives 42, while "42x" stops at the x
    // and "3000000000" exceeds INT_MAX, so both give the default.
    if (errno != 0 || *end != '\0' || v < INT_MIN || v > INT_MAX) return defaultValue;
    return static_cast<int>(v);
}

bool UserSettings::getBool(const std::string& key, bool defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    // Only the two exact words written by setBool count; a stored "1" gives the default.
    if (it->second == "true") return true;
    if (it->second == "false") return false;
    return defaultValue;
}

std::string UserSettings::getString(const std::string& key, const std::string& defaultValue) const {
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second;
}

void UserSettings::setInt(const std::string& key, int value) { set(key, std::to_string(value)); }

void UserSettings::setBool(const std::string& key, bool value) { set(key, value ? "true" : "false"); }

void UserSettings::setString(const std::string& key, const std::string& value) { set(key, value); }

void UserSettings::set(const std::string& key, std::string value) {
    if (key.empty()) {
        QV_LOGW("stored settings: an empty key is not stored");
        return;
    }
    auto it = values_.find(key);
    // Storing the value already held causes no file write.
    if (it != values_.end() && it->second == value) return;
    values_[key] = std::move(value);
    dirty_ = true;
    // Each real change rewrites the file at once. If that fails, the new value stays in memory and
    // is used by the getters.
    flush();
}

void UserSettings::remove(const std::string& key) {
    if (values_.erase(key) == 0) return;
    dirty_ = true;
    flush();
}

bool UserSettings::flush() {
    if (!dirty_) return true;
    if (filePath_.empty()) return false;
    if (!writeFileAtomically(filePath_, serialize(values_))) {
        QV_LOGE("stored settings could not be written to %s", filePath_.c_str());
        return false;
    }
    // Cleared only after a successful write, so after a failure the next flush tries again with
    // the complete map.
    dirty_ = false;
    return true;
}

}  // namespace engine
