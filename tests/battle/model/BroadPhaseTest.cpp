#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <random>
#include <utility>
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

// A seeded field: monsters spawned in a band, the bullets' start points and how many monsters
// are spawned across the grid's edges every 40 frames.
struct Field {
    const char* name;
    int64_t seed;
    int monsters;
    float minX, spanX;          // the monsters' band
    float bulletX, bulletSpan;  // where the bullets start, across
    float bulletY, bulletRise;  // and up
    int edgeMonsters;
};

class BroadPhaseTest : public WeaponBattleTest {
protected:
    struct Outcome {
        std::vector<Hit> hits;
        std::vector<uint64_t> digests;
    };

    // A seeded battle on the field: every weapon kind that flies, monsters of several kinds (the
    // javelin throwers shrink when hit), and 150 extra bullets from random points each frame,
    // some of them outside the grid.
    Outcome play(const Field& field, bool broadPhase) {
        equip(0, 13);
        equip(1, 12);
        equip(2, 22);
        equip(3, 23);
        setAutoAttack(true);
        fightBattle(field.seed);
        battle_->getCastle()->setHp(1 << 30, 1 << 30);
        BulletModelMgr& bullets = *battle_->getBulletModelMgr();
        bullets.setBroadPhase(broadPhase);
        Outcome outcome;
        int frame = 0;
        std::vector<std::unique_ptr<HitLog>> logs;
        const int kinds[] = {WALKER, TANK, JAVELIN, FATTY, BOOTER, GATLING};
        auto spawnLogged = [&](int kind, float x, float y) {
            MonsterModel& m = spawn(kind, x, y, 3.0f);
            logs.push_back(std::make_unique<HitLog>(outcome.hits, frame, m.getSeqId()));
            m.setListener(logs.back().get());
        };
        for (int i = 0; i < field.monsters; ++i) {
            const float x =
                field.minX + static_cast<float>(RandomManager::getGameNextInt(static_cast<int>(field.spanX)));
            const float y = 200.0f + static_cast<float>(RandomManager::getGameNextInt(440));
            spawnLogged(kinds[i % 6], x, y);
        }
        for (frame = 0; frame < 300; ++frame) {
            // Boxes that reach out of the grid at each of its sides, and into its far corner.
            if (frame % 40 == 0) {
                for (int i = 0; i < field.edgeMonsters; ++i) {
                    const float along = static_cast<float>(RandomManager::getGameNextInt(2048));
                    const float edge[4][2] = {{2040, along}, {along, 1960}, {-10, along}, {along, -60}};
                    spawnLogged(kinds[i % 6], edge[i % 4][0], edge[i % 4][1]);
                }
                if (field.edgeMonsters > 0) spawnLogged(TANK, 2030, 1950);
            }
            for (int i = 0; i < 150; ++i) {
                auto bullet = std::make_unique<WeaponBulletModel>(i % 2 == 0 ? 13 : 12);
                const float x = field.bulletX +
                                static_cast<float>(RandomManager::getGameNextInt(static_cast<int>(field.bulletSpan)));
                const float y = field.bulletY +
                                static_cast<float>(RandomManager::getGameNextInt(static_cast<int>(field.bulletRise)));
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

// The grid against the plain walk over every monster in list order: the same hits (piercing
// bullets hit every monster on their point, the others the first), in the same order.
TEST_F(BroadPhaseTest, TheGridGivesTheSameHitsInTheSameOrderAsThePlainWalk) {
    const Field fields[] = {
        {"spread over the field", 77, 120, 300, 980, -40, 2200, -40, 1000, 0},
        {"crowded at the wall", 5, 400, 260, 120, -40, 700, 100, 700, 0},
        {"crowded with boxes across the grid's edges", 91, 250, 260, 200, -60, 2200, -60, 2200, 12},
    };
    for (const Field& field : fields) {
        SCOPED_TRACE(field.name);
        const Outcome plain = play(field, false);
        const Outcome grid = play(field, true);
        ASSERT_GT(plain.hits.size(), 1000u);
        EXPECT_TRUE(plain.hits == grid.hits);
        EXPECT_EQ(plain.digests, grid.digests);
    }
}

// A monster with a chosen body box: x is its middle, y + fly its bottom.
class BoxMonster final : public MonsterModel {
public:
    BoxMonster(float x, float y, float width, float height, float fly) {
        x_ = x;
        y_ = y;
        bodySize_ = engine::Size(width, height);
        flyHeight_ = fly;
    }
    void shrink() { bodySize_ = engine::Size(bodySize_.width / 2, bodySize_.height * 0.75f); }
};

// The grid against testing every monster in list order, on random boxes (some across the grid's
// edges, some with edges on cell lines, one without a number, one endless) and on points at
// random, on every box's edges and corners, on cell lines and outside the grid.
TEST(MonsterGridTest, VisitsExactlyTheMonstersThatHoldAPointInListOrder) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float cell = MonsterGrid::CELL_SIZE;
    for (uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        auto uniform = [&random](float from, float to) {
            return std::uniform_real_distribution<float>(from, to)(random);
        };
        std::vector<std::unique_ptr<BoxMonster>> owned;
        for (int i = 0; i < 400; ++i) {
            const float width = i % 9 == 0 ? 0 : uniform(1, 300);
            const float height = uniform(0, 300);
            // Every fourth box starts on a cell line.
            const float left =
                i % 4 == 0 ? cell * static_cast<float>(static_cast<int>(uniform(-2, 18))) : uniform(-250, 2250);
            owned.push_back(
                std::make_unique<BoxMonster>(left + width / 2, uniform(-250, 2250), width, height, uniform(0, 50)));
        }
        owned.push_back(std::make_unique<BoxMonster>(nan, 300, 50, 50, 0));
        owned.push_back(std::make_unique<BoxMonster>(1000, 700, inf, 10, 0));
        std::vector<MonsterModel*> monsters;
        for (const auto& m : owned) monsters.push_back(m.get());

        std::vector<std::pair<float, float>> points;
        for (int i = 0; i < 3000; ++i) points.emplace_back(uniform(-100, 2150), uniform(-100, 2150));
        for (const MonsterModel* m : monsters) {
            const float left = m->getPosition().x - m->getBodySize().width / 2;
            const float bottom = m->getPosition().y + m->getFlyHeight();
            const float right = left + m->getBodySize().width;
            const float top = bottom + m->getBodySize().height;
            for (float x : {left, right, (left + right) / 2}) {
                for (float y : {bottom, top, (bottom + top) / 2}) points.emplace_back(x, y);
            }
        }
        for (float v : {0.0f, -0.0f, cell, 5 * cell, 2048.0f - cell, 2047.99f, 2048.0f, 2048.01f, -0.01f, nan, inf}) {
            points.emplace_back(v, 702);
            points.emplace_back(1010, v);
            points.emplace_back(v, v);
        }

        MonsterGrid grid;
        auto expectSameAsEveryMonster = [&] {
            for (const auto& point : points) {
                // Plain locals: C++20 lets lambdas capture structured bindings, clang 14 does not yet.
                const float x = point.first;
                const float y = point.second;
                std::vector<const MonsterModel*> plain;
                for (const MonsterModel* m : monsters) {
                    if (m->isCollision(x, y)) plain.push_back(m);
                }
                std::vector<const MonsterModel*> visited;
                const bool stopped = grid.visit(x, y, [&](MonsterModel& m) {
                    if (m.isCollision(x, y)) visited.push_back(&m);
                    return false;
                });
                ASSERT_FALSE(stopped);
                ASSERT_EQ(visited, plain) << "at (" << x << ", " << y << ")";
                const MonsterModel* first = nullptr;
                const bool found = grid.visit(x, y, [&](MonsterModel& m) {
                    first = &m;
                    return m.isCollision(x, y);
                });
                ASSERT_EQ(found, !plain.empty());
                if (found) {
                    ASSERT_EQ(first, plain.front());
                }
            }
        };
        grid.build(monsters);
        expectSameAsEveryMonster();
        // Boxes that shrink after the build are still found where they now are.
        for (std::size_t i = 0; i < owned.size(); i += 3) owned[i]->shrink();
        expectSameAsEveryMonster();
        // A second build over fewer monsters forgets the ones left out.
        monsters.resize(monsters.size() / 2);
        grid.build(monsters);
        expectSameAsEveryMonster();
    }
}

}  // namespace
}  // namespace battle_test
