#pragma once
// The home town: three picture layers scrolling at different speeds, eight buildings with their
// signs, and taps that open a building's scene (or say why it is not open yet). The tutorial
// finds three buildings by their focus nodes.

#include <array>
#include <memory>

#include "engine/base/Rect.h"
#include "engine/core/Node.h"
#include "engine/ui/ScrollView.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class ParallaxNode;
class Touch;
}  // namespace engine
class SkeletonAnimationExt;

class HomeBackground : public engine::Node, public engine::ScrollViewDelegate {
public:
    static constexpr int BUILDING_COUNT = 8;
    static constexpr int ACHIEVEMENT = 0;
    static constexpr int SHOP = 1;
    static constexpr int COMMAND_CENTER = 2;
    static constexpr int COMBAT_CENTER = 3;
    static constexpr int MINE = 4;
    static constexpr int WEAPON_CENTER = 5;
    static constexpr int BIOCHEMICAL_CENTER = 6;
    static constexpr int CHAMPIONSHIP = 7;
    // A finger that moves further than this sideways scrolls instead of tapping.
    static constexpr float TAP_SLOP = 20.0f;

    HomeBackground() = default;
    ~HomeBackground() override;
    bool init() override;
    void onExit() override;

    engine::Node* getStageNode() const { return stageNode_; }
    engine::Node* getChampionshipNode() const { return championshipNode_; }
    engine::Node* getMineNode() const { return mineNode_; }
    // Scrolls the championship (7) or the mine (4) into view; other indexes do nothing.
    void focusBuilding(int index);
    // The building under a world point, or -1.
    int getBuildingsIdx(const engine::Vec2& point) const;
    void onBuildingsCallback(int index);
    void onCombatCenter();
    void onMine();
    void onChampionship();
    void checkSigns();
    void scrollViewDidScroll(engine::ScrollView* view) override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);

    engine::ScrollView* getScrollView() const { return scrollView_; }
    engine::ParallaxNode* getParallax() const { return parallax_; }
    engine::Node* getFarLayer() const { return farLayer_; }
    engine::Node* getMiddleLayer() const { return middleLayer_; }
    engine::Node* getNearLayer() const { return nearLayer_; }
    engine::Node* getSign(int index) const { return index >= 0 && index < BUILDING_COUNT ? signs_[index] : nullptr; }
    int getSignState(int index) const { return index >= 0 && index < BUILDING_COUNT ? signStates_[index] : 0; }
    // The layer that carries a building (middle for 4 and 7, near for the others).
    engine::Node* layerOf(int index) const;
    // The building's hit rectangle in its layer.
    const engine::Rect& getHitRect(int index) const { return rects_[index < 0 || index >= BUILDING_COUNT ? 0 : index]; }

private:
    bool initParallax();
    // False when a picture of a layer is missing; the layers built so far stay.
    bool buildLayers();
    void initBuildingsInfo();
    void initEffects();
    void initTouchEvent();
    void layout();
    engine::Node* makeFocusNode(int index);

    engine::Node* farLayer_ = nullptr;
    engine::Node* middleLayer_ = nullptr;
    engine::Node* nearLayer_ = nullptr;
    engine::ParallaxNode* parallax_ = nullptr;
    engine::ScrollView* scrollView_ = nullptr;
    std::array<engine::Node*, BUILDING_COUNT> signs_{};
    std::array<engine::Rect, BUILDING_COUNT> rects_{};
    std::array<int, BUILDING_COUNT> signStates_{};
    engine::Node* stageNode_ = nullptr;
    engine::Node* championshipNode_ = nullptr;
    engine::Node* mineNode_ = nullptr;
    std::array<SkeletonAnimationExt*, 5> effects_{};
    std::shared_ptr<engine::EventListenerTouchOneByOne> listener_;
    int touchedBuilding_ = -1;
    float touchStartX_ = 0.0f;
    bool tap_ = false;
};
