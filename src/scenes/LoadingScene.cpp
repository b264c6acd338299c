/*
 * Prepares a battle in two stages: the models are set up on entry, then a preload node runs while
 * update() copies its percentage to the bar. If the models fail, the scene goes back; if only the
 * preload fails, it goes straight to the battle.
 */
#include "scenes/LoadingScene.h"

#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "battle/model/BattleModelMgr.h"
#include "config/TextDefine.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "scenes/BattleCache.h"
#include "scenes/CacheManager.h"
#include "scenes/LoadingBar.h"
#include "scenes/SceneManager.h"
#include "scenes/UIDataCache.h"

LoadingScene* LoadingScene::scene() { return engine::createAutoreleased<LoadingScene>(); }

bool LoadingScene::init() {
    if (!BaseScene::init()) return false;
    setContentSize(engine::Director::getInstance()->getWinSize());
    label_ = LabelManager::createLabel(TextDefine::Loading_Data, 0, 40, engine::Color3B(255, 255, 236), false);
    if (label_ != nullptr) getUILayer()->addChild(label_);
    const LoadingBar loadingBar = addLoadingBar(this, getUILayer());
    barBackground_ = loadingBar.background;
    progressBar_ = loadingBar.bar;
    // The scene can do without its label but not without the bar, which update() uses untested.
    if (barBackground_ == nullptr || progressBar_ == nullptr) return false;
    layoutLoadingBar(loadingBar, label_);
    return true;
}

void LoadingScene::onEnter() {
    BaseScene::onEnter();
    UIDataCache* ui = UIDataCache::getInstance();
    // The models are set up before the preload is made, and a failure leaves before anything is
    // scheduled.
    if (!BattleModelMgr::getInstance()->init(ui->getMissionType(), ui->getStageId())) {
        // No battle to preload: back to the screen that started the fight.
        const int back = SceneManager::getInstance()->getBackEntry(SceneManager::LOADING);
        QV_LOGE("loading: the battle of mode %d, stage %d cannot start; back to scene %d", ui->getMissionType(),
                ui->getStageId(), back < 0 ? SceneManager::HOME : back);
        // A negative entry means that no way back is recorded, and the home scene takes its place.
        SceneManager::getInstance()->goScene(back < 0 ? SceneManager::HOME : back, false);
        return;
    }
    cache_ = BattleCache::create();
    // The manager's own reference keeps the preload alive after this scene and its children are
    // gone.
    CacheManager::getInstance()->retainBattleCache(cache_);
    if (cache_ == nullptr) {
        QV_LOGE("loading: the battle preload could not be made; the battle opens without it");
        SceneManager::getInstance()->goScene(SceneManager::BATTLE, true);
        return;
    }
    addChild(cache_);
    cache_->startCache();
    scheduleUpdate();
}

void LoadingScene::update(float) {
    if (cache_ == nullptr) return;
    const float percent = cache_->getPercent();
    progressBar_->setPercentage(percent);
    // The comparison is exact: at 99.9 polling goes on, and only 100 stops it and hides the frame
    // together with the bar inside.
    if (percent == 100.0f) {
        unscheduleUpdate();
        barBackground_->setVisible(false);
    }
}
