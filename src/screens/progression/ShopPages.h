#pragma once
// The shop scene's four pages by tab: crystals, materials, gift packs, exchange.

namespace engine {
class Node;
struct Size;
}  // namespace engine

namespace ShopPages {
// Auto-released; null for another tab or when the page cannot be built.
engine::Node* create(int tab, const engine::Size& size);
}  // namespace ShopPages
