/*
 * Applies purchases, claims, refills, exchanges and wheel spins to the player's document: a call
 * checks its conditions, then changes materials and shop records, then saves or leaves that to the
 * purchase bridge, and tells the screens by events. Store purchases take two steps: a start marks
 * the offer as pending and calls the purchase hook, and a later delivery clears the mark and gives
 * the goods. Offers come from config rows, while the counts, times and card days live in the
 * savers. Cards run on the server clock, but pack refills and exchange cooldowns run on the device
 * clock. Month cards bought before the server time is known are counted first and dated later.
 */
#include "managers/ShopMgr.h"

#include <algorithm>

#include "base/util/EventDef.h"
#include "base/util/GameClock.h"
#include "base/util/GameRandom.h"
#include "base/util/ServerClock.h"
#include "config/ConfigMath.h"
#include "config/GiftAccessoryConfig.h"
#include "config/GiftAccessoryV2Config.h"
#include "config/GiftResearchConfig.h"
#include "config/RewardSpinConfig.h"
#include "config/ShopExchangeConfig.h"
#include "config/ShopGiftpackConfig.h"
#include "config/ShopItemConfig.h"
#include "config/ShopPurchaseConfig.h"
#include "document/GameConstants.h"
#include "document/GameDataMgr.h"
#include "document/GiftpackSaver.h"
#include "document/PlayerSaver.h"
#include "document/ShopSaver.h"
#include "engine/base/Log.h"
#include "managers/GameDays.h"
#include "managers/GameEventMgr.h"
#include "managers/ManagerDocs.h"
#include "managers/ManagerHooks.h"
#include "managers/ResultCode.h"
#include "managers/ServerDiscount.h"
#include "managers/SkinMgr.h"
#include "managers/WeaponMgr.h"

namespace {

constexpr int DAY = 86400;
// Given by the weapon pack and the cube pack alike.
constexpr int LOCAL_PACK_CRYSTALS = 2000;
constexpr int CUBE_PACK_COUNT = 50;
// The OFFER_ values are compared with the type of a shop_purchase row, both when a purchase starts
// and when a card delivery ends the pending ones.
constexpr int OFFER_CRYSTALS = 1;
constexpr int OFFER_MONTH_CARD = 2;
constexpr int OFFER_FOREVER_CARD = 3;
constexpr int SHOP_ITEM_SPEND_REASON = 3;

// Maps a gift pack's type to the reason passed with its price: types 11, 12 and 13 give 10, 11 and
// 12, and other types give 0, the value also passed when goods are added.
int spendReason(int packType) {
    switch (packType) {
        case 11:
            return 10;
        case 12:
            return 11;
        case 13:
            return 12;
        default:
            return 0;
    }
}

// The row's first-purchase bonus when asked, and the discount's of that percent.
int crystalBonus(const ShopPurchaseConfigItem& row, bool firstPurchase, int discount) {
    // Summed in 64 bits so that a large num times its rate cannot overflow before the result is
    // cut to int. With num 100, first_rate 2 and a discount of 20, a first purchase gives 100 + 20
    // = 120, a later one 20.
    int64_t bonus = 0;
    // A missing or zero "first_rate", or a discount below 0 (a reply without one), gives no bonus
    // rather than taking crystals away.
    if (firstPurchase) bonus = int64_t{row.getNum()} * std::max(row.getFirstRate() - 1, 0);
    // The division drops the fraction: 10 percent of 55 crystals is 5.
    bonus += int64_t{std::max(discount, 0)} * row.getNum() / 100;
    return saturateToInt(bonus);
}

// Call it after the card fields are written, because both the card screens and the red dots are
// told to look again here.
void cardsChanged() {
    GameDataMgr::updateEvent(EventDef::UI_CardUpdate, nullptr);
    ManagerHooks::redDots().checkGameEvents();
}

}  // namespace

ShopMgr* ShopMgr::getInstance() {
    static ShopMgr instance;
    return &instance;
}

ShopSaver* ShopMgr::saver() const { return saverOf<ShopSaver>(); }

