#pragma once
// The upgrade scene's page for an upgrade index: 0 the weapon, 1 the skill, 2 the accessory page,
// loaded with the UI state cache's id of that kind.

class UpgradePanel;

namespace UpgradePages {
// Auto-released; null for any other index or when the page cannot be made.
UpgradePanel* create(int upgradeIndex);
}  // namespace UpgradePages
