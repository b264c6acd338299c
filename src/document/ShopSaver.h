#pragma once
// Crystal purchases, shop and event gift packs, exchange cool-downs, month and forever cards.

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "document/BaseSaver.h"
#include "document/GiftpackSaver.h"
#include "document/SaverItems.h"

class ShopSaver : public BaseSaver {
public:
    static const char* const NAME;
    static const char* const KEY_PURCHASE_TIMES;
    static const char* const KEY_GIFTPACK;
    static const char* const KEY_GIFTPACK_LOCAL;
    static const char* const KEY_EXCHANGE_ITEMS;
    static const char* const KEY_MONTHCARD_DAYS;
    static const char* const KEY_MONTHCARD_CLAIM_TIME;
    static const char* const KEY_MONTHCARD_UNDATED;
    static const char* const KEY_FOREVERCARD;
    static const char* const KEY_FOREVERCARD_CLAIM_TIME;
    static const char* const KEY_DELIVERED_ORDERS;

    using Giftpacks = SaverItems<GiftpackSaver>::Map;

    ShopSaver();

    // Replaces all four collections; packs handed out before stay valid.
    void parse(const engine::JsonNode& node) override;
    void dump(engine::JsonNode& parent) const override;

    virtual int getMonthCardDays() const { return monthCardDays_; }
    virtual void setMonthCardDays(int v) { monthCardDays_ = v; }
    virtual int64_t getMonthCardClaimTime() const { return monthCardClaimTime_; }
    virtual void setMonthCardClaimTime(int64_t v) { monthCardClaimTime_ = v; }
    // Month cards bought before the server clock was known: dated at the first sync. Kept within
    // 0 and MAX_MONTH_CARDS_UNDATED (more cards than anyone buys before a sync: 82 years of days).
    static constexpr int MAX_MONTH_CARDS_UNDATED = 1000;
    int getMonthCardsUndated() const { return monthCardsUndated_; }
    void setMonthCardsUndated(int v) { monthCardsUndated_ = v; }
    virtual bool getForeverCard() const { return foreverCard_; }
    virtual void setForeverCard(bool v) { foreverCard_ = v; }
    virtual int64_t getForeverCardClaimTime() const { return foreverCardClaimTime_; }
    virtual void setForeverCardClaimTime(int64_t v) { foreverCardClaimTime_ = v; }

    // 0 for an offer never bought (no entry is created).
    int getPurchaseTimes(int rowId) const;
    // One more purchase; returns the new count.
    int addPurchaseTimes(int rowId);
    const Giftpacks& getGiftpacks() const { return giftpacks_.all(); }
    // The pack, or its defaults while it has none (nothing is added); never null.
    const GiftpackSaver* getGiftpack(int rowId) const { return giftpacks_.view(rowId); }
    const GiftpackSaver* getGiftpackLocal(int index) const { return localGiftpacks_.view(index); }
    // Created on demand, for a change that is kept; never null.
    GiftpackSaver* createGiftpack(int rowId) { return giftpacks_.get(rowId); }
    GiftpackSaver* createGiftpackLocal(int index) { return localGiftpacks_.get(index); }
    // 0 for an offer never exchanged (no entry is created).
    int64_t getExchangeItem(int rowId) const;
    void setExchangeItem(int rowId, int64_t time);
    // Store order ids whose goods were delivered; a store that reports an order again gets nothing.
    bool isOrderDelivered(const std::string& orderId) const { return deliveredOrders_.count(orderId) != 0; }
    void addDeliveredOrder(const std::string& orderId) { deliveredOrders_.insert(orderId); }
    void removeDeliveredOrder(const std::string& orderId) { deliveredOrders_.erase(orderId); }

private:
    int monthCardDays_ = 0;
    int64_t monthCardClaimTime_ = 0;
    int monthCardsUndated_ = 0;
    bool foreverCard_ = false;
    int64_t foreverCardClaimTime_ = 0;
    std::map<int, int> purchaseTimes_;
    SaverItems<GiftpackSaver> giftpacks_;
    SaverItems<GiftpackSaver> localGiftpacks_;
    std::map<int, int64_t> exchangeTimes_;
    std::set<std::string> deliveredOrders_;
};
