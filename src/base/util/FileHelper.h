#pragma once
// Whole-file reads and writes of the game, over the engine's file utilities. A write replaces
// its target only after a complete copy has reached the device (path + ".tmp", then a rename),
// so a failed save never damages the last good file.

#include <string>

class FileHelper {
public:
    // The file's bytes; the empty text when it is missing or cannot be read. A file over the
    // engine's read limit (64 MiB) is refused, and the refusal logged as an error.
    static std::string read(const std::string& path);

    // Writes path + ".tmp", flushes it to the device and renames it over path. True only when
    // every step, the rename included, succeeded; on failure the target keeps its previous
    // content (only a complete temporary file, after a failed rename, may stay behind).
    static bool write(const std::string& path, const std::string& text);

    // A file at the path (relative paths through the engine's search paths, the package included).
    static bool isFileExist(const std::string& path);

    // The writable directory, ending with "/"; file names are appended to it directly.
    static std::string getWritablePath();
};
