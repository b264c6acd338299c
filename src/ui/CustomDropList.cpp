/*
 * Builds a button that slides out a strip of pictures and keeps the picked entry. CustomDropList
 * owns the choice, the icon and the open state; CustomDropListView draws the frames and handles
 * touches. onExpand shows the strip and slides it in under a clip. A touch then goes to the
 * strip's touchBegan, which may move its own index and calls back into onItemChanged. There the
 * list compares that index with its own, tells its caller about a change and hides the strip. Both
 * classes keep a selected index, and init sets the two equal at the start.
 */
#include "ui/CustomDropList.h"

#include "base/BrightenSprite.h"
#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/ShaderProgramManager.h"
#include "base/ShaderProgramName.h"
#include "base/TexturesConst.h"
#include "base/UIHelper.h"
#include "engine/core/CompositeActions.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/core/InstantActions.h"
#include "engine/core/Menu.h"
#include "engine/core/MenuItem.h"
#include "engine/core/Touch.h"
#include "engine/core/TransformActions.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"

using namespace engine;

// ---- the strip ----

CustomDropListView* CustomDropListView::create(const std::vector<CustomDropListData>& entries, Callback callback) {
    return createAutoreleasedWith<CustomDropListView>(
        [&](CustomDropListView& view) { return view.init(entries, std::move(callback)); });
}

CustomDropListView::~CustomDropListView() { ResourceManager::getInstance()->releaseResources(this); }

bool CustomDropListView::init(const std::vector<CustomDropListData>& entries, Callback callback) {
    if (!Node::init()) return false;
    entries_ = entries;
    callback_ = std::move(callback);
    ResourceManager* resources = ResourceManager::getInstance();
    GLProgram* grey = ShaderProgramManager::getInstance()->getProgram(ShaderProgramName::GrayEffect_noMVP);
    Sprite* previous = nullptr;
    // frames_ must stay in step with entries_, as touchBegan() uses one index for both. So a
    // missing frame fails the whole strip, while a missing picture only leaves its frame bare.
    for (const CustomDropListData& entry : entries_) {
        Sprite* frame = resources->createSprite(this, TexturesConst::DROPLIST_ITEM_BG);
        if (frame == nullptr) return false;
        addChild(frame);
        if (Sprite* picture = resources->createSprite(this, entry.image)) {
            picture->setScale(entry.scale);
            frame->addChild(picture, 2);
            LayoutUtil::layoutParentCenter(picture, 0, 0);
            if (entry.locked) {
                if (grey != nullptr) picture->setGLProgramState(GLProgramState::create(grey));
                if (Sprite* lock = resources->createSprite(this, TexturesConst::COMMON_ICON_LOCK)) {
                    frame->addChild(lock, 3);
                    LayoutUtil::layoutParentCenter(lock, 0, 0);
                }
            }
        }
        frames_.emplace_back(frame);
        previous = frame;
    }
    const Size frameSize = frames_.empty() ? Size() : frames_.front()->getContentSize();
    // The first frame's width counts for all: four frames of 80 make a strip 320 wide. The clip's
    // size and the slide's distance are both taken from this.
    setContentSize(Size(frameSize.width * static_cast<float>(frames_.size()), frameSize.height));
    previous = nullptr;
    for (auto& frame : frames_) {
        if (previous == nullptr) {
            LayoutUtil::layoutParentLeft(frame.get(), 0, 0);
        } else {
            LayoutUtil::layoutRight(frame.get(), previous, 0, 0);
        }
        previous = frame.get();
    }
    highlight_ = resources->createSprite(this, TexturesConst::DROPLIST_ITEM_HIGHLIGHT);
    if (highlight_ && !frames_.empty()) {
        addChild(highlight_.get(), 1);
        LayoutUtil::layoutCenter(highlight_.get(), frames_.front().get(), 0, 0);
    }
    return true;
}

void CustomDropListView::onEnter() {
    Node::onEnter();
    listener_ = EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](Touch* touch, Event*) { return touchBegan(touch); };
    EventDispatcher::getInstance().addNodeListener(listener_, this);
}

