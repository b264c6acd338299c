#pragma once
// Registers the install with the game server: the anonymous id of the document is sent to
// "saveregistertime.php" and the server user id of the reply is stored in the account record.
// GL thread only.

#include <functional>
#include <string>

class PlayerService {
public:
    // true: a server user id is stored now.
    using Callback = std::function<void(bool)>;

    static PlayerService* getInstance();

    // Replaces the stored callback and registers the document's anonymous id (start-up passes
    // its next step; the callback runs with the outcome of a reply).
    void loadPlayer(Callback callback);
    void registerPlayer(const std::string& anonymousId);
    // The stored server user id when above 0; otherwise starts a registration and returns -1.
    int getUserId();
    // The reply of "saveregistertime.php": stores a "userid" of 1 or more, reports the profile,
    // calls back and posts PlayerService_getUserId (non-null data only when an id was stored).
    void responseRegisterPlayer(int code, const std::string& body);

private:
    PlayerService() = default;
    void finish(bool stored);

    Callback callback_;
};
