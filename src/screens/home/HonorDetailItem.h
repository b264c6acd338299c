#pragma once
// One cell of the honour rank table: the rank's name and, once reached, its medal on a bright
// background.

#include "engine/ui/TableViewCell.h"

namespace engine {
class Sprite;
}
class LabelEx;

class HonorDetailItem : public engine::TableViewCell {
public:
    HonorDetailItem() = default;
    ~HonorDetailItem() override;
    bool init() override;
    void layout();
    void loadData(int medal, bool lit);

    int getMedal() const { return medal_; }
    bool isLit() const { return lit_; }
    engine::Sprite* getMedalSprite() const { return medalSprite_; }
    LabelEx* getNameLabel() const { return name_; }

private:
    engine::Sprite* background_ = nullptr;
    LabelEx* name_ = nullptr;
    engine::Sprite* medalSprite_ = nullptr;
    int medal_ = 1;
    bool lit_ = false;
};