// The first-purchase part depends on the purchase count still being 0, so a delivery must read
// this before it counts the purchase.
int ShopMgr::getCrystalExtra(int configId) const {
    const ShopPurchaseConfigItem* row = ShopPurchaseConfig::getConfig()->getItemByConfigId(configId);
    return row ? crystalBonus(*row, saver()->getPurchaseTimes(configId) == 0, getCrystalDiscount()) : 0;
}

int ShopMgr::getCrystalDiscount() const {
    return ServerDiscount::isInDiscount() ? std::max(ServerDiscount::getDiscountExtra(), 0) : 0;
}

// The pending mark is set before the store is called, so a second tap during the wait ends here
// without a second order.
void ShopMgr::purchaseCrystalItem(int configId, int extraNum) {
    if (!beginPurchase(configId)) return;
    ManagerHooks::purchases().purchaseCrystal(configId - 1, configId, extraNum);
}

bool ShopMgr::purchaseOffer(int configId) {
    const ShopPurchaseConfigItem* row = ShopPurchaseConfig::getConfig()->getItemByConfigId(configId);
    if (!row) return false;
    switch (row->getType()) {
        case OFFER_CRYSTALS:
            // Tests the mark without setting it, since purchaseCrystalItem sets it itself and
            // would refuse to start if it were already set here. The test is needed because that
            // method returns nothing.
            if (isPurchasePending(configId)) return false;
            purchaseCrystalItem(configId, getCrystalExtra(configId));
            return true;
        case OFFER_MONTH_CARD:
            if (!beginPurchase(configId)) return false;
            ManagerHooks::purchases().purchaseMonthCard();
            return true;
        case OFFER_FOREVER_CARD:
            // Ownership is tested first, so an owned card leaves no pending mark behind.
            if (saver()->getForeverCard() || !beginPurchase(configId)) return false;
            ManagerHooks::purchases().purchaseForeverCard();
            return true;
        default:
            return false;
    }
}

bool ShopMgr::isPurchasePending(int configId) const { return getPendingPurchaseLeft(configId) > 0; }

int ShopMgr::getPendingPurchaseLeft(int configId) const {
    // The gate's key is the config id as decimal text. Starting, asking and ending must build it
    // the same way, or a delivered offer would stay blocked until its time runs out.
    return static_cast<int>(pending_.leftMs(std::to_string(configId)));
}

bool ShopMgr::beginPurchase(int configId) { return pending_.start(std::to_string(configId), nullptr, nullptr); }

// A card delivery carries no config id, so the marks are cleared for the rows of that offer type.
void ShopMgr::endPurchases(int offerType) {
    for (const ShopPurchaseConfigItem* row : ShopPurchaseConfig::getConfig()->rows)
        if (row->getType() == offerType) pending_.end(std::to_string(row->getConfigId()));
}

ItemAmounts ShopMgr::onCrystalPurchased(int configId, int offeredExtra, int offeredDiscount) {
    // Cleared before the row lookup, so the offer is released even when its row is gone and
    // nothing is delivered.
    pending_.end(std::to_string(configId));
    const ShopPurchaseConfigItem* row = ShopPurchaseConfig::getConfig()->getItemByConfigId(configId);
    if (!row) return {};
    // The kept bonus comes from a file: never more than the row offered when the purchase started,
    // its first-purchase bonus (gone meanwhile when another purchase came first) and the discount
    // of that start (which a later reply may no longer name).
    const int discount = offeredDiscount >= 0 ? offeredDiscount : ServerDiscount::getDiscountExtra();
    // The limit counts the first-purchase bonus even if the product has been bought before. For
    // num 100, first_rate 2 and a kept discount of 20 it is 120, so a kept bonus of 500 is cut to
    // 120 and the delivery is 220 crystals.
    const int most = crystalBonus(*row, true, discount);
    int extra = offeredExtra >= 0 ? offeredExtra : getCrystalExtra(configId);
    if (extra > most) {
        QV_LOGW("shop: the kept bonus of %d crystals is more than offer %d gives; %d given", extra, configId, most);
        extra = most;
    }
    const int amount = saturateToInt(int64_t{row->getNum()} + extra);
    GameDataMgr* data = GameDataMgr::getInst(0);
    data->updateMaterial(GameConstants::MATERIAL_CRYSTAL, amount, 0);
    // Counted after the bonus is settled; counted earlier, a first purchase without a kept bonus
    // would lose its first-purchase part. The save below then stores crystals and count together.
    saver()->addPurchaseTimes(configId);
    data->save();
    GameDataMgr::updateEvent(EventDef::UI_updateMaterial, nullptr);
    return {{GameConstants::MATERIAL_CRYSTAL, amount}};
}

