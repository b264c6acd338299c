/*
 * Builds the duel panel once, then only refreshes the two hp bars. The init steps create the
 * parts, loadData fills in the texts and layout places everything. From onEnter on, update runs
 * every frame and lets each bar read its own battle's wall. A side number is an index into the
 * arrays of parts and also the battle index, so the local player is 0 in both senses and the
 * opponent 1.
 */
#include "battle/view/VsPanel.h"

#include <algorithm>

#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "base/util/MStringUtils.h"
#include "battle/model/BattleConstants.h"
#include "battle/model/BattleModel.h"
#include "battle/model/BattleModelMgr.h"
#include "battle/model/BattleReplayModel.h"
#include "battle/view/BattleViewRandom.h"
#include "battle/view/SkillViewKit.h"
#include "document/AccountSaver.h"
#include "document/ChampionshipSaver.h"
#include "document/GameDataMgr.h"
#include "engine/render/Sprite.h"
#include "managers/ChampionshipMgr.h"

namespace {

constexpr int LOCAL = 0;
constexpr int OPPONENT = 1;
const engine::Color3B TEXT_COLOR(255, 255, 236);

BattleModel* battleOf(int index) { return BattleModelMgr::getInstance()->getBattle(index); }

// Reads the cups from the saver of data slot 0, and gives 0 when that saver is not there.
int ownCups() {
    auto* saver = static_cast<ChampionshipSaver*>(GameDataMgr::getInst(0)->getSaver(ChampionshipSaver::NAME));
    return saver ? saver->getCup() : 0;
}

}  // namespace

VsPanel* VsPanel::create() { return engine::createAutoreleased<VsPanel>(); }

bool VsPanel::init() {
    if (!Node::init()) return false;
    // The order matters: the backgrounds come first because the buttons need their size and the
    // labels and bars are added to them. The texts are loaded before layout, since the cup icons
    // are placed beside labels whose width depends on their text.
    initBackgrounds();
    initButtons();
    initLabels();
    initItems();
    loadData();
    layout();
    return true;
}

void VsPanel::onEnter() {
    Node::onEnter();
    // Without this the node gets no update calls and the bars would stay at their initial state.
    scheduleUpdate();
}

void VsPanel::initBackgrounds() {
    background_ = skill_view::picture(this, TexturesConst::VS_INFO);
    addChild(background_);
    versus_ = skill_view::picture(this, TexturesConst::VS);
    background_->addChild(versus_, 1);
}

void VsPanel::initButtons() {
    BattleModel* battle = battleOf(LOCAL);
    const int mode = battle ? battle->getStageMode() : -1;
    // This sprite is only measured and never added to the panel; the visible button is built by
    // bombard_. A missing picture counts as size zero.
    engine::Sprite* probe = ResourceManager::getInstance()->createSprite(this, TexturesConst::DEF_BTN_AIRBOMB, false);
    const engine::Size button = probe ? probe->getContentSize() : engine::Size();
    // The button overlaps the background by 30: a background 600 wide and a button 120 wide give a
    // panel of 690. The height is the button's alone. It is set before build, which receives the
    // finished size.
    setContentSize(engine::Size(background_->getContentSize().width + button.width - 30, button.height));
    bombard_.build(this, LOCAL, mode == StageMode::CHAMPIONSHIP || mode == StageMode::CAMPAIGN, getContentSize());
}

void VsPanel::initLabels() {
    for (int side = 0; side < SIDES; ++side) {
        nameLabels_[side] = LabelManager::createLabel("", 4, 18, TEXT_COLOR, false);
        background_->addChild(nameLabels_[side]);
        cupIcons_[side] = skill_view::picture(this, TexturesConst::CUP_ICON);
        cupIcons_[side]->setScale(0.7f);
        background_->addChild(cupIcons_[side]);
        cupLabels_[side] = LabelManager::createLabel("", 0, 24, TEXT_COLOR, false);
        background_->addChild(cupLabels_[side]);
    }
    // The charges label belongs to the bombard button.
}

