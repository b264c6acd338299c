#pragma once
// What one owner has requested from ResourceManager: image paths and sheet plist paths, in
// request order, duplicates kept.

#include <string>
#include <vector>

class ResourceHolder {
public:
    const std::vector<std::string>& getTextures() const { return textures_; }
    const std::vector<std::string>& getPlists() const { return plists_; }

    void addTexture(const std::string& path) { textures_.push_back(path); }
    void addPlist(const std::string& path) { plists_.push_back(path); }

private:
    std::vector<std::string> textures_;
    std::vector<std::string> plists_;
};
