/*
 * Folds the state of a battle into one 64-bit number by hashing chosen fields one after another,
 * and can write that number as hex. The result depends on the order of the add() calls and of the
 * containers, so adding, dropping or moving a field makes new digests differ from stored ones.
 * Digests can be compared only between builds that hash the same fields.
 */
#include "battle/model/BattleDigest.h"

#include <bit>
#include <cstdio>
#include <memory>

#include "battle/model/BattleModel.h"
#include "battle/model/BulletModelMgr.h"
#include "battle/model/CannonModel.h"
#include "battle/model/CastleModel.h"
#include "battle/model/MonsterBulletModelMgr.h"
#include "battle/model/MonsterGenerator.h"
#include "battle/model/MonsterModel.h"
#include "battle/model/MonsterModelMgr.h"
#include "battle/model/TowerModel.h"
#include "battle/model/WeaponModelMgr.h"

namespace {

// FNV-1a over 64-bit words.
class Hasher {
public:
    // Takes the eight bytes lowest first by shifting, so the byte order of the machine does not
    // matter. The XOR comes before the multiplication, which is what sets FNV-1a apart from FNV-1.
    void add(uint64_t value) {
        for (int i = 0; i < 8; ++i) {
            hash_ ^= (value >> (i * 8)) & 0xffu;
            hash_ *= 0x100000001b3ull;
        }
    }
    // Going through uint32_t avoids sign extension: -1 is added as 0x00000000ffffffff.
    void add(int value) { add(static_cast<uint64_t>(static_cast<uint32_t>(value))); }
    // Equal values can differ here: 0.0 and -0.0 have different bits and so give different
    // digests.
    void add(float value) { add(static_cast<uint64_t>(std::bit_cast<uint32_t>(value))); }
    void add(bool value) { add(static_cast<uint64_t>(value ? 1 : 0)); }
    uint64_t value() const { return hash_; }

private:
    uint64_t hash_ = 0xcbf29ce484222325ull;
};

}  // namespace

uint64_t BattleDigest::of(BattleModel& battle) {
    Hasher h;
    h.add(battle.getBattleTime());
    h.add(battle.getTimeSeqId());
    h.add(battle.getData()->getKills());
    h.add(battle.getData()->getCoin());
    h.add(battle.isResultProcessed());
    // A part the battle does not have adds nothing, not even a marker.
    if (CastleModel* castle = battle.getCastle()) {
        h.add(castle->getHp());
        h.add(castle->getFullHp());
    }
    if (MonsterGenerator* generator = battle.getMonsterGenerator()) {
        h.add(generator->getSeqCounter());
        for (const auto& item : generator->getWaitQueue()) {
            h.add(item->id);
            h.add(item->y);
            h.add(item->enqueueTime);
            h.add(item->delay);
        }
    }
    if (MonsterModelMgr* monsters = battle.getMonsterModelMgr()) {
        // List order counts: the same monsters in another order give another digest.
        for (const auto& monster : monsters->getMonsters()) {
            h.add(monster->getSeqId());
            h.add(monster->getMonId());
            // The cast selects the int overload of add().
            h.add(static_cast<int>(monster->getStatus()));
            h.add(monster->getHp());
            h.add(monster->getPosition().x);
            h.add(monster->getPosition().y);
            h.add(monster->getAnimTime());
            h.add(monster->getTimeSinceAttack());
        }
    }
    if (BulletModelMgr* bullets = battle.getBulletModelMgr()) {
        for (const auto& bullet : bullets->getBullets()) {
            h.add(bullet->getSeqId());
            h.add(bullet->getPosition().x);
            h.add(bullet->getPosition().y);
            h.add(bullet->isFinished());
        }
    }
    if (MonsterBulletModelMgr* bullets = battle.getMonsterBulletModelMgr()) {
        for (const auto& bullet : bullets->getBullets()) {
            h.add(bullet->getSeqId());
            h.add(bullet->getPosition().x);
            h.add(bullet->getPosition().y);
        }
    }
    if (WeaponModelMgr* weapons = battle.getWeaponModelMgr()) {
        for (int i = 0; i < 2; ++i) {
            if (CannonModel* cannon = weapons->getCannon(i)) {
                h.add(cannon->getAngle());
                h.add(cannon->getCooldownTimer());
            }
            if (TowerModel* tower = weapons->getTower(i)) {
                h.add(tower->getAngle());
                h.add(tower->getAttackTimer());
            }
        }
    }
    return h.value();
}

std::string BattleDigest::toHex(uint64_t digest) {
    // Sixteen digits and the closing zero.
    char text[17];
    // Leading zeros are kept, so 0x1f gives fourteen zeros and "1f". The cast matches %llx where
    // uint64_t is another type.
    std::snprintf(text, sizeof(text), "%016llx", static_cast<unsigned long long>(digest));
    return text;
}
