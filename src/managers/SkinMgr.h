#pragma once
// Applies bought skins: the skin joins the owned skins and goes onto its weapon.

class SkinMgr {
public:
    static SkinMgr* getInst();

    // Owned and worn by the weapon of the skin; no save and no event (the caller saves).
    void onPurchasedSkin(int skin);
    // The four golden skins 4102, 4202, 4302, 4402, in that order.
    void onPurchasedGoldenSkins();

private:
    SkinMgr() = default;
};