void CustomDropListView::onExit() {
    if (listener_) EventDispatcher::getInstance().removeListener(listener_.get());
    listener_.reset();
    Node::onExit();
}

void CustomDropListView::setSelectedIndex(int index) {
    // An index out of range is ignored. A valid one moves the highlight without running the
    // callback, and locks are not checked here, so that is up to the caller.
    if (index < 0 || index >= static_cast<int>(frames_.size())) return;
    selected_ = index;
    if (highlight_) LayoutUtil::layoutCenter(highlight_.get(), frames_[static_cast<size_t>(index)].get(), 0, 0);
}

bool CustomDropListView::touchBegan(Touch* touch) {
    // The listener stays registered while the strip is closed. As the end of this method claims
    // the touch wherever it fell, a hidden strip has to refuse here or it would block the screen.
    if (!isVisible() || !UIHelper::isVisibleParent(this)) return false;
    const Vec2 point = convertToNodeSpace(touch->getLocation());
    // Only the part of the strip that shows can be picked (it slides in under a clip).
    Node* clip = getParent();
    const Vec2 inClip = clip != nullptr ? clip->convertToNodeSpace(touch->getLocation()) : point;
    const bool shown = clip == nullptr || Rect(Vec2(0, 0), clip->getContentSize()).containsPoint(inClip);
    for (size_t i = 0; shown && i < frames_.size(); ++i) {
        // Passing over the selected and the locked entries leaves selected_ as it is, and the
        // callback below still runs.
        if (static_cast<int>(i) == selected_ || entries_[i].locked) continue;
        if (!frames_[i]->getBoundingBox().containsPoint(point)) continue;
        selected_ = static_cast<int>(i);
        if (highlight_) LayoutUtil::layoutCenter(highlight_.get(), frames_[i].get(), 0, 0);
        break;
    }
    // The callback also runs for a touch beside the strip or on a locked entry; the list takes
    // that as the sign to close. It may lead to the strip's removal, so this reference holds it
    // until the method returns.
    RefPtr<CustomDropListView> keep(this);
    if (callback_) callback_(this);
    return true;
}

// ---- the list ----

CustomDropList* CustomDropList::create(const std::string& title, const std::vector<CustomDropListData>& entries,
                                       const Callback& callback) {
    return createAutoreleasedWith<CustomDropList>(
        [&](CustomDropList& list) { return list.init(title, entries, callback); });
}

CustomDropList::~CustomDropList() { ResourceManager::getInstance()->releaseResources(this); }

bool CustomDropList::init(const std::string& title, const std::vector<CustomDropListData>& entries,
                          const Callback& callback) {
    if (!Node::init()) return false;
    title_ = title;
    entries_ = entries;
    callback_ = callback;
    ResourceManager* resources = ResourceManager::getInstance();
    Sprite* off = resources->createSprite(this, TexturesConst::SHOP_EXCHANGE_TAB_OFF);
    Sprite* on = resources->createSprite(this, TexturesConst::SHOP_EXCHANGE_TAB_ON);
    arrow_ = resources->createSprite(this, TexturesConst::DROPLIST_ARROW);
    frame_ = resources->createSprite(this, TexturesConst::DROPLIST_ITEM_BG);
    if (off == nullptr || on == nullptr || arrow_ == nullptr || frame_ == nullptr) return false;
    // The button swaps between these two pictures, so each needs its own title label. The arrow is
    // added to the button itself and serves both.
    for (auto [look, style] : {std::pair{off, 1}, {on, 2}}) {
        if (LabelEx* label = LabelManager::createLabel(title, style, 30, 0xFFFFFF, false)) {
            look->addChild(label);
            LayoutUtil::layoutParentCenter(label, 0, 0);
        }
    }
    button_ = MenuItemImage::create(off, on, nullptr, [this](Ref*) { onExpand(); });
    if (button_ == nullptr) return false;
    button_->addChild(arrow_);
    LayoutUtil::layoutParentRight(arrow_, -5, 0);
    addChild(frame_);
    setContentSize(Size(button_->getContentSize().width + frame_->getContentSize().width,
                        std::max(button_->getContentSize().height, frame_->getContentSize().height)));
    Menu* menu = Menu::create({button_});
    menu->setPosition(0, 0);
    menu->setContentSize(getContentSize());
    addChild(menu, 1);

    // The first unlocked entry is the starting choice: with locked, locked, open it is index 2. If
    // all are locked, selected_ keeps its initial value.
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].locked) continue;
        selected_ = static_cast<int>(i);
        break;
    }
    if (!entries_.empty()) {
        const CustomDropListData& shown = entries_[static_cast<size_t>(selected_)];
        // BrightenSprite::create() takes a path but no owner, so the texture is first loaded in
        // this list's name.
        resources->loadTexture(this, shown.image);
        icon_ = BrightenSprite::create(shown.image);
        if (icon_ != nullptr) {
            icon_->setScale(shown.scale);
            frame_->addChild(icon_);
        }
    }

    view_ = CustomDropListView::create(entries_, [this](Ref*) { onItemChanged(); });
    if (view_ == nullptr) return false;
    // The strip starts on the list's own entry, so a first tap cannot pick a locked one.
    view_->setSelectedIndex(selected_);
    // As large as the strip, so the clip shows all of it once it has slid in.
    LayerColor* stencil =
        LayerColor::create(Color4B(255, 255, 255, 255), view_->getContentSize().width, view_->getContentSize().height);
    clip_ = ClippingNode::create(stencil);
    clip_->setContentSize(view_->getContentSize());
    addChild(clip_, 2);
    clip_->addChild(view_, 2);
    view_->setVisible(false);
    layout();
    return true;
}

