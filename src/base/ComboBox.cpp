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
    if (_list) _list->setDelegate(nullptr);
    ResourceManager::getInstance()->releaseResources(this);
}

bool ComboBox::init() {
    if (!engine::Node::init()) return false;
    registerTouches();
    return true;
}

void ComboBox::registerTouches() {
    if (_listener) return;
    _listener = engine::EventListenerTouchOneByOne::create();
    _listener->setSwallowTouches(true);
    _listener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
        if (!isVisible() || !UIHelper::isVisibleParent(this)) return false;
        const engine::Vec2 point = convertToNodeSpace(touch->getLocation());
        return onButton(point) || inList(point);
    };
    _listener->onTouchMoved = [](engine::Touch*, engine::Event*) {};
    _listener->onTouchEnded = [this](engine::Touch* touch, engine::Event*) {
        if (onButton(convertToNodeSpace(touch->getLocation()))) toggleList();
    };
    _listener->onTouchCancelled = [](engine::Touch*, engine::Event*) {};
    if (!engine::EventDispatcher::getInstance().addNodeListener(_listener, this)) _listener.reset();
}

void ComboBox::onEnter() {
    engine::Node::onEnter();
    registerTouches();  // again only after a cleanup dropped the listener
}

void ComboBox::cleanup() {
    engine::Node::cleanup();
    _listener.reset();
}

bool ComboBox::initUI(engine::TableViewDataSource* dataSource, const engine::Size& listSize) {
    _buttonBg = listBackground();
    _listBg = listBackground();
    _arrow = ResourceManager::getInstance()->createSprite(this, TexturesConst::COMBOBOX_ARROW_UP);
    _list = engine::TableView::create(dataSource, listSize);
    if (!_buttonBg || !_listBg || !_arrow || !_list) {
        QV_LOGE("ComboBox: its pictures are missing");
        _buttonBg = _listBg = nullptr;
        _arrow = nullptr;
        _list = nullptr;
        return false;
    }
    addChild(_buttonBg);
    _buttonBg->setPreferredSize(getContentSize());
    addChild(_listBg);
    _listBg->setPreferredSize(listSize);
    addChild(_arrow);
    _list->setDirection(engine::ScrollDirection::Vertical);
    _list->setDelegate(this);
    _list->setVerticalFillOrder(engine::TableFillOrder::TopDown);
    _list->setIgnoreAnchorPointForPosition(false);
    _listBg->addChild(_list, 1);
    return true;
}

void ComboBox::scrollViewDidScroll(engine::ScrollView*) {}

void ComboBox::scrollViewDidZoom(engine::ScrollView*) {}

void ComboBox::setCurIndex(int) {
    if (isListOpen()) toggleList();
}

void ComboBox::layout() {
    if (!_buttonBg) return;
    LayoutUtil::layoutParentCenter(_buttonBg);
    LayoutUtil::layoutParentRight(_arrow, -10.0f);
    LayoutUtil::layoutBottom(_listBg, _buttonBg);
    LayoutUtil::layoutParentCenter(_list);
}

bool ComboBox::isListOpen() const { return _list && _list->isVisible(); }

void ComboBox::toggleList() {
    if (!_list) return;
    const bool open = !_list->isVisible();
    _list->setVisible(open);
    _listBg->setVisible(open);
    const char* arrow = open ? TexturesConst::COMBOBOX_ARROW_UP : TexturesConst::COMBOBOX_ARROW_DOWN;
    if (engine::SpriteFrame* frame = ResourceManager::getInstance()->createFrame(this, arrow)) {
        _arrow->setSpriteFrame(frame);
    }
}

bool ComboBox::onButton(const engine::Vec2& point) const {
    return _buttonBg && _buttonBg->isVisible() && _buttonBg->getBoundingBox().containsPoint(point);
}

bool ComboBox::inList(const engine::Vec2& point) const {
    return _listBg && _listBg->isVisible() && _listBg->getBoundingBox().containsPoint(point);
}
