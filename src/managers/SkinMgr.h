#pragma once
// Applies bought skins: the skin joins the owned skins and goes onto its weapon.

class SkinMgr {
public:
    static SkinMgr* getInst();

    // Owned and worn by the weapon of the skin; no save and no event (the caller saves).
    void onPurchasedSkin(int skin);
    // The four golden skins 4102, 4202, 4302, 4402, in that order.
    void onPurchasedGoldenSkins();
    // Puts an owned skin onto its weapon, saves and posts UI_updateWeapon so the weapon views
    // reload. ResultCode::OK, or NOT_ACTIVE for a skin the player does not own or that belongs
    // to no weapon (nothing changes then). Wearing the skin already worn only answers OK.
    int wearSkin(int skin);

private:
    SkinMgr() = default;
};
