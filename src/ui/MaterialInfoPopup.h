#pragma once
// The item information card that opens over everything when an item icon is tapped: picture and
// rank, name, owned count (at opening) and description.

#include "ui/PopupBase.h"

namespace engine {
class Menu;
class Scale9Sprite;
class Sprite;
}  // namespace engine
class HighlightButton;
class ItemSprite;
class LabelEx;

class MaterialInfoPopup : public PopupBase {
public:
    // Auto-released, or null.
    static MaterialInfoPopup* create(int itemId);
    explicit MaterialInfoPopup(int itemId) : itemId_(itemId) {}
    ~MaterialInfoPopup() override;

    bool init() override;

    int getItemId() const { return itemId_; }
    LabelEx* getOwnedLabel() const { return owned_; }
    LabelEx* getNameLabel() const { return name_; }
    LabelEx* getDescLabel() const { return desc_; }
    engine::Sprite* getRankIcon() const { return rankIcon_; }
    HighlightButton* getCloseButton() const { return closeButton_; }

private:
    void layout();

    int itemId_ = 0;
    engine::Scale9Sprite* panel_ = nullptr;
    engine::Sprite* pictureBox_ = nullptr;
    engine::Scale9Sprite* descBox_ = nullptr;
    ItemSprite* icon_ = nullptr;
    engine::Sprite* rankIcon_ = nullptr;
    engine::Sprite* watermark_ = nullptr;
    LabelEx* owned_ = nullptr;
    LabelEx* name_ = nullptr;
    LabelEx* desc_ = nullptr;
    engine::Menu* menu_ = nullptr;
    HighlightButton* closeButton_ = nullptr;
};
