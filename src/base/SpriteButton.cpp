/*
 * Builds a menu item from up to three pictures and puts a label on each one present. create sets
 * up the parts in a fixed order: the item, then the label measures, then the labels, which read
 * both. The label pointers kept from that step let setString change the text in all states at
 * once.
 */
#include "base/SpriteButton.h"

#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"

std::unique_ptr<SpriteButton> SpriteButton::create(engine::MenuItem::Callback callback, int textId, engine::Node* owner,
                                                   const std::string& normalPath, const std::string& selectedPath,
                                                   const std::string& disabledPath, float labelOffset, int labelWidth) {
    ResourceManager* resources = ResourceManager::getInstance();
    engine::Sprite* normal = resources->createSprite(owner, normalPath);
    engine::Sprite* selected = resources->createSprite(owner, selectedPath);
    engine::Sprite* disabled = resources->createSprite(owner, disabledPath);
    // Only the normal picture is required. A missing pressed or disabled picture is passed on as
    // null, and initLabels then skips that state.
    if (!normal) {
        QV_LOGE("SpriteButton: no picture %s", normalPath.c_str());
        return nullptr;
    }
    engine::MenuItemImage* item = engine::MenuItemImage::create(normal, selected, disabled, std::move(callback));
    if (!item) return nullptr;
    auto button = std::make_unique<SpriteButton>();
    button->setBtn(item);
    button->initLabelVars(labelOffset, labelWidth);
    button->initLabels(textId);
    return button;
}

void SpriteButton::initLabelVars(float labelOffset, int labelWidth) {
    labelOffset_ = labelOffset;
    labelWidth_ = labelWidth;
}

// Needs setBtn and initLabelVars to have run; without an item it does nothing. It adds labels
// without removing earlier ones, so it is run once per item, and later text changes go through
// setString.
void SpriteButton::initLabels(int textId) {
    if (!btn_) return;
    struct Look {
        engine::Node* image;
        int rgb;
        // Points to the member that receives the label, so one loop can fill all three fields.
        engine::Label** slot;
    };
    const Look looks[] = {{btn_->getNormalImage(), 0xFFFFFF, &normalLabel_},
                          {btn_->getSelectedImage(), 0x000000, &selectedLabel_},
                          {btn_->getDisabledImage(), 0xCACACA, &disabledLabel_}};
    for (const Look& look : looks) {
        if (!look.image) continue;
        LabelEx* label = LabelManager::createLabel(textId, 4, 18, look.rgb, false);
        if (!label) continue;
        label->setDimensions(static_cast<float>(labelWidth_), 0);
        label->setAlignment(engine::TextHAlignment::Center, engine::TextVAlignment::Center);
        look.image->addChild(label);
        LayoutUtil::layoutParentCenter(label, labelOffset_);
        *look.slot = label;
    }
}

void SpriteButton::setString(const std::string& text) {
    // A state without a picture or label has a null pointer here and is passed over.
    for (engine::Label* label : {normalLabel_, selectedLabel_, disabledLabel_}) {
        if (label) label->setString(text);
    }
}
