#pragma once
// Rewarded videos on the Java side.

#include <string>

class AdUtil {
public:
    AdUtil() = delete;
    // Starts a video; its completion comes back through nativeVideoAdComplete.
    static void showVideoAd();
    // False when the Java side is absent.
    static bool isVideoAdReady();
    // "" when the Java side is absent or answers null.
    static std::string getAdId();
};
