#pragma once
// The full-screen reveal of a supply-box draw: the box opens, the items are revealed one by one
// (a tap for each next one, or skip to all), then all of them in a grid, and the player draws
// again or goes back. The draw itself is made and saved before the reveal starts.

#include <memory>
#include <vector>

#include "document/ItemAmount.h"
#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "screens/home/SlotOfferButtons.h"
#include "ui/CommonItem.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Menu;
class Sprite;
class Touch;
class TrackEntry;
}  // namespace engine

class HighlightButton;
class LabelEx;
class SkeletonAnimationExt;

class SlotPage : public engine::Node {
public:
    static constexpr int BLINK_TAG = 7;
    static constexpr float FINISH_DELAY = 1.0f;

    SlotPage() = default;
    ~SlotPage() override;

    bool init() override;
    void onEnter() override;
    void update(float dt) override;

    void startOneSlot(const ItemAmount& item);
    void startTenSlot(const ItemAmounts& items);
    void onBack();
    void onSlotOne();
    void onSlotTen();

    void onActionStartInit();
    void onBoxOpenFinished(engine::TrackEntry* entry);
    void onContinueShowItem();
    void onItemShowFinished(engine::TrackEntry* entry);
    void onShowContinue();
    void onSkip();
    void onShowAllItem();
    void onFinsihed();
    void setButtonsVisible(bool visible);
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);

    bool isWaiting() const { return waiting_; }
    bool isFinished() const { return finished_; }
    int getNextIndex() const { return next_; }
    int getCount() const { return count_; }
    CommonItem* getRevealCell() const { return revealCell_; }
    LabelEx* getNewLabel() const { return newLabel_; }
    LabelEx* getCountLabel() const { return countLabel_; }
    engine::Node* getSkipNode() const { return skip_; }
    SkeletonAnimationExt* getBoxSkeleton() const { return boxSkeleton_; }
    SkeletonAnimationExt* getRevealSkeleton() const { return revealSkeleton_; }
    const std::vector<engine::RefPtr<CommonItem>>& getResultCells() const { return results_; }
    const SlotOfferButtons& getOffers() const { return offers_; }
    HighlightButton* getBackButton() const { return back_; }

private:
    void layoutButtons();
    // An accessory fragment of an accessory the player does not own yet.
    static bool isNewItem(int itemId);
    LabelEx* makeNewLabel(engine::Node* cell);

    engine::Sprite* background_ = nullptr;
    engine::Sprite* boxBackground_ = nullptr;
    SkeletonAnimationExt* boxSkeleton_ = nullptr;
    SkeletonAnimationExt* revealSkeleton_ = nullptr;
    CommonItem* revealCell_ = nullptr;
    LabelEx* newLabel_ = nullptr;
    LabelEx* countLabel_ = nullptr;
    LabelEx* continueLabel_ = nullptr;
    engine::Node* skip_ = nullptr;
    std::vector<engine::RefPtr<CommonItem>> results_;
    engine::Menu* menu_ = nullptr;
    HighlightButton* back_ = nullptr;
    SlotOfferButtons offers_;
    ItemAmounts items_;
    int next_ = 0;
    int count_ = 0;
    bool waiting_ = false;
    bool finished_ = false;
    std::shared_ptr<engine::EventListenerTouchOneByOne> listener_;
};
