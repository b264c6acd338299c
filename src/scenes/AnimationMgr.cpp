/*
 * Keeps a list of frame names for each animation id and turns such a list into an engine animate
 * action on request. init has to run first, because it fills frames_ through its four helpers.
 * getFrames and createAnimation only read that map, so no sprite frame is requested until an
 * action is asked for.
 */
#include "scenes/AnimationMgr.h"

#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "engine/render/Animation.h"

AnimationMgr* AnimationMgr::getInstance() {
    static AnimationMgr instance;
    return &instance;
}

void AnimationMgr::init() {
    initBomb();
    initWallHitted();
    initLightning();
    initUI();
}

void AnimationMgr::initBomb() {
    frames_[ANIMATION_BOMB_FIRE] = {TexturesConst::FIRE_LV3_01, TexturesConst::FIRE_LV3_02, TexturesConst::FIRE_LV3_03,
                                    TexturesConst::FIRE_LV3_04, TexturesConst::FIRE_LV3_05, TexturesConst::FIRE_LV3_06,
                                    TexturesConst::FIRE_LV3_07, TexturesConst::FIRE_LV3_08, TexturesConst::FIRE_LV3_09,
                                    TexturesConst::FIRE_LV3_010};
}

void AnimationMgr::initWallHitted() {
    frames_[ANIMATION_WALL_HIT] = {"wall_behit_001.png", "wall_behit_002.png", "wall_behit_003.png",
                                   "wall_behit_004.png", "wall_behit_005.png"};
}

void AnimationMgr::initLightning() {
    frames_[ANIMATION_LIGHTNING] = {TexturesConst::LIGHTNING_1, TexturesConst::LIGHTNING_2, TexturesConst::LIGHTNING_3};
}

void AnimationMgr::initUI() {
    frames_[ANIMATION_UI_TURNTABLE] = {TexturesConst::TURNTABLE_A, TexturesConst::TURNTABLE_B};
}

// Searches without inserting, so an unknown id leaves the map unchanged. The pointer leads into
// the map and stays valid when other ids are added.
const std::vector<const char*>* AnimationMgr::getFrames(emAnimationDef id) const {
    auto entry = frames_.find(id);
    return entry == frames_.end() ? nullptr : &entry->second;
}

engine::Animate* AnimationMgr::createAnimation(emAnimationDef id, engine::Node* node, float delay) {
    const std::vector<const char*>* frames = getFrames(id);
    if (frames == nullptr) return nullptr;
    engine::Animation* animation = engine::Animation::create();
    if (animation == nullptr) return nullptr;
    // The delay is per frame: the ten bomb frames at 0.05 make one pass last 0.5 seconds.
    animation->setDelayPerUnit(delay);
    for (const char* name : *frames) {
        // A frame that cannot be created is left out, which shortens the animation instead of
        // failing it.
        if (engine::SpriteFrame* frame = ResourceManager::getInstance()->createFrame(node, name, false)) {
            animation->addSpriteFrame(frame);
        }
    }
    return engine::Animate::create(animation);
}
