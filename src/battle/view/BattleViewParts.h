#pragma once
// The battle view's own parts behind BattleViewServices: the weapon sprites, the skill bar, the
// top bar, the pause panel, the result page, the ground markers and the battle sounds, with the
// model's skills as the view's skill access. The championship result page and the tutorial
// overlay belong to the screens above; a subclass registered by them supplies those.

#include "battle/view/BattleViewServices.h"

class BattleViewParts : public BattleViewServices {
public:
    // Installs one shared instance and the model's skill access.
    static void install();
    static void uninstall();

    WeaponSpritesView* createWeaponSprites(int battleIndex) override;
    SkillBarView* createSkillBar(int battleIndex) override;
    engine::Node* createTopBar(int battleIndex) override;
    void onBossTime(engine::Node* topBar) override;
    engine::Node* createPausePanel() override;
    engine::Node* createResultPage(int battleIndex) override;
    engine::Node* createChampionshipResultPage() override;
    engine::Node* createGroundMarker(int aimType, float width, float height) override;
    void showTutorial(int group, const std::vector<engine::Node*>& focus) override;
    bool isTutorialShown() override;
    void clearSounds() override;
    void zombieRoar(int soundId) override;

    virtual ~BattleViewParts() = default;
};
