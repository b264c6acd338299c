/*
 * Builds the battle view's parts and forwards calls to them through the services interface.
 * install registers two static objects, one for the parts and one for skill access, and from then
 * on the battle layer reaches both through their get functions. The factories keep no record of
 * what they make, so a caller must hold on to a part it wants to address later, as onBossTime
 * shows.
 */
#include "battle/view/BattleViewParts.h"

#include "battle/view/BattleResultPage.h"
#include "battle/view/BattleSoundMgr.h"
#include "battle/view/BattleTopBar.h"
#include "battle/view/ModelSkillAccess.h"
#include "battle/view/PausePanel.h"
#include "battle/view/SkillButtonMgr.h"
#include "battle/view/SkillUnitAimMarkers.h"
#include "battle/view/WeaponSpriteMgr.h"

namespace {
// Both objects are static because the registries receive bare addresses, which must stay valid for
// as long as they are installed.
BattleViewParts g_parts;
ModelSkillAccess g_skills;
}  // namespace

void BattleViewParts::install() {
    BattleViewServices::install(&g_parts);
    BattleSkillAccess::install(&g_skills);
}

void BattleViewParts::uninstall() {
    // Each registration is cleared only while it still points to the object from here, so services
    // installed later by someone else survive this call.
    if (BattleViewServices::get() == &g_parts) BattleViewServices::install(nullptr);
    if (BattleSkillAccess::get() == &g_skills) BattleSkillAccess::install(nullptr);
}

WeaponSpritesView* BattleViewParts::createWeaponSprites(int battleIndex) {
    return WeaponSpriteMgr::create(battleIndex);
}

// The battle index is dropped here; the bar is given its battle through setBattleId.
SkillBarView* BattleViewParts::createSkillBar(int) { return SkillButtonMgr::create(); }

engine::Node* BattleViewParts::createTopBar(int battleIndex) { return BattleTopBar::create(battleIndex); }

void BattleViewParts::onBossTime(engine::Node* topBar) {
    // The cast gives null for a null node or for a top bar of another class, and the call then
    // does nothing.
    if (auto* bar = dynamic_cast<BattleTopBar*>(topBar)) bar->onBossTime();
}

engine::Node* BattleViewParts::createPausePanel() { return PausePanel::create(); }

engine::Node* BattleViewParts::createResultPage(int battleIndex) { return BattleResultPage::create(battleIndex); }

engine::Node* BattleViewParts::createChampionshipResultPage() {
    // The championship screens bring the duel's own page (opponent, cup commit). Until then the
    // common page closes the duel, so that the player is not left on a finished field; the duel's
    // cup change stays pending in the document for the next commit.
    reportMissingBattlePart("championship result page");
    return BattleResultPage::create(0);
}

engine::Node* BattleViewParts::createGroundMarker(int aimType, float width, float height) {
    // The circle has only a radius, so height is ignored: type 2 with 80 and 50 gives a circle of
    // radius 80, while another type gives an 80 by 50 rectangle.
    if (aimType == 2) {
        SkillUnitAimCircle* circle = SkillUnitAimCircle::create();
        if (circle) circle->setRadius(width);
        return circle;
    }
    SkillUnitAimRect* rect = SkillUnitAimRect::create();
    if (rect) rect->setRange(width, height);
    return rect;
}

void BattleViewParts::showTutorial(int, const std::vector<engine::Node*>&) {
    reportMissingBattlePart("tutorial overlay");
}

// showTutorial opens nothing in this class, so the answer is constant; a subclass that shows
// tutorials has to override both.
bool BattleViewParts::isTutorialShown() { return false; }

void BattleViewParts::clearSounds() { BattleSoundMgr::getInstance()->clear(); }

void BattleViewParts::zombieRoar(int soundId) { BattleSoundMgr::getInstance()->zombieRoar(soundId); }
