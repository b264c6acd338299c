#pragma once
// The common game-server service. Its clock: the server time derived from the device clock and
// the offset fixed by the last successful "p.php" reply, local day numbers on that time, and the
// rate-prompt and discount rules that the same reply carries; it registers itself as the game's
// server clock and as the source of the crystal discount. Besides: the profile report
// ("saveprofile.php"), gift codes ("giftcode.php"), the poster list and image downloads.
// GL thread only.

#include <cstdint>
#include <functional>
#include <string>

#include "base/util/ServerClock.h"
#include "document/ItemAmount.h"
#include "engine/json/JsonNode.h"
#include "managers/ServerDiscount.h"

// What SYS_GIFTCODE points to: the outcome (0 accepted, 1 invalid code, 2 already used, -1 the
// request failed, other values refusals) and the goods granted (only for 0).
struct GiftCodeResult {
    int result = 0;
    ItemAmounts items;
};

class CommonServerService : public ServerClockSource, public DiscountSource {
public:
    using Callback = std::function<void()>;

    static CommonServerService* getInstance();

    // Starts a sync ("p.php"), or joins the running one: while a strict sync runs, returns false
    // and drops the callback; while a non-strict one runs, calls the callback at once. The
    // callback (may be empty) runs when the sync ends, unless a strict sync failed.
    bool init(Callback callback, bool strict);

    // Device time minus the offset of the last sync; the device time before any sync.
    int64_t getServerTime() override;
    // (server + o) / 86400 - (t + o) / 86400 with o the local UTC offset at t; 0 when t is not
    // before the server time or the clock is not corrected.
    int getDayNum(int64_t t) override;
    bool isServerTimeCorrected() override { return corrected_; }
    // After a long stay in the background; the offset stays in use.
    void setServerTimeInvalid() { corrected_ = false; }
    bool isLoadingServerTime() const { return loading_; }
    // Device time of the last successful sync; -1 before any (0 after a failed non-strict one).
    int64_t getLastLocalTime() const { return lastLocalTime_; }
    // Device time when the last "p.php" request was queued.
    int64_t getLastRequestTime() const { return lastRequestTime_; }

    // The bookkeeping of a sync being sent, without the post: stores the callback and the strict
    // flag, records the request time and marks the sync as loading (tests that answer by hand).
    void startServerTimeRequest(Callback callback, bool strict);
    // Records the request time, queues the "p.php" post (completion responseServerTime) and
    // marks the sync as loading.
    void loadServerTime();
    // The reply of "p.php" (transport code, 0 success; body): corrects the clock, stores the rate
    // and discount members, calls the stored callback and posts CommonService_loadTime, with a
    // pointer to true on success and null on failure. A failed non-strict sync still calls back.
    // A reply without a sane "currenttime" is a failure: it never corrects the clock.
    void responseServerTime(int code, const std::string& body);
    // offset = now - (now - requested) / 2 - server + 1; the clock is corrected from then on.
    // A server time that is not sane (missing, not positive, past the year 9999) leaves the clock
    // alone and answers false.
    bool adjustServerTime(int64_t server, int64_t requested, int64_t now);
    // 1970-01-01 < t <= 9999-12-31: the server times (clock, season ends) the game takes.
    static bool isSaneServerTime(int64_t t);

    // Rate prompt: false once rated, within the interval since the last prompt, or at a reached
    // stage not above the start; otherwise the reply's "show".
    bool isRateShow();
    int getRateReward() const { return rateReward_; }
    int getDiscountExtra() override { return discountExtra_; }
    int64_t getDiscountEndTime() override { return discountEnd_; }
    // Start <= server time <= end.
    bool isInDiscount() override;
    const std::string& getDiscountImagePath() const { return discountImagePath_; }

    // ---- profile ----

    // Sends name, head icon and account id when one of them (or the user id) changed since the
    // last report that went through, at most once in 10 s, and only with a server user id.
    void saveProfile();
    // Records what was sent as reported, unless the post failed.
    void responseSaveProfile(int code, const std::string& body);

    // ---- gift codes ----

    void giftcode(const std::string& code);
    // Grants the goods of an accepted code (errorcode 0), saves, and dispatches SYS_GIFTCODE.
    void responseGiftCode(int code, const std::string& body);
    // The goods of an "items" array: entries of known material ids with a count above 0; *unlock
    // is set when an entry (type 99, count above 0) asks to unlock the weapons.
    static ItemAmounts parseGiftItems(const engine::JsonNode& node, bool* unlockWeapons = nullptr);
    // Material ids that goods may name: the currencies and the rows of the item, accessory and
    // skin tables.
    static bool isKnownMaterial(int id);
    const GiftCodeResult& getGiftCodeResult() const { return giftResult_; }

    // ---- posters and images ----

    void requestLoadPoster();
    void responseLoadPoster(int code, const std::string& body);
    // Downloads the image into the writable directory under the URL's last segment, tested
    // against the MD5 that names it; an address that is not http or https, or a name that is not
    // <32 hex digits>.png or .jpg, is refused.
    // False when nothing was requested.
    bool downloadImage(const std::string& url);
    void responseDownloadImage(int code, const std::string& body);
    // The text after the last "/"; empty without one.
    static std::string getFileNameByUrl(const std::string& url);
    // The text before the last "."; the whole name without one.
    static std::string getMd5ByFileName(const std::string& name);
    // An image name the writable directory may take: 32 lower-case hex digits, ".png" or ".jpg".
    static bool isImageFileName(const std::string& name);

    // Present in the protocol, without any work.
    void bindFacebook() {}
    void responseBindFacebook(int, const std::string&) {}
    void loadDiscountInfo() {}
    void saveDiscountInfo() {}

    // Longest image that is downloaded.
    static constexpr std::size_t MAX_IMAGE_BYTES = 8u << 20;

private:
    CommonServerService();
    // A failed transfer, or a body that is no JSON object or array.
    void handleFailure();
    // Calls the stored callback when asked and posts CommonService_loadTime (null unless synced).
    void finish(bool callBack, bool synced);

    Callback callback_;
    bool strict_ = false;
    bool loading_ = false;
    bool corrected_ = false;
    int64_t timeOffset_ = 0;
    int64_t lastRequestTime_ = 0;
    int64_t lastLocalTime_ = -1;
    std::string writablePath_;
    bool rateShow_ = false;
    int rateReward_ = 0;
    int rateStart_ = 0;
    int rateInterval_ = 0;
    int discountExtra_ = 0;
    int64_t discountStart_ = 0;
    int64_t discountEnd_ = 0;
    std::string discountImageUrl_;
    std::string discountImagePath_;

    // The profile as last reported, and as sent by the post on its way.
    struct Profile {
        int userId = 0;
        int icon = 0;
        std::string name;
        std::string facebookId;
        std::string appleId;
    };
    int64_t lastProfileSendTime_ = 0;
    Profile reported_;
    Profile sending_;

    GiftCodeResult giftResult_;
};
