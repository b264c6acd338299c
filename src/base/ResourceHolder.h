#pragma once
// What one owner has requested from ResourceManager: image paths and sheet plist paths, in
// request order, duplicates kept.

#include <string>
#include <vector>

class ResourceHolder {
public:
    const std::vector<std::string>& getTextures() const { return _textures; }
    const std::vector<std::string>& getPlists() const { return _plists; }

    void addTexture(const std::string& path) { _textures.push_back(path); }
    void addPlist(const std::string& path) { _plists.push_back(path); }

private:
    std::vector<std::string> _textures;
    std::vector<std::string> _plists;
};
