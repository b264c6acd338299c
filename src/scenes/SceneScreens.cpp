/*
 * Keeps one table from scene id to screen factory, so that a scene gets its screen by id without
 * knowing the code that builds it.
 */
#include "scenes/SceneScreens.h"

#include <map>

namespace {

// Created on first use, so a registration during static initialisation finds it ready.
std::map<int, SceneScreens::Factory>& factories() {
    static std::map<int, SceneScreens::Factory> table;
    return table;
}

}  // namespace

void SceneScreens::setFactory(int sceneId, Factory factory) {
    if (factory) {
        factories()[sceneId] = std::move(factory);
    } else {
        factories().erase(sceneId);
    }
}

bool SceneScreens::hasFactory(int sceneId) { return factories().count(sceneId) != 0; }

engine::Node* SceneScreens::create(int sceneId, BaseScene& scene, float width, float height) {
    auto entry = factories().find(sceneId);
    return entry == factories().end() ? nullptr : entry->second(scene, width, height);
}

void SceneScreens::clear() { factories().clear(); }
