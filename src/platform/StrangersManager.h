#pragma once
// Pictures of users who are not friends: the strangers by id, their picture files and the folder
// that holds them. GL thread only.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Stranger.h"

class StrangersManager {
public:
    using Strangers = std::map<std::string, std::unique_ptr<Stranger>>;

    static StrangersManager& getInstance();

    // Adds the ids not known yet and downloads every stranger's missing picture.
    void loadStrangersPicture(const std::vector<std::string>& ids);
    const Strangers& getStrangers() const { return strangers_; }
    Stranger* findStranger(const std::string& id) const;

    // Empties the stranger pictures folder (made again when it existed) and forgets every path.
    void clearStrangerPictures();
    // Removes the file and forgets it wherever it was a stranger's picture.
    void removeStrangerPic(const std::string& path);
    // Removes the folder and everything in it; a symbolic link inside is removed itself, never
    // followed. 0 on success, -1 (or the failing call's result) at the first failure.
    static int removeDirectory(const std::string& path);

    void registerOnPicsDownloadedListener(std::function<void()> listener) { picsDownloaded_ = std::move(listener); }
    void onPicsDownloaded();

private:
    StrangersManager() = default;

    Strangers strangers_;
    std::function<void()> picsDownloaded_;
};
