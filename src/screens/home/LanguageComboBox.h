#pragma once
// The language drop-down of the settings: the current language's flag and name on the button,
// the seven languages in the list. A pick switches the language at once (the game restarts at
// the cover scene for a new one).

#include <vector>

#include "base/ComboBox.h"
#include "engine/base/Ref.h"
#include "screens/home/LanguageComboItem.h"

namespace engine {
class Sprite;
}
class LabelEx;

class LanguageComboBox : public ComboBox, public engine::TableViewDataSource {
public:
    static constexpr float BOX_WIDTH = 409;
    static constexpr float BOX_HEIGHT = 36;
    static constexpr float PICK_DELAY = 0.01f;

    LanguageComboBox() = default;
    ~LanguageComboBox() override;
    bool init() override;
    bool initUI(engine::TableViewDataSource* dataSource, const engine::Size& listSize) override;
    void setCurIndex(int index) override;
    void layout() override;

    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
    int numberOfCellsInTableView(engine::TableView* table) override;

    // The centre of a language's row in world space (the list must be open to tap it).
    engine::Vec2 entryWorldCentre(int index) const;
    LabelEx* getCurrentName() const { return currentName_; }
    engine::Sprite* getCurrentFlag() const { return currentFlag_; }

private:
    void initData();

    std::vector<engine::RefPtr<LanguageComboItem>> cells_;
    engine::Sprite* currentFlag_ = nullptr;
    LabelEx* currentName_ = nullptr;
};
