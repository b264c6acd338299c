/*
 * Declares a Node that is given its size at construction and holds its widgets as plain pointers,
 * which start null. The constructor creates no widget, so an object made with it directly has none
 * to show until more is done. The getters return the stored pointers and flags as they are,
 * without building or refreshing anything, so a caller must be ready for null.
 */
#pragma once
// The championship scene's right-hand column: the weekly cups, the championship energy with the
// time to its next point, the Fight button to the duel's loadout (disabled while the season is
// in its ending window) and the rules.

#include "engine/core/Node.h"

namespace engine {
class LayerColor;
class MenuItem;
class Scale9Sprite;
class Sprite;
}  // namespace engine
class HighlightButton;
class LabelEx;
class SkeletonAnimationExt;

class ChampionshipInfoPanel : public engine::Node {
public:
    // Auto-released, or null.
    static ChampionshipInfoPanel* create(const engine::Size& size);
    explicit ChampionshipInfoPanel(const engine::Size& size) : size_(size) {}
    ~ChampionshipInfoPanel() override;

    bool init() override;
    void onEnter() override;
    void update(float dt) override;
    void updateData();
    void layout();
    void onFight();
    void onInfo();
    void onEnergy();

    HighlightButton* getFightButton() const { return fightButton_; }
    HighlightButton* getInfoButton() const { return infoButton_; }
    engine::MenuItem* getWeeklyAreaButton() const { return weeklyArea_; }
    engine::MenuItem* getEnergyAreaButton() const { return energyArea_; }
    LabelEx* getCupLabel() const { return cupLabel_; }
    LabelEx* getEnergyLabel() const { return energyLabel_; }
    LabelEx* getTimeLabel() const { return timeLabel_; }
    // Returns the stored number, which is 0 until something sets it, so 0 alone does not tell an
    // empty store from one not yet filled.
    int getCachedEnergy() const { return cachedEnergy_; }
    bool isShowingSeasonEnding() const { return seasonEnding_; }

private:
    bool initBackground();
    bool initButtons();
    void initLabels();
    void initItems();
    // The label comes back through the reference to the caller's pointer, so one call can fill two
    // members: the box by return value and its label by argument.
    engine::Scale9Sprite* createBox(const char* icon, const char* text, LabelEx*& label);
    void showEnergy(int energy);

    engine::LayerColor* dimLayer_ = nullptr;
    engine::Sprite* weeklyBackground_ = nullptr;
    HighlightButton* fightButton_ = nullptr;
    HighlightButton* infoButton_ = nullptr;
    engine::MenuItem* weeklyArea_ = nullptr;
    engine::MenuItem* energyArea_ = nullptr;
    engine::Scale9Sprite* timeBox_ = nullptr;
    engine::Scale9Sprite* energyBox_ = nullptr;
    LabelEx* titleLabel_ = nullptr;
    LabelEx* cupLabel_ = nullptr;
    engine::Sprite* cupIcon_ = nullptr;
    LabelEx* energyLabel_ = nullptr;
    LabelEx* timeLabel_ = nullptr;
    SkeletonAnimationExt* cupAnimation_ = nullptr;
    engine::Size size_;
    int cachedEnergy_ = 0;
    bool seasonEnding_ = false;
};
