#pragma once
// The full-screen preview of a weapon skin: the research background with the weapon's large
// picture in that skin, and a back button.

#include "ui/PopupBase.h"

namespace engine {
class Sprite;
}

class SkinPreview : public PopupBase {
public:
    static SkinPreview* create(int skinId);
    explicit SkinPreview(int skinId) : skinId_(skinId) {}
    ~SkinPreview() override;
    bool init() override;

    int getSkinId() const { return skinId_; }
    engine::Sprite* getWeaponPicture() const { return weaponPicture_; }
    // The picture path of the skin's weapon in that skin.
    static std::string picturePath(int skinId);

private:
    int skinId_;
    engine::Sprite* background_ = nullptr;
    engine::Sprite* weaponPicture_ = nullptr;
};
