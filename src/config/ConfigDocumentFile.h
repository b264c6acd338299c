#pragma once
// Loading a configuration document from a file (a package file through the search paths, or an
// absolute path) into the registry.

#include <string>

// False, with nothing loaded, when the file is missing, larger than ConfigsManager::MAX_DOCUMENT_BYTES or no
// JSON document.
bool loadConfigDocumentFile(const std::string& path);