void ShopMgr::onPurchasedMonthCard() {
    endPurchases(OFFER_MONTH_CARD);
    ShopSaver* s = saver();
    // With a known clock the card starts at once. Otherwise it is only counted, up to
    // MAX_MONTH_CARDS_UNDATED, and startMonthCard runs for it in dateUndatedMonthCards.
    if (ServerClock::isServerTimeCorrected() || s->getMonthCardsUndated() >= ShopSaver::MAX_MONTH_CARDS_UNDATED) {
        // Past the most undated cards, a card is dated by the clock there is rather than lost.
        startMonthCard(ServerClock::getServerTime());
    } else {
        // The device clock can be days off: the card is dated at the first sync.
        s->setMonthCardsUndated(s->getMonthCardsUndated() + 1);
    }
    // Granted on purchase, even when the card itself still waits for its date.
    saverOf<PlayerSaver>()->setEnableAutoAtk(true);
    cardsChanged();
}

void ShopMgr::onServerTimeSynced() { dateUndatedMonthCards(); }

void ShopMgr::onDocumentLoaded() { dateUndatedMonthCards(); }

void ShopMgr::dateUndatedMonthCards() {
    // The sync and the document can arrive in either order, and both callbacks lead here. The
    // earlier one returns at this test and the later one does the dating.
    if (!GameDataMgr::getInst(0)->isSetuped() || !ServerClock::isServerTimeCorrected()) return;
    ShopSaver* s = saver();
    const int undated = s->getMonthCardsUndated();
    if (undated <= 0) return;
    // The counter is cleared along with the dating and saved with it, so a later sync finds 0 and
    // does not start the same cards again.
    s->setMonthCardsUndated(0);
    // One call per card: if the first starts a new card, the next finds it running and extends it.
    for (int i = 0; i < undated; ++i) startMonthCard(ServerClock::getServerTime());
    GameDataMgr::getInst(0)->save();
    cardsChanged();
}

void ShopMgr::startMonthCard(int64_t now) {
    ShopSaver* s = saver();
    const int64_t claimTime = s->getMonthCardClaimTime();
    // A claim time of 0 or a lapsed card's old time starts a new card.
    const int64_t daysSinceClaim = GameDays::localDate(now) - GameDays::localDate(claimTime);
    if (claimTime == 0 || daysSinceClaim > s->getMonthCardDays()) {
        s->setMonthCardDays(MONTH_CARD_DAYS);
        // Dated one day back so that the first day can be claimed right after the purchase: the
        // claim then sees 1 elapsed day, and 30 days become 29.
        s->setMonthCardClaimTime(now - DAY);
    } else {
        s->setMonthCardDays(
            saturateToInt(int64_t{s->getMonthCardDays()} - GameDays::serverDayNum(claimTime) + MONTH_CARD_DAYS));
    }
}

void ShopMgr::onPurchasedForeverCard() {
    endPurchases(OFFER_FOREVER_CARD);
    saver()->setForeverCard(true);
    cardsChanged();
}

