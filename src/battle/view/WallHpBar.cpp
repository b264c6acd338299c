/*
 * Creates the bar with its label on top and later copies the wall's hp into both. The struct only
 * keeps plain pointers, so the bar has to be added to a parent by the caller to stay in use.
 */
#include "battle/view/WallHpBar.h"

#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/util/MStringUtils.h"
#include "battle/model/BattleModel.h"
#include "battle/model/BattleModelMgr.h"
#include "battle/model/CastleModel.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"

WallHpBar WallHpBar::create(engine::Sprite* picture, const engine::Vec2& midpoint) {
    WallHpBar made;
    made.bar = engine::ProgressTimer::create(picture ? picture : engine::Sprite::create());
    made.bar->setType(engine::ProgressTimer::Type::Bar);
    made.bar->setMidpoint(midpoint);
    // Only the width follows the percentage; the height stays full.
    made.bar->setBarChangeRate(engine::Vec2(1, 0));
    made.bar->setReverseDirection(false);
    made.bar->setPercentage(100);
    // The text is a placeholder until the first show replaces it.
    made.label = LabelManager::createLabel("13755/15000", 0, 24, engine::Color3B(255, 255, 236), false);
    made.label->enableShadow(engine::Color4B(0, 0, 0, 255), engine::Size(1, -1), 0);
    made.bar->addChild(made.label);
    return made;
}

void WallHpBar::show(int battleIndex) const {
    BattleModel* battle = BattleModelMgr::getInstance()->getBattle(battleIndex);
    CastleModel* castle = battle ? battle->getCastle() : nullptr;
    if (!castle || !bar || !label) return;
    label->setString(MStringUtils::toString(castle->getHp()) + "/" + MStringUtils::toString(castle->getFullHp()));
    const float full = static_cast<float>(castle->getFullHp());
    // A wall with hp 7500 of 15000 gives 50. A full hp of zero shows an empty bar instead of
    // dividing by zero.
    bar->setPercentage(full > 0 ? static_cast<float>(castle->getHp()) * 100.0f / full : 0);
}
