/*
 * Keeps one Stranger per id and hands the whole map to RequestHandler for picture downloads.
 * Deleting pictures touches both the files and the stored paths, so that no stranger goes on
 * pointing at a removed file. The strangers themselves stay known after their pictures are
 * cleared.
 */
#include "platform/StrangersManager.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "platform/RequestHandler.h"

StrangersManager& StrangersManager::getInstance() {
    static StrangersManager instance;
    return instance;
}

void StrangersManager::loadStrangersPicture(const std::vector<std::string>& ids) {
    // A known id keeps its Stranger, and with it the picture path already stored.
    for (const std::string& id : ids)
        if (strangers_.count(id) == 0) strangers_.emplace(id, std::make_unique<Stranger>(id));
    RequestHandler::getInstance()->downloadStangerPics(strangers_);
}

// The map keeps ownership; the caller must not delete the result, which is null for an unknown id.
Stranger* StrangersManager::findStranger(const std::string& id) const {
    auto it = strangers_.find(id);
    return it == strangers_.end() ? nullptr : it->second.get();
}

void StrangersManager::clearStrangerPictures() {
    const std::string& dir = RequestHandler::getInstance()->getStrangesPicDir();
    // A folder that cannot be opened gives -1, so one that did not exist is not created here. Mode
    // 0750 gives the owner full access, the group reading and entering, and others nothing.
    if (removeDirectory(dir) >= 0) ::mkdir(dir.c_str(), 0750);
    for (auto& [id, stranger] : strangers_) stranger->clearStrangerPicPath();
}

void StrangersManager::removeStrangerPic(const std::string& path) {
    std::remove(path.c_str());
    for (auto& [id, stranger] : strangers_)
        if (stranger->getStrangerPicPath() == path) stranger->clearStrangerPicPath();
}

int StrangersManager::removeDirectory(const std::string& path) {
    DIR* dir = ::opendir(path.c_str());
    if (dir == nullptr) return -1;
    int result = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        // Following these entries would recurse into the same folder without end or climb into its
        // parent.
        if (name == "." || name == "..") continue;
        const std::string child = path + "/" + name;
        struct stat info {};
        // lstat: a link is examined itself, so a link to a folder is unlinked, never entered.
        if (::lstat(child.c_str(), &info) != 0) {
            result = -1;
            break;
        }
        result = S_ISDIR(info.st_mode) ? removeDirectory(child) : ::unlink(child.c_str());
        if (result != 0) break;
    }
    ::closedir(dir);
    // rmdir removes only an empty folder, so it runs only after every entry has gone; after a
    // failure the folder stays, perhaps partly emptied.
    return result != 0 ? result : ::rmdir(path.c_str());
}

void StrangersManager::onPicsDownloaded() {
    if (picsDownloaded_) picsDownloaded_();
}