// The stored days are those left at the last claim, and a claim subtracts the days passed since.
// With 29 days left and a claim three days later, 26 remain: the two skipped days are used up
// without payment. With checkOnly the method returns before the first change, so both uses share
// the same tests.
int ShopMgr::onClaimMonthCard(bool checkOnly) {
    ShopSaver* s = saver();
    const int days = s->getMonthCardDays();
    // A card bought before the first sync is owned; it is dated, and claimable, after the sync.
    if (s->getMonthCardsUndated() > 0) return ResultCode::CLAIMED_TODAY;
    const int elapsed = GameDays::serverDayNum(s->getMonthCardClaimTime());
    // Tested before the same-day case, so a card whose last day was just claimed, with 0 days
    // left, reports NOT_ACTIVE and not CLAIMED_TODAY. Days equal to elapsed still pass: 1 day left
    // and 1 elapsed is the final claim.
    if (days < elapsed || days <= 0) return ResultCode::NOT_ACTIVE;
    if (elapsed < 1) return ResultCode::CLAIMED_TODAY;
    if (checkOnly) return ResultCode::OK;
    GameDataMgr* data = GameDataMgr::getInst(0);
    data->updateMaterial(GameConstants::MATERIAL_CRYSTAL, MONTH_CARD_CRYSTAL, 0);
    GameDataMgr::updateEvent(EventDef::UI_updateMaterial, nullptr);
    s->setMonthCardDays(days - elapsed);
    s->setMonthCardClaimTime(ServerClock::getServerTime());
    data->save();
    ManagerHooks::redDots().checkGameEvents();
    return ResultCode::OK;
}

// Unlike the month card there is no day counter: a skipped day is simply not paid, and the card
// does not run out. A claim moves only the claim time.
int ShopMgr::onClaimForeverCard(bool checkOnly) {
    ShopSaver* s = saver();
    if (!s->getForeverCard()) return ResultCode::NOT_ACTIVE;
    if (GameDays::serverDayNum(s->getForeverCardClaimTime()) < 1) return ResultCode::CLAIMED_TODAY;
    if (checkOnly) return ResultCode::OK;
    GameDataMgr* data = GameDataMgr::getInst(0);
    data->updateMaterial(GameConstants::MATERIAL_CRYSTAL, FOREVER_CARD_CRYSTAL, 0);
    GameDataMgr::updateEvent(EventDef::UI_updateMaterial, nullptr);
    s->setForeverCardClaimTime(ServerClock::getServerTime());
    data->save();
    ManagerHooks::redDots().checkGameEvents();
    return ResultCode::OK;
}

// Both ends of the honour range are included, while the VIP level is a minimum. Listing and buying
// share this test, so a row from an older list is refused once the player no longer fits it.
bool ShopMgr::isOffered(const ShopGiftpackConfigItem& row) const {
    const PlayerSaver* player = saverOf<PlayerSaver>();
    const int honor = player->getHonorLevel();
    if (honor < row.getStartLv() || honor > row.getEndLv() || player->getVipLevel() < row.getVipLv()) return false;
    // A one-time pack is offered until it is bought.
    return row.getRecoverHour() != 0 || saver()->getGiftpack(row.getConfigId())->getBuyTimes() == 0;
}

std::vector<const ShopGiftpackConfigItem*> ShopMgr::getGiftpackItems() {
    std::vector<const ShopGiftpackConfigItem*> offered;
    for (const ShopGiftpackConfigItem* row : ShopGiftpackConfig::getConfig()->rows) {
        if (!isOffered(*row)) continue;
        // Listing the offer gives each pack its record.
        GiftpackSaver* pack = saver()->createGiftpack(row->getConfigId());
        // Until the first purchase the stock follows the table, so a changed maximum reaches the
        // record at the next listing. After a purchase the stored number counts.
        if (pack->getBuyTimes() == 0) pack->setNum(row->getMaxNum());
        offered.push_back(row);
    }
    return offered;
}

