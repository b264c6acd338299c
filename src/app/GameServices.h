#pragma once
// The application's side of the interfaces that lower layers call up through: the document
// service's restart after a cloud copy was adopted (the loading chain's document step again,
// then the cover scene), the battle's cloud upload after a won mission, and what the platform
// shows through the scenes. Registered once at launch.

class GameServices {
public:
    GameServices() = delete;
    static void registerAll();
    static void unregisterAll();
};
