/*
 * Turns touches on the bar into skill casts through two pieces of shared state: selected_, the
 * button being dragged from, and aimType_, the aid in use, with 0 for none. A touch on a ready
 * button sets them, moves show the aid and refresh the monster marks, and the end of the touch
 * casts or cancels and clears both. loadData reads the battle id, so setBattleId comes first; it
 * builds the buttons and lets skillReset show the active ones. Points come in as world
 * coordinates, are handled in the bar's and go out in the container's.
 */
#include "battle/view/SkillButtonMgr.h"

#include <algorithm>
#include <memory>
#include <new>

#include "battle/model/BattleConstants.h"
#include "battle/model/SkillModelMgr.h"
#include "battle/view/AimSprite.h"
#include "battle/view/BattleLayer.h"
#include "battle/view/BattleSkillAccess.h"
#include "battle/view/BattleSpriteMgr.h"
#include "battle/view/Cannon.h"
#include "battle/view/SkillButton.h"
#include "battle/view/SkillSpriteMgr.h"
#include "battle/view/SkillViewKit.h"

namespace {

constexpr int kAidCount = 6;

// For these types the aid is put on the main weapon, the weapon is switched inactive while the
// skill is aimed, and the cast point is the weapon's position. Every other type casts where its
// aid stands.
bool aimsFromCannon(int aimType) { return aimType == 1 || aimType == 3; }

}  // namespace

SkillButtonMgr* SkillButtonMgr::create() {
    std::unique_ptr<SkillButtonMgr> bar(new (std::nothrow) SkillButtonMgr());
    if (!bar || !bar->init()) return nullptr;
    SkillButtonMgr* raw = bar.release();
    raw->autorelease();
    return raw;
}

SkillButtonMgr::~SkillButtonMgr() = default;

bool SkillButtonMgr::init() {
    if (!Node::init()) return false;
    setContentSize({WIDTH, HEIGHT});
    for (int type = 1; type <= kAidCount; ++type) {
        AimSprite* aid = AimSprite::createOfType(type);
        // A type whose aid cannot be made is left out of aids_. activateAim then falls back to aim
        // type 0 for its skills, and they are cast at the finger.
        if (!aid) continue;
        aid->setVisible(false);
        aid->setOpacity(191);
        // The negative order draws the aids beneath the buttons, which are added with the default
        // order.
        addChild(aid, -1);
        aids_[type] = aid;
    }
    return true;
}

AimSprite* SkillButtonMgr::getAid(int aimType) const {
    auto found = aids_.find(aimType);
    return found == aids_.end() ? nullptr : found->second.get();
}

void SkillButtonMgr::loadData() {
    SkillModelMgr* skills = skill_view::skills(battleId_);
    if (skills) {
        for (int id : skills->getSkillIds()) {
            // A second load replaces the button of an id here, but shown_ still holds the old one,
            // so selected_ stays valid until skillReset has cancelled the aim.
            if (SkillButton* button = SkillButton::create(id, battleId_)) buttons_[id] = button;
        }
    }
    skillReset();
}

void SkillButtonMgr::skillReset() {
    for (auto& button : shown_)
        if (button->getParent() == this) button->removeFromParent();
    // Has to run before selected_ is cleared, since it puts the selected button back to its
    // released look.
    cancelAim();
    shown_.clear();
    selected_ = nullptr;
    SkillModelMgr* skills = skill_view::skills(battleId_);
    if (!skills) return;
    for (int id : skills->getActiveSkillIds()) {
        auto found = buttons_.find(id);
        // An active skill without a button, because its creation failed or it was not there at
        // load time, is passed over.
        if (found != buttons_.end()) addSkillButton(found->second.get());
    }
}

void SkillButtonMgr::addSkillButton(SkillButton* button) {
    if (!button) return;
    shown_.emplace_back(button);
    addChild(button);
    layout();
}

void SkillButtonMgr::removeSkillButton(SkillButton* button) {
    auto it = std::find_if(shown_.begin(), shown_.end(), [button](const auto& held) { return held.get() == button; });
    // Erasing from shown_ may drop the last reference to the button, and the lines below still use
    // it.
    engine::RefPtr<SkillButton> keep(button);
    if (it != shown_.end()) shown_.erase(it);
    if (button && button->getParent() == this) button->removeFromParent();
    if (selected_ == button) selected_ = nullptr;
    layout();
}

