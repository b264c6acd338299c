#pragma once
// One cell of the head icon grid: the icon on its background, with a frame while selected.

#include "engine/ui/TableViewCell.h"

namespace engine {
class Sprite;
}
class HeadSprite;

class HeadItem : public engine::TableViewCell {
public:
    HeadItem() = default;
    ~HeadItem() override;
    bool init() override;
    void loadData(int iconId);
    int getIconId() const { return iconId_; }
    void selected();
    void unselected();
    bool isSelected() const { return selected_; }
    HeadSprite* getHead() const { return head_; }

private:
    engine::Sprite* background_ = nullptr;
    engine::Sprite* frame_ = nullptr;
    HeadSprite* head_ = nullptr;
    bool selected_ = false;
    int iconId_ = 0;
};