// Adds whole periods and keeps the rest. With a recover_hour of 4 the period is 14400 seconds;
// after 40000 seconds a pack at 1 of 5 gets 2 more, its time moves on by 28800, and the remaining
// 11200 seconds count towards the next one.
void ShopMgr::updateGiftpack(const std::vector<const ShopGiftpackConfigItem*>& rows) {
    const int64_t now = GameDays::deviceNow();
    bool any = false;
    for (const ShopGiftpackConfigItem* row : rows) {
        if (!row || row->getRecoverHour() <= 0) continue;
        const GiftpackSaver* held = saver()->getGiftpack(row->getConfigId());
        // A time of 0 means no refill has been started by a purchase, and a full pack needs none.
        if (held->getUpdateTime() == 0 || held->getNum() >= row->getMaxNum()) continue;
        const int64_t period = int64_t{row->getRecoverHour()} * 3600;
        const int64_t elapsed = subtractSaturating(now, held->getUpdateTime());
        // Also true when the device clock was set back and elapsed is negative, so stock is not
        // taken away.
        if (elapsed < period) continue;
        // Limited to the missing stock, so a long absence fills the pack to its maximum and no
        // further.
        const int64_t periods = std::min<int64_t>(elapsed / period, int64_t{row->getMaxNum()} - held->getNum());
        GiftpackSaver* pack = saver()->createGiftpack(row->getConfigId());
        pack->setNum(saturateToInt(pack->getNum() + periods));
        pack->setUpdateTime(pack->getUpdateTime() + periods * period);
        any = true;
    }
    // Without a refill there is no save and no event, so frequent calls cost little.
    if (!any) return;
    GameDataMgr::getInst(0)->save();
    GameDataMgr::updateEvent(EventDef::UI_giftpackNumChange, nullptr);
}

ItemAmounts ShopMgr::getGiftpackItems(int giftpackId) const {
    const ShopGiftpackConfigItem* row = ShopGiftpackConfig::getConfig()->getItemByConfigId(giftpackId);
    return row ? ShopGiftpackConfig::getItems(*row) : ItemAmounts{};
}

int ShopMgr::buyGiftpack(const ShopGiftpackConfigItem& row) {
    if (!isOffered(row)) return ResultCode::AT_MAXIMUM;
    const GiftpackSaver* held = saver()->getGiftpack(row.getConfigId());
    // A pack never bought holds its full stock.
    const int count = held->getBuyTimes() == 0 ? row.getMaxNum() : held->getNum();
    if (count < 1) return ResultCode::AT_MAXIMUM;
    GameDataMgr* data = GameDataMgr::getInst(0);
    // Checked before the goods are given, so crystals inside the pack cannot help to pay for it.
    if (data->getMaterial(GameConstants::MATERIAL_CRYSTAL) < row.getPrice()) return ResultCode::NOT_ENOUGH_CRYSTAL;

    GiftpackSaver* pack = saver()->createGiftpack(row.getConfigId());
    // Only a sale from full stock starts the refill timer. A sale below that leaves the time
    // alone, otherwise each purchase would throw away the progress of the running period.
    if (count >= row.getMaxNum()) pack->setUpdateTime(GameDays::deviceNow());
    // Written from count, not from the record, because a pack never bought may hold no stock
    // number yet.
    pack->setNum(count - 1);
    // This count also ends a one-time pack: isOffered refuses it from now on, whatever stock is
    // left.
    pack->setBuyTimes(pack->getBuyTimes() + 1);
    for (const ItemAmount& item : ShopGiftpackConfig::getItems(row)) data->updateMaterial(item.first, item.second, 0);
    data->updateMaterial(GameConstants::MATERIAL_CRYSTAL, -row.getPrice(), spendReason(row.getType()));
    data->save();
    // A refilling pack stays listed with a new number, while a one-time pack leaves the list,
    // hence two events.
    GameDataMgr::updateEvent(row.getRecoverHour() != 0 ? EventDef::UI_giftpackNumChange : EventDef::UI_giftpackChange,
                             nullptr);
    GameDataMgr::updateEvent(EventDef::UI_updateMaterial, nullptr);
    return ResultCode::OK;
}

int ShopMgr::getVippackConfigId(int vipLevel) const {
    // The level must match exactly, and the first such row in table order wins.
    for (const ShopGiftpackConfigItem* row : ShopGiftpackConfig::getConfig()->rows)
        if (row->getVipLv() == vipLevel) return row->getConfigId();
    return -1;
}

int ShopMgr::getLocalGiftpackOrgPrice(int index) const {
    switch (index) {
        case LOCAL_WEAPONS:
            return 10000;
        case LOCAL_CUBES:
            return 20000;
        case LOCAL_ACCESSORY:
            return 5000;
        case LOCAL_SKINS:
            return 2000;
        default:
            return 10000;
    }
}

