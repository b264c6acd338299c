#pragma once
// Helpers for the service tests against the loopback server: what the server received per path,
// a barrier behind the form posts already queued, and a recorder of custom events with their data.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/EventCustom.h"
#include "engine/core/EventDispatcher.h"
#include "engine/json/JsonNode.h"
#include "net/RequestUtil.h"
#include "net/ServerConstants.h"
#include "tests/net/loopback/LoopbackEnvironment.h"

namespace service_kit {

inline const std::string kService = "/commonserver/service/";

using Fields = std::vector<std::pair<std::string, std::string>>;

// The form fields of every post the server received on the path, oldest first.
inline std::vector<Fields> posts(const std::string& path) {
    std::vector<Fields> found;
    const engine::JsonNode received = loopback::server().requests();
    for (size_t i = 0; i < received.size(); ++i) {
        const engine::JsonNode& request = received.at(i);
        if (request.find("path")->text() != path) continue;
        if (const engine::JsonNode* error = request.find("error")) ADD_FAILURE() << path << ": " << error->text();
        Fields fields;
        if (const engine::JsonNode* list = request.find("fields"))
            for (size_t f = 0; f < list->size(); ++f)
                fields.emplace_back(list->at(f).at(0).text(), list->at(f).at(1).text());
        found.push_back(std::move(fields));
    }
    return found;
}

inline std::vector<std::string> keys(const Fields& fields) {
    std::vector<std::string> names;
    for (const auto& field : fields) names.push_back(field.first);
    return names;
}

inline std::string value(const Fields& fields, const std::string& key) {
    for (const auto& field : fields)
        if (field.first == key) return field.second;
    return "<missing>";
}

// Every form post queued before it has been answered and handed over once this returns.
inline void barrier() {
    bool done = false;
    RequestUtil::getInstance()->addNormalRequest(ServerConstants::getCommonServer() + "barrier",
                                                 "game=com.maplorix.quorvanti",
                                                 [&](const int&, const std::string&) { done = true; });
    EXPECT_TRUE(loopback::pumpUntil([&] { return done; }));
}

// "NAME" for null data, "NAME:data" otherwise; the data words themselves in `words`.
class DataEvents {
public:
    explicit DataEvents(std::vector<std::string> names) : names_(std::move(names)) {
        for (const std::string& name : names_)
            engine::EventDispatcher::getInstance().addCustomListener(name, [this](engine::EventCustom* e) {
                const uintptr_t word = reinterpret_cast<uintptr_t>(e->getUserData());
                seen.push_back(word == 0 ? e->getEventName() : e->getEventName() + ":data");
                words.push_back(word);
                if (onEvent) onEvent(e);
            });
    }
    ~DataEvents() {
        for (const std::string& name : names_) engine::EventDispatcher::getInstance().removeCustomListeners(name);
    }
    std::vector<std::string> seen;
    std::vector<uintptr_t> words;
    std::function<void(engine::EventCustom*)> onEvent;

private:
    std::vector<std::string> names_;
};

}  // namespace service_kit
