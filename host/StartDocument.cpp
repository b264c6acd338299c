/*
 * Installs a game document given from outside as the saved one, but only where no save exists yet.
 * readDocumentFile loads and checks a text, and installDocument writes it to the document path
 * after asking documentTargetProblem whether a document, temporary or backup file is present.
 * Failures come back as a message, and an empty string means success.
 */
#include "StartDocument.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "base/util/FileHelper.h"
#include "document/GameDocument.h"
#include "engine/io/FileUtils.h"

namespace host {

std::vector<std::string> savedDocumentFiles() {
    GameDocument paths;
    paths.init();
    std::vector<std::string> found;
    for (const std::string& path : {paths.getDocumentPath(), paths.getTemporaryPath(), paths.getBackupPath()}) {
        std::error_code error;
        // With an error code passed in, exists() reports a failure by returning false instead of
        // throwing.
        if (std::filesystem::exists(path, error)) found.push_back(path);
    }
    return found;
}

std::string readDocumentFile(const std::string& file, std::string* text) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return "the document " + file + " is not a readable file";
    std::optional<std::string> read = engine::FileUtils::getInstance().getContents(file, GameDocument::MAX_TEXT_BYTES);
    if (!read) return "the document " + file + " cannot be read (or is longer than 32 MiB)";
    // The check runs on a temporary GameDocument, and the caller's string is assigned only after
    // it passes, so every failure leaves *text as it was.
    const std::string reason = GameDocument().checkText(*read);
    if (!reason.empty()) return "the document " + file + " is damaged (" + reason + "); nothing was copied";
    *text = std::move(*read);
    return {};
}

std::string documentTargetProblem() {
    const std::vector<std::string> saved = savedDocumentFiles();
    if (saved.empty()) return {};
    return "--document needs a writable directory without a player's save; " + saved.front() + " is one";
}

std::string installDocument(const std::string& text) {
    // The check is repeated here, so an existing save also stops a caller that did not ask
    // beforehand.
    if (std::string problem = documentTargetProblem(); !problem.empty()) return problem;
    GameDocument paths;
    paths.init();
    if (!FileHelper::write(paths.getDocumentPath(), text))
        return "cannot write the document to " + paths.getDocumentPath();
    return {};
}

}  // namespace host