// A flag other than 0 reads the second table here, whereas getLocalGPAccessoryItems accepts just
// the two named flags. A missing row gives price 0.
int ShopMgr::getLocalGPAccessoryPrice(int configId, int tableFlag) const {
    if (tableFlag != 0) {
        const GiftAccessoryV2ConfigItem* row = GiftAccessoryV2Config::getConfig()->getItemByConfigId(configId);
        return row ? row->getPrice() : 0;
    }
    const GiftAccessoryConfigItem* row = GiftAccessoryConfig::getConfig()->getItemByConfigId(configId);
    return row ? static_cast<int>(row->getPrice()) : 0;
}

// The first table has one fixed original price, given even for an id without a row; the second
// keeps it in the row.
int ShopMgr::getLocalGPAccessoryPriceOrg(int configId, int tableFlag) const {
    if (tableFlag == 0) return 5000;
    const GiftAccessoryV2ConfigItem* row = GiftAccessoryV2Config::getConfig()->getItemByConfigId(configId);
    return row ? row->getBasePrice() : 0;
}

int ShopMgr::getLocalGPAccessoryPriority(int configId) const {
    const GiftAccessoryV2ConfigItem* row = GiftAccessoryV2Config::getConfig()->getItemByConfigId(configId);
    return row ? row->getPriority() : 0;
}

ItemAmounts ShopMgr::getLocalGPAccessoryItems(int configId, int tableFlag) const {
    if (tableFlag == FIRST_ACCESSORY_TABLE) {
        const GiftAccessoryConfigItem* row = GiftAccessoryConfig::getConfig()->getItemByConfigId(configId);
        return row ? GiftAccessoryConfig::getItems(*row) : ItemAmounts{};
    }
    if (tableFlag == SECOND_ACCESSORY_TABLE) {
        const GiftAccessoryV2ConfigItem* row = GiftAccessoryV2Config::getConfig()->getItemByConfigId(configId);
        return row ? GiftAccessoryV2Config::getItems(*row) : ItemAmounts{};
    }
    return {};
}

int ShopMgr::getLocalGPResearchPrice(int configId) const {
    const GiftResearchConfigItem* row = GiftResearchConfig::getConfig()->getItemByConfigId(configId);
    return row ? row->getPrice() : 0;
}

int ShopMgr::getLocalGPResearchPriceOrg(int configId) const {
    const GiftResearchConfigItem* row = GiftResearchConfig::getConfig()->getItemByConfigId(configId);
    return row ? row->getBasePrice() : 0;
}

int ShopMgr::getLocalGPResearchConfigId(int star) const {
    const GiftResearchConfigItem* row = GiftResearchConfig::getConfig()->getItemForStar(star);
    return row ? row->getConfigId() : -1;
}

ItemAmounts ShopMgr::getLocalGPResearchItems(int configId) const {
    const GiftResearchConfigItem* row = GiftResearchConfig::getConfig()->getItemByConfigId(configId);
    return row ? GiftResearchConfig::getItems(*row) : ItemAmounts{};
}

// The weapon, cube and skin packs have fixed goods and ignore configId and tableFlag. The
// accessory and research packs take their goods from a row, so without it there is nothing to
// give.
bool ShopMgr::canDeliverLocalGiftpack(int index, int configId, int tableFlag) const {
    switch (index) {
        case LOCAL_WEAPONS:
        case LOCAL_CUBES:
        case LOCAL_SKINS:
            return true;
        case LOCAL_ACCESSORY:
            if (tableFlag == FIRST_ACCESSORY_TABLE)
                return GiftAccessoryConfig::getConfig()->getItemByConfigId(configId) != nullptr;
            if (tableFlag == SECOND_ACCESSORY_TABLE)
                return GiftAccessoryV2Config::getConfig()->getItemByConfigId(configId) != nullptr;
            return false;
        case LOCAL_RESEARCH:
            return GiftResearchConfig::getConfig()->getItemByConfigId(configId) != nullptr;
        default:
            return false;
    }
}

