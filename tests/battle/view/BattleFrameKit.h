#pragma once
// The battle view tests with the view's own parts behind the battle layer (weapons, skill bar,
// top bar, panels) and a recording stand-in for the scene switch, item cells (the item's icon) and coin counter.

#include <string>
#include <utility>
#include <vector>

#include "BattleViewKit.h"
#include "base/ResourceClass.h"
#include "battle/view/BattleScene.h"
#include "battle/view/BattleUiLink.h"
#include "battle/view/BattleViewParts.h"
#include "engine/render/Sprite.h"

namespace battle_view_test {

class RecordingUiLink final : public BattleUiLink {
public:
    std::vector<std::pair<int, bool>> scenes;
    std::vector<std::pair<int, int>> cells;
    std::vector<int> counts;

    void goScene(int sceneId, bool recordBack) override { scenes.emplace_back(sceneId, recordBack); }
    // The item's icon where the package has one, so that a drawn page shows its rewards.
    engine::Node* createItemCell(int itemId, int count) override {
        cells.emplace_back(itemId, count);
        if (engine::Sprite* icon = engine::Sprite::create(ResourceClass::getItemIcon(itemId))) return icon;
        engine::Node* cell = engine::Node::create();
        cell->setContentSize(engine::Size(100, 100));
        return cell;
    }
    engine::Node* createCoinCounter(int) override { return engine::Node::create(); }
    void setCount(engine::Node*, int count) override { counts.push_back(count); }
};

class BattleFrameTest : public BattleViewTest {
protected:
    void SetUp() override {
        BattleViewTest::SetUp();
        BattleViewParts::install();
        BattleUiLink::install(&ui_);
    }
    void TearDown() override {
        BattleViewTest::TearDown();
        BattleViewParts::uninstall();
        BattleUiLink::install(nullptr);
    }
    // A battle scene of the mode for stage 1, run by the director.
    BattleScene* startScene(int stageMode = 0, int64_t seed = 3) {
        chooseStage(stageId_);
        static_cast<PlayerSaver*>(document_->getSaver(PlayerSaver::NAME))->setAutoAtk(autoAttack_);
        EXPECT_TRUE(BattleModelMgr::getInstance()->init(stageMode, stageId_, seed));
        BattleScene* scene = BattleScene::create();
        engine::Director::getInstance()->runWithScene(scene);
        engine::Director::getInstance()->mainLoop(0);
        return scene;
    }

    RecordingUiLink ui_;
};

}  // namespace battle_view_test
