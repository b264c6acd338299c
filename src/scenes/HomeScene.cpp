#include "scenes/HomeScene.h"

#include "base/LayoutUtil.h"
#include "base/TexturesConst.h"
#include "engine/core/Layer.h"
#include "scenes/SceneManager.h"
#include "ui/CurrencyNode.h"

HomeScene::HomeScene() : MenuScene(Setup{SceneManager::HOME, 0, TexturesConst::HOME_BG_3_0, "home town"}) {}

bool HomeScene::initExtras() {
    crystals_ = CurrencyNode::create(CurrencyNode::CRYSTAL, true);
    coins_ = CurrencyNode::create(CurrencyNode::COIN, true);
    if (crystals_ == nullptr || coins_ == nullptr) return false;
    // Above the hosted screen; the counters only refresh on a material change, so they are
    // filled here once.
    for (CurrencyNode* counter : {crystals_, coins_}) {
        getUILayer()->addChild(counter, 3);
        counter->setHomeStyle(true);
        counter->updateData();
    }
    LayoutUtil::layoutParentRightTop(crystals_, -80, -20);
    LayoutUtil::layoutLeft(coins_, crystals_, -10, 0);
    return true;
}
