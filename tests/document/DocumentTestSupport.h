#pragma once
// Shared helpers of the document tests: a scratch writable directory, raw file access, saver
// texts, and recording stand-ins for the services the document calls upward.

#include <memory>
#include <string>
#include <vector>

#include "base/util/EventDef.h"
#include "document/BaseSaver.h"
#include "document/DocumentServices.h"
#include "document/SaverManager.h"
#include "engine/core/EventCustom.h"
#include "engine/core/EventDispatcher.h"
#include "engine/io/FileUtils.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"
#include "tests/support/TempDir.h"

namespace test_support {

using test_support::exists;
using test_support::readRaw;
using test_support::writeRaw;

// A fresh writable directory for one test, removed afterwards.
class ScratchDir : public test_support::TempDir {
public:
    ScratchDir() { engine::FileUtils::getInstance().setWritablePath(path()); }
};

inline engine::JsonNode parsed(const std::string& text) { return engine::parseJson(text).root; }

// The saver's member as a compact text, e.g. {"daily":{...}}.
inline std::string dumpText(const BaseSaver& saver) {
    engine::JsonNode parent = engine::JsonNode::object();
    saver.dump(parent);
    return engine::writeJson(parent);
}

// A fresh top saver of that name after parsing `object` into it.
inline std::unique_ptr<BaseSaver> parsedSaver(const std::string& name, const std::string& object) {
    std::unique_ptr<BaseSaver> saver = SaverManager::createSaver(name);
    saver->parse(parsed(object));
    return saver;
}

// Records every upward call and the posted UI events in order, as short texts.
class RecordingServices : public AchievementSink, public RedDotSink, public StatisticsSink {
public:
    RecordingServices() {
        DocumentServices::setAchievements(this);
        DocumentServices::setRedDots(this);
        DocumentServices::setStatistics(this);
        for (const char* name : {EventDef::UI_updateMaterial, EventDef::UI_updateWeapon})
            engine::EventDispatcher::getInstance().addCustomListener(
                name, [this](engine::EventCustom* e) { add("event " + e->getEventName()); });
    }
    ~RecordingServices() override {
        DocumentServices::setAchievements(nullptr);
        DocumentServices::setRedDots(nullptr);
        DocumentServices::setStatistics(nullptr);
        for (const char* name : {EventDef::UI_updateMaterial, EventDef::UI_updateWeapon})
            engine::EventDispatcher::getInstance().removeCustomListeners(name);
    }

    void addExp(int kind, int amount) override { add("achievement " + num(kind) + " " + num(amount)); }
    void checkWeapon() override { add("reddot weapon"); }
    void currencyGet(int id, int amount, int reason) override {
        add("get " + num(id) + " " + num(amount) + " " + num(reason));
    }
    void currencyUse(int id, int amount, int reason) override {
        add("use " + num(id) + " " + num(amount) + " " + num(reason));
    }

    std::vector<std::string> calls;

private:
    static std::string num(int v) { return std::to_string(v); }
    void add(std::string call) { calls.push_back(std::move(call)); }
};

}  // namespace test_support
