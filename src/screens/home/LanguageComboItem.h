#pragma once
// One row of the language list: the language's flag and its own name.

#include "engine/ui/TableViewCell.h"

namespace engine {
class Scale9Sprite;
class Sprite;
}  // namespace engine
class LabelEx;

class LanguageComboItem : public engine::TableViewCell {
public:
    static constexpr float WIDTH = 409;
    static constexpr float HEIGHT = 35;

    LanguageComboItem() = default;
    ~LanguageComboItem() override;
    bool init() override;
    // Shows the language of the cell's index.
    void loadData();
    // The flag picture of a language value; null for a value that is no language.
    static const char* getFlagImg(int value);
    // The language's own name on a label of font style 4; Korean, Chinese and Japanese names
    // take the face that has their letters, whatever the current language.
    static void showLanguageName(LabelEx* label, int value);

    LabelEx* getNameLabel() const { return name_; }
    engine::Sprite* getFlag() const { return flag_; }

private:
    LabelEx* name_ = nullptr;
    engine::Sprite* flag_ = nullptr;
    engine::Scale9Sprite* background_ = nullptr;
};
