#pragma once
// Registers the upgrade, mine, research and shop screens with the scene shells, once at start-up.

namespace ProgressionScreens {
void registerAll();
void unregisterAll();
}  // namespace ProgressionScreens
