/*
 * Puts the mode list and the detail panel side by side and keeps the panel in step with the list.
 * A new selection reaches onItemChanged() through the list's callback, which loads that mode into
 * the panel.
 */
#include "screens/campaign/CombatCenterPage.h"

#include "base/LayoutUtil.h"
#include "engine/core/CompositeActions.h"
#include "screens/campaign/CombatModeList.h"
#include "screens/campaign/CombatModePanel.h"
#include "ui/UIActionMgr.h"

namespace {
constexpr float kBelowBar = 50;
// Applied on both sides of the centre line, so list and panel stand 14 apart.
constexpr float kHalfGap = 7;
constexpr float kPanelShift = 200;
}  // namespace

CombatCenterPage* CombatCenterPage::create(const engine::Size& size) {
    return engine::createAutoreleased<CombatCenterPage>(size);
}

bool CombatCenterPage::init() {
    if (!engine::Node::init()) return false;
    setContentSize(size_);
    list_ = engine::createAutoreleased<CombatModeList>();
    panel_ = engine::createAutoreleased<CombatModePanel>();
    if (list_ == nullptr || panel_ == nullptr) return false;
    list_->setCallback([this](CombatModeList*) { onItemChanged(); });
    addChild(list_);
    addChild(panel_);
    // The callback reports changes only, so the mode selected at the start is loaded by hand.
    panel_->loadData(list_->getSelectedMode());
    layout();
    return true;
}

void CombatCenterPage::layout() {
    // The top edge of the page is the top bar's bottom edge.
    LayoutUtil::layout(list_, 1, 1, this, 0.5f, 1, true, -kHalfGap, -kBelowBar);
    LayoutUtil::layout(panel_, 0, 1, this, 0.5f, 1, true, kHalfGap, -kBelowBar);
}

void CombatCenterPage::onItemChanged() { panel_->loadData(list_->getSelectedMode()); }

void CombatCenterPage::onEnter() {
    engine::Node::onEnter();
    // A later enter must not play the slide again.
    if (entered_) return;
    entered_ = true;
    // The panel starts 200 to the right of its laid-out place and the action moves it back by the
    // same 200. Both shifts must stay equal or the panel ends up off its place.
    panel_->setPosition(panel_->getPosition() + engine::Vec2(kPanelShift, 0));
    panel_->runAction(engine::Sequence::create({engine::DelayTime::create(UIActionMgr::EnterDelay),
                                                UIActionMgr::createEnterMoveAction(engine::Vec2(-kPanelShift, 0))}));
}
