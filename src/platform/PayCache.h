#pragma once
// Purchases that the store reported but whose goods are not delivered yet: reported before the
// player document was loaded, or refused by the shop. The list is kept in a file of the writable
// directory, rewritten atomically on every change, so that a purchase survives a crash or a
// restart until its goods are in a saved document. It also keeps the crystal bonus that each
// crystal purchase was offered when it started, and the discount of that start that caps it, so
// that the delivery gives what the player saw.
// File: {"purchases":[...],"offers":[...]} (an older file is the purchase list alone; records of
// an older file may lack the discount).

#include <optional>
#include <string>
#include <vector>

struct CachedPurchase {
    std::string productId;
    std::string payload;
    std::string storeText;  // the store's order id
    int storeValue = 0;
    // The crystal bonus offered when the purchase started; -1 when none was kept.
    int offeredExtra = -1;
    // The discount in percent when the purchase started; -1 when none was kept.
    int offeredDiscount = -1;

    bool operator==(const CachedPurchase& other) const = default;
};

// A crystal purchase that the store has not answered yet, with the bonus it was offered and the
// discount in percent of its start (-1 when none was kept).
struct CachedOffer {
    std::string productId;
    int extra = 0;
    int discount = -1;
};

// The reward cache's three ints; nothing in the game fills or reads it.
struct CachedReward {
    int first = 0;
    int second = 0;
    int third = 0;
};

class PayCache {
public:
    static constexpr const char* FILE_NAME = "paycache";

    // Loads the file of the writable directory on first use.
    static PayCache& getInstance();

    // Appends a purchase and writes the file; false when the file could not be written (the
    // purchase is still held in memory).
    bool addItem(const char* productId, const char* payload, const char* storeText, int storeValue);
    bool addItem(const CachedPurchase& purchase);
    // Removes the first record equal to it and writes the file.
    bool removeItem(const CachedPurchase& purchase);
    // In arrival order.
    const std::vector<CachedPurchase>& getItems() const { return items_; }

    // Keeps the bonus and the discount of a purchase that starts now (a discount below 0: none
    // kept); written at once.
    bool addOffer(const std::string& productId, int extra, int discount);
    // The oldest offer kept for the product, removed from the cache; nullopt when none.
    std::optional<CachedOffer> takeOffer(const std::string& productId);
    const std::vector<CachedOffer>& getOffers() const { return offers_; }

    void addRewardItem(int first, int second, int third);
    const std::vector<CachedReward>& getRewardCacheItems() const { return rewards_; }

    // Empties both lists and the file.
    void clear();

    // Reads the list from another file, replacing what is held (the host's writable directory
    // changed, or a test).
    void setFilePath(const std::string& path);
    const std::string& getFilePath() const { return path_; }

private:
    PayCache();
    void load();
    bool write() const;

    std::string path_;
    std::vector<CachedPurchase> items_;
    std::vector<CachedOffer> offers_;
    std::vector<CachedReward> rewards_;
};
