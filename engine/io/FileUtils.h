#pragma once
// Where files live: the application package (read-only, found through search paths) and the
// writable directory of the application. All calls go through FileSystem::current().
//
// Reading: an absolute path is taken as it stands; a relative one is looked up in each search
// path in order (relative search paths lie in the package directory). Relative names may not
// climb out with "..". Writing, removing and renaming: a relative path lies in the writable
// directory.
//
// The settings are guarded by a lock: download threads may read files while the GL thread runs.

#include "engine/io/AtomicWrite.h"

#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class FileUtils {
public:
    // Reads larger than this fail unless the caller asks for more.
    static constexpr std::size_t kDefaultReadLimit = 64u * 1024u * 1024u;

    static FileUtils& getInstance();

    // The package directory; "" means the current directory. Stored with a trailing "/".
    void setPackageDirectory(const std::string& directory);
    std::string getPackageDirectory() const;

    // Search paths for relative names, in order. The default is one entry "" (the package
    // directory itself). Relative entries are taken inside the package directory.
    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path, bool front = false);
    std::vector<std::string> getSearchPaths() const;

    // The writable directory, created (with its parents) when set or first asked for.
    // Always absolute (a relative one is taken from the current directory when set) and ends
    // with "/". Default: $XDG_DATA_HOME/quorvanti/, else $HOME/.local/share/quorvanti/, else
    // quorvanti-data/ in the current directory.
    void setWritablePath(const std::string& directory);
    std::string getWritablePath();

    // A regular file at the path (relative: through the search paths).
    bool isFileExist(const std::string& path) const;
    bool isDirectoryExist(const std::string& path) const;
    // The full path of an existing file, "" when there is none.
    std::string fullPathForFilename(const std::string& path) const;

    // The whole file; nullopt when missing, unreadable or larger than maxBytes.
    std::optional<std::string> getContents(const std::string& path, std::size_t maxBytes = kDefaultReadLimit) const;

    // Atomic write (see AtomicWrite.h); a relative path lies in the writable directory.
    WriteResult writeFile(const std::string& path, std::string_view data);
    bool removeFile(const std::string& path);
    bool renameFile(const std::string& from, const std::string& to);
    // Creates the directory and its missing parents.
    bool createDirectory(const std::string& path);

    // Back to the state at start (tests).
    void reset();

private:
    FileUtils();
    std::string writableFullPath(const std::string& path);
    // Where a relative name may be, in search order.
    std::vector<std::string> candidates(const std::string& path) const;

    mutable std::mutex mutex_;

    std::string packageDirectory_;
    std::vector<std::string> searchPaths_;
    std::string writablePath_;
    bool writableReady_ = false;
};

// "/" appended unless present; "" stays "".
std::string withTrailingSlash(const std::string& directory);
// True when one component of the path is "..".
bool pathClimbsUp(const std::string& path);

}  // namespace engine
