// The gift-code popup against the loopback server: a code accepted with its goods, then the same
// code refused as used, and a code the server does not know.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "config/TextDefine.h"
#include "engine/core/Layer.h"
#include "managers/StringManager.h"
#include "net/CurlGlobal.h"
#include "net/RequestUtil.h"
#include "net/ServerSettings.h"
#include "screens/home/RedeemPopup.h"
#include "tests/screens/home/HomeScreensTestKit.h"
#include "tests/support/LoopbackServer.h"
#include "ui/CommonItem.h"
#include "ui/RewardPopup.h"
#include "ui/ToarstView.h"

namespace home_test {
namespace {

// Sends gift codes from the popup through the real request code to a server inside the test
// process, then checks the goods shown, the toast and the amount held. A global environment starts
// the server once and points the settings at it before the first test; each test then resets the
// server and opens a new popup. redeem() drives one whole exchange, handling the answers on the
// test's own thread, so the checks after it see the finished result.
std::unique_ptr<test_support::LoopbackServer> g_server;

class LoopbackEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        CurlGlobal::ensureInitialised();
        ServerSettings settings;
        // The server and RequestUtil are given the same signing key, so both ends of a request
        // work with one key.
        g_server = std::make_unique<test_support::LoopbackServer>(settings.signingKey);
        // Stops here when there is no origin, before the settings are pointed at an empty host.
        ASSERT_FALSE(g_server->origin().empty()) << "the loopback server did not start";
        settings.useOneHost(g_server->origin());
        ServerSettings::set(settings);
        RequestUtil::getInstance()->init(settings.signingKey);
    }
    void TearDown() override { g_server.reset(); }
};

// Initialising this variable registers the environment before main runs. GoogleTest owns the
// object and deletes it, so nothing here may do so.
[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new LoopbackEnvironment);

// Collects depth first, a parent before its children, and appends to `out` without clearing it.
// The node must not be null.
void labelTexts(engine::Node* node, std::vector<std::string>& out) {
    if (auto* label = dynamic_cast<LabelEx*>(node)) out.push_back(label->getString());
    for (engine::Node* child : node->getChildren()) labelTexts(child, out);
}

class GiftCodeRedeemTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The arrow calls the server's own reset and keeps it running; the dot in the
        // environment's TearDown destroys it.
        g_server->reset();
        go(SceneManager::EQUIP);
        popup = engine::createAutoreleased<RedeemPopup>();
        open(popup);
    }
    // Types the code, sends it and waits for the answer to turn the input on again.
    void redeem(const std::string& code) {
        popup->getEditBox()->setText(code);
        popup->onOK();
        // The button must be off at once, or the loop below would end before any answer came. A
        // failed ASSERT leaves only this helper; the test body goes on.
        ASSERT_FALSE(popup->getOkButton()->isEnabled()) << "waiting with the input off";
        ASSERT_FALSE(popup->getCloseButton()->isEnabled());
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // No frames run here, so the answers are handled by hand in each pass. The short sleep
        // gives the transfer time, and the 20 s limit ends the wait when no answer comes.
        while (!popup->getOkButton()->isEnabled() && std::chrono::steady_clock::now() < deadline) {
            RequestUtil::getInstance()->handleResponsesInGLThread();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_TRUE(popup->getOkButton()->isEnabled()) << "no answer";
    }
    static std::string lastToast() {
        std::vector<std::string> texts;
        for (engine::Node* child : scene()->getSystemLayer()->getChildren())
            if (dynamic_cast<ToarstView*>(child) != nullptr) labelTexts(child, texts);
        // The last label of the last toast in child order, or an empty text when no toast is up.
        return texts.empty() ? "" : texts.back();
    }
    static ItemAmounts shownRewards() {
        for (const auto* list : {&PopupMgr::getInstance()->getOverlays(), &PopupMgr::getInstance()->getQueue()})
            for (const auto& shown : *list)
                if (auto* reward = dynamic_cast<RewardPopup*>(shown.get())) {
                    // The first reward popup found decides, overlays before the queue; without one
                    // the list is empty.
                    ItemAmounts items;
                    for (const auto& cell : reward->getCells())
                        items.emplace_back(cell->getItemId(), cell->getNumHas());
                    return items;
                }
        return {};
    }

    RedeemPopup* popup = nullptr;
};

TEST_F(GiftCodeRedeemTest, AnAcceptedCodeShowsItsGoodsAndARefusedOneItsReason) {
    StringManager* strings = StringManager::getInstance();
    const int crystals = material(100);
    redeem("QVLOOPBACK");
    EXPECT_EQ(shownRewards(), (ItemAmounts{{100, 100}}));
    EXPECT_EQ(material(100) - crystals, 100) << "granted by the service";
    EXPECT_EQ(lastToast(), "");

    redeem("QVLOOPBACK");
    EXPECT_EQ(lastToast(), strings->getString(TextDefine::USED_GIFT_CODE));
    redeem("NOSUCHCODE");
    EXPECT_EQ(lastToast(), strings->getString(TextDefine::INVALID_GIFT_CODE));
    // Measured from the amount before the first code: still 100 after three requests, so the
    // repeated code granted nothing more.
    EXPECT_EQ(material(100) - crystals, 100);
    EXPECT_EQ(popup->getEditBox()->getText(), "");
}

}  // namespace
}  // namespace home_test