void CustomDropList::layout() {
    LayoutUtil::layoutParentLeft(button_, 0, 0);
    LayoutUtil::layoutParentRight(frame_, 0, 0);
    if (icon_ != nullptr) LayoutUtil::layoutParentCenter(icon_, 0, 0);
    LayoutUtil::layout(clip_, 0, 0, button_, 1, 0, false, 0, 0);
    // The strip's right edge is put on the clip's left edge, fully out of sight. A strip 320 wide
    // lies from -320 to 0, and the slide by 320 brings it to 0 to 320.
    LayoutUtil::layout(view_, 1, 0, clip_, 0, 0, true, 0, 0);
}

// Returns -1 for a list without entries, where selected_ points at nothing.
int CustomDropList::getSelectedItemId() const {
    if (entries_.empty()) return -1;
    return entries_[static_cast<size_t>(selected_)].id;
}

void CustomDropList::onExpand() {
    if (sliding_ || view_->isVisible()) return;
    sliding_ = true;
    open_ = true;
    view_->setVisible(true);
    arrow_->setFlippedX(true);
    // Puts the strip back at its start. Closing only hides it where it stands and MoveBy is
    // relative, so without this a second opening would push it one width too far.
    layout();
    view_->runAction(Sequence::create({MoveBy::create(SLIDE_SECONDS, Vec2(view_->getContentSize().width, 0)),
                                       CallFunc::create([this] { sliding_ = false; })}));
}

void CustomDropList::onItemChanged() {
    const int picked = view_->getSelectedIndex();
    // A touch that picked nothing leaves both indexes equal; then only the closing part below
    // matters.
    if (picked != selected_ && picked >= 0 && picked < static_cast<int>(entries_.size())) {
        selected_ = picked;
        const CustomDropListData& shown = entries_[static_cast<size_t>(picked)];
        if (icon_ != nullptr) {
            if (SpriteFrame* frame = ResourceManager::getInstance()->createFrame(this, shown.image))
                icon_->setSpriteFrame(frame);
            icon_->setScale(shown.scale);
            icon_->startShine(3, 1, 0.3f);
        }
        // selected_ is already updated, so the callback can ask getSelectedItemId() for the new
        // entry. The reference keeps the list alive for the members used after the call.
        RefPtr<CustomDropList> keep(this);
        if (callback_) callback_(this);
    }
    // A touch during the slide can change the choice but does not close the strip. The end of the
    // slide does not close it either, so that takes another touch.
    if (!sliding_ && open_) {
        open_ = false;
        arrow_->setFlippedX(false);
        view_->setVisible(false);
    }
}
