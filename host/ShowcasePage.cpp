/*
 * Builds a showcase page as a node and fills it with pictures, captions and titled panels.
 * Pictures are requested from ResourceManager with the page as owner, and the destructor releases
 * them under that same owner, so code that calls addPicture has nothing to give back. Depth keeps
 * the parts in order: panels lie at -10, pictures at 0 unless the caller says otherwise, captions
 * and titles at 5.
 */
#include "ShowcasePage.h"

#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/ResourceManager.h"
#include "base/UIHelper.h"
#include "engine/base/Log.h"
#include "engine/render/DrawNode.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"

namespace host {

engine::Scale9Sprite* createPlainLook(const std::string& path, int pictureWidth, const engine::Size& size) {
    engine::Scale9Sprite* look = UIHelper::createScale9Sprite(path, pictureWidth, kPlainStripHeight, 14, 10, 14, 6);
    if (!look) {
        QV_LOGE("showcase: no picture %s", path.c_str());
        return nullptr;
    }
    look->setPreferredSize(size);
    return look;
}

ShowcasePage* ShowcasePage::create() {
    ShowcasePage* page = engine::createAutoreleasedWith<ShowcasePage>([](ShowcasePage& p) { return p.init(); });
    if (page) page->setContentSize(engine::Size(kPageWidth, kPageHeight));
    return page;
}

ShowcasePage::~ShowcasePage() { ResourceManager::getInstance()->releaseResources(this); }

engine::Sprite* ShowcasePage::addPicture(const std::string& path, engine::Vec2 at, float scale, int z) {
    engine::Sprite* sprite = ResourceManager::getInstance()->createSprite(this, path);
    if (!sprite) {
        QV_LOGE("showcase: no picture %s", path.c_str());
        return nullptr;
    }
    sprite->setPosition(at);
    sprite->setScale(scale);
    addChild(sprite, z);
    return sprite;
}

LabelEx* ShowcasePage::addCaption(const std::string& text, engine::Vec2 at, int size) {
    LabelEx* label = LabelManager::createLabel(text, 0, size, 0xFFFFFF, false);
    if (!label) return nullptr;
    label->setPosition(at);
    addChild(label, 5);
    return label;
}

void ShowcasePage::addPanel(const std::string& title, engine::Vec2 origin, engine::Vec2 size) {
    engine::DrawNode* panel = engine::DrawNode::create(2.0f);
    const engine::Vec2 corners[4] = {origin, engine::Vec2(origin.x + size.x, origin.y), origin + size,
                                     engine::Vec2(origin.x, origin.y + size.y)};
    panel->drawPolygon(corners, 4, engine::Color4F(0.10f, 0.12f, 0.20f, 0.85f), 2.0f,
                       engine::Color4F(0.35f, 0.45f, 0.70f, 1.0f));
    addChild(panel, -10);
    // The anchor is the label's top left corner, so a longer title grows to the right and down.
    // For origin (20, 330) and size (600, 290) it starts at (32, 614), just inside the panel's top
    // edge at 620.
    if (LabelEx* label = LabelManager::createLabel(title, 0, 24, 0xFFD966, false)) {
        label->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
        label->setPosition(origin.x + 12.0f, origin.y + size.y - 6.0f);
        addChild(label, 5);
    }
}

}  // namespace host
