#pragma once
// Store billing on the Java side.

class AndroidAppJniUtil {
public:
    AndroidAppJniUtil() = delete;
    // Starts the store purchase; the result comes back through nativeBuyItemFinished.
    static void purchaseItem(const char* productId, const char* payload);
    // Binds purchases to the player's account id.
    static void setAccountId(const char* accountId);
};