// The returned list can be empty although the pack was delivered: the weapon and skin packs give
// their goods directly and list nothing. A caller that must tell this from a refusal has to ask
// canDeliverLocalGiftpack.
ItemAmounts ShopMgr::onLocalGiftpackPurchased(int index, int configId, int tableFlag) {
    // Nothing is counted as delivered without the goods.
    if (!canDeliverLocalGiftpack(index, configId, tableFlag)) return {};
    GameDataMgr* data = GameDataMgr::getInst(0);
    ItemAmounts given;
    switch (index) {
        case LOCAL_WEAPONS:
            WeaponMgr::unlockWeapons();
            data->updateMaterial(GameConstants::MATERIAL_CRYSTAL, LOCAL_PACK_CRYSTALS, 0);
            GameDataMgr::updateEvent(EventDef::UI_updateMaterial, nullptr);
            break;
        case LOCAL_CUBES:
            // Lists 50 of each cube from CUBE_FIRST to CUBE_LAST, both included, then the
            // crystals, and books that same list so that the returned goods match those given.
            for (int cube = GameConstants::CUBE_FIRST; cube <= GameConstants::CUBE_LAST; ++cube)
                given.emplace_back(cube, CUBE_PACK_COUNT);
            given.emplace_back(GameConstants::MATERIAL_CRYSTAL, LOCAL_PACK_CRYSTALS);
            for (const ItemAmount& item : given) data->updateMaterial(item.first, item.second, 0);
            GameDataMgr::updateEvent(EventDef::UI_updateMaterial, nullptr);
            break;
        case LOCAL_ACCESSORY:
            given = getLocalGPAccessoryItems(configId, tableFlag);
            data->updateMaterials(given, 0, true);
            break;
        case LOCAL_SKINS:
            SkinMgr::getInst()->onPurchasedGoldenSkins();
            break;
        case LOCAL_RESEARCH:
            given = getLocalGPResearchItems(configId);
            data->updateMaterials(given, 0, true);
            break;
        default:
            break;
    }
    // The event ids must follow the order of the LOCAL_ indexes: the weapon pack has index 0 and
    // the research pack lies 4 above it. Inserting an index in between would address another
    // pack's event.
    const int eventId = GameEventMgr::EVENT_GIFTPACK_WEAPON + index;
    GiftpackSaver* pack = saver()->createGiftpackLocal(index);
    // The stored time is moved back by the event's cooldown and not set to the present.
    pack->setUpdateTime(pack->getUpdateTime() - GameEventMgr::getGiftpackCD(eventId));
    pack->setViewed(false);
    pack->setNum(pack->getNum() + 1);
    pack->setBuyTimes(pack->getBuyTimes() + 1);
    GameEventMgr::getInstance()->resetPopupEvent(eventId);
    return given;
}

int ShopMgr::buyShopItem(int configId, int count) {
    const ShopItemConfigItem* row = ShopItemConfig::getConfig()->getItemByConfigId(configId);
    // A negative price is refused because paying it would add crystals; a price of 0 is allowed
    // and gives the goods for nothing.
    if (!row || row->getPrice() < 0 || count < 1 || count > SHOP_ITEM_MAX_COUNT) return ResultCode::AT_MAXIMUM;
    GameDataMgr* data = GameDataMgr::getInst(0);
    // Multiplied in 64 bits: a high price times 100 could pass the int range and slip under the
    // balance test as a negative total. The cast below is reached only when the balance covers the
    // total.
    const int64_t total = int64_t{row->getPrice()} * count;
    if (data->getMaterial(GameConstants::MATERIAL_CRYSTAL) < total) return ResultCode::NOT_ENOUGH_CRYSTAL;
    data->updateMaterial(GameConstants::MATERIAL_CRYSTAL, -static_cast<int>(total), SHOP_ITEM_SPEND_REASON);
    data->updateMaterial(row->getItemType(), count, 0);
    data->save();
    GameDataMgr::updateEvent(EventDef::UI_updateMaterial, nullptr);
    return ResultCode::OK;
}

std::vector<const RewardSpinConfigItem*> ShopMgr::getSpinPrizes() const {
    std::vector<const RewardSpinConfigItem*> prizes;
    for (const RewardSpinConfigItem* row : RewardSpinConfig::getConfig()->rows) {
        // Rows past the eighth are ignored. Drawing uses this same list, so the index returned by
        // spinLuckyWheel is also a place in it.
        if (prizes.size() == SPIN_PRIZE_COUNT) break;
        prizes.push_back(row);
    }
    return prizes;
}

