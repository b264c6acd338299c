#pragma once
// The one place through which the game reaches the platform services that are not social:
// digests, new unique ids, the crash handler, store purchases, rewarded videos, the rating
// prompt, the screen-notch flag and the login statistics event.

#include <string>

class PlatformHelper {
public:
    PlatformHelper() = delete;

    // Crystals that the battle result page shows as the reward of a watched video.
    static constexpr int ADVIDEO_CRYSTAL_REWARD = 20;
    // A rewarded video was watched and the foreground entry has not announced it yet.
    static bool g_isVideoComplete;

    // MD5 of the bytes of the text as 32 lower-case hexadecimal digits.
    static std::string md5(const std::string& text);
    // A new UUID from the Java side; when it does not answer, a version 4 UUID made here.
    static std::string getNewUUID();

    // Installs the crash handler into the writable directory, once however often it is called.
    static void initException();

    static void purchaseItem(const char* productId, const char* payload);
    // Nothing to set up; the launch entry calls it once.
    static void initPurchase();

    static bool isVideoReady();
    static void showAdVideo();
    // The Java side says a video is ready: posts SYS_AD_READY.
    static void onVideoReady();
    // The Java side says a video was watched: records it in the local document (stamped with the
    // server clock), saves, and marks it for the foreground entry. The reward is given on SYS_AD_COMPLETE.
    static void onVideoComplete();
    // For the foreground entry, after SYS_ENTER_FOREGROUND: posts SYS_AD_COMPLETE and clears the
    // flag when a video was watched. True when it posted.
    static bool announceCompletedVideo();

    static void rate();

    static void setIsNotch(bool notch);
    static bool isNotch();

    // Reports the login statistics event with the value as decimal text.
    static void af_logincompleted(int value);
};
