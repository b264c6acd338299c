/*
 * Builds the drop-down from a button, an arrow and a table view on its own background, and opens
 * or closes it by visibility alone. One touch listener serves the button and the open list, both
 * tested in this node's coordinates. The four parts are either all set or all null after initUI(),
 * which is why the other methods test just one of them. The content size must be set before
 * initUI(), since the button takes it over, and layout() places the parts afterwards.
 */
#include "base/ComboBox.h"

#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "base/UIHelper.h"
#include "engine/base/Log.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/core/Touch.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"

namespace {

engine::Scale9Sprite* listBackground() {
    return UIHelper::createScale9Sprite(TexturesConst::COMBOBOX_LIST_BG, 64, 36, 20, 8, 20, 8);
}

}  // namespace

ComboBox::~ComboBox() {
    // The table is a child and is let go only by the Node base, when this part of the object is
    // already gone, so it must not keep the delegate pointer.
    if (list_) list_->setDelegate(nullptr);
    ResourceManager::getInstance()->releaseResources(this);
}

bool ComboBox::init() {
    if (!engine::Node::init()) return false;
    registerTouches();
    return true;
}

void ComboBox::registerTouches() {
    // Both init() and onEnter() come here; the test keeps a second listener from being added.
    if (listener_) return;
    listener_ = engine::EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
        if (!isVisible() || !UIHelper::isVisibleParent(this)) return false;
        // The backgrounds are direct children, so their bounding boxes are in this node's space.
        const engine::Vec2 point = convertToNodeSpace(touch->getLocation());
        return onButton(point) || inList(point);
    };
    listener_->onTouchMoved = [](engine::Touch*, engine::Event*) {};
    listener_->onTouchEnded = [this](engine::Touch* touch, engine::Event*) {
        // Only the end point counts: a touch that began in the open list and ends on the button
        // toggles too, while one that slides off the button does nothing.
        if (onButton(convertToNodeSpace(touch->getLocation()))) toggleList();
    };
    listener_->onTouchCancelled = [](engine::Touch*, engine::Event*) {};
    // Forgetting a refused listener lets the next onEnter() try again.
    if (!engine::EventDispatcher::getInstance().addNodeListener(listener_, this)) listener_.reset();
}

void ComboBox::onEnter() {
    engine::Node::onEnter();
    registerTouches();  // again only after a cleanup dropped the listener
}

void ComboBox::cleanup() {
    engine::Node::cleanup();
    // Without this reset registerTouches() would return early when the node enters again, and the
    // box would stay deaf to touches.
    listener_.reset();
}

bool ComboBox::initUI(engine::TableViewDataSource* dataSource, const engine::Size& listSize) {
    _buttonBg = listBackground();
    _listBg = listBackground();
    arrow_ = ResourceManager::getInstance()->createSprite(this, TexturesConst::COMBOBOX_ARROW_UP);
    list_ = engine::TableView::create(dataSource, listSize);
    if (!_buttonBg || !_listBg || !arrow_ || !list_) {
        QV_LOGE("ComboBox: its pictures are missing");
        // Nothing has been added as a child yet, so clearing the pointers is enough to leave a box
        // that draws nothing and claims no touches.
        _buttonBg = _listBg = nullptr;
        arrow_ = nullptr;
        list_ = nullptr;
        return false;
    }
    addChild(_buttonBg);
    _buttonBg->setPreferredSize(getContentSize());
    addChild(_listBg);
    _listBg->setPreferredSize(listSize);
    addChild(arrow_);
    list_->setDirection(engine::ScrollDirection::Vertical);
    list_->setDelegate(this);
    list_->setVerticalFillOrder(engine::TableFillOrder::TopDown);
    // Makes the position refer to the anchor point, which the centring in layout() relies on.
    list_->setIgnoreAnchorPointForPosition(false);
    _listBg->addChild(list_, 1);
    return true;
}

void ComboBox::scrollViewDidScroll(engine::ScrollView*) {}

void ComboBox::scrollViewDidZoom(engine::ScrollView*) {}

void ComboBox::setCurIndex(int) {
    // The test matters because toggleList() would open a closed list.
    if (isListOpen()) toggleList();
}

void ComboBox::layout() {
    if (!_buttonBg) return;
    LayoutUtil::layoutParentCenter(_buttonBg);
    LayoutUtil::layoutParentRight(arrow_, -10.0f);
    // Hangs from the button, so the button has to be placed first.
    LayoutUtil::layoutBottom(_listBg, _buttonBg);
    LayoutUtil::layoutParentCenter(list_);
}

bool ComboBox::isListOpen() const { return list_ && list_->isVisible(); }

void ComboBox::toggleList() {
    if (!list_) return;
    const bool open = !list_->isVisible();
    list_->setVisible(open);
    // Both change together: isListOpen() reads the table, but inList() reads the background, and a
    // mismatch would claim touches for a closed list.
    _listBg->setVisible(open);
    const char* arrow = open ? TexturesConst::COMBOBOX_ARROW_UP : TexturesConst::COMBOBOX_ARROW_DOWN;
    // If the frame is missing, the arrow keeps its old picture and the list has still toggled.
    if (engine::SpriteFrame* frame = ResourceManager::getInstance()->createFrame(this, arrow)) {
        arrow_->setSpriteFrame(frame);
    }
}

bool ComboBox::onButton(const engine::Vec2& point) const {
    return _buttonBg && _buttonBg->isVisible() && _buttonBg->getBoundingBox().containsPoint(point);
}

bool ComboBox::inList(const engine::Vec2& point) const {
    return _listBg && _listBg->isVisible() && _listBg->getBoundingBox().containsPoint(point);
}
