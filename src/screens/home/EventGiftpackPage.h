#pragma once
// The page of a gift-pack offer (events 201 to 205): the pack's picture, its contents where they
// vary, its store price and full price, the time left, and a tap on the price area buys it.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/Node.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Sprite;
class Touch;
}  // namespace engine
class LabelEx;

class EventGiftpackPage : public engine::Node {
public:
    // The price area of the picture, in page space.
    static constexpr float PRICE_AREA_X = 675;
    static constexpr float PRICE_AREA_WIDTH = 285;
    static constexpr float PRICE_AREA_HEIGHT = 130;

    // Auto-released, or null.
    static EventGiftpackPage* create(int eventId);
    explicit EventGiftpackPage(int eventId) : eventId_(eventId) {}
    ~EventGiftpackPage() override;

    bool init() override;
    void onEnter() override;
    void update(float dt) override;
    virtual void onPurchase();
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);

    int getEventId() const { return eventId_; }
    LabelEx* getTimeLabel() const { return timeLabel_; }
    LabelEx* getPriceLabel() const { return priceLabel_; }
    LabelEx* getOrgPriceLabel() const { return orgPriceLabel_; }
    const std::vector<engine::RefPtr<engine::Node>>& getItemNodes() const { return items_; }
    // The key under which its purchase waits for the store.
    std::string getPurchaseKey() const;

private:
    bool initBackground();
    bool initLabel();
    void initItems();
    void initEvents();
    // The local gift pack's offered row (accessory and research packs).
    int localConfigId() const;

    int eventId_;
    int64_t lastLeft_ = 0;
    std::vector<engine::RefPtr<engine::Node>> items_;
    engine::Sprite* background_ = nullptr;
    engine::Sprite* priceLine_ = nullptr;
    LabelEx* timeLabel_ = nullptr;
    LabelEx* priceLabel_ = nullptr;
    LabelEx* orgPriceLabel_ = nullptr;
    std::shared_ptr<engine::EventListenerTouchOneByOne> listener_;
};
