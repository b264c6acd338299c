/*
 * Reads a file under the registry's size limit and passes its text on for parsing. Either failure
 * is logged with the path and returns false before a table has changed.
 */
#include "config/ConfigDocumentFile.h"

#include <optional>

#include "config/ConfigsManager.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

bool loadConfigDocumentFile(const std::string& path) {
    const std::optional<std::string> text =
        engine::FileUtils::getInstance().getContents(path, ConfigsManager::MAX_DOCUMENT_BYTES);
    if (!text) {
        QV_LOGW("configuration document %s is missing, unreadable or too large", path.c_str());
        return false;
    }
    if (!ConfigsManager::getInstance()->loadDocument(*text)) {
        QV_LOGW("configuration document %s was not loaded", path.c_str());
        return false;
    }
    return true;
}
