#pragma once
// The dimming layer under the managed popups: full-window black, fading to 155 of 255 as it
// enters.

#include "engine/render/LayerColor.h"

class PopupMask : public engine::LayerColor {
public:
    static constexpr int MASK_OPACITY = 155;
    static PopupMask* create();
    bool init() override;
    void onEnter() override;
};
