#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "WeaponTestKit.h"
#include "battle/model/BattleDigest.h"
#include "battle/model/BulletModelMgr.h"
#include "battle/model/MonsterGrid.h"
#include "battle/model/RandomManager.h"
#include "battle/model/WeaponBulletModel.h"

namespace battle_test {
namespace {

struct Hit {
    int frame;
    int seqId;
    int damage;
    bool operator==(const Hit&) const = default;
};

// Logs every hit a monster takes with the frame it happened in.
class HitLog final : public MonsterListener {
public:
    HitLog(std::vector<Hit>& log, const int& frame, int seqId) : log_(log), frame_(frame), seqId_(seqId) {}
    void onBehit(int damage, bool) override { log_.push_back({frame_, seqId_, damage}); }
    void onDie(bool) override {}

private:
    std::vector<Hit>& log_;
    const int& frame_;
    int seqId_;
};

class BroadPhaseTest : public WeaponBattleTest {
protected:
    struct Outcome {
        std::vector<Hit> hits;
        std::vector<uint64_t> digests;
    };

    // A seeded battle: every weapon kind that flies, monsters of several kinds (the javelin
    // throwers shrink when hit), and 150 extra bullets from random points each frame, some of
    // them outside the grid.
    Outcome play(bool broadPhase) {
        equip(0, 13);
        equip(1, 12);
        equip(2, 22);
        equip(3, 23);
        setAutoAttack(true);
        fightBattle(77);
        battle_->getCastle()->setHp(1 << 30, 1 << 30);
        BulletModelMgr& bullets = *battle_->getBulletModelMgr();
        bullets.setBroadPhase(broadPhase);
        Outcome outcome;
        int frame = 0;
        std::vector<std::unique_ptr<HitLog>> logs;
        const int kinds[] = {WALKER, TANK, JAVELIN, FATTY, BOOTER, GATLING};
        for (int i = 0; i < 120; ++i) {
            const float x = 300.0f + static_cast<float>(RandomManager::getGameNextInt(980));
            const float y = 200.0f + static_cast<float>(RandomManager::getGameNextInt(440));
            MonsterModel& m = spawn(kinds[i % 6], x, y, 3.0f);
            logs.push_back(std::make_unique<HitLog>(outcome.hits, frame, m.getSeqId()));
            m.setListener(logs.back().get());
        }
        for (frame = 0; frame < 300; ++frame) {
            for (int i = 0; i < 150; ++i) {
                auto bullet = std::make_unique<WeaponBulletModel>(i % 2 == 0 ? 13 : 12);
                const float x = -40.0f + static_cast<float>(RandomManager::getGameNextInt(2200));
                const float y = -40.0f + static_cast<float>(RandomManager::getGameNextInt(1000));
                const float angle = static_cast<float>(RandomManager::getGameNextInt(360));
                bullet->init(x, y, 4000, angle);
                bullets.addBullet(std::move(bullet));
            }
            battle_->update(1.0f / 60.0f);
            outcome.digests.push_back(BattleDigest::of(*battle_));
        }
        battle_.reset();
        return outcome;
    }
};

TEST_F(BroadPhaseTest, TheGridGivesTheSameHitsInTheSameOrderAsThePlainWalk) {
    const Outcome plain = play(false);
    const Outcome grid = play(true);
    ASSERT_GT(plain.hits.size(), 1000u);
    EXPECT_TRUE(plain.hits == grid.hits);
    EXPECT_EQ(plain.digests, grid.digests);
}

TEST(MonsterGridTest, APointOutsideTheGridHasNoCell) {
    MonsterGrid grid;
    grid.build({});
    EXPECT_NE(grid.cellAt(0, 0), nullptr);
    EXPECT_NE(grid.cellAt(2047.9f, 2047.9f), nullptr);
    EXPECT_EQ(grid.cellAt(-0.1f, 10), nullptr);
    EXPECT_EQ(grid.cellAt(10, 2048), nullptr);
}

}  // namespace
}  // namespace battle_test
