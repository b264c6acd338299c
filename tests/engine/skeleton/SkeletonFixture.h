#pragma once
// A small skeleton built from code, used across the tests:
//   atlas page "tester.png" 64 x 32 with regions body (16 x 16), arm (trimmed: 16 x 8 of an
//   original 16 x 16, 4 up), gun (rotated, 8 x 16 as displayed)
//   bones root -> body (10, 0) -> paoshen (0, 20), slots body and gun
//   skins default and "gold" (gold's body shows the arm region)
//   event hit (int 1, float 0.5, "pow")
//   walk (1 s): paoshen turns 0 -> 90, body steps to x 10 at 0.5, hit at 0.25 (int 7),
//               gun hidden at 0.5, body fades to transparent
//   attack (0.5 s, no keys), idle (2 s): body scales 1 -> 3

#include <string>

#include "engine/base/Ref.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonJson.h"
#include "engine/skeleton/SkeletonWriter.h"
#include "engine/skeleton/TextureAtlas.h"

namespace test_support {

using namespace engine;

inline RefPtr<TextureAtlas> makeAtlas(const std::string& folder = "") {
    auto atlas = makeRef<TextureAtlas>();
    atlas->addPage("tester.png", 64, 32, folder);
    atlas->addRegion({.name = "body", .page = 0, .x = 0, .y = 0, .width = 16, .height = 16});
    atlas->addRegion({.name = "arm",
                      .page = 0,
                      .x = 16,
                      .y = 0,
                      .width = 16,
                      .height = 8,
                      .originalWidth = 16,
                      .originalHeight = 16,
                      .offsetX = 0,
                      .offsetY = 4});
    atlas->addRegion({.name = "gun", .page = 0, .x = 32, .y = 0, .width = 8, .height = 16, .rotated = true});
    return atlas;
}

// Unbound (no atlas); write it and read it back to bind it.
inline RefPtr<SkeletonData> makeData() {
    auto data = makeRef<SkeletonData>();
    int root = data->addBone({.name = "root"});
    int body = data->addBone({.name = "body", .parent = root, .x = 10});
    int gunBone = data->addBone({.name = "paoshen", .parent = body, .length = 30, .y = 20});
    int bodySlot = data->addSlot({.name = "body", .bone = body, .attachment = "body"});
    int gunSlot = data->addSlot({.name = "gun", .bone = gunBone, .attachment = "gun"});
    Skin& base = data->addSkin("default");
    base.setAttachment(bodySlot, {.name = "body", .regionName = "body", .width = 16, .height = 16});
    base.setAttachment(gunSlot, {.name = "gun", .regionName = "gun", .width = 8, .height = 16});
    data->addSkin("gold").setAttachment(bodySlot, {.name = "body", .regionName = "arm", .width = 16, .height = 16});
    int hit = data->addEvent({.name = "hit", .intValue = 1, .floatValue = 0.5f, .stringValue = "pow"});

    SkeletonClip walk;
    walk.name = "walk";
    walk.duration = 1;
    BoneTimelines turn;
    turn.bone = gunBone;
    turn.rotate = {{0, 0, CurveType::Linear}, {1, 90, CurveType::Linear}};
    BoneTimelines step;
    step.bone = body;
    step.translate = {{0, 0, 0, CurveType::Stepped}, {0.5f, 10, 0, CurveType::Linear}};
    walk.bones = {turn, step};
    SlotTimelines fade;
    fade.slot = bodySlot;
    fade.color = {{0, Color4F(1, 1, 1, 1), CurveType::Linear}, {1, Color4F(1, 1, 1, 0), CurveType::Linear}};
    SlotTimelines hide;
    hide.slot = gunSlot;
    hide.attachment = {{0.5f, ""}};
    walk.slots = {fade, hide};
    walk.events = {{0.25f, hit, 7, 0.5f, "pow"}};
    data->addAnimation(walk);

    SkeletonClip attack;
    attack.name = "attack";
    attack.duration = 0.5f;
    data->addAnimation(attack);

    SkeletonClip idle;
    idle.name = "idle";
    idle.duration = 2;
    BoneTimelines grow;
    grow.bone = body;
    grow.scale = {{0, 1, 1, CurveType::Linear}, {2, 3, 3, CurveType::Linear}};
    idle.bones = {grow};
    data->addAnimation(idle);
    return data;
}

// The fixture as the runtime loads it: written, read back and bound to the atlas.
inline RefPtr<SkeletonData> loadData(float scale = 1.0f, const std::string& folder = "") {
    RefPtr<TextureAtlas> atlas = TextureAtlas::parse(writeAtlasText(*makeAtlas()), folder, nullptr);
    return SkeletonJson(scale).readText(writeSkeletonJson(*makeData()), atlas.get()).data;
}

}  // namespace test_support