// Packs the buttons against the right edge, working from the last to the first, so a short bar
// leaves its gap on the left. With two buttons 100 wide the last is centred at 524 - 50 = 474; the
// edge then moves to 524 - 110 = 414 and the first is centred at 364.
void SkillButtonMgr::layout() {
    float right = WIDTH;
    // Named by place on the bar, left first: "skill_0", "skill_1", ...
    for (std::size_t i = 0; i < shown_.size(); ++i) shown_[i]->setName("skill_" + std::to_string(i));
    for (auto it = shown_.rbegin(); it != shown_.rend(); ++it) {
        const engine::Size size = (*it)->getContentSize();
        (*it)->setPosition(right - size.width / 2, HEIGHT / 2);
        right -= size.width + GAP;
    }
}

engine::Node* SkillButtonMgr::getSkillButton(int index) {
    if (index < 0 || index >= static_cast<int>(shown_.size())) return nullptr;
    return shown_[static_cast<size_t>(index)].get();
}

// Gives the aids the battlefield in the bar's coordinates. The origin depends on where bar and
// container stand at that moment, and arenaSet_ keeps the result from the first touch on. Without
// a container the game point is used unconverted.
void SkillButtonMgr::setUpArena() {
    engine::Node* container = skill_view::container(battleId_);
    const engine::Vec2 game(BattleConstants::MONSTER_HITWALL_POS, BattleConstants::BATTLE_Y_MIN);
    const engine::Vec2 origin = container ? convertToNodeSpace(container->convertToWorldSpace(game)) : game;
    AimSprite::setArena(engine::Rect(origin.x, origin.y,
                                     BattleConstants::BATTLE_WIDTH - BattleConstants::MONSTER_HITWALL_POS,
                                     BattleConstants::BATTLE_HEIGHT));
    arenaSet_ = true;
}

bool SkillButtonMgr::touchBegan(const engine::Vec2& worldPoint) {
    if (!arenaSet_) setUpArena();
    const engine::Vec2 point = convertToNodeSpace(worldPoint);
    for (auto& button : shown_) {
        // A button that is still recharging does not take the touch; the search goes on, and false
        // tells the caller that no button wanted it.
        if (button->getBoundingBox().containsPoint(point) && button->isReady()) {
            selected_ = button.get();
            activateSkill();
            return true;
        }
    }
    return false;
}

engine::Vec2 SkillButtonMgr::barToContainer(const engine::Vec2& barPoint) const {
    engine::Node* container = skill_view::container(battleId_);
    const engine::Vec2 world = convertToWorldSpace(barPoint);
    return container ? container->convertToNodeSpace(world) : world;
}

engine::Vec2 SkillButtonMgr::mainWeaponInBar() const {
    BattleSpriteMgr* registry = BattleSpriteMgr::getInstance(battleId_);
    CannonView* weapon = registry ? registry->getMainWeapon() : nullptr;
    engine::Node* node = weapon ? weapon->getNode() : nullptr;
    // A node's position is in its parent's space, so the parent does the conversion. Without a
    // weapon on screen the result is the bar's origin.
    if (!node || !node->getParent()) return {};
    return convertToNodeSpace(node->getParent()->convertToWorldSpace(node->getPosition()));
}

void SkillButtonMgr::activateAim() {
    // Does nothing while an aim is running, so the aid is set up once per aim and not on each
    // move.
    if (!selected_ || aimType_ != 0) return;
    SkillModelMgr* skills = skill_view::skills(battleId_);
    const SkillDataModel* data = skills ? skills->getData(selected_->getSkillId()) : nullptr;
    if (!data) return;
    aimType_ = data->getAimType();
    AimSprite* aid = getAid(aimType_);
    // Keeps the rule that a nonzero aimType_ has an aid. touchMoved and castSkill use the result
    // of getAid unchecked because of it.
    if (!aid) {
        aimType_ = 0;
        return;
    }
    aid->setRangeParamA(static_cast<float>(data->getAimRange()));
    if (aimsFromCannon(aimType_)) aid->setPosition(mainWeaponInBar());
}

void SkillButtonMgr::activateSkill() {
    selected_->activeSkill();
    activateAim();
    // aimType_ is only known after activateAim. Skills that do not aim from the cannon leave the
    // weapon and the shooting as they are.
    if (!aimsFromCannon(aimType_)) return;
    BattleSpriteMgr* registry = BattleSpriteMgr::getInstance(battleId_);
    if (!registry) return;
    if (CannonView* cannon = registry->getMainWeapon()) cannon->setActive(false);
    if (BattleLayer* layer = registry->getBattleScene()) layer->stopShooting();
}

