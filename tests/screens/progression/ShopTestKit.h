#pragma once
// The shop screens' world: the UI kit's running scene and recording host, a new document, small
// shop tables, the managers' recording hooks (the store purchases they start) and the server's
// discount as the test sets it.

#include <string>

#include "config/ShopPurchaseConfig.h"
#include "document/GameDataMgr.h"
#include "engine/core/Node.h"
#include "managers/ShopMgr.h"
#include "scenes/SceneManager.h"
#include "tests/support/ManagerTestKit.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/PopupMgr.h"

namespace shop_test {

constexpr int CRYSTAL = 100;

class ShopScreenTest : public ui_test::UiTest {
protected:
    void SetUp() override {
        // The scene manager registers itself as the kit's host when first used; the test's host wins.
        SceneManager::getInstance();
        UiTest::SetUp();
        ShopMgr::getInstance()->clearPendingPurchases();
        // Pack 1 triples its first purchase, pack 2 doubles it, pack 9 never multiplies; the forever
        // card's row says 19.99 where the store charges 24.99.
        config.load<ShopPurchaseConfig>(R"([
            {"id":1,"type":1,"num":100,"price":1.99,"first_rate":3,"vip_exp":20},
            {"id":2,"type":1,"num":280,"price":4.99,"first_rate":2,"vip_exp":50},
            {"id":7,"type":2,"num":0,"price":4.99,"first_rate":1,"vip_exp":50},
            {"id":8,"type":3,"num":0,"price":19.99,"first_rate":1,"vip_exp":200},
            {"id":9,"type":1,"num":500,"price":2.5,"first_rate":1,"vip_exp":5}])");
    }
    void TearDown() override {
        ShopMgr::getInstance()->clearPendingPurchases();
        UiTest::TearDown();
    }

    int crystals() const { return document.data()->getMaterial(CRYSTAL); }
    // The first node of that name in the subtree, or null.
    static engine::Node* find(engine::Node* root, const std::string& name) {
        if (root == nullptr) return nullptr;
        if (root->getName() == name) return root;
        for (engine::Node* child : root->getChildren())
            if (engine::Node* found = find(child, name)) return found;
        return nullptr;
    }
    // Popups on screen or waiting.
    static size_t popups() {
        return PopupMgr::getInstance()->getQueue().size() + PopupMgr::getInstance()->getOverlays().size();
    }

    test_support::ConfigFixture config;
    test_support::DocumentFixture document;
    test_support::RecordingHooks hooks;
    test_support::TestDiscount discount;
};

}  // namespace shop_test
