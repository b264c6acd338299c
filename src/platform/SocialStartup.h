#pragma once
// The social part of the loading chain's configuration step: the social data transport pointed
// at the game server's service folder with the signing key, its data listener, both account
// wrappers, and the Facebook login again when the document says the player was logged in.

#include <string>

class SocialStartup {
public:
    SocialStartup() = delete;
    // After the document is loaded and bound.
    static void onConfigLoaded();
    // The social data listener: the downloaded cloud copy goes to the wrapper of the login type.
    static void onDataLoaded(bool ok, const std::string& text);
};
