#pragma once
// Registers the campaign, loadout and championship screens with the scene shells, once at start-up.

namespace CampaignScreens {
void registerAll();
void unregisterAll();
}  // namespace CampaignScreens
