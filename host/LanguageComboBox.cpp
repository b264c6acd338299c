/*
 * Builds a drop-down of language names that serves as its own table data source. create() sizes
 * the cells, builds the list and puts a label for the current name on the button. A tap on an
 * entry arrives in tableCellTouched(), which goes through setCurIndex(), so the label, curIndex_
 * and the base class change together.
 */
#include "LanguageComboBox.h"

#include <algorithm>

#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "engine/base/Log.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"

namespace host {
namespace {
constexpr int kNameTag = 1;
}

LanguageComboBox* LanguageComboBox::create(const engine::Size& buttonSize, int visibleEntries) {
    LanguageComboBox* box = engine::createAutoreleasedWith<LanguageComboBox>([&](LanguageComboBox& b) {
        if (!b.init()) return false;
        b.cellSize_ = engine::Size(buttonSize.width, buttonSize.height * 0.85f);
        b.setContentSize(buttonSize);
        // At least one row is shown: a count of 0 or -2 gives 1. With a button 60 high a cell is
        // 51 high, so five rows make a list 255 high.
        const float rows = static_cast<float>(visibleEntries < 1 ? 1 : visibleEntries);
        if (!b.initUI(&b, engine::Size(buttonSize.width, b.cellSize_.height * rows))) return false;
        b.getList()->reloadData();
        b.current_ = LabelManager::createLabel(b.names_.front(), 0, 24, 0xFFFFFF, false);
        if (b.current_) {
            b.current_->setPosition(buttonSize.width / 2.0f - 14.0f, buttonSize.height / 2.0f);
            b.getButtonBackground()->addChild(b.current_, 1);
        }
        // The arrow fits inside the button's height.
        engine::Node* arrow = b.getArrow();
        const float side = std::max(arrow->getContentSize().width, arrow->getContentSize().height);
        // The longer side is fitted to the height less 14: at height 56 an arrow 84 long gets
        // scale 0.5. An empty arrow keeps its scale, which avoids a division by zero.
        if (side > 0) arrow->setScale((buttonSize.height - 14.0f) / side);
        b.layout();
        return true;
    });
    if (!box) QV_LOGE("showcase: the language combo box was not made");
    return box;
}

void LanguageComboBox::setCurIndex(int index) {
    // An index outside the names is ignored and the old selection stays.
    if (index < 0 || index >= static_cast<int>(names_.size())) return;
    curIndex_ = index;
    if (current_) current_->setString(names_[static_cast<size_t>(index)]);
    ComboBox::setCurIndex(index);
}

engine::Vec2 LanguageComboBox::entryWorldCentre(int index) const {
    const engine::Rect place = getList()->rectForIndex(index);
    return getList()->getContainer()->convertToWorldSpace(
        engine::Vec2(place.origin.x + place.size.width / 2.0f, place.origin.y + place.size.height / 2.0f));
}

engine::Size LanguageComboBox::cellSizeForTable(engine::TableView*) { return cellSize_; }

int LanguageComboBox::numberOfCellsInTableView(engine::TableView*) { return static_cast<int>(names_.size()); }

engine::TableViewCell* LanguageComboBox::tableCellAtIndex(engine::TableView* table, int idx) {
    engine::TableViewCell* cell = table->dequeueCell();
    if (!cell) cell = engine::TableViewCell::create();
    const std::string& name = names_[static_cast<size_t>(idx)];
    // A reused cell already has its label, so only the text changes; a second label would draw
    // over the first.
    if (auto* label = dynamic_cast<LabelEx*>(cell->getChildByTag(kNameTag))) {
        label->setString(name);
    } else if (LabelEx* created = LabelManager::createLabel(name, 0, 22, 0xE8E8FF, false)) {
        created->setPosition(cellSize_.width / 2.0f, cellSize_.height / 2.0f);
        cell->addChild(created, 0, kNameTag);
    }
    return cell;
}

void LanguageComboBox::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    if (cell) setCurIndex(cell->getIdx());
}

}  // namespace host
