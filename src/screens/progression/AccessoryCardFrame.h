#pragma once
// The double-width frame of the core and skin cards: the with-type nine-slice and a lock group of
// two padlocks with the lock label between them.

namespace engine {
class Node;
class Scale9Sprite;
}  // namespace engine
class LabelEx;

namespace AccessoryCardFrame {
constexpr float WIDTH = 248;
constexpr float HEIGHT = 124;
engine::Scale9Sprite* createBackground();
// The lock group, hidden; its label is returned through `label`.
engine::Node* createLockGroup(const void* owner, LabelEx*& label);
}  // namespace AccessoryCardFrame
