#pragma once
// A currency counter: the material's icon and the owned count, refreshed on every material
// change while it is in the running scene. Touching the crystal counter ("crystal_counter") opens
// the top-up.

#include <memory>
#include <string>

#include "engine/core/Node.h"

namespace engine {
class EventListenerTouchOneByOne;
class Scale9Sprite;
class Sprite;
class Touch;
}  // namespace engine
class LabelEx;
class NumberLabel;
class SkeletonAnimationExt;

class CurrencyNode : public engine::Node {
public:
    static constexpr int CRYSTAL = 100;
    static constexpr int COIN = 101;
    static constexpr int WORKER = 102;
    static constexpr int BREAD = 1120;

    // Auto-released, or null.
    static CurrencyNode* create(int materialId, bool subscribe);
    CurrencyNode(int materialId, bool subscribe) : materialId_(materialId), subscribe_(subscribe) {}
    ~CurrencyNode() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Shows n (the battle's coins) and lays out again.
    void loadData(int n);
    // Shows the local player's count.
    void updateData();
    void setHomeStyle(bool home);
    // The material id and its icon picture.
    void loadItem(int id);

    int getMaterialId() const { return materialId_; }
    NumberLabel* getNumber() const { return number_; }
    engine::Sprite* getIcon() const { return icon_; }
    engine::Sprite* getHomeBackground() const { return homeBg_; }
    const std::string& getIconPath() const { return iconPath_; }
    int homeBackgroundsMade() const { return homeBgMade_; }
    static std::string iconPathOf(int id);

private:
    void layout();
    bool touchBegan(engine::Touch* touch);

    int materialId_;
    bool subscribe_;
    engine::Scale9Sprite* background_ = nullptr;
    engine::Sprite* homeBg_ = nullptr;
    int homeBgMade_ = 0;
    engine::Sprite* icon_ = nullptr;
    std::string iconPath_;
    NumberLabel* number_ = nullptr;
    SkeletonAnimationExt* skeleton_ = nullptr;
    LabelEx* workerTotal_ = nullptr;
    bool homeStyle_ = false;
    std::shared_ptr<engine::EventListenerTouchOneByOne> listener_;
};
