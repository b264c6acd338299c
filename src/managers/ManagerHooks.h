#pragma once
// Calls that the managers (and the battle model above them) make into subsystems built higher up:
// the red-dot trees, the popup queue, the stage statistics and the store purchase bridge. Each of
// those subsystems registers its implementation at start-up; until one is registered a call is
// skipped and logged once per interface. The registering side keeps its object alive and
// registers null before it goes away.

// The red-dot trees (RedDotMgr). Each check recomputes one tree from the document and the managers.
class RedDotChecks {
public:
    virtual ~RedDotChecks() = default;
    // One key per completed achievement.
    virtual void checkAchievement() = 0;
    // The combat-centre badge.
    virtual void checkCombat() = 0;
    // Lit while the mission energy is at or above its cap.
    virtual void checkEnergy() = 0;
    // Unviewed gift-pack offers, claimable cards and weekly-mission days, the free supply-box draw.
    virtual void checkGameEvents() = 0;
    // The head icons, among them HeadIconMgr::getExtensionHeadIcons().
    virtual void checkHeadIcon() = 0;
    // One key per unclaimed mail (its sequence id).
    virtual void checkMail() = 0;
    // Finished mines, or idle open mines while workers are free.
    virtual void checkMine() = 0;
    // After honour rank-ups and VIP experience.
    virtual void checkShop() = 0;
    // After a sign-in claim.
    virtual void checkSign() = 0;
    // After a weapon evolution or a fragment change.
    virtual void checkWeapon() = 0;
};

// The popup queue (PopupMgr).
class RatePopupSwitch {
public:
    virtual ~RatePopupSwitch() = default;
    // Arms (true) or disarms the rate-us box for the next entry of the command-centre or
    // championship scene.
    virtual void setRatePopup(bool armed) = 0;
};

// The statistics service (StatisticsService).
class StageStatistics {
public:
    virtual ~StageStatistics() = default;
    // A level end; the service reports it only when the play time is above 10 s.
    virtual void stage(int levelCode, bool flag, bool win, int seconds, bool specialSkillUsed) = 0;
    // Caches the reached stage id for later reports.
    virtual void setStageId() = 0;
};

// The store purchase bridge (IAPHelper). Each call only starts a purchase; goods are delivered
// later through the shop and skin managers once the purchase is verified.
class PurchaseBridge {
public:
    virtual ~PurchaseBridge() = default;
    // The crystal product at that index, with the payload "config_id" and "extra_num".
    virtual void purchaseCrystal(int productIndex, int configId, int extraNum) = 0;
    // A local accessory or research gift pack, by its index.
    virtual void purchaseGiftpackAccessory(int index) = 0;
    virtual void purchaseGiftpackResearch(int index) = 0;
    virtual void purchaseMonthCard() = 0;
    virtual void purchaseForeverCard() = 0;
};

class ManagerHooks {
public:
    static void setRedDots(RedDotChecks* checks);
    static void setRatePopup(RatePopupSwitch* popup);
    static void setStatistics(StageStatistics* statistics);
    static void setPurchases(PurchaseBridge* purchases);

    // The registered implementation, or one that logs the skipped call once.
    static RedDotChecks& redDots();
    static RatePopupSwitch& ratePopup();
    static StageStatistics& statistics();
    static PurchaseBridge& purchases();
};
