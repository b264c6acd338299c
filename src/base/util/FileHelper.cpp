/*
 * Forwards whole-file access to the engine's file utilities and reduces their results to plain
 * strings and booleans.
 */
#include "base/util/FileHelper.h"

#include "engine/io/FileUtils.h"

std::string FileHelper::read(const std::string& path) {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    if (!files.isFileExist(path)) {
        return std::string();
    }
    // A failed read becomes the empty text, so callers cannot tell a missing, an unreadable and an
    // empty file apart.
    return files.getContents(path).value_or(std::string());
}

bool FileHelper::write(const std::string& path, const std::string& text) {
    // The engine's atomic write logs the failing step.
    return engine::FileUtils::getInstance().writeFile(path, text).ok();
}

bool FileHelper::isFileExist(const std::string& path) { return engine::FileUtils::getInstance().isFileExist(path); }

std::string FileHelper::getWritablePath() { return engine::FileUtils::getInstance().getWritablePath(); }
