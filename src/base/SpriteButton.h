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

    engine::MenuItemImage* getBtn() const { return _btn.get(); }
    void setBtn(engine::MenuItemImage* btn) { _btn = btn; }
    void initLabelVars(float labelOffset, int labelWidth);
    void initLabels(int textId);
    void setString(const std::string& text);

    engine::Label* getNormalLabel() const { return _normalLabel; }
    engine::Label* getSelectedLabel() const { return _selectedLabel; }
    engine::Label* getDisabledLabel() const { return _disabledLabel; }

private:
    // Children of the item's images, alive while the item is.
    engine::Label* _normalLabel = nullptr;
    engine::Label* _selectedLabel = nullptr;
    engine::Label* _disabledLabel = nullptr;
    float _labelOffset = 0.0f;
    int _labelWidth = 0;
    engine::RefPtr<engine::MenuItemImage> _btn;
};
