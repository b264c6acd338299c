#pragma once
// The shop's rules: crystal products and their bonus, the month and forever cards, the crystal
// gift packs by honour and VIP level (one-time or refilling on the device clock), the five local
// gift packs sold for real money, and the accessory exchange offers.

#include <cstdint>
#include <map>
#include <vector>

#include "base/util/PurchaseGate.h"
#include "document/ItemAmount.h"

class RewardSpinConfigItem;
class ShopGiftpackConfigItem;
class ShopSaver;

class ShopMgr {
public:
    static constexpr int MONTH_CARD_CRYSTAL = 200;
    static constexpr int FOREVER_CARD_CRYSTAL = 300;
    static constexpr int EXCHANGE_CD = 39600;
    static constexpr int MONTH_CARD_DAYS = 30;
    // A started store purchase blocks its offer until it is delivered, or for this long when the
    // store never answers (a cancelled purchase sends nothing).
    static constexpr int PENDING_PURCHASE_MS = 60000;
    // The most units of a material bought at once.
    static constexpr int SHOP_ITEM_MAX_COUNT = 100;
    // The lucky wheel's ring has this many places.
    static constexpr int SPIN_PRIZE_COUNT = 8;
    // Indexes of the local gift packs.
    static constexpr int LOCAL_WEAPONS = 0;
    static constexpr int LOCAL_CUBES = 1;
    static constexpr int LOCAL_ACCESSORY = 2;
    static constexpr int LOCAL_SKINS = 3;
    static constexpr int LOCAL_RESEARCH = 4;
    // Table flags of the accessory packs: "gift_accessory" and "gift_accessory_v2".
    static constexpr int FIRST_ACCESSORY_TABLE = 0;
    static constexpr int SECOND_ACCESSORY_TABLE = 2;

    static ShopMgr* getInstance();

    // Bonus crystals of a crystal product: the first-purchase bonus and the discount's extra.
    int getCrystalExtra(int configId) const;
    // The discount in percent that getCrystalExtra gives now: the announced one while it runs,
    // else 0. Kept with a purchase that starts, so that its delivery is capped by it.
    int getCrystalDiscount() const;
    // Starts the store purchase of a crystal product, unless one for it is pending.
    void purchaseCrystalItem(int configId, int extraNum);
    // Starts the store purchase of a "shop_purchase" offer: a crystal pack with its bonus, the
    // month card or the forever card. False, and nothing started, while the offer's purchase is
    // pending, for an owned forever card, or for an offer without row or of another type.
    bool purchaseOffer(int configId);
    // The offer's purchase was started and neither delivered nor timed out.
    bool isPurchasePending(int configId) const;
    // Milliseconds until a pending purchase stops blocking its offer; 0 when none is pending.
    int getPendingPurchaseLeft(int configId) const;
    // Forgets every pending purchase (another document; tests).
    void clearPendingPurchases() { pending_.clear(); }
    // Delivers a verified crystal product: its "num" and the bonus that the game kept when the
    // purchase started (never the store payload's), or with offeredExtra < 0 the bonus of now;
    // never more bonus than the row's first-purchase bonus and the discount kept with the
    // purchase (offeredDiscount, the getCrystalDiscount of its start; < 0 when none was kept: the
    // last announced discount's). Empty when the product has no row: nothing was delivered.
    ItemAmounts onCrystalPurchased(int configId, int offeredExtra, int offeredDiscount);
    // Card deliveries; the purchase bridge saves.
    // A month card bought before the first server sync is dated once the clock is known.
    void onPurchasedMonthCard();
    void onPurchasedForeverCard();
    // The server clock is known now, or the document is set up: once both are, dates the month
    // cards bought before the first sync (at start the sync comes before the document).
    void onServerTimeSynced();
    void onDocumentLoaded();
    // Today's card crystals: 0 claimed (or claimable when check-only); 7 no card; 6 claimed today.
    int onClaimMonthCard(bool checkOnly);
    int onClaimForeverCard(bool checkOnly);

    // The crystal gift packs on offer, in table order.
    std::vector<const ShopGiftpackConfigItem*> getGiftpackItems();
    // Refills the listed packs by whole periods of their "recover_hour".
    void updateGiftpack(const std::vector<const ShopGiftpackConfigItem*>& rows);
    // The pack's contents; empty without a row.
    ItemAmounts getGiftpackItems(int giftpackId) const;
    // Sells one pack for crystals: 0 sold; 8 none left or not offered to the player; 2 crystals short.
    int buyGiftpack(const ShopGiftpackConfigItem& row);
    int getVippackConfigId(int vipLevel) const;

    int getLocalGiftpackOrgPrice(int index) const;
    int getLocalGPAccessoryPrice(int configId, int tableFlag) const;
    int getLocalGPAccessoryPriceOrg(int configId, int tableFlag) const;
    int getLocalGPAccessoryPriority(int configId) const;
    // Contents of an accessory pack of the first table (flag 0) or the second (flag 2).
    ItemAmounts getLocalGPAccessoryItems(int configId, int tableFlag) const;
    int getLocalGPResearchPrice(int configId) const;
    int getLocalGPResearchPriceOrg(int configId) const;
    int getLocalGPResearchConfigId(int star) const;
    ItemAmounts getLocalGPResearchItems(int configId) const;
    // Whether a verified local gift pack can be delivered (an accessory or research pack needs
    // its row).
    bool canDeliverLocalGiftpack(int index, int configId, int tableFlag) const;
    // Delivers a verified local gift pack and returns the goods listed; the bridge saves.
    ItemAmounts onLocalGiftpackPurchased(int index, int configId, int tableFlag);

    // Buys count units of the material of a "shop_item" row for crystals: checks, pays, gives and
    // saves. 0 bought; 2 crystals short; 8 no row, a price below 0 or a count outside 1 to 100.
    int buyShopItem(int configId, int count);

    // The lucky wheel's prizes: the rows of "reward_spin" in table order, at most eight.
    std::vector<const RewardSpinConfigItem*> getSpinPrizes() const;
    // Some prize has a weight above 0, so that a spin can end.
    bool canSpin() const;
    // Draws a prize by weight, gives it and saves: its index among getSpinPrizes, or -1 (nothing
    // given) when no spin can be drawn.
    int spinLuckyWheel();

    // The exchange offers of a weapon tab (rows of tab 0 show on every tab).
    std::vector<int> getExchangeItems(int weapon) const;
    // Seconds until the offer can be taken again.
    int getExchangeLeftTime(int accessoryId) const;
    // Takes an offer: 0 done; 8 no offer; 6 cooling down; 1, 2 or 3 a cost short.
    int exchange(int accessoryId);

private:
    ShopSaver* saver() const;
    // Starts a card at `now`, or adds its days to the one running.
    void startMonthCard(int64_t now);
    void dateUndatedMonthCards();
    bool isOffered(const ShopGiftpackConfigItem& row) const;
    // Starts a pending purchase for the offer; false when one is pending.
    bool beginPurchase(int configId);
    // Ends the pending purchases of every offer of that type.
    void endPurchases(int offerType);

    // Purchases waiting for the store, by offer config id.
    PurchaseGate pending_{PENDING_PURCHASE_MS};
};
