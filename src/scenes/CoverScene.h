#pragma once
// Scene 0, the title screen: the layered cover animation, a bar fed by the start-up preload, and,
// once the preload is complete and the loading chain has finished, the logo and the press-to-start
// prompt (and a message box when the save lost progress); a tap then opens the home scene.

#include <cstdint>
#include <functional>

#include "scenes/BaseScene.h"

namespace engine {
class Menu;
class Node;
class ParticleSystem;
class ProgressTimer;
class Sprite;
}  // namespace engine
class HighlightButton;
class LabelEx;
class SkeletonAnimationExt;

class CoverScene : public BaseScene {
public:
    // Whether the loading chain has finished; the start-up registers it (until then: not yet).
    static void setLoadFinishedSource(std::function<bool()> source);
    static bool isLoadFinished();

    bool init() override;
    void onEnter() override;
    void update(float dt) override;

    void onStart();
    void onCacheStart();
    void onCacheFinished();
    // The game's message box about progress that the save lost or cannot keep, once each; from
    // then on a save that starts failing is told where the player is.
    void showSaveNotices();

    bool isReady() const { return ready_; }
    engine::ProgressTimer* getProgressBar() const { return progressBar_; }
    engine::Sprite* getBarBackground() const { return barBackground_; }
    LabelEx* getLoadingLabel() const { return loadingLabel_; }
    LabelEx* getPromptLabel() const { return promptLabel_; }
    HighlightButton* getStartButton() const { return startButton_; }
    SkeletonAnimationExt* getLogo() const { return logo_; }

private:
    bool initBackground();
    bool initButtons();
    bool initLabels();
    bool initEffects();
    void layout();
    // Centred on the start button, narrowed to fit it.
    void placePromptOnButton();

    SkeletonAnimationExt* frontLayer_ = nullptr;
    SkeletonAnimationExt* middleLayer_ = nullptr;
    SkeletonAnimationExt* backLayer_ = nullptr;
    SkeletonAnimationExt* logoLight_ = nullptr;
    SkeletonAnimationExt* logo_ = nullptr;
    engine::Node* backdrop_ = nullptr;
    engine::Sprite* sky_ = nullptr;
    engine::Menu* menu_ = nullptr;
    HighlightButton* startButton_ = nullptr;
    LabelEx* loadingLabel_ = nullptr;
    LabelEx* promptLabel_ = nullptr;
    engine::ParticleSystem* foreParticles_ = nullptr;
    engine::ParticleSystem* midParticles_ = nullptr;
    engine::ParticleSystem* smoke1_ = nullptr;
    engine::ParticleSystem* smoke2_ = nullptr;
    engine::ProgressTimer* progressBar_ = nullptr;
    engine::Sprite* barBackground_ = nullptr;
    bool ready_ = false;
    uint64_t preloadHeldUntilFrame_ = 0;  // the preload waits until this frame has been drawn
};
