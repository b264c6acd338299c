#pragma once
// The player's own row under a ranking table, with the "my rank" title above the position.

#include "screens/campaign/RankItem.h"

namespace engine {
class Scale9Sprite;
}

class RankMyItem : public RankItem {
public:
    // Auto-released, or null.
    static RankMyItem* create(const engine::Size& size);
    explicit RankMyItem(const engine::Size& size) : RankItem(size) {}

    bool initBackground() override;
    void layout() override;

    engine::Sprite* getTitleSprite() const { return titleSprite_; }

private:
    engine::Sprite* titleSprite_ = nullptr;
    engine::Scale9Sprite* background_ = nullptr;
};
