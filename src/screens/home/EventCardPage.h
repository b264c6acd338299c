/*
 * Declares the scene-graph page for the two cards. Each card has its own buy button and its own
 * claim button, and one days label is kept for the page. The default constructor builds nothing:
 * building is left to init(), which reports failure through its result. The getters expose the
 * buttons and the label without passing on ownership.
 */
#pragma once
// The page of the card event: buys the month card and the forever card at the store's prices
// and claims each card's daily crystals.

#include "engine/core/Node.h"

namespace engine {
class Menu;
class Sprite;
}  // namespace engine
class HighlightButton;
class LabelEx;

class EventCardPage : public engine::Node {
public:
    EventCardPage() = default;
    ~EventCardPage() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;

    void checkStatus();
    void onPurchaseMonthCard();
    void onPurchaseForeverCard();
    void onClaimMonthCard();
    void onClaimForeverCard();

    HighlightButton* getMonthBuyButton() const { return monthBuy_; }
    HighlightButton* getMonthClaimButton() const { return monthClaim_; }
    HighlightButton* getForeverBuyButton() const { return foreverBuy_; }
    HighlightButton* getForeverClaimButton() const { return foreverClaim_; }
    LabelEx* getDaysLabel() const { return days_; }

private:
    bool initBackground();
    bool initButtons();
    void layout();
    void showClaimed(int code, int crystals);

    // These pointers start as null, so a getter called on a page that has not been built hands out
    // null.
    engine::Sprite* background_ = nullptr;
    engine::Menu* menu_ = nullptr;
    HighlightButton* monthBuy_ = nullptr;
    HighlightButton* monthClaim_ = nullptr;
    HighlightButton* foreverBuy_ = nullptr;
    HighlightButton* foreverClaim_ = nullptr;
    LabelEx* days_ = nullptr;
    engine::Node* goldenEffect_ = nullptr;
    engine::Node* purpleEffect_ = nullptr;
    engine::Node* goldenParticles_ = nullptr;
    engine::Node* purpleParticles_ = nullptr;
};
