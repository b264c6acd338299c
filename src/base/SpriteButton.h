#pragma once
// A button drawn from three separate pictures (normal, pressed, disabled) with a text label on
// each: white, black and grey, in font style 4 at size 18, wrapping at the label width. The
// pictures are requested from ResourceManager on behalf of an owner node, whose release frees
// them. The object is owned by its creator; its menu item goes into a menu.

#include <memory>
#include <string>

#include "engine/base/Ref.h"
#include "engine/core/MenuItem.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

class SpriteButton {
public:
    // Null when the normal picture is missing.
    static std::unique_ptr<SpriteButton> create(engine::MenuItem::Callback callback, int textId, engine::Node* owner,
                                                const std::string& normalPath, const std::string& selectedPath,
                                                const std::string& disabledPath, float labelOffset, int labelWidth);

    engine::MenuItemImage* getBtn() const { return btn_.get(); }
    void setBtn(engine::MenuItemImage* btn) { btn_ = btn; }
    void initLabelVars(float labelOffset, int labelWidth);
    void initLabels(int textId);
    void setString(const std::string& text);

    engine::Label* getNormalLabel() const { return normalLabel_; }
    engine::Label* getSelectedLabel() const { return selectedLabel_; }
    engine::Label* getDisabledLabel() const { return disabledLabel_; }

private:
    // Children of the item's images, alive while the item is.
    engine::Label* normalLabel_ = nullptr;
    engine::Label* selectedLabel_ = nullptr;
    engine::Label* disabledLabel_ = nullptr;
    float labelOffset_ = 0.0f;
    int labelWidth_ = 0;
    engine::RefPtr<engine::MenuItemImage> btn_;
};
