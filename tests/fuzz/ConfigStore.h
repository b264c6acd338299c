#pragma once
// The configuration registry as the config targets use it: initialised once, emptied before each
// input, and compared through the compact text of its dump.

#include "config/ConfigsManager.h"
#include "engine/json/JsonWriter.h"
#include "tests/fuzz/FuzzSupport.h"

namespace fuzz {

inline ConfigsManager& configs() {
    ConfigsManager& store = *ConfigsManager::getInstance();
    store.init();
    return store;
}

// Every table back to no rows.
inline void emptyConfigs() {
    static const std::string noRows = [] {
        engine::JsonNode root = engine::JsonNode::object();
        for (const auto& entry : configs().getTables()) root.add(entry.first, engine::JsonNode::array());
        return engine::writeJson(root);
    }();
    FUZZ_CHECK(configs().loadDocument(noRows));
}

inline std::string configText() {
    engine::JsonNode root;
    configs().dump(root);
    return engine::writeJson(root);
}

// The store holding `text` (a dump) must dump as `text` again, from the document and from the
// local cache written from it.
inline void checkConfigsStable(const std::string& text) {
    FUZZ_CHECK(configs().loadDocument(text));
    FUZZ_CHECK(configText() == text);
    FUZZ_CHECK(configs().save());
    emptyConfigs();
    FUZZ_CHECK(configs().load());
    FUZZ_CHECK(configText() == text);
}

}  // namespace fuzz
