// Wearing skins: only owned skins of a known weapon go on, with a save and one weapon update.

#include <gtest/gtest.h>

#include <string>

#include "base/util/EventDef.h"
#include "config/SkinConfig.h"
#include "document/AccessorySaver.h"
#include "document/WeaponItemSaver.h"
#include "managers/ManagerDocs.h"
#include "managers/ResultCode.h"
#include "managers/SkinMgr.h"
#include "tests/support/ManagerTestKit.h"

namespace {

// Runs wearSkin over a table of cases, each on a fresh document where weapon 11 already wears the
// owned skin 4102. A case passes when the code, the worn skin, the saved text and the number of
// weapon events all agree, so a refusal must leave no trace.
class SkinMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Skin 4999 has no weapon_type, so it can be owned and still fit no weapon.
        config.load<SkinConfig>(R"([{"print":4102,"weapon_type":11,"box_id":0},
            {"print":4104,"weapon_type":11,"box_id":2,"price":5},{"print":4999,"box_id":1}])");
    }

    test_support::ConfigFixture config;
};

TEST_F(SkinMgrTest, WearsOnlyOwnedSkinsOfAKnownWeapon) {
    struct Case {
        const char* name;
        int skin;
        bool owned;
        int code;
        int worn;
        bool saved;
        int updates;
    };
    // Wearing the skin already on succeeds but neither saves nor sends an event.
    const Case cases[] = {
        {"owned", 4104, true, ResultCode::OK, 4104, true, 1},
        {"not owned", 4104, false, ResultCode::NOT_ACTIVE, 4102, false, 0},
        {"already worn", 4102, true, ResultCode::OK, 4102, false, 0},
        {"owned, no such weapon", 4999, true, ResultCode::NOT_ACTIVE, 4102, false, 0},
        {"unknown skin", 1234, false, ResultCode::NOT_ACTIVE, 4102, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test_support::DocumentFixture fresh;
        saverOf<AccessorySaver>()->setSkin(4102);
        fresh.data()->createWeapon(11)->setSkin(4102);
        if (c.owned) saverOf<AccessorySaver>()->setSkin(c.skin);
        // Created after the setup, so that only events sent by wearSkin are counted.
        test_support::EventRecorder events({EventDef::UI_updateWeapon});
        const std::string before = fresh.savedText();

        EXPECT_EQ(SkinMgr::getInst()->wearSkin(c.skin), c.code);
        EXPECT_EQ(fresh.data()->getWeapon(11)->getSkin(), c.worn);
        // Compares the saved text, not the live document, so a change left unsaved would fail the
        // first case.
        EXPECT_EQ(fresh.savedText() != before, c.saved);
        EXPECT_EQ(static_cast<int>(events.events.size()), c.updates);
    }
}

}  // namespace
