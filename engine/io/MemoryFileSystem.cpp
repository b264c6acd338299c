/*
 * Keeps a file tree in two containers, one mapping paths to bytes and one holding directory paths,
 * plus a table of open handles. Paths from callers first go through normal, so "/mem/a" and
 * "/mem/a/" name the same entry. A handle stands for a path, not for the file's bytes: write looks
 * the file up by name each time. A name is never both a file and a directory, as the calls that
 * create one check for the other.
 */
#include "engine/io/MemoryFileSystem.h"

#include <cerrno>

namespace engine {

MemoryFileSystem::MemoryFileSystem() { clear(); }

// nextHandle_ keeps counting, so a handle from before the clear cannot match a file opened later.
void MemoryFileSystem::clear() {
    files_.clear();
    directories_ = {"/"};
    open_.clear();
}

// A relative path gives the empty string, which matches no entry because none is stored under it.
// Only trailing slashes go: "/a//" becomes "/a" and "//" becomes "/", while "/a//b" and ".." stay
// as written.
std::string MemoryFileSystem::normal(const std::string& path) {
    if (path.empty() || path[0] != '/') return {};
    std::string out = path;
    while (out.size() > 1 && out.back() == '/') out.pop_back();
    return out;
}

bool MemoryFileSystem::parentExists(const std::string& normalPath) const {
    const std::size_t slash = normalPath.rfind('/');
    if (slash == std::string::npos) return false;
    // "/mem/a" has its last slash at index 4 and asks for "/mem"; "/a" has it at 0, where the
    // substring would be empty, so the root is named instead.
    return directories_.count(slash == 0 ? "/" : normalPath.substr(0, slash)) != 0;
}

bool MemoryFileSystem::setFile(const std::string& path, std::string_view bytes) {
    const std::string p = normal(path);
    if (p.empty() || directories_.count(p) || !parentExists(p)) return false;
    files_[p] = std::string(bytes);
    return true;
}

std::optional<std::string> MemoryFileSystem::file(const std::string& path) const {
    auto it = files_.find(normal(path));
    if (it == files_.end()) return std::nullopt;
    return it->second;
}

std::set<std::string> MemoryFileSystem::files() const {
    std::set<std::string> out;
    for (const auto& entry : files_) out.insert(entry.first);
    return out;
}

bool MemoryFileSystem::openForWrite(const std::string& path, FileHandle& handle) {
    handle = kNoFile;
    const std::string p = normal(path);
    if (p.empty() || directories_.count(p) || !parentExists(p)) {
        errno = ENOENT;
        return false;
    }
    // Creates the file, or empties an existing one at once, before any write.
    files_[p].clear();
    handle = nextHandle_++;
    open_[handle] = p;
    return true;
}

bool MemoryFileSystem::write(FileHandle handle, std::string_view data) {
    auto it = open_.find(handle);
    if (it == open_.end()) {
        errno = EBADF;
        return false;
    }
    // A file removed or renamed while open keeps nothing of later writes here.
    auto file = files_.find(it->second);
    if (file != files_.end()) file->second.append(data);
    return true;
}

bool MemoryFileSystem::sync(FileHandle handle) { return open_.count(handle) != 0; }

bool MemoryFileSystem::close(FileHandle handle) { return open_.erase(handle) != 0; }

bool MemoryFileSystem::rename(const std::string& from, const std::string& to) {
    const std::string source = normal(from);
    const std::string target = normal(to);
    auto it = files_.find(source);
    if (it == files_.end() || target.empty() || directories_.count(target) || !parentExists(target)) {
        errno = ENOENT;
        return false;
    }
    if (source == target) return true;
    // The bytes are taken out before erase, which ends the life of the entry that it points to.
    std::string bytes = std::move(it->second);
    files_.erase(it);
    files_[target] = std::move(bytes);
    return true;
}

bool MemoryFileSystem::remove(const std::string& path) { return files_.erase(normal(path)) != 0; }

std::optional<std::string> MemoryFileSystem::readAll(const std::string& path, std::size_t maxBytes) {
    auto it = files_.find(normal(path));
    if (it == files_.end() || it->second.size() > maxBytes) return std::nullopt;
    return it->second;
}

std::optional<std::string> MemoryFileSystem::readPrefix(const std::string& path, std::size_t bytes) {
    auto it = files_.find(normal(path));
    if (it == files_.end()) return std::nullopt;
    return it->second.substr(0, bytes);
}

bool MemoryFileSystem::makeDirectory(const std::string& path) {
    const std::string p = normal(path);
    // Makes one level only, so the parent must be there; a directory that already exists counts as
    // success.
    if (p.empty() || files_.count(p) || !parentExists(p)) return false;
    directories_.insert(p);
    return true;
}

bool MemoryFileSystem::isFile(const std::string& path) { return files_.count(normal(path)) != 0; }

bool MemoryFileSystem::isDirectory(const std::string& path) { return directories_.count(normal(path)) != 0; }

}  // namespace engine
