/*
 * Supplies the base fixture for the ui tests and the recorders that the ui code reaches through
 * UiServices and ServerClock. Code under test calls the host, the factory and the clock; these
 * answer from plain fields and note calls in lists, which a test sets beforehand and reads
 * afterwards. The recorders are members of the fixture and are registered by address, so SetUp
 * plugs them in before the scene runs and TearDown takes them out again.
 */
#pragma once
// A running scene with the game's layers (UI 100, popup 200, system 400) registered as the scene
// host, with a recording host, popup factory and online clock; frames are stepped by the tests.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/util/GameClock.h"
#include "base/util/ServerClock.h"
#include "base/util/TextSource.h"
#include "engine/base/Ref.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/core/TouchTracker.h"
#include "engine/io/FileUtils.h"
#include "tests/support/GameWorldTest.h"
#include "ui/CommonPopupNoTitle.h"
#include "ui/PopupMgr.h"
#include "ui/UiServices.h"

namespace ui_test {

// A widget constructed and initialised, held by the returned pointer alone.
template <class T>
engine::RefPtr<T> made() {
    // A new object starts with one reference and the RefPtr adds its own, so the release leaves
    // exactly the pointer's.
    engine::RefPtr<T> widget(new T());
    widget->release();
    // A failed init is reported without stopping, so the caller still gets the widget back.
    EXPECT_TRUE(widget->init());
    return widget;
}

class RecordingSceneHost : public SceneHost {
public:
    engine::Node* getPopupLayer() override { return popupLayer; }
    engine::Node* getSystemLayer() override { return systemLayer; }
    engine::Node* getTutorialNode() override { return tutorial; }
    void setTutorialNode(engine::Node* node) override { tutorial = node; }
    void pauseTutorial() override {
        if (tutorial == nullptr) return;
        // The extra reference comes first, because the parent may hold the last one and removing
        // the node would then destroy it. TearDown gives this reference back.
        tutorial->retain();
        tutorial->removeFromParent(false);
        paused = tutorial;
    }
    void setKeybackEnabled(bool enabled) override { keyback = enabled; }
    void goBack() override { calls.push_back("goBack"); }
    void goScene(int sceneId, bool recordBack) override {
        // The flag becomes part of the text: scene 12 with recordBack gives "goScene 12 back".
        calls.push_back("goScene " + std::to_string(sceneId) + (recordBack ? " back" : ""));
    }
    void showRewards(const ItemAmounts& list, std::function<void(PopupBase*)> callback) override {
        (void)callback;
        // Only the list is kept. The callback is not run, so whatever waits for the rewards to
        // close does not go on.
        rewards.push_back(list);
    }
    void setShopTabIdx(int tab) override { calls.push_back("shop tab " + std::to_string(tab)); }
    TutorialBattleInput* getBattleInput() override { return battle; }

    engine::Node* popupLayer = nullptr;
    engine::Node* systemLayer = nullptr;
    engine::Node* tutorial = nullptr;
    engine::Node* paused = nullptr;  // one extra reference while held
    TutorialBattleInput* battle = nullptr;
    bool keyback = true;
    std::vector<std::string> calls;
    std::vector<ItemAmounts> rewards;
};

// Stand-ins for the screens' popups: a plain frame of a fixed size.
class RecordingPopupFactory : public ScreenPopupFactory {
public:
    PopupBase* createRechargePopup() override { return make("recharge"); }
    PopupBase* createDailySignPopup() override { return make("daily"); }
    PopupBase* createGameEventPopup(int eventId) override { return make("event " + std::to_string(eventId)); }

    PopupBase* make(const std::string& what) {
        // The name is noted before the popup is made, so a request shows up in created even if the
        // creation fails.
        created.push_back(what);
        auto* popup = engine::createAutoreleased<CommonPopupNoTitle>();
        if (popup != nullptr) popup->setContentSize(engine::Size(300, 200));
        // These are plain pointers that do not keep the popups alive; a popup must be held
        // elsewhere, such as by its parent, while a test uses it.
        if (popup != nullptr) popups.push_back(popup);
        return popup;
    }
    std::vector<std::string> created;
    std::vector<PopupBase*> popups;
};

// A corrected (or not) server clock at a chosen time.
class RecordingServerClock : public ServerClockSource {
public:
    int64_t getServerTime() override { return serverTime; }
    int getDayNum(int64_t t) override {
        // Without a corrected clock, or for a time that is not in the past, no days have gone by.
        if (!corrected || t >= serverTime) return 0;
        // Counts day boundaries, not spans of 24 hours. The default time falls on day 19675, which
        // began at 1699920000; one second before that is day 19674, so the result is 1 though less
        // than a day has passed.
        return static_cast<int>(serverTime / 86400 - t / 86400);
    }
    bool isServerTimeCorrected() override { return corrected; }
    bool corrected = false;
    int64_t serverTime = 1'700'000'000;
};

class UiTest : public test_support::GameWorldTest {
protected:
    UiTest() : GameWorldTest(1'000'000) {}

    void SetUp() override {
        GameWorldTest::SetUp();
        scene = engine::Scene::create();
        uiLayer = engine::Layer::create();
        host.popupLayer = engine::Layer::create();
        host.systemLayer = engine::Layer::create();
        scene->addChild(uiLayer, 100);
        scene->addChild(host.popupLayer, 200);
        scene->addChild(host.systemLayer, 400);
        // Registered before the scene runs, so that code called when nodes enter the scene already
        // finds the host, the factory and the clock.
        UiServices::setSceneHost(&host);
        UiServices::setPopupFactory(&factory);
        ServerClock::setSource(&serverClock);
        director()->runWithScene(scene);
        // A pass with a step of zero lets the director take up the scene without any time going by
        // for the tests.
        director()->mainLoop(0.0f);
    }

    void TearDown() override {
        // The queue is emptied while the host and its layers are still in place, since queued
        // popups may be hanging in them.
        PopupMgr::getInstance()->clear();
        PopupMgr::getInstance()->setRatePopup(false);
        // Balances the retain in pauseTutorial; a test that resumes the dialog itself leaves this
        // to the fixture.
        if (host.paused != nullptr) host.paused->release();
        UiServices::setSceneHost(nullptr);
        UiServices::setPopupFactory(nullptr);
        ServerClock::setSource(nullptr);
        GameWorldTest::TearDown();
    }

    // Adding 0.5 rounds to the nearest frame. Otherwise a quotient that lands just below a whole
    // number, such as 5.9999 for 0.1 seconds at 60 frames, would lose a frame.
    void seconds(float s, float dt = 1.0f / 60.0f) { frames(static_cast<int>(s / dt + 0.5f), dt); }
    void tap(engine::Vec2 world) { touches.tap(world); }
    // The world centre of a node's box.
    static engine::Vec2 centreOf(engine::Node* node) {
        const engine::Size& size = node->getContentSize();
        // Half the size is the middle in the node's own space, so the result holds whatever the
        // anchor point or the parents' positions are.
        return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    }

    engine::Scene* scene = nullptr;
    engine::Layer* uiLayer = nullptr;
    RecordingSceneHost host;
    RecordingPopupFactory factory;
    RecordingServerClock serverClock;
    engine::TouchTracker touches;
};

}  // namespace ui_test
