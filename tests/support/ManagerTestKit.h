#pragma once
// The managers' test kit: configuration tables filled from small JSON texts, a fresh local
// document bound to GameDataMgr, a custom-event recorder, and recording stand-ins for the
// subsystems the managers call upward (red dots, popups, statistics, purchases, the server's discount).

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "document/AccessorySaver.h"
#include "document/AccountSaver.h"
#include "document/AchievementSaver.h"
#include "document/ChampionshipSaver.h"
#include "document/DailySaver.h"
#include "document/DocumentServices.h"
#include "document/GameDataMgr.h"
#include "document/GameDocument.h"
#include "document/GameEventSaver.h"
#include "document/MailSaver.h"
#include "document/MaterialSaver.h"
#include "document/MineSaver.h"
#include "document/MissionStageSaver.h"
#include "document/PlayerSaver.h"
#include "document/ShopSaver.h"
#include "document/SkillSaver.h"
#include "document/ThirdpartySaver.h"
#include "document/TutorialSaver.h"
#include "document/WeaponSaver.h"
#include "engine/core/EventCustom.h"
#include "engine/core/EventDispatcher.h"
#include "engine/io/FileUtils.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"
#include "managers/AchievementMgr.h"
#include "managers/ManagerHooks.h"
#include "managers/ServerDiscount.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestClocks.h"

namespace test_support {

// Fills tables from JSON array texts and empties every table it filled when it goes.
class ConfigFixture {
public:
    ~ConfigFixture() {
        for (auto& clear : clears_) clear();
    }
    template <class Table>
    void load(const std::string& rows) {
        const engine::JsonParseResult parsed = engine::parseJson(rows);
        ASSERT_TRUE(parsed.ok && parsed.root.isArray()) << rows;
        Table::getConfig()->init(parsed.root);
        clears_.push_back([] { Table::getConfig()->init(engine::JsonNode::array()); });
    }

private:
    std::vector<std::function<void()>> clears_;
};

// A loaded document of default savers in a scratch writable directory, bound to GameDataMgr `index`.
class DocumentFixture {
public:
    explicit DocumentFixture(int index = 0) : index_(index) {
        engine::FileUtils::getInstance().setWritablePath(dir_.path());
        document_ = std::make_unique<GameDocument>();
        document_->init();
        const std::string data = "{}";
        writeRaw(document_->getDocumentPath(),
                 "{\"data\":" + data + ",\"check\":\"" + GameDocument::getCheckCode(data) + "\"}");
        EXPECT_TRUE(document_->load());
        // Every saver exists, as in a document that has been saved once.
        for (const char* name :
             {AccessorySaver::NAME, AccountSaver::NAME, AchievementSaver::NAME, ChampionshipSaver::NAME,
              DailySaver::NAME, GameEventSaver::NAME, MailSaver::NAME, MaterialSaver::NAME, MineSaver::NAME,
              MissionStageSaver::NAME, PlayerSaver::NAME, ShopSaver::NAME, SkillSaver::NAME, ThirdpartySaver::NAME,
              TutorialSaver::NAME, WeaponSaver::NAME})
            document_->getSaver(name);
        GameDataMgr::getInst(index_)->setup(document_.get());
    }
    ~DocumentFixture() {
        GameDataMgr::getInst(index_)->setup(nullptr);
        engine::FileUtils::getInstance().reset();
    }

