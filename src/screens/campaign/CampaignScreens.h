#pragma once
// Registers the campaign, loadout and championship screens with the scene shells, once at start-up.

namespace engine {
class Node;
}

namespace CampaignScreens {
void registerAll();
void unregisterAll();
// The page that closes a championship duel (auto-released), or null.
engine::Node* createChampionshipResultPage();
}  // namespace CampaignScreens