bool SkillButtonMgr::onSelected(const engine::Vec2& barPoint) const {
    return selected_ && selected_->getBoundingBox().containsPoint(barPoint);
}

void SkillButtonMgr::touchMoved(const engine::Vec2& worldPoint) {
    if (!selected_) return;
    const engine::Vec2 point = convertToNodeSpace(worldPoint);
    // Back on the button the aid and the marks go, but selected_ stays: lifting here cancels, and
    // dragging off again starts a new aim below.
    if (onSelected(point)) {
        cancelAim();
        return;
    }
    if (aimType_ == 0) activateAim();
    if (aimType_ == 0) return;
    AimSprite* aid = getAid(aimType_);
    aid->setVisible(true);
    aid->aimAt(point);
    if (aimsFromCannon(aimType_)) {
        BattleSpriteMgr* registry = BattleSpriteMgr::getInstance(battleId_);
        if (auto* cannon = dynamic_cast<Cannon*>(registry ? registry->getMainWeapon() : nullptr))
            cannon->aimAt(convertToWorldSpace(point));
    }
    // Kept in container coordinates so that updateAim can mark again without a new touch, for
    // example when monsters walk under a resting finger.
    lastAimPoint_ = barToContainer(point);
    updateAim(0);
}

void SkillButtonMgr::updateAim(float) {
    if (aimType_ == 0 || !selected_) return;
    BattleSpriteMgr* registry = BattleSpriteMgr::getInstance(battleId_);
    if (SkillSpriteMgr* marks = registry ? registry->getSkillMgr() : nullptr)
        marks->aimAt(selected_->getSkillId(), lastAimPoint_, aimType_, true, true);
}

void SkillButtonMgr::touchEnded(const engine::Vec2& worldPoint) {
    if (selected_) {
        // The place of the finger at lift-off alone decides between cancel and cast, whatever path
        // the drag took.
        const engine::Vec2 point = convertToNodeSpace(worldPoint);
        if (onSelected(point))
            cancelSkill();
        else
            castSkill(point);
    }
    selected_ = nullptr;
}

void SkillButtonMgr::touchCancelled(const engine::Vec2&) {
    if (selected_) cancelSkill();
}

void SkillButtonMgr::castSkill(const engine::Vec2& barPoint) {
    engine::Vec2 castPoint = barPoint;
    // The cast point has to be read before cancelAim, which sets aimType_ to 0. The aid is a child
    // of the bar, so its position is already in bar coordinates; with no aim type the finger's
    // point is used.
    if (aimType_ != 0) castPoint = aimsFromCannon(aimType_) ? mainWeaponInBar() : getAid(aimType_)->getPosition();
    const engine::Vec2 game = barToContainer(castPoint);
    const int skillId = selected_->getSkillId();
    cancelAim();
    if (BattleSkillAccess* skills = BattleSkillAccess::get())
        skills->cast(battleId_, skillId, static_cast<int>(game.x), static_cast<int>(game.y));
}

void SkillButtonMgr::cancelSkill() {
    if (selected_) selected_->releaseSkill();
    BattleSpriteMgr* registry = BattleSpriteMgr::getInstance(battleId_);
    if (CannonView* cannon = registry ? registry->getMainWeapon() : nullptr) cannon->setActive(true);
    // Goes before selected_ is cleared, because the marks are withdrawn under the id of the
    // selected skill.
    cancelAim();
    selected_ = nullptr;
}

void SkillButtonMgr::cancelAim() {
    if (selected_) selected_->releaseSkill();
    // Hides the aid and passes keep as false, which makes the set of aimed monsters empty and
    // releases the marks. A second call finds aimType_ at 0 and leaves both alone.
    if (aimType_ != 0) {
        if (AimSprite* aid = getAid(aimType_)) aid->setVisible(false);
        BattleSpriteMgr* registry = BattleSpriteMgr::getInstance(battleId_);
        if (SkillSpriteMgr* marks = registry ? registry->getSkillMgr() : nullptr)
            marks->aimAt(selected_ ? selected_->getSkillId() : 0, engine::Vec2(), aimType_, false, true);
    }
    aimType_ = 0;
}
