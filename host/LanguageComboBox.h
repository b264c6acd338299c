#pragma once
// A ComboBox of the game's seven language names: its own data source, the current name on the
// button, a tap on an entry selects it and closes the list.

#include <string>
#include <vector>

#include "base/ComboBox.h"

class LabelEx;

namespace host {

class LanguageComboBox : public ComboBox, public engine::TableViewDataSource {
public:
    // Null (logged) when the combo box's pictures are missing.
    static LanguageComboBox* create(const engine::Size& buttonSize, int visibleEntries);

    void setCurIndex(int index) override;
    const std::string& entry(int index) const { return names_[static_cast<size_t>(index)]; }
    // The centre of an entry's cell in world space (the list must be open to tap it).
    engine::Vec2 entryWorldCentre(int index) const;

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int idx) override;
    int numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

private:
    std::vector<std::string> names_{"English", "Korean", "French", "German", "Chinese", "Japanese", "Russian"};
    engine::Size cellSize_;
    LabelEx* current_ = nullptr;  // a child of the button
};

}  // namespace host
