#pragma once
// Registers the home, profile and event screens with the scene shells, once at start-up.

namespace HomeScreens {
void registerAll();
void unregisterAll();
}  // namespace HomeScreens