bool ShopMgr::canSpin() const {
    for (const RewardSpinConfigItem* row : getSpinPrizes())
        if (row->getWeight() > 0) return true;
    return false;
}

int ShopMgr::spinLuckyWheel() {
    const std::vector<const RewardSpinConfigItem*> prizes = getSpinPrizes();
    int64_t total = 0;
    // A negative weight counts as 0, here and in the draw below; both must treat it alike, or the
    // shares would not add up to the drawn range.
    for (const RewardSpinConfigItem* row : prizes) total += std::max(row->getWeight(), 0);
    if (total <= 0) return -1;
    // Hundredths of a weight, as long as the sum fits the generator's bound.
    const int64_t scale = total * 100 <= INT32_MAX ? 100 : (total <= INT32_MAX ? 1 : 0);
    if (scale == 0) {
        QV_LOGE("shop: the wheel's weights add up past what can be drawn; no spin");
        return -1;
    }
    // Weights 5, 0 and 15 give a total of 20 and a bound of 2000. A draw of 700 is past the first
    // share of 500, leaving 200; the second share is 0 and cannot win; 200 is below 1500, so index
    // 2 is the prize.
    int64_t r = gameRandomStream().nextInt(static_cast<int32_t>(total * scale));
    int target = -1;
    for (size_t i = 0; i < prizes.size(); ++i) {
        const int64_t share = int64_t{std::max(prizes[i]->getWeight(), 0)} * scale;
        if (r < share) {
            target = static_cast<int>(i);
            break;
        }
        r -= share;
    }
    if (target < 0) return -1;
    GameDataMgr* data = GameDataMgr::getInst(0);
    // Nothing is charged or counted for the spin here; the prize is given and saved before the
    // index is returned, so it does not depend on the wheel's animation.
    data->updateMaterial(prizes[target]->getItem(), prizes[target]->getNum(), 0);
    data->save();
    GameDataMgr::updateEvent(EventDef::UI_updateMaterial, nullptr);
    return target;
}

std::vector<int> ShopMgr::getExchangeItems(int weapon) const {
    std::vector<int> ids;
    for (const ShopExchangeConfigItem* row : ShopExchangeConfig::getConfig()->rows)
        if (row->getWeapon() == 0 || row->getWeapon() == weapon) ids.push_back(row->getConfigId());
    return ids;
}

int ShopMgr::getExchangeLeftTime(int accessoryId) const {
    const int64_t last = saver()->getExchangeItem(accessoryId);
    // A stored time of 0 means the offer has not been taken yet, so there is no wait.
    if (last == 0) return 0;
    return GameDays::secondsLeft(last, EXCHANGE_CD, GameDays::deviceNow());
}

// The id serves twice: it names the exchange row and is also the material whose fragments are
// given.
int ShopMgr::exchange(int accessoryId) {
    const ShopExchangeConfigItem* row = ShopExchangeConfig::getConfig()->getItemByConfigId(accessoryId);
    if (!row) return ResultCode::AT_MAXIMUM;
    if (getExchangeLeftTime(accessoryId) > 0) return ResultCode::CLAIMED_TODAY;
    GameDataMgr* data = GameDataMgr::getInst(0);
    const ItemAmounts costs = ShopExchangeConfig::getCostItems(*row);
    // The costs are tested in a pass of their own before the first is paid, so a shortage of a
    // later material leaves the earlier ones untouched. The first short cost in row order decides
    // the code.
    for (const ItemAmount& cost : costs)
        if (data->getMaterial(cost.first) < cost.second) return ResultCode::shortageOf(cost.first);
    for (const ItemAmount& cost : costs) data->updateMaterial(cost.first, -cost.second, 3);
    data->updateMaterial(accessoryId, row->getFragmentNum(), 0);
    // The cooldown starts with the goods and is stored by the same save, so a reload does not
    // bring the offer back early.
    saver()->setExchangeItem(accessoryId, GameDays::deviceNow());
    data->save();
    GameDataMgr::updateEvent(EventDef::UI_updateMaterial, nullptr);
    return ResultCode::OK;
}
