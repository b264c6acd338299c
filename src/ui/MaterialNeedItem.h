#pragma once
// One material requirement of an upgrade, star-up or unlock: the icon with "need / owned" under
// it, red while the player has too few. Id 0 is a spare row (the lock and no numbers).

#include "engine/core/Node.h"

namespace engine {
class Sprite;
}
class ItemSprite;
class LabelEx;
class NumberLabel;

class MaterialNeedItem : public engine::Node {
public:
    static constexpr engine::Color3B SHORT_COLOR{255, 51, 51};
    static constexpr engine::Color3B MET_COLOR{255, 255, 236};

    MaterialNeedItem() = default;
    ~MaterialNeedItem() override;

    bool init() override;
    void loadData(int itemId, int need, int owned);

    LabelEx* getNeedLabel() const { return needText_; }
    NumberLabel* getOwnedLabel() const { return ownedNumber_; }
    engine::Sprite* getLock() const { return lock_; }
    engine::Sprite* getBackground() const { return background_; }
    ItemSprite* getItemSprite() const { return icon_; }

private:
    void layout();

    engine::Sprite* background_ = nullptr;
    engine::Sprite* lock_ = nullptr;
    ItemSprite* icon_ = nullptr;
    engine::Sprite* strip_ = nullptr;
    LabelEx* needText_ = nullptr;
    LabelEx* naText_ = nullptr;
    NumberLabel* ownedNumber_ = nullptr;
};
