/*
 * Turns names into full paths and does the file work through the current layer. Relative names are
 * read from the search paths, tried in order under the package directory, and written under the
 * writable directory, which is created when first needed. Names that climb with ".." are refused
 * on both sides, and an empty path is the sign of a refusal or a miss. mutex_ guards the
 * directories and search paths; methods lock it briefly and copy out what they need, so lookups,
 * reads and writes run without it.
 */
#include "engine/io/FileUtils.h"

#include "engine/base/Log.h"
#include "engine/io/FileSystem.h"

#include <cstdlib>
#include <filesystem>

namespace engine {
namespace {

bool isAbsolute(const std::string& path) { return !path.empty() && path[0] == '/'; }

// A relative writable directory is fixed against the current directory when it is set: relative
// names inside it are otherwise taken for names inside it a second time, or looked up in the package.
std::string absoluteDirectory(const std::string& directory) {
    if (isAbsolute(directory)) return withTrailingSlash(directory);
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(directory, error);
    if (error) {
        QV_LOGE("cannot make the writable directory %s absolute: %s", directory.c_str(), error.message().c_str());
        return withTrailingSlash(directory);
    }
    // Normalising removes "." parts: "./save" set in /work becomes "/work/save/".
    return withTrailingSlash(absolute.lexically_normal().string());
}

std::string defaultWritablePath() {
    // Requires a leading slash, which rules out empty and relative values as well; the same goes
    // for HOME, the next choice. Without either, a directory under the current one is used.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') {
        return withTrailingSlash(xdg) + "quorvanti/";
    }
    if (const char* home = std::getenv("HOME"); home && *home == '/') {
        return withTrailingSlash(home) + ".local/share/quorvanti/";
    }
    return absoluteDirectory("quorvanti-data");
}

}  // namespace

std::string withTrailingSlash(const std::string& directory) {
    // An empty name stays empty, because a slash added to it would turn it into the root
    // directory.
    if (directory.empty() || directory.back() == '/') return directory;
    return directory + "/";
}

bool pathClimbsUp(const std::string& path) {
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        // Compares whole path parts, so "a/../b" and "a/.." climb, while "a..b" and "..." do not.
        if (path.compare(start, end - start, "..") == 0 && end - start == 2) return true;
        start = end + 1;
    }
    return false;
}

FileUtils& FileUtils::getInstance() {
    static FileUtils instance;
    return instance;
}

FileUtils::FileUtils() { reset(); }

void FileUtils::reset() {
    std::lock_guard<std::mutex> lock(mutex_);
    packageDirectory_.clear();
    // The single empty entry makes lookups search the package directory itself.
    searchPaths_.assign(1, "");
    writablePath_ = defaultWritablePath();
    // The directory is not created here; getWritablePath does that on its first call.
    writableReady_ = false;
}

void FileUtils::setPackageDirectory(const std::string& directory) {
    std::lock_guard<std::mutex> lock(mutex_);
    packageDirectory_ = withTrailingSlash(directory);
}

std::string FileUtils::getPackageDirectory() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return packageDirectory_;
}

std::vector<std::string> FileUtils::getSearchPaths() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return searchPaths_;
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    std::lock_guard<std::mutex> lock(mutex_);
    searchPaths_.clear();
    for (const std::string& p : paths) searchPaths_.push_back(withTrailingSlash(p));
    // Keeps the list from being empty, as without an entry no relative name could be found.
    if (searchPaths_.empty()) searchPaths_.push_back("");
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    const std::string entry = withTrailingSlash(path);
    std::lock_guard<std::mutex> lock(mutex_);
    if (front) {
        // Entries are tried from the front, so files here win over files of the same name in later
        // paths.
        searchPaths_.insert(searchPaths_.begin(), entry);
    } else {
        searchPaths_.push_back(entry);
    }
}

void FileUtils::setWritablePath(const std::string& directory) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // An empty name means the current directory, resolved now so that a later change of
        // directory does not move it.
        writablePath_ = absoluteDirectory(directory.empty() ? std::string(".") : directory);
        writableReady_ = false;
    }
    // Creates the directory at once, so a failure is logged here. The lock has to be released by
    // then, because getWritablePath takes the same mutex and it is not recursive.
    getWritablePath();
}

