#pragma once
// The shared item cell: a dark square with the icon, a number strip under it, a lock for an
// empty cell (id 0) and a rank badge for accessory fragments. Constructed, initialised and handed
// to auto-release by its users; it is a table-view cell, so grids hold it directly.

#include "engine/base/Color.h"
#include "engine/ui/TableViewCell.h"

namespace engine {
class Sprite;
}
class ItemSprite;
class LabelEx;

class CommonItem : public engine::TableViewCell {
public:
    CommonItem() = default;
    ~CommonItem() override;

    bool init() override;
    // A held amount of -1 shows the count alone; else "held / count". Nothing when all three are unchanged.
    void loadData(int itemId, int count, int part);
    // Drops the number strip for good; the cell becomes the background's size.
    void hideNumber();
    // Stored only; it reaches the label at the next loadData that changes something.
    // Recolours the count at once and on every later load.
    void setNumColor(const engine::Color3B& color);
    void enableItemTouch(bool enabled);
    void setTouchSwallow(bool swallow);

    engine::Sprite* getBgNode() const { return background_; }
    bool isGold() const { return gold_; }
    virtual int getNumHas() const { return count_; }
    virtual int getItemId() const { return itemId_; }
    int getPart() const { return part_; }
    ItemSprite* getItemSprite() const { return icon_; }
    LabelEx* getCountLabel() const { return countLabel_; }
    engine::Sprite* getLock() const { return lock_; }
    engine::Sprite* getStrip() const { return strip_; }
    engine::Sprite* getRankBadge() const { return rankBadge_; }

private:
    void layout();

    int itemId_ = -1;
    int count_ = 0;
    int part_ = 0;
    engine::Color3B numColor_{0xFF, 0xFF, 0xEC};
    bool gold_ = false;
    bool numberHidden_ = false;
    int shownRank_ = 1;
    engine::Sprite* background_ = nullptr;
    engine::Node* iconHolder_ = nullptr;
    engine::Sprite* strip_ = nullptr;
    engine::Sprite* lock_ = nullptr;
    ItemSprite* icon_ = nullptr;
    LabelEx* countLabel_ = nullptr;
    engine::Sprite* rankBadge_ = nullptr;
    engine::Sprite* sourceMark_ = nullptr;
};
