#pragma once
// The lucky wheel: up to eight prizes in a ring around GO. GO asks for a rewarded video; when that
// video completes, the prize is drawn, given and saved at once, and a light then runs round the
// ring for at least 1.5 s, stops on the prize and flashes it before the prize window. Another
// video ready: the wheel may spin again; else closing the prize window closes the wheel. A video
// that another screen asked for does not spin it, and a table with nothing to win offers no spin.

#include <vector>

#include "document/ItemAmount.h"
#include "engine/base/Ref.h"
#include "ui/PopupBase.h"

class HighlightButton;

class TurntableView : public PopupBase {
public:
    static constexpr float STEP_TIME = 0.05f;
    static constexpr float MIN_SPIN_TIME = 1.5f;
    static constexpr int LIGHT_TAG = 9;

    static TurntableView* create();
    TurntableView() = default;
    ~TurntableView() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void layout();
    // An item of the ring: its background, icon, count, rank badge and light; null when it cannot be made.
    engine::Node* createItem(int materialId, int count);

    void onShowAd();
    void onGo();
    void onItemLight(int index);
    void onItemDark(int index);
    void onItemFlash(int index);
    void onItemShow();

    HighlightButton* getGoButton() const { return go_; }
    const std::vector<engine::RefPtr<engine::Node>>& getItems() const { return items_; }
    const ItemAmounts& getPrizes() const { return prizes_; }
    int getLitIndex() const { return lit_; }
    int getTargetIndex() const { return target_; }
    bool isSpinning() const { return spinning_; }
    bool isWaitingForVideo() const { return waitingVideo_; }

private:
    HighlightButton* go_ = nullptr;
    engine::Node* background_ = nullptr;
    std::vector<engine::RefPtr<engine::Node>> items_;
    ItemAmounts prizes_;
    int lit_ = 0;
    int target_ = -1;
    float stepTime_ = 0;
    float spinTime_ = 0;
    bool spinning_ = false;
    bool waitingVideo_ = false;
};