std::string FileUtils::getWritablePath() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!writableReady_) {
        // After a failure the flag stays false and the next call tries again. The path is returned
        // either way, so callers learn of the problem from their own file operation.
        writableReady_ = FileSystem::current().makeDirectories(writablePath_);
        if (!writableReady_) QV_LOGE("cannot create the writable directory %s", writablePath_.c_str());
    }
    return writablePath_;
}

std::vector<std::string> FileUtils::candidates(const std::string& path) const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::string> out;
    out.reserve(searchPaths_.size());
    for (const std::string& search : searchPaths_) {
        // With the package in "/pkg/", the name "a.png" gives "/pkg/hd/a.png" for the search path
        // "hd/", but "/mods/a.png" for "/mods/", which is absolute and ignores the package.
        out.push_back(isAbsolute(search) ? search + path : packageDirectory_ + search + path);
    }
    return out;
}

std::string FileUtils::fullPathForFilename(const std::string& path) const {
    if (path.empty()) return "";
    FileSystem& fs = FileSystem::current();
    // An absolute name is checked where it points; the search paths play no part.
    if (isAbsolute(path)) return fs.isFile(path) ? path : "";
    if (pathClimbsUp(path)) {
        QV_LOGW("refused the file name %s: it leaves the package", path.c_str());
        return "";
    }
    // The first existing file wins. candidates returns a copy, so the lock is not held while the
    // layer is asked.
    for (const std::string& candidate : candidates(path)) {
        if (fs.isFile(candidate)) return candidate;
    }
    return "";
}

bool FileUtils::isFileExist(const std::string& path) const { return !fullPathForFilename(path).empty(); }

bool FileUtils::isDirectoryExist(const std::string& path) const {
    if (path.empty()) return false;
    FileSystem& fs = FileSystem::current();
    if (isAbsolute(path)) return fs.isDirectory(path);
    // Refused without a log message, unlike a file name in fullPathForFilename.
    if (pathClimbsUp(path)) return false;
    for (const std::string& candidate : candidates(path)) {
        if (fs.isDirectory(candidate)) return true;
    }
    return false;
}

std::optional<std::string> FileUtils::getContents(const std::string& path, std::size_t maxBytes) const {
    const std::string full = fullPathForFilename(path);
    if (full.empty()) return std::nullopt;
    auto data = FileSystem::current().readAll(full, maxBytes);
    if (!data) {
        std::error_code error;
        // readAll gives no reason for its failure, so the size is looked up just to choose the
        // message: 3000 bytes against a limit of 2048 is logged as an error, other causes as a
        // warning.
        const std::uintmax_t size = std::filesystem::file_size(full, error);
        if (!error && size > maxBytes) {
            QV_LOGE("refused to read %s: %ju bytes, over the limit of %zu bytes", full.c_str(), size, maxBytes);
        } else {
            QV_LOGW("cannot read %s", full.c_str());
        }
    }
    return data;
}

std::string FileUtils::writableFullPath(const std::string& path) {
    if (isAbsolute(path)) return path;
    // The empty result tells writeFile, removeFile, renameFile and createDirectory to stop before
    // they touch a file.
    if (path.empty() || pathClimbsUp(path)) {
        QV_LOGW("refused the writable file name '%s'", path.c_str());
        return "";
    }
    return getWritablePath() + path;
}

WriteResult FileUtils::writeFile(const std::string& path, std::string_view data) {
    const std::string full = writableFullPath(path);
    // A refused name is reported as a failed open with error 0, since no system call was made.
    if (full.empty()) return WriteResult{WriteStep::Open, 0};
    return writeFileAtomically(full, data);
}

bool FileUtils::removeFile(const std::string& path) {
    const std::string full = writableFullPath(path);
    return !full.empty() && FileSystem::current().remove(full);
}

bool FileUtils::renameFile(const std::string& from, const std::string& to) {
    // Both names are resolved before the rename, so one refused name leaves both files alone.
    const std::string a = writableFullPath(from);
    const std::string b = writableFullPath(to);
    return !a.empty() && !b.empty() && FileSystem::current().rename(a, b);
}

bool FileUtils::createDirectory(const std::string& path) {
    const std::string full = isAbsolute(path) ? path : writableFullPath(path);
    // Missing parents are made too: "saves/slot1" creates "saves" first.
    return !full.empty() && FileSystem::current().makeDirectories(full);
}

}  // namespace engine
