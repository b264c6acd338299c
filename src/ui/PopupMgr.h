#pragma once
// Decides which popups are on screen: a queue whose front alone is shown, and overlays shown at
// once above the queue's front (newest on top), with one dimming mask while the queue holds a
// popup. Everything is forgotten at each scene change. GL thread only.

#include <vector>

#include "engine/base/Ref.h"
#include "managers/ManagerHooks.h"

class PopupBase;
class PopupMask;

class PopupMgr : public RatePopupSwitch {
public:
    static constexpr int Z_MASK = 1;
    static constexpr int Z_SHOWN = 2;
    static constexpr int Z_LOWERED = 0;

    static PopupMgr* getInstance();

    // Null is ignored. The manager takes one reference.
    void addPopup(PopupBase* popup, bool overlay);
    // Drops a closing popup (its close action detaches it) and raises the next one.
    void removePopup(PopupBase* popup);
    // Asks the top popup to close; false when no popup is managed. The back key's step.
    bool removeTopPopup();
    // Forgets everything without detaching anything (the old scene takes it away).
    void clear();
    // The automatic popups of a scene that has just entered.
    void onEnterScene(int sceneId);

    // Arms or disarms the rate-us box of the next command-centre or championship entry.
    void setRatePopup(bool armed) override { rateArmed_ = armed; }
    bool isRatePopupArmed() const { return rateArmed_; }

    // Placement steps: a popup onto the current popup layer at z 2; the mask made or detached.
    void showPopup(PopupBase* popup);
    void showMaskLayer();
    void hideMaskLayer();

    PopupMask* getMask() const { return mask_.get(); }
    const std::vector<engine::RefPtr<PopupBase>>& getQueue() const { return queue_; }
    const std::vector<engine::RefPtr<PopupBase>>& getOverlays() const { return overlays_; }
    // The popup that the back key would close, or null.
    PopupBase* getTopPopup() const;

    PopupMgr(const PopupMgr&) = delete;
    PopupMgr& operator=(const PopupMgr&) = delete;

private:
    // Registers itself as the managers' rate-box switch.
    PopupMgr();
    ~PopupMgr() override;

    // Held so that a scene torn down without clear() leaves nothing dangling.
    engine::RefPtr<PopupMask> mask_;
    std::vector<engine::RefPtr<PopupBase>> queue_;
    std::vector<engine::RefPtr<PopupBase>> overlays_;
    bool rateArmed_ = false;
};
