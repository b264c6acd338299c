#pragma once
// The end of a sprite manager's frame: the nodes whose model was not listed this frame leave the
// manager's map (keyed by seq id), then each is handed to the manager's leave action. The listed
// models are named by their seq ids: a model that left may hand its address to a new one in the
// same frame, so an address does not tell them apart.

#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"

template <class Sprite, class Leave>
void dropUnlistedSprites(std::unordered_map<int, engine::RefPtr<Sprite>>& sprites,
                         const std::unordered_set<int>& listed, Leave leave) {
    std::vector<engine::RefPtr<Sprite>> gone;
    for (auto it = sprites.begin(); it != sprites.end();) {
        if (listed.count(it->first) != 0) {
            ++it;
        } else {
            gone.push_back(std::move(it->second));
            it = sprites.erase(it);
        }
    }
    for (engine::RefPtr<Sprite>& sprite : gone) leave(sprite.get());
}
