#pragma once
// The popup for a player short of energy: 25 energy for one battery, or for crystals within the
// day's purchase limit. Kind 0 is mission energy, kind 1 championship energy; the managers price,
// limit and grant each purchase, and the popup stays open showing what they answer.

#include "ui/CommonPopup.h"

namespace engine {
class DrawNode;
class Sprite;
}  // namespace engine
class PriceNode;

class EnergySalePopup : public CommonPopup {
public:
    static constexpr int KIND_MISSION = 0;
    static constexpr int KIND_CHAMPIONSHIP = 1;
    static constexpr int COLUMN_BATTERY = 0;
    static constexpr int COLUMN_CRYSTAL = 1;
    static constexpr int ENERGY_AMOUNT = 25;
    static constexpr int BATTERY_ID = 1301;

    EnergySalePopup() = default;
    ~EnergySalePopup() override;
    bool init() override;
    void setContentSize(const engine::Size& size) override;
    void layout() override;
    void loadData(int kind);
    void onBuy(int column);

    int getKind() const { return kind_; }
    HighlightButton* getBuyButton(int column) const { return column_[clampColumn(column)].button; }
    PriceNode* getPrice(int column) const { return column_[clampColumn(column)].price; }
    LabelEx* getStripLabel(int column) const { return column_[clampColumn(column)].stripLabel; }
    engine::Sprite* getEnergyIcon(int column) const { return column_[clampColumn(column)].energyIcon; }
    LabelEx* getBatteryCount() const { return batteryCount_; }

private:
    struct Column {
        engine::Sprite* frame = nullptr;
        LabelEx* cost = nullptr;
        engine::Sprite* energyIcon = nullptr;
        LabelEx* amount = nullptr;
        engine::DrawNode* strip = nullptr;
        LabelEx* stripLabel = nullptr;
        HighlightButton* button = nullptr;
        PriceNode* price = nullptr;
    };
    static int clampColumn(int column) { return column == COLUMN_CRYSTAL ? 1 : 0; }
    bool initBackground();
    bool initItems();
    bool initColumn(int index);

    LabelEx* titleRow_ = nullptr;
    engine::Sprite* attention_ = nullptr;
    Column column_[2];
    engine::Sprite* battery_ = nullptr;
    LabelEx* batteryCount_ = nullptr;
    int kind_ = 0;
};
