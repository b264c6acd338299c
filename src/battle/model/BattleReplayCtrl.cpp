/*
 * Replays a recorded battle by moving one cursor through each record list against the battle's
 * clock, or lets a robot cast skills instead. A record is due once the clock is strictly past its
 * time, and one step plays all that are due, so a long frame catches up. A cursor stops at the
 * first record that is not due, so the lists must be in time order. Nothing here is owned; init
 * must supply a battle before anything is played.
 */
#include "battle/model/BattleReplayCtrl.h"

#include "battle/model/BattleConstants.h"
#include "battle/model/BattleModel.h"
#include "battle/model/BattleReplayModel.h"
#include "battle/model/CannonModel.h"
#include "battle/model/CastleModel.h"
#include "battle/model/MonsterGenerator.h"
#include "battle/model/MonsterModel.h"
#include "battle/model/MonsterModelMgr.h"
#include "battle/model/SkillModelMgr.h"
#include "battle/model/TowerModel.h"
#include "battle/model/WeaponModelMgr.h"
#include "engine/base/Log.h"

void BattleReplayCtrl::init(BattleModel* battle) {
    battle_ = battle;
    shot_ = cast_ = weaponChange_ = smallDeath_ = bossDeath_ = wallHit_ = 0;
}

// The cursor is passed by reference so that the small and boss lists advance separately, and one
// waiting record does not hold up the other list.
template <class List>
void BattleReplayCtrl::playDeaths(const List& list, std::size_t& cursor, double now) {
    MonsterModelMgr* monsters = battle_->getMonsterModelMgr();
    const int spawned = battle_->getMonsterGenerator()->getSeqCounter();
    while (cursor < list.size() && now > static_cast<double>(list[cursor].ms)) {
        MonsterModel* monster = monsters->findMonsterById(list[cursor].value);
        if (!monster) {
            // Sequence ids are never reused: an id already handed out that is not alive is gone for
            // good, and waiting for it would block the list for the rest of the battle.
            if (list[cursor].value <= spawned) {
                // With 12 ids handed out, a missing monster 9 is skipped here, while a missing 15
                // may still come.
                ++cursor;
                continue;
            }
            // A monster that has not come long after its recorded death never will (a forged id):
            // its record is dropped rather than holding back every later death.
            if (now > static_cast<double>(list[cursor].ms) + DEATH_WAIT_MS) {
                // A death recorded at 5000 ms is dropped once the clock is past 7000 ms.
                QV_LOGW("replay: monster %d never came for its death at %d ms; the record is dropped",
                        list[cursor].value, list[cursor].ms);
                ++cursor;
                continue;
            }
            // Ends this step for the whole list, so later deaths wait behind this one and keep
            // their order.
            return;
        }
        monster->die(true);
        ++cursor;
    }
}

void BattleReplayCtrl::update(float) {
    if (!battle_ || !battle_->getCastle() || battle_->getCastle()->isCrash()) return;
    BattleReplayModel* replay = battle_->getReplay();
    if (!replay) return;
    // Taken from the double sum, so playback does not drift from the recorded milliseconds over a
    // long battle.
    const double now = battle_->getBattleTimeExact() * 1000.0;
    const auto due = [now](int ms) { return now > static_cast<double>(ms); };

    const auto& shots = replay->getWeaponShootRecord();
    WeaponModelMgr* weapons = battle_->getWeaponModelMgr();
    while (shot_ < shots.size() && due(shots[shot_].ms)) {
        // The cursor moves on even without a cannon; otherwise the loop would never end.
        if (CannonModel* cannon = weapons ? weapons->getCannon(0) : nullptr) {
            cannon->setAngle(shots[shot_].angle);
            cannon->shoot();
        }
        ++shot_;
    }
    playDeaths(replay->getMonSmallDeadRecord(), smallDeath_, now);
    playDeaths(replay->getMonBossDeadRecord(), bossDeath_, now);
    const auto& hits = replay->getWallHittedRecord();
    while (wallHit_ < hits.size() && due(hits[wallHit_].ms)) {
        battle_->getCastle()->hitDefender(hits[wallHit_].value, 0, 0, 0, true);
        ++wallHit_;
    }
    const auto& casts = replay->getSkillCastRecord();
    SkillModelMgr* skills = battle_->getSkillModelMgr();
    while (cast_ < casts.size() && due(casts[cast_].ms)) {
        // A cast that is not ready at this moment is dropped by the manager.
        if (skills) skills->cast(casts[cast_].id, static_cast<int>(casts[cast_].x), static_cast<int>(casts[cast_].y));
        ++cast_;
    }
    const auto& changes = replay->getChangeWeaponRecord();
    while (weaponChange_ < changes.size() && due(changes[weaponChange_])) {
        // The shots due in this frame have already been fired, from the cannon in place before the
        // swap.
        battle_->changeWeapon();
        ++weaponChange_;
    }
    // The recorded time has lost its fraction, so a battle of 75.8 s is stored as 75. The extra
    // second, here up to 76000 ms, leaves room for its last events. Ending this way makes
    // isFinished true and isWin false.
    if (now > static_cast<double>(replay->getBattleTime()) * 1000.0 + 1000.0) battle_->setFinished(true);
}

void BattleReplayCtrl::updateRobot(float dt) {
    if (battle_) castReadySkills(*battle_, dt, robotTimer_);
}

void BattleReplayCtrl::castReadySkills(BattleModel& battle, float dt, float& pause) {
    if (!battle.getMonsterModelMgr()) return;
    // Tested before the pause, so the pause runs down only while the field is crowded.
    if (battle.getMonsterModelMgr()->getMonsters().size() <= ROBOT_CROWD) return;
    if (pause > 0) {
        pause -= dt;
        // The step that uses up the pause casts nothing; the next crowded one does.
        return;
    }
    WeaponModelMgr* weapons = battle.getWeaponModelMgr();
    SkillModelMgr* skills = battle.getSkillModelMgr();
    if (!weapons || !skills) return;
    // An empty slot gives id 0, which the loop below skips.
    const int weaponIds[] = {
        weapons->getCannon(0) ? weapons->getCannon(0)->getWeaponId() : 0,
        weapons->getTower(0) ? weapons->getTower(0)->getWeaponId() : 0,
        weapons->getTower(1) ? weapons->getTower(1)->getWeaponId() : 0,
    };
    const int x = static_cast<int>(0.8f * BattleConstants::BATTLE_WIDTH);
    const int y = static_cast<int>((BattleConstants::BATTLE_Y_MAX + BattleConstants::BATTLE_Y_MIN) / 2);
    for (int id : weaponIds) {
        if (id == 0) continue;
        SkillDataModel* data = skills->getData(id);
        // isCooldown must be true for a cast, so true means here that the skill is ready again.
        if (!data || data->getNum() <= 0 || !data->isCooldown()) continue;
        skills->cast(id, x, y);
        // Does not end the loop: all three skills can be cast in one step. If none was ready the
        // pause stays run out and the next step tries again.
        pause = ROBOT_PAUSE;
    }
}
