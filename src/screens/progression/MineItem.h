#pragma once
// One mine on the mine map: its product, level, a round gauge with the percent done, a badge that
// tells a working mine from a full one, the time left while workers are out, and for a mine not
// open yet the stage that opens it. Reloads itself on every mine change and counts down each frame.

#include "engine/core/Node.h"

namespace engine {
class ClippingNode;
class DrawNode;
class Sprite;
}  // namespace engine
class LabelEx;

class MineItem : public engine::Node {
public:
    // Vertices of the gauge's pie at a percent (0 when nothing is drawn).
    static int gaugeVertexCount(int percent);

    MineItem() = default;
    ~MineItem() override;

    bool init() override;
    void loadData(int mineId);
    void setPercent(int percent);
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void layout();

    int getMineId() const { return mineId_; }
    int getShownPercent() const { return shownPercent_; }
    engine::Sprite* getBackground() const { return background_; }
    engine::Sprite* getBadge() const { return badge_; }
    engine::Sprite* getTimePlate() const { return timePlate_; }
    LabelEx* getTimeLabel() const { return timeLabel_; }
    LabelEx* getPercentLabel() const { return percentLabel_; }
    LabelEx* getLevelLabel() const { return levelLabel_; }
    LabelEx* getLockLabel() const { return lockLabel_; }
    engine::ClippingNode* getGaugeClip() const { return gaugeClip_; }
    engine::Sprite* getFullGauge() const { return fullGauge_; }
    engine::Sprite* getProductIcon() const { return productIcon_; }
    // How often the gauge was drawn (for a change of the shown percent only).
    int getGaugeDraws() const { return gaugeDraws_; }

private:
    void placeProgress();
    bool initBackground();
    bool initItems();
    bool initLabels();
    bool initEvents() { return true; }
    int workers() const;

    engine::Sprite* background_ = nullptr;
    engine::Sprite* productIcon_ = nullptr;
    engine::Sprite* timePlate_ = nullptr;
    LabelEx* timeLabel_ = nullptr;
    LabelEx* percentLabel_ = nullptr;
    LabelEx* percentSignLabel_ = nullptr;
    LabelEx* levelLabel_ = nullptr;
    engine::Sprite* badge_ = nullptr;
    engine::DrawNode* stencil_ = nullptr;
    engine::ClippingNode* gaugeClip_ = nullptr;
    engine::Sprite* gauge_ = nullptr;
    engine::Sprite* fullGauge_ = nullptr;
    LabelEx* lockLabel_ = nullptr;
    int shownPercent_ = -1;
    int mineId_ = -1;
    int productItemId_ = 1001;
    int gaugeDraws_ = 0;
};
