/*
 * Shows one battle's wall and answers the hits its model reports. init makes this node the model's
 * listener and builds the wall picture with a hidden damage overlay on top. From then on onBehit
 * drives the view: it plays a spark, then chooses the overlay from the hp the model has left. The
 * model is not stored but looked up by battle index at each use, so a missing battle simply leaves
 * those steps out.
 */
#include "battle/view/Castle.h"

#include <string>
#include <vector>

#include "base/PlistsConst.h"
#include "base/ResourceManager.h"
#include "base/SoundManager.h"
#include "base/SoundsConst.h"
#include "base/TexturesConst.h"
#include "battle/model/BattleModel.h"
#include "battle/model/BattleModelMgr.h"
#include "battle/model/CastleModel.h"
#include "battle/view/BattleSpriteMgr.h"
#include "battle/view/SkillViewKit.h"
#include "engine/core/CompositeActions.h"
#include "engine/core/InstantActions.h"
#include "engine/render/Animation.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"

namespace {

// Null stands for a missing battle as well as for a battle without a castle, so callers test one
// pointer.
CastleModel* castleOf(int battleIndex) {
    BattleModel* battle = BattleModelMgr::getInstance()->getBattle(battleIndex);
    return battle ? battle->getCastle() : nullptr;
}

}  // namespace

Castle* Castle::create(int battleIndex) { return engine::createAutoreleased<Castle>(battleIndex); }

bool Castle::init() {
    if (!Node::init()) return false;
    if (CastleModel* model = castleOf(battleIndex_)) model->setListener(this);
    ResourceManager* resources = ResourceManager::getInstance();
    wallImage_ = resources->createSprite(this, TexturesConst::WALL_LV_1, false);
    // An empty sprite replaces a missing picture, because the lines below and onBehit's overlay
    // rely on a wall sprite being there.
    if (!wallImage_) wallImage_ = engine::Sprite::create();
    // The node takes the picture's size first; the centre computed below then lays the picture
    // exactly over the node's own box.
    setContentSize(wallImage_->getContentSize());
    addChild(wallImage_);
    wallImage_->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    // LaserBeamUnit::tintField finds the wall through this registration when it darkens the field.
    if (BattleSpriteMgr* registry = BattleSpriteMgr::getInstance(battleIndex_)) registry->setWall(wallImage_);

    // Both frames are loaded now and held by reference, since the overlay displays one at a time
    // and a later hit may need the other.
    crackedFrame_ = resources->createFrame(this, TexturesConst::WALL_BROKEN_1, false);
    brokenFrame_ = resources->createFrame(this, TexturesConst::WALL_BROKEN_2, false);
    overlay_ = crackedFrame_ ? engine::Sprite::createWithSpriteFrame(crackedFrame_.get()) : engine::Sprite::create();
    wallImage_->addChild(overlay_);
    overlay_->setPosition(wallImage_->getContentSize().width / 2, wallImage_->getContentSize().height / 2);
    overlay_->setVisible(false);
    return true;
}

// The spark comes before the model lookup, so it plays even when there is no model to read hp
// from. Both limits are inclusive: with 500 full hp, 300 left is 60 percent and shows the cracks,
// 150 left is 30 percent and shows the broken wall.
void Castle::onBehit(float x, float y) {
    playHitAnimation(x, y);
    CastleModel* model = castleOf(battleIndex_);
    if (!model) return;
    // The cast comes before the division, so the fraction is kept. A full hp of zero gives 0
    // percent, which selects the broken frame instead of dividing by zero.
    const float percent = model->getFullHp() > 0
                              ? static_cast<float>(model->getHp()) * 100.0f / static_cast<float>(model->getFullHp())
                              : 0;
    const bool damaged = percent <= 60;
    // A hidden overlay shows nothing yet, whatever frame it holds: the first crack sounds too.
    const bool wasShown = overlay_->isVisible();
    overlay_->setVisible(damaged);
    const bool sounds = battleIndex_ == 0;
    if (damaged) {
        engine::SpriteFrame* wanted = percent <= 30 ? brokenFrame_.get() : crackedFrame_.get();
        // Only a change of picture swaps the frame and plays the breaking sound. A hit that takes
        // the wall from 55 to 50 percent finds the cracked frame already shown and adds just the
        // hit sound below.
        if (wanted && (!wasShown || !overlay_->isFrameDisplayed(wanted))) {
            overlay_->setSpriteFrame(wanted);
            if (sounds) SoundManager::getInstance()->playEffect(SoundsConst::WALL_BROKEN);
        }
    }
    if (sounds) SoundManager::getInstance()->playEffect(SoundsConst::WALL_BEHIT);
}

// The point is in the coordinates of the battle's container, where the spark is added, not in
// those of the wall.
void Castle::playHitAnimation(float x, float y) {
    engine::Node* container = skill_view::container(battleIndex_);
    if (!container) return;
    // The sheet is read at the first hit only; its animation serves the later ones.
    if (!hitAnimation_) {
        // The battle's sheet holds the frames; their own sheet serves where it is not loaded.
        if (!engine::SpriteFrameCache::getInstance().getSpriteFrameByName("wall_behit_001.png")) {
            ResourceManager::getInstance()->loadPlist(this, PlistsConst::WALL_BEHIT[0], PlistsConst::WALL_BEHIT[1]);
        }
        std::vector<engine::SpriteFrame*> frames;
        for (int i = 1; i <= HIT_FRAME_COUNT; ++i) {
            std::string name = "wall_behit_00" + std::to_string(i) + ".png";
            if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance().getSpriteFrameByName(name)) {
                frames.push_back(frame);
            }
        }
        // The animation stays unset here, so the next hit looks for the frames again.
        if (frames.empty()) return;
        hitAnimation_ = engine::Animation::createWithSpriteFrames(frames, HIT_FRAME_SECONDS);
    }
    engine::Sprite* spark = engine::Sprite::create();
    spark->setPosition(x, y);
    // A spark lower on the field is drawn in front: y 200 gives order 800, y 350 gives 650.
    container->addChild(spark, static_cast<int>(1000 - y));
    // The spark removes itself after its last frame, at most 5 x 0.1 = 0.5 seconds, so no member
    // has to track it.
    spark->runAction(
        engine::Sequence::create({engine::Animate::create(hitAnimation_.get()), engine::RemoveSelf::create()}));
}

bool Castle::isShowingBroken() const {
    return overlay_->isVisible() && brokenFrame_ && overlay_->isFrameDisplayed(brokenFrame_.get());
}

// Visibility has to be tested too: the overlay holds the cracked frame from init on, while still
// hidden.
bool Castle::isShowingCracked() const {
    return overlay_->isVisible() && crackedFrame_ && overlay_->isFrameDisplayed(crackedFrame_.get());
}

void Castle::onExit() {
    Node::onExit();
    if (CastleModel* model = castleOf(battleIndex_)) model->setListener(nullptr);
}

// The resources were requested with this node as their owner, and the same pointer gives them up.
Castle::~Castle() { ResourceManager::getInstance()->releaseResources(this); }
