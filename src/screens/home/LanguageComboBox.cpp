/*
 * Builds one row per language up front, keeps the rows in cells_ and serves those same rows to the
 * drop-down list as its data source. The rows are made before the list, because the list's height
 * comes from their number. The row index doubles as the GameLanguage value: a tap hands it to
 * StringManager as the language and to setCurIndex as the entry to show on the button.
 */
#include "screens/home/LanguageComboBox.h"

#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "engine/core/CompositeActions.h"
#include "engine/core/InstantActions.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "managers/StringManager.h"
#include "screens/home/LanguageComboItem.h"

using namespace engine;

// The list calls back into this object as its data source, so the link is cut before the object
// goes away.
LanguageComboBox::~LanguageComboBox() {
    if (getList() != nullptr) getList()->setDataSource(nullptr);
    ResourceManager::getInstance()->releaseResources(this);
}

bool LanguageComboBox::init() {
    const bool ok = ComboBox::init();
    if (!ok) return false;
    setName("language");
    initData();
    setContentSize(Size(BOX_WIDTH, BOX_HEIGHT));
    // The list is as tall as all its rows together; seven rows of 35 give 245.
    if (!initUI(this, Size(BOX_WIDTH, LanguageComboItem::HEIGHT * static_cast<float>(cells_.size())))) return false;
    getList()->reloadData();
    setCurIndex(static_cast<int>(StringManager::getInstance()->getCurrentLanguage()));
    layout();
    return ok;
}

void LanguageComboBox::initData() {
    const int count = StringManager::getInstance()->getSize();
    for (int i = 0; i < count; ++i) {
        LanguageComboItem* cell = createAutoreleased<LanguageComboItem>();
        if (cell == nullptr) continue;
        cell->setIdx(i);
        cell->loadData();
        cells_.emplace_back(cell);
    }
}

bool LanguageComboBox::initUI(TableViewDataSource* dataSource, const Size& listSize) {
    // The base call comes first, because the label and flag are added to the button background.
    // Until they exist currentName_ is null, which layout() and setCurIndex() test before they
    // touch either of them.
    if (!ComboBox::initUI(dataSource, listSize)) return false;
    currentName_ = LabelManager::createLabel(std::string(), 4, 22, 0xFFFFEC, false);
    currentFlag_ = ResourceManager::getInstance()->createSprite(this, TexturesConst::FLAG_US);
    if (currentName_ == nullptr || currentFlag_ == nullptr) return false;
    getButtonBackground()->addChild(currentName_);
    getButtonBackground()->addChild(currentFlag_);
    return true;
}

void LanguageComboBox::setCurIndex(int index) {
    curIndex_ = index;
    if (currentName_ != nullptr) {
        LanguageComboItem::showLanguageName(currentName_, index);
        // An index without a flag leaves the previous picture in place.
        if (const char* flag = LanguageComboItem::getFlagImg(index)) {
            if (SpriteFrame* frame = ResourceManager::getInstance()->createFrame(this, flag))
                currentFlag_->setSpriteFrame(frame);
        }
    }
    ComboBox::setCurIndex(index);
    layout();
}

void LanguageComboBox::layout() {
    ComboBox::layout();
    if (currentName_ == nullptr) return;
    LayoutUtil::layoutBottom(getListBackground(), getButtonBackground(), 0, 5);
    LayoutUtil::layoutParentLeft(currentFlag_, 15, 0);
    LayoutUtil::layoutParentLeft(currentName_, 80, 0);
}

void LanguageComboBox::tableCellTouched(TableView*, TableViewCell* cell) {
    if (cell == nullptr) return;
    const int index = cell->getIdx();
    // The button changes PICK_DELAY later, through an action on this node, while setLanguage below
    // runs at once.
    runAction(
        Sequence::create({DelayTime::create(PICK_DELAY), CallFunc::create([this, index] { setCurIndex(index); })}));
    StringManager::getInstance()->setLanguage(static_cast<GameLanguage>(index));
}

Size LanguageComboBox::cellSizeForTable(TableView*) {
    return Size(LanguageComboItem::WIDTH, LanguageComboItem::HEIGHT);
}

TableViewCell* LanguageComboBox::tableCellAtIndex(TableView*, int index) {
    if (index < 0 || index >= static_cast<int>(cells_.size())) return nullptr;
    // Rows are not recycled: each index has its own cell, filled once in initData.
    return cells_[index].get();
}

int LanguageComboBox::numberOfCellsInTableView(TableView*) { return static_cast<int>(cells_.size()); }

Vec2 LanguageComboBox::entryWorldCentre(int index) const {
    // A row at (0, 70) of size 409 x 35 has its centre at (204.5, 87.5) in the container's space.
    const Rect place = getList()->rectForIndex(index);
    return getList()->getContainer()->convertToWorldSpace(
        Vec2(place.origin.x + place.size.width / 2, place.origin.y + place.size.height / 2));
}
