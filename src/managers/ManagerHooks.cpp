/*
 * Connects the managers to subsystems above them through four registered pointers, one per
 * interface. Each accessor returns the registered object, or a stand-by object whose methods only
 * report the skipped call, so callers use the reference without a null test. The choice is made on
 * each accessor call, so a later registration takes effect at the next call, while a reference
 * kept from earlier still points to the old object.
 */
#include "managers/ManagerHooks.h"

#include "engine/base/Log.h"

namespace {

// Not owned: the registering side controls the lifetime. They are constant-initialised to null, so
// a registration made while other static objects are being built is not overwritten.
RedDotChecks* g_redDots = nullptr;
RatePopupSwitch* g_ratePopup = nullptr;
StageStatistics* g_statistics = nullptr;
PurchaseBridge* g_purchases = nullptr;

// Logs the first call that found nobody registered for a subsystem.
class Unregistered {
public:
    // Keeps the pointer without copying the text, so the text must outlive the object; the uses
    // below pass string literals.
    explicit Unregistered(const char* subsystem) : subsystem_(subsystem) {}
    void skipped(const char* call) {
        // One flag serves all methods of an interface: after a skipped checkMail, a skipped
        // checkShop logs nothing. The flag is not reset, so unregistering again later brings no
        // second message.
        if (warned_) return;
        warned_ = true;
        QV_LOGW("managers: no %s registered; %s skipped", subsystem_, call);
    }

private:
    const char* subsystem_;
    bool warned_ = false;
};

// Stands in while no red-dot checks are registered. A new pure virtual method in RedDotChecks
// needs an override here too, or the static object in redDots() no longer compiles.
class MissingRedDots : public RedDotChecks {
public:
    void checkAchievement() override { log_.skipped("checkAchievement"); }
    void checkCombat() override { log_.skipped("checkCombat"); }
    void checkEnergy() override { log_.skipped("checkEnergy"); }
    void checkGameEvents() override { log_.skipped("checkGameEvents"); }
    void checkHeadIcon() override { log_.skipped("checkHeadIcon"); }
    void checkMail() override { log_.skipped("checkMail"); }
    void checkMine() override { log_.skipped("checkMine"); }
    void checkShop() override { log_.skipped("checkShop"); }
    void checkSign() override { log_.skipped("checkSign"); }
    void checkWeapon() override { log_.skipped("checkWeapon"); }

private:
    Unregistered log_{"red-dot manager"};
};

class MissingRatePopup : public RatePopupSwitch {
public:
    void setRatePopup(bool) override { log_.skipped("setRatePopup"); }

private:
    Unregistered log_{"popup manager"};
};

class MissingStatistics : public StageStatistics {
public:
    void stage(int, bool, bool, int, bool) override { log_.skipped("stage"); }
    void setStageId() override { log_.skipped("setStageId"); }

private:
    Unregistered log_{"statistics service"};
};

class MissingPurchases : public PurchaseBridge {
public:
    void purchaseCrystal(int, int, int) override { log_.skipped("purchaseCrystal"); }
    void purchaseGiftpackAccessory(int) override { log_.skipped("purchaseGiftpackAccessory"); }
    void purchaseGiftpackResearch(int) override { log_.skipped("purchaseGiftpackResearch"); }
    void purchaseMonthCard() override { log_.skipped("purchaseMonthCard"); }
    void purchaseForeverCard() override { log_.skipped("purchaseForeverCard"); }

private:
    Unregistered log_{"purchase bridge"};
};

}  // namespace

void ManagerHooks::setRedDots(RedDotChecks* checks) { g_redDots = checks; }
void ManagerHooks::setRatePopup(RatePopupSwitch* popup) { g_ratePopup = popup; }
void ManagerHooks::setStatistics(StageStatistics* statistics) { g_statistics = statistics; }
void ManagerHooks::setPurchases(PurchaseBridge* purchases) { g_purchases = purchases; }

RedDotChecks& ManagerHooks::redDots() {
    // Static, so the returned reference stays valid after the call and the logged-once flag lasts
    // between calls.
    static MissingRedDots missing;
    return g_redDots != nullptr ? *g_redDots : missing;
}

RatePopupSwitch& ManagerHooks::ratePopup() {
    static MissingRatePopup missing;
    return g_ratePopup != nullptr ? *g_ratePopup : missing;
}

StageStatistics& ManagerHooks::statistics() {
    static MissingStatistics missing;
    return g_statistics != nullptr ? *g_statistics : missing;
}

PurchaseBridge& ManagerHooks::purchases() {
    static MissingPurchases missing;
    return g_purchases != nullptr ? *g_purchases : missing;
}
