#pragma once
// How the battle controller reaches the battle view's shake layer without depending on the view:
// the application installs one handler (BattleViewLinks) that shakes the layer of a battle index (and
// does nothing for a battle without one). Until a handler is installed, shaking does nothing.

#include <functional>

class BattleShakeHook {
public:
    using Handler = std::function<void(int battleIndex, int strength)>;

    // Replaces the handler; an empty one removes it.
    static void install(Handler handler);
    static bool isInstalled();
    static void shake(int battleIndex, int strength);

private:
    static Handler& handler();
};
