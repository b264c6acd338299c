#include "ui/PopupMask.h"

#include "engine/base/Ref.h"
#include "engine/core/AppearanceActions.h"
#include "engine/core/Director.h"

using namespace engine;

PopupMask* PopupMask::create() { return createAutoreleased<PopupMask>(); }

bool PopupMask::init() {
    const Size& size = Director::getInstance()->getVisibleSize();
    if (!LayerColor::initWithColor(Color4B(0, 0, 0, 255), size.width, size.height)) return false;
    // Placed by its anchor, so centring it in the popup layer covers the screen.
    setIgnoreAnchorPointForPosition(false);
    return true;
}

void PopupMask::onEnter() {
    LayerColor::onEnter();
    setOpacity(0);
    runAction(FadeTo::create(0.15f, MASK_OPACITY));
}