    GameDocument& document() { return *document_; }
    GameDataMgr* data() const { return GameDataMgr::getInst(index_); }
    // The whole document as the save file would hold it.
    std::string text() const { return document_->getData(); }
    // The save file's text; empty before the first save.
    std::string savedText() const { return readRaw(document_->getDocumentPath()); }
    // Sets a material's count (as a plain gain or payment).
    void setMaterial(int id, int count) const { data()->updateMaterial(id, count - data()->getMaterial(id), 0); }

private:
    int index_;
    TempDir dir_;
    std::unique_ptr<GameDocument> document_;
};

// Records the named custom events in the order they are posted.
class EventRecorder {
public:
    explicit EventRecorder(std::vector<std::string> names) : names_(std::move(names)) {
        for (const std::string& name : names_)
            engine::EventDispatcher::getInstance().addCustomListener(
                name, [this](engine::EventCustom* e) { events.push_back(e->getEventName()); });
    }
    ~EventRecorder() {
        for (const std::string& name : names_) engine::EventDispatcher::getInstance().removeCustomListeners(name);
    }
    std::vector<std::string> events;

private:
    std::vector<std::string> names_;
};

// The server's discount as the test sets it, installed while it lives.
class TestDiscount : public DiscountSource {
public:
    TestDiscount() { ServerDiscount::setSource(this); }
    ~TestDiscount() override { ServerDiscount::setSource(nullptr); }
    bool isInDiscount() override { return on; }
    int64_t getDiscountEndTime() override { return end; }
    int getDiscountExtra() override { return extra; }
    bool on = false;
    int64_t end = 0;
    int extra = 0;
};

// Registers itself for every upward call of the managers and of the document, and records each
// call as a short text, in order.
class RecordingHooks : public RedDotChecks,
                       public RatePopupSwitch,
                       public StageStatistics,
                       public PurchaseBridge,
                       public StatisticsSink {
public:
    RecordingHooks() {
        ManagerHooks::setRedDots(this);
        ManagerHooks::setRatePopup(this);
        ManagerHooks::setStatistics(this);
        ManagerHooks::setPurchases(this);
        DocumentServices::setStatistics(this);
        DocumentServices::setAchievements(AchievementMgr::getInstance());
    }
    ~RecordingHooks() override {
        ManagerHooks::setRedDots(nullptr);
        ManagerHooks::setRatePopup(nullptr);
        ManagerHooks::setStatistics(nullptr);
        ManagerHooks::setPurchases(nullptr);
        DocumentServices::setStatistics(nullptr);
        DocumentServices::setAchievements(nullptr);
    }

    void checkAchievement() override { add("reddot achievement"); }
    void checkCombat() override { add("reddot combat"); }
    void checkEnergy() override { add("reddot energy"); }
    void checkGameEvents() override { add("reddot events"); }
    void checkHeadIcon() override { add("reddot headicon"); }
    void checkMail() override { add("reddot mail"); }
    void checkMine() override { add("reddot mine"); }
    void checkShop() override { add("reddot shop"); }
    void checkSign() override { add("reddot sign"); }
    void checkWeapon() override { add("reddot weapon"); }
    void setRatePopup(bool armed) override { add(std::string("rate ") + (armed ? "on" : "off")); }
    void stage(int levelCode, bool flag, bool win, int seconds, bool special) override {
        add("stage " + num(levelCode) + " " + num(flag) + " " + num(win) + " " + num(seconds) + " " + num(special));
    }
    void setStageId() override { add("stage id"); }
    void purchaseCrystal(int index, int configId, int extra) override {
        add("buy crystal " + num(index) + " " + num(configId) + " " + num(extra));
    }
    void purchaseGiftpackAccessory(int index) override { add("buy accessory pack " + num(index)); }
    void purchaseGiftpackResearch(int index) override { add("buy research pack " + num(index)); }
    void purchaseMonthCard() override { add("buy month card"); }
    void purchaseForeverCard() override { add("buy forever card"); }
    void currencyGet(int id, int amount, int reason) override {
        add("get " + num(id) + " " + num(amount) + " " + num(reason));
    }
    void currencyUse(int id, int amount, int reason) override {
        add("use " + num(id) + " " + num(amount) + " " + num(reason));
    }

    // The calls so far that start with the prefix (all when empty).
    std::vector<std::string> callsStartingWith(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const std::string& call : calls)
            if (call.rfind(prefix, 0) == 0) found.push_back(call);
        return found;
    }

    std::vector<std::string> calls;

private:
    static std::string num(int v) { return std::to_string(v); }
    void add(std::string call) { calls.push_back(std::move(call)); }
};

}  // namespace test_support