void VsPanel::initItems() {
    for (int side = 0; side < SIDES; ++side) {
        engine::Sprite* picture = skill_view::picture(this, TexturesConst::DEF_BLOOD_RIGHT);
        // The left bar is the right one mirrored, so both empty toward their outer edge.
        if (side == LOCAL) picture->setFlippedX(true);
        hp_[side] = WallHpBar::create(picture, side == LOCAL ? engine::Vec2(0, 1) : engine::Vec2(1, 1));
        background_->addChild(hp_[side].bar);
    }
}

void VsPanel::loadData() {
    const int left = ownCups();
    nameLabels_[LOCAL]->setString(GameDataMgr::getInst(0)->getPlayerName());
    cupLabels_[LOCAL]->setString(MStringUtils::toString(left));

    BattleModel* opponent = battleOf(OPPONENT);
    const BattleReplayModel* replay = opponent ? opponent->getReplay() : nullptr;
    std::string name = AccountSaver::DEFAULT_NAME;
    int right = 0;
    // An opponent without a battle or without a recording is treated like a robot and keeps the
    // default name.
    if (!replay || replay->isRobot()) {
        // A robot shows cups near the player's, never below what its stage starts at. The draw is
        // the view's own: the game stream decides the battles.
        const int stage = opponent ? opponent->getStageId() : 0;
        const int drawn = battleViewRandom().nextInt(ROBOT_CUP_SPAN);
        // With 100 own cups, a draw of 0 shows 120 and a draw of 39 shows 81. If the stage's
        // minimum were 90, the second case would show 90 instead.
        right = std::max(left + ROBOT_CUP_ABOVE - drawn, ChampionshipMgr::getInst()->getMinCup(stage));
    } else {
        name = replay->getName();
        // A recorded opponent's cups are worked out from the stage and time of the recording, with
        // no random part.
        right = ChampionshipMgr::getInst()->getCup(replay->getStageId(), replay->getBattleTime());
    }
    nameLabels_[OPPONENT]->setString(name);
    cupLabels_[OPPONENT]->setString(MStringUtils::toString(right));
}

void VsPanel::layout() {
    // Parts placed relative to another part must come after it: the cup labels hang from versus_,
    // and each icon from its cup label.
    LayoutUtil::layoutParentRight(background_);
    bombard_.layout();
    LayoutUtil::layoutParentBottom(versus_, 0, 16);
    LayoutUtil::layoutParentLeftBottom(hp_[LOCAL].bar, 50, 56);
    LayoutUtil::layoutParentLeftBottom(hp_[OPPONENT].bar, 333, 56);
    const engine::Vec2 nameCentres[SIDES] = {engine::Vec2(122, 35), engine::Vec2(512, 35)};
    for (int side = 0; side < SIDES; ++side) {
        LayoutUtil::layoutParentCenter(hp_[side].label);
        nameLabels_[side]->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        nameLabels_[side]->setPosition(nameCentres[side]);
    }
    LayoutUtil::layoutLeftBottom(cupLabels_[LOCAL], versus_, -8, 2);
    LayoutUtil::layoutLeft(cupIcons_[LOCAL], cupLabels_[LOCAL]);
    LayoutUtil::layoutRightBottom(cupLabels_[OPPONENT], versus_, 8, 2);
    LayoutUtil::layoutRight(cupIcons_[OPPONENT], cupLabels_[OPPONENT]);
}

void VsPanel::update(float dt) {
    (void)dt;
    // The side is passed as the battle index, so the order of LOCAL and OPPONENT must match the
    // order of the battles.
    for (int side = 0; side < SIDES; ++side) hp_[side].show(side);
}

// The pictures were requested with this panel as their owner, so they are released under the same
// pointer.
VsPanel::~VsPanel() { ResourceManager::getInstance()->releaseResources(this); }
