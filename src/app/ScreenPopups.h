#pragma once
// The popups that the UI kit opens by kind (recharge, daily sign-in, an event), made by the screen areas.

namespace ScreenPopups {
void registerAll();
void unregisterAll();
}  // namespace ScreenPopups
