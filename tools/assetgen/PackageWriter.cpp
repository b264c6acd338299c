/*
 * Maps package-relative paths to files below one root: write checks the path, makes the folders
 * and replaces the file, and copyFrom feeds it bytes read whole into memory. Each failure returns
 * false and is also recorded in the writer, so a caller may carry on and look at ok() at the end.
 */
#include "tools/assetgen/PackageWriter.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace assetgen {

PackageWriter::PackageWriter(std::string root) : root_(std::move(root)) {
    // Paths are joined to the root by plain concatenation, so "out" must become "out/"; an empty
    // root stays empty and leaves paths relative to the working directory.
    if (!root_.empty() && root_.back() != '/') root_ += '/';
}

void PackageWriter::fail(const std::string& why) {
    if (error_.empty()) error_ = why;
}

bool PackageWriter::write(const std::string& path, std::string_view bytes) {
    if (path.empty() || path.front() == '/' || path.find("..") != std::string::npos) {
        fail("refused package path \"" + path + "\"");
        return false;
    }
    std::filesystem::path target = root_ + path;
    std::error_code ec;
    std::filesystem::create_directories(target.parent_path(), ec);
    if (ec) {
        fail("cannot create folder for " + path + ": " + ec.message());
        return false;
    }
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // Tested after close, which flushes the buffer, so one check covers a failed open, write or
    // flush.
    if (!out) {
        fail("cannot write " + target.string());
        return false;
    }
    ++files_;
    return true;
}

bool PackageWriter::copyFrom(const std::string& sourceFile, const std::string& path) {
    std::string bytes;
    if (!readWholeFile(sourceFile, bytes)) {
        fail("cannot read " + sourceFile);
        return false;
    }
    return write(path, bytes);
}

bool PackageWriter::exists(const std::string& path) const {
    std::error_code ec;
    return std::filesystem::is_regular_file(root_ + path, ec);
}

bool readWholeFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return false;
    out = text.str();
    return true;
}

}  // namespace assetgen
