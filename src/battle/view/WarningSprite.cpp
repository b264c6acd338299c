/*
 * Assembles the boss banner in init and plays it in startAction. The two rows of bars scroll from
 * the moment init has run, while the tint starts at opacity 0 and pulses only after startAction.
 * The band and the rows are children of the tint, so they are placed in its coordinates; the
 * caution sign is a child of the banner itself. The sign's action sequence sets the length of the
 * show: when it ends, the callback runs and the node removes itself.
 */
#include "battle/view/WarningSprite.h"

#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "battle/view/SkillViewKit.h"
#include "engine/core/AppearanceActions.h"
#include "engine/core/CompositeActions.h"
#include "engine/core/Director.h"
#include "engine/core/InstantActions.h"
#include "engine/core/TransformActions.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"

WarningSprite* WarningSprite::create() { return engine::createAutoreleased<WarningSprite>(); }

bool WarningSprite::init() {
    if (!Node::init()) return false;
    setCascadeColorEnabled(true);
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    engine::Sprite* measure = skill_view::picture(this, TexturesConst::WARNING_BAR);
    const float barWidth = measure->getContentSize().width, barHeight = measure->getContentSize().height;
    // Rounding down after adding 3 leaves more than two spare bars, so a centred row sticks out by
    // more than one bar on each side. A window of 1136 and bars of 200 give 8 bars, 1600 wide,
    // with 232 over at each end. A width of zero must not be divided by, hence the fixed 3.
    barCount_ = barWidth > 0 ? static_cast<int>(window.width / barWidth + 3) : 3;
    setContentSize(window);

    tint_ = engine::LayerColor::create(engine::Color4B(116, 0, 0, 255), window.width, window.height);
    tint_->setIgnoreAnchorPointForPosition(false);
    addChild(tint_);
    band_ = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), window.width, 250);
    band_->setIgnoreAnchorPointForPosition(false);
    tint_->addChild(band_);
    topBars_ = engine::Node::create();
    bottomBars_ = engine::Node::create();
    for (engine::Node* row : {topBars_, bottomBars_}) {
        row->setContentSize(engine::Size(barCount_ * barWidth, barHeight));
        row->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        row->setCascadeColorEnabled(true);
        tint_->addChild(row);
    }
    tint_->setOpacity(0);
    band_->setOpacity(76);
    for (int i = 0; i < barCount_; ++i) {
        for (engine::Node* row : {topBars_, bottomBars_}) {
            engine::Sprite* bar = skill_view::picture(this, TexturesConst::WARNING_BAR);
            // Anchored at the left edge, bar i starts exactly where bar i - 1 ends.
            bar->setAnchorPoint(engine::Vec2(0, 0.5f));
            bar->setPosition(i * barWidth, barHeight / 2);
            row->addChild(bar);
        }
    }
    caution_ = ResourceManager::getInstance()->createSprite(this, TexturesConst::CAUTION, false);
    if (!caution_) caution_ = engine::Sprite::create();
    addChild(caution_);
    // Must run before the scrolling starts, because the loop below takes each row's current
    // position as its home.
    layout();
    for (auto [row, direction] : {std::pair{topBars_, 1.0f}, std::pair{bottomBars_, -1.0f}}) {
        const engine::Vec2 home = row->getPosition();
        // Each round moves the row by one bar width and then puts it back home. As the pattern
        // repeats every bar width, the jump does not show.
        row->runAction(engine::RepeatForever::create(engine::Sequence::create(
            {engine::Place::create(home), engine::MoveBy::create(0.5f, engine::Vec2(direction * barWidth, 0))})));
    }
    return true;
}

void WarningSprite::layout() {
    const engine::Size size = getContentSize();
    tint_->setPosition(size.width / 2, size.height / 2);
    const engine::Size tintSize = tint_->getContentSize();
    band_->setPosition(tintSize.width / 2, tintSize.height / 2);
    const engine::Size bandSize = band_->getContentSize();
    // For a tint 640 high and a band of 250, the edges lie at 445 and 195. Each row sits just
    // outside its edge, so the bars frame the band without covering it.
    const float bandTop = tintSize.height / 2 + bandSize.height / 2;
    const float bandBottom = tintSize.height / 2 - bandSize.height / 2;
    topBars_->setPosition(tintSize.width / 2, bandTop + topBars_->getContentSize().height / 2);
    bottomBars_->setPosition(tintSize.width / 2, bandBottom - bottomBars_->getContentSize().height / 2);
    caution_->setPosition(size.width / 2, size.height / 2);
}

void WarningSprite::startAction(Callback callback) {
    const engine::Size tintSize = tint_->getContentSize();
    const engine::Vec2 tintRightMiddle(tint_->getPositionX() + tintSize.width / 2, tint_->getPositionY());
    const float cautionWidth = caution_->getContentSize().width;
    caution_->setPosition(tintRightMiddle.x + cautionWidth / 2, tintRightMiddle.y);
    // One step is half the tint plus half the sign. With a tint of 1136 and a sign of 400, the
    // sign starts centred at 1336, just out of view; a step of 768 brings it to 568, the middle,
    // and the second one to -200, out of view again.
    const float d = tintSize.width * 0.5f + cautionWidth * 0.5f;
    caution_->runAction(engine::Sequence::create(
        {engine::MoveBy::create(0.5f, engine::Vec2(-d, 0)), engine::DelayTime::create(2.0f),
         engine::MoveBy::create(0.5f, engine::Vec2(-d, 0)), engine::CallFunc::create([this, callback] {
             // The callback runs before the removal step, so it still receives the banner while
             // the sequence is alive.
             if (callback) callback(this);
         }),
         engine::CallFunc::create([this] { removeFromParent(); })}));
    // One pulse lasts a second, from clear to about half opacity and back, and repeats until the
    // banner is removed.
    tint_->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::FadeTo::create(0.5f, 127), engine::FadeOut::create(0.5f)})));
}

WarningSprite::~WarningSprite() { ResourceManager::getInstance()->releaseResources(this); }
