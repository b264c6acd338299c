#include "StartDocument.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "base/util/FileHelper.h"
#include "document/GameDocument.h"
#include "engine/io/FileUtils.h"

namespace host {

namespace {

// The document's text, or nothing with why in *problem.
std::optional<std::string> readDocument(const std::string& file, std::string* problem) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        *problem = "the document " + file + " is not a readable file";
        return std::nullopt;
    }
    std::optional<std::string> text = engine::FileUtils::getInstance().getContents(file, GameDocument::MAX_TEXT_BYTES);
    if (!text) {
        *problem = "the document " + file + " cannot be read (or is longer than 32 MiB)";
        return std::nullopt;
    }
    const std::string reason = GameDocument().checkText(*text);
    if (!reason.empty()) {
        *problem = "the document " + file + " is damaged (" + reason + "); nothing was copied";
        return std::nullopt;
    }
    return text;
}

}  // namespace

std::vector<std::string> savedDocumentFiles() {
    GameDocument paths;
    paths.init();
    std::vector<std::string> found;
    for (const std::string& path : {paths.getDocumentPath(), paths.getTemporaryPath(), paths.getBackupPath()}) {
        std::error_code error;
        if (std::filesystem::exists(path, error)) found.push_back(path);
    }
    return found;
}

std::string documentFileProblem(const std::string& file) {
    std::string problem;
    readDocument(file, &problem);
    return problem;
}

std::string installDocument(const std::string& file) {
    std::string problem;
    const std::optional<std::string> text = readDocument(file, &problem);
    if (!text) return problem;
    const std::vector<std::string> saved = savedDocumentFiles();
    if (!saved.empty())
        return "--document needs a writable directory without a player's save; " + saved.front() + " is one";
    GameDocument paths;
    paths.init();
    if (!FileHelper::write(paths.getDocumentPath(), *text))
        return "cannot write the document to " + paths.getDocumentPath();
    return {};
}

}  // namespace host
