#pragma once
// The loading bar of the cover and loading scenes: the frame, and inside it the bar that fills
// from the left, at 0.

#include "base/ResourceManager.h"

namespace engine {
class Node;
class ProgressTimer;
class Sprite;
}  // namespace engine

struct LoadingBar {
    engine::Sprite* background = nullptr;
    engine::ProgressTimer* bar = nullptr;
};

// Adds the frame to the parent at z 10 with the bar in it, the pictures held for the owner.
// A missing frame leaves both null; a missing bar leaves only the bar null.
LoadingBar addLoadingBar(ResourceManager::Owner owner, engine::Node* parent);
// Puts the label (null: none) 20 units above the parent's bottom and the frame on top of it, or the
// frame there without a label, and centres the bar in its frame. A missing part is left out.
void layoutLoadingBar(const LoadingBar& loadingBar, engine::Node* label);
