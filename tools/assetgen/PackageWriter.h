#pragma once
// Writes the files of the package under its root folder, creating folders on the way, and keeps
// the first failure. The package is build output: a file is written plainly, not synced.

#include <string>
#include <string_view>

namespace assetgen {

class PackageWriter {
public:
    explicit PackageWriter(std::string root);

    const std::string& root() const { return root_; }
    // path is relative to the root ("images/ui/x.png").
    bool write(const std::string& path, std::string_view bytes);
    bool copyFrom(const std::string& sourceFile, const std::string& path);
    bool exists(const std::string& path) const;

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    void fail(const std::string& why);
    int filesWritten() const { return files_; }

private:
    std::string root_;
    std::string error_;
    int files_ = 0;
};

// The whole file, or nothing when it cannot be read.
bool readWholeFile(const std::string& path, std::string& out);

}  // namespace assetgen
